/*
 * Helpers for typed input: a key press with its text recased to upper ASCII, and dates read from
 * or written as day/month/year text.
 */
#include "TextInput.h"

#include <QRegularExpression>

namespace ui {

QKeyEvent upperAsciiKey(const QKeyEvent& event) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), upperAscii(event.text()),
                     event.isAutoRepeat(), static_cast<ushort>(event.count()));
}

QDate readDate(const QString& text) {
    static const QRegularExpression kDate(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    QString compact = text;
    // Spaces and underscores are dropped before matching, so a masked entry such as "1_/03/2024"
    // compacts to "1/03/2024" and matches.
    compact.remove(QRegularExpression(QStringLiteral("[\\s_]")));
    const QRegularExpressionMatch match = kDate.match(compact);
    if (!match.hasMatch()) return {};
    // Captures 3, 2 and 1 give year, month and day; an impossible date such as 31/02/2024 yields
    // an invalid QDate.
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace ui
