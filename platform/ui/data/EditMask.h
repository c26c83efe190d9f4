#pragma once

#include <QList>
#include <QString>

namespace ui {

// An edit mask written the way the screens define them ("AAA\ 0A00;1; ": mask, whether the literal
// characters are saved with the value, blank character), turned into a QLineEdit input mask.
// The two notations differ: here A is a required letter or digit, 0 a required digit, 9 an optional digit,
// L a required letter, C any required character; lower case marks the optional ones.
class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const QString& mask);

    bool isEmpty() const { return m_inputMask.isEmpty(); }
    // The mask for QLineEdit::setInputMask, blank character included.
    const QString& inputMask() const { return m_inputMask; }

    // The value of a masked text as shown (QLineEdit::displayText): empty when nothing was typed,
    // with or without the literal characters as the mask says.
    QString valueOf(const QString& displayText) const;
    // Whether every required position of the shown text is filled (or nothing at all was typed).
    bool isComplete(const QString& displayText) const;

private:
    struct Position {
        bool literal = false;
        bool required = false;
    };
    bool isBlank(const QString& displayText, int position) const;

    QString m_inputMask;
    QList<Position> m_positions;
    bool m_saveLiterals = true;
    QChar m_blank = QLatin1Char('_');
};

}  // namespace ui
