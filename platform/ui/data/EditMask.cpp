#include "EditMask.h"

namespace ui {

namespace {

// A mask character that stands for one typed character: its QLineEdit equivalent and whether it is required.
// To the QLineEdit every position is optional: a line edit does not let an incomplete value go (it keeps
// Enter and drops the value when the focus leaves), so the mask checks completeness itself and says so to the
// user.
struct Placeholder {
    QChar mask;
    QChar input;
    bool required;
};

constexpr Placeholder kPlaceholders[] = {
    {u'L', u'a', true},  {u'l', u'a', false}, {u'A', u'n', true},  {u'a', u'n', false}, {u'C', u'x', true},
    {u'c', u'x', false}, {u'0', u'0', true},  {u'9', u'0', false}, {u'#', u'#', false},
};

const Placeholder* placeholderFor(QChar c) {
    for (const Placeholder& placeholder : kPlaceholders)
        if (placeholder.mask == c) return &placeholder;
    return nullptr;
}

// Characters with a meaning in a QLineEdit input mask: as literals they need a backslash.
bool isInputMaskMeta(QChar c) {
    return QStringLiteral("AaNnXx90Dd#HhBb<>!\\[]{};").contains(c);
}

// Splits "mask;save;blank" at the unescaped semicolons.
QStringList sections(const QString& mask) {
    QStringList parts{QString()};
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask[i] == u'\\' && i + 1 < mask.size()) {
            parts.last() += mask.mid(i, 2);
            ++i;
        } else if (mask[i] == u';' && parts.size() < 3) {
            parts.append(QString());
        } else {
            parts.last() += mask[i];
        }
    }
    return parts;
}

}  // namespace

EditMask::EditMask(const QString& mask) {
    const QStringList parts = sections(mask);
    const QString& pattern = parts[0];
    if (pattern.isEmpty()) return;
    if (parts.size() > 1 && !parts[1].isEmpty()) m_saveLiterals = parts[1] != QLatin1String("0");
    if (parts.size() > 2 && !parts[2].isEmpty()) m_blank = parts[2][0];

    QString input;
    auto addLiteral = [&](QChar c) {
        if (isInputMaskMeta(c)) input += u'\\';
        input += c;
        m_positions.append({true, false});
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\' && i + 1 < pattern.size()) {
            addLiteral(pattern[++i]);
        } else if (c == u'<' && pattern.mid(i, 2) == QLatin1String("<>")) {
            input += u'!';
            ++i;
        } else if (c == u'<' || c == u'>') {
            input += c;
        } else if (c == u'!') {
            continue;  // "keep leading blanks out": QLineEdit has no such switch
        } else if (c == u'_') {
            addLiteral(u' ');
        } else if (const Placeholder* placeholder = placeholderFor(c)) {
            input += placeholder->input;
            m_positions.append({false, placeholder->required});
        } else {
            addLiteral(c);
        }
    }
    m_inputMask = input + u';' + m_blank;
}

bool EditMask::isBlank(const QString& displayText, int position) const {
    return position >= displayText.size() || displayText[position] == m_blank;
}

QString EditMask::valueOf(const QString& displayText) const {
    if (isEmpty()) return displayText;
    QString value;
    bool typed = false;
    for (int i = 0; i < m_positions.size(); ++i) {
        const bool literal = m_positions[i].literal;
        if (literal && !m_saveLiterals) continue;
        if (!literal && isBlank(displayText, i)) continue;
        typed = typed || !literal;
        value += displayText[i];
    }
    return typed ? value : QString();
}

bool EditMask::isComplete(const QString& displayText) const {
    if (valueOf(displayText).isEmpty()) return true;
    for (int i = 0; i < m_positions.size(); ++i)
        if (m_positions[i].required && isBlank(displayText, i)) return false;
    return true;
}

}  // namespace ui
