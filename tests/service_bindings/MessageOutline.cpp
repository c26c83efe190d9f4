/*
 * Reduces XML to the compact outline text that the tests compare against, by walking a
 * QXmlStreamReader recursively from a start element. outline starts at the document's first
 * element. outlineOf scans every token for the first start element with the given local name and
 * outlines that element.
 */
#include "MessageOutline.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace {

// Must be called with the reader on a start element. It returns with the reader on that element's
// end, so the caller's loop resumes after it. Text from all character tokens is gathered, but it
// is dropped once the element has children.
QString element(QXmlStreamReader& xml, bool withNamespaces) {
    QString name = xml.name().toString();
    if (withNamespaces && !xml.namespaceUri().isEmpty())
        name = u'{' + xml.namespaceUri().toString() + u'}' + name;
    // A nil element is skipped to its end to keep the reader in step, and its content is never
    // outlined.
    if (xml.attributes().value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                               QStringLiteral("nil")) == u"true") {
        xml.skipCurrentElement();
        return name + QStringLiteral("=nil");
    }
    QStringList children;
    QString text;
    // Stops at this element's end; atEnd also stops it on truncated or malformed input, returning
    // what was read so far.
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isStartElement()) children.append(element(xml, withNamespaces));
        if (xml.isCharacters()) text += xml.text();
    }
    if (!children.isEmpty()) return name + u'(' + children.join(u' ') + u')';
    return name + u'=' + text;
}

}  // namespace

QString outline(const QByteArray& xml, bool withNamespaces) {
    QXmlStreamReader reader(xml);
    // Input with no element at all yields an empty string.
    return reader.readNextStartElement() ? element(reader, withNamespaces) : QString();
}

QString outlineOf(const QByteArray& xml, const QString& name, bool withNamespaces) {
    // Every token in document order: a sibling right after an empty element is seen too.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            return element(reader, withNamespaces);
    }
    return {};
}
