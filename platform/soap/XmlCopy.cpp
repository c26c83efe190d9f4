/*
 * Copies one XML element between a stream reader and a stream writer as text. captureElement
 * buffers the element's start, end and text tokens while tracking which prefixes are declared
 * inside it. It then replays them through write into a string, and the root gets declarations for
 * prefixes that only an enclosing element declared. writeElementText reads such text again and
 * replays it into a message. Comments and processing instructions are not copied.
 */
#include "platform/soap/XmlCopy.h"

#include <QHash>
#include <QSet>
#include <vector>

#include "platform/soap/SoapError.h"

namespace soap {

namespace {

struct Token {
    QXmlStreamReader::TokenType type;
    QString name;  // qualified, as written
    QXmlStreamAttributes attributes;
    QXmlStreamNamespaceDeclarations declarations;
    QString text;
};

QString prefixOf(QStringView qualifiedName) {
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? QString() : qualifiedName.left(colon).toString();
}

// The extra declarations come before the token's own; the reader reports declarations separately
// from attributes, so both are written here.
void write(QXmlStreamWriter& out, const Token& token, const QHash<QString, QString>& extra = {}) {
    switch (token.type) {
        case QXmlStreamReader::StartElement:
            out.writeStartElement(token.name);
            for (auto it = extra.cbegin(); it != extra.cend(); ++it) out.writeNamespace(it.value(), it.key());
            for (const auto& declaration : token.declarations) {
                if (declaration.prefix().isEmpty()) {
                    out.writeDefaultNamespace(declaration.namespaceUri().toString());
                } else {
                    out.writeNamespace(declaration.namespaceUri().toString(),
                                       declaration.prefix().toString());
                }
            }
            for (const auto& attribute : token.attributes) {
                out.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            }
            break;
        case QXmlStreamReader::EndElement:
            out.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            out.writeCharacters(token.text);
            break;
        default:
            break;
    }
}

Token tokenOf(const QXmlStreamReader& xml) {
    return {xml.tokenType(), xml.qualifiedName().toString(), xml.attributes(), xml.namespaceDeclarations(),
            xml.text().toString()};
}

}  // namespace

QString captureElement(QXmlStreamReader& xml) {
    std::vector<Token> tokens;
    std::vector<QSet<QString>> declared;  // prefixes declared inside the element, by depth
    QHash<QString, QString> needed;       // prefixes declared outside it: prefix -> namespace
    // Records a prefix only when no open scope declares it. The empty prefix and the reserved xml
    // prefix are never recorded.
    const auto use = [&](const QString& prefix, const QString& ns) {
        if (prefix.isEmpty() || prefix == u"xml") return;
        for (const auto& scope : declared) {
            if (scope.contains(prefix)) return;
        }
        needed.insert(prefix, ns);
    };
    int depth = 0;
    do {
        switch (xml.tokenType()) {
            case QXmlStreamReader::StartElement: {
                ++depth;
                // The element's own declarations are pushed before its names are checked, so a
                // prefix it declares itself is never counted as needed.
                QSet<QString> scope;
                for (const auto& declaration : xml.namespaceDeclarations())
                    scope.insert(declaration.prefix().toString());
                declared.push_back(scope);
                use(prefixOf(xml.qualifiedName()), xml.namespaceUri().toString());
                for (const auto& attribute : xml.attributes()) {
                    use(prefixOf(attribute.qualifiedName()), attribute.namespaceUri().toString());
                }
                tokens.push_back(tokenOf(xml));
                break;
            }
            case QXmlStreamReader::EndElement:
                --depth;
                // Popping keeps declared matched to the open elements, so a prefix declared by a
                // closed sibling does not cover a later element.
                declared.pop_back();
                tokens.push_back(tokenOf(xml));
                break;
            case QXmlStreamReader::Characters:
                tokens.push_back(tokenOf(xml));
                break;
            case QXmlStreamReader::DTD:
                throw SoapError(QStringLiteral("A SOAP message must not carry a document type declaration"));
            default:
                break;
        }
        // Depth goes back to 0 only at the captured element's own end. Breaking before readNext
        // leaves the reader on that end.
        if (depth == 0) break;
        xml.readNext();
        if (xml.hasError()) {
            throw SoapError(QStringLiteral("The SOAP message is not well-formed XML (line %1): %2")
                                .arg(xml.lineNumber())
                                .arg(xml.errorString()));
        }
    } while (!xml.atEnd());
    if (depth != 0) throw SoapError(QStringLiteral("The SOAP message ends inside an XML document"));
    QString text;
    // Without writeStartDocument, the text carries no XML declaration.
    QXmlStreamWriter out(&text);
    for (std::size_t i = 0; i < tokens.size(); ++i)
        write(out, tokens[i], i == 0 ? needed : QHash<QString, QString>{});
    return text;
}

void writeElementText(QXmlStreamWriter& out, const QString& element) {
    QXmlStreamReader source(element);
    while (!source.atEnd()) {
        source.readNext();
        if (source.hasError())
            throw SoapError(
                QStringLiteral("An XML document to send is not well-formed: %1").arg(source.errorString()));
        if (source.isDTD())
            throw SoapError(QStringLiteral("An XML document to send carries a document type declaration"));
        // StartDocument and EndDocument tokens reach write and produce no output, so only the
        // element enters the message.
        write(out, tokenOf(source));
    }
}

}  // namespace soap
