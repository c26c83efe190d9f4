/*
 * Reads, writes and edits key=value lines, matching each key case-insensitively against the text
 * before a line's first '='.
 */
#include "ParameterList.h"

namespace db {

ParameterList ParameterList::fromText(const QString& text) {
    QString normalized = text;
    // CR LF becomes LF so both separators split alike; a lone CR stays part of its line.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = normalized.split(QLatin1Char('\n'));
    // A trailing separator would leave an empty last line: "a=1\r\n" gives one line, and an empty
    // text gives none.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return ParameterList(lines);
}

QString ParameterList::toText() const {
    QString text;
    for (const QString& line : m_lines) text += line + QLatin1String("\r\n");
    return text;
}

int ParameterList::indexOf(const QString& key) const {
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString& line = m_lines[i];
        const int equals = line.indexOf(QLatin1Char('='));
        // A line without '=' is all key, so "Foo" matches key "foo"; with duplicate keys the first
        // line wins.
        const QStringView lineKey = equals < 0 ? QStringView(line) : QStringView(line).left(equals);
        if (lineKey.compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString ParameterList::value(const QString& key) const {
    const int index = indexOf(key);
    if (index < 0) return {};
    const QString& line = m_lines[index];
    const int equals = line.indexOf(QLatin1Char('='));
    // The value is everything after the first '=': "A=b=c" gives "b=c"; a line holding only a key
    // gives an empty text.
    return equals < 0 ? QString() : line.mid(equals + 1);
}

void ParameterList::setValue(const QString& key, const QString& value) {
    const QString line = key + QLatin1Char('=') + value;
    const int index = indexOf(key);
    // The line takes the new key's spelling and, when replacing, keeps its place among the lines.
    if (index < 0)
        m_lines.append(line);
    else
        m_lines[index] = line;
}

void ParameterList::remove(const QString& key) {
    const int index = indexOf(key);
    // Only the first line with that key goes; a later duplicate then becomes the one found.
    if (index >= 0) m_lines.removeAt(index);
}

}  // namespace db
