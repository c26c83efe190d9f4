/*
 * Builds fonts by the family names the screens use. The first time any font is requested, fallback
 * families are registered in Qt's substitution table, so a family that is not installed resolves
 * to an installed sans-serif font.
 */
#include "Fonts.h"

#include <QStringList>
#include <mutex>

namespace ui {

namespace {

void registerSubstitutes() {
    static std::once_flag once;
    // call_once makes the registration happen once, even if the first calls come from several
    // threads at the same time.
    std::call_once(once, [] {
        // Ordered by likeness: the metric-compatible fonts first, DejaVu (Verdana's own design) last.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed"),
                                    QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Verdana"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    });
}

}  // namespace

QFont screenFont(const QString& family, int pointSize, bool bold) {
    registerSubstitutes();
    QFont font(family, pointSize, bold ? QFont::Bold : QFont::Normal);
    // The style hint lets Qt choose some sans-serif family when none of the listed substitutes is
    // installed either.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace ui
