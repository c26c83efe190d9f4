#pragma once

#include <QObject>
#include <QStringList>

namespace ui {

// The language of the translated windows: 1 Portuguese (the language the windows are designed in),
// 2 Spanish, 3 English. Translation tables link to it and follow every switch.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int NumOfLanguages = 3;

    explicit LanguageDispatcher(QObject* parent = nullptr);

    static QStringList languageNames();  // "Portuguese", "Spanish", "English"

    int activeLanguage() const { return m_activeLanguage; }
    QString language() const { return languageNames().at(m_activeLanguage - 1); }

    // Switches to language 1..NumOfLanguages: the message-box captions take that language's standard texts
    // and every linked table applies it. Any other number changes nothing and returns false.
    bool setActiveLanguage(int language);
    // By name ("English"); an unknown name changes nothing and returns false.
    bool setLanguage(const QString& name);

signals:
    void languageChanged(int language);

private:
    int m_activeLanguage = 1;
};

}  // namespace ui
