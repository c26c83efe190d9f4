/*
 * Converts attribute pairs to and from the bracketed text; the parser walks it with an index,
 * reading one name="value" pair per pass and then requiring ", " before the next.
 */
#include "platform/soap/AttributeText.h"

#include <QStringList>

#include "platform/soap/SoapError.h"

namespace soap {

QString attributeText(const QList<std::pair<QString, QString>>& attributes) {
    if (attributes.isEmpty()) return {};
    QStringList pairs;
    for (const auto& [name, value] : attributes) pairs.append(QStringLiteral("%1=\"%2\"").arg(name, value));
    return u'[' + pairs.join(QStringLiteral(", ")) + u']';
}

QMap<QString, QString> parseAttributeText(QStringView text) {
    QMap<QString, QString> attributes;
    if (text.isEmpty()) return attributes;
    const auto refuse = [&] {
        throw SoapError(QStringLiteral("Malformed attribute text %1").arg(text.toString()));
    };
    if (!text.startsWith(u'[') || !text.endsWith(u']')) refuse();
    qsizetype i = 1;
    // end is the index of the closing ']'; for [A="b"], i starts at 1, equals is 2, close is 5,
    // and i becomes 6, which is end and stops the loop.
    const qsizetype end = text.size() - 1;
    while (i < end) {
        const qsizetype equals = text.indexOf(u'=', i);
        if (equals < 0 || equals + 1 >= end || text[equals + 1] != u'"') refuse();
        const qsizetype close = text.indexOf(u'"', equals + 2);
        if (close < 0 || close >= end + 1) refuse();
        // Names are trimmed but values are kept as written; a repeated name keeps its last value.
        attributes.insert(text.mid(i, equals - i).trimmed().toString(),
                          text.mid(equals + 2, close - equals - 2).toString());
        i = close + 1;
        if (i < end) {
            if (text.mid(i, 2) != u", ") refuse();
            i += 2;
        }
    }
    return attributes;
}

}  // namespace soap
