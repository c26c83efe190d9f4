/*
 * Keeps the active language number and announces switches. A valid switch first installs that
 * language's standard message-box captions and then emits languageChanged, so linked tables
 * reapply their texts and can override those captions.
 */
#include "LanguageDispatcher.h"

#include "DialogCaptions.h"

namespace ui {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

QStringList LanguageDispatcher::languageNames() {
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

bool LanguageDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > NumOfLanguages) return false;
    m_activeLanguage = language;
    setCurrentDialogCaptions(standardDialogCaptions(language));
    emit languageChanged(language);
    return true;
}

bool LanguageDispatcher::setLanguage(const QString& name) {
    const qsizetype index = languageNames().indexOf(name);
    // The list position plus one: "Spanish" sits at 1, so it becomes language 2; the name
    // comparison is case-sensitive.
    return index >= 0 && setActiveLanguage(static_cast<int>(index) + 1);
}

}  // namespace ui
