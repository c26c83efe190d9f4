/*
 * Builds SOAP 1.1 request and response messages from values described by the registries. request
 * and response open the operation's wrapper inside envelope, which declares the SOAP-ENV, xsd and
 * xsi prefixes on the Envelope, and hand each value to writeValue. writeValue dispatches on the
 * slot to writeArray, writeDocument, writeObject or a lexical form, and writeObject calls back
 * into writeValue for each stored member. In encoded mode, used for interfaces without ioDocument,
 * the writer adds xsi:type, encodingStyle and SOAP-ENC array attributes and leaves parts and
 * members unqualified. The finished text becomes bytes in the interface's encoding.
 */
#include "platform/soap/SoapWriter.h"

#include <QLocale>
#include <QXmlStreamReader>

#include "platform/soap/LexicalForms.h"
#include "platform/soap/XmlCopy.h"

namespace soap {

namespace {

using Kind = TypeRef::Kind;

// An empty namespace writes an unqualified element.
void startElement(QXmlStreamWriter& xml, const MessageSlot& slot) {
    if (slot.ns.isEmpty()) {
        xml.writeStartElement(slot.name);
    } else {
        xml.writeStartElement(slot.ns, slot.name);
    }
}

// xsi:type of an encoded value, or of any anyType value: the type's name with a prefix declared here.
void writeTypeAttribute(QXmlStreamWriter& xml, const QString& ns, const QString& name) {
    // Schema types reuse the xsd prefix declared on the Envelope. Any other namespace is declared
    // as ns1 on the current element, so the call must come before any content is written. An
    // enumeration Color of namespace urn:x writes xmlns:ns1="urn:x" and xsi:type="ns1:Color".
    const QString prefix = ns == kSchemaNs ? QStringLiteral("xsd") : QStringLiteral("ns1");
    if (ns != kSchemaNs) xml.writeNamespace(ns, prefix);
    xml.writeAttribute(kInstanceNs, QStringLiteral("type"), prefix + u':' + name);
}

// Any QVariant that is not bool, int, long long or double, such as a QString, is labelled string
// and written through toString.
QString anyTypeName(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return QStringLiteral("boolean");
        case QMetaType::Int:
            return QStringLiteral("int");
        case QMetaType::LongLong:
            return QStringLiteral("long");
        case QMetaType::Double:
            return QStringLiteral("double");
        default:
            return QStringLiteral("string");
    }
}

QString anyTypeText(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

// Four forms count as nil: a nil Value, a null object pointer, a null document reference and an
// invalid QVariant. An empty string is not nil.
bool isNilValue(const Value& value) {
    if (value.isNil()) return true;
    const auto* object = std::get_if<TRemotable*>(&value);
    if (object && !*object) return true;
    const auto* document = std::get_if<XmlDocumentRef>(&value);
    if (document && !*document) return true;
    const auto* variant = std::get_if<QVariant>(&value);
    return variant && !variant->isValid();
}

// Characters the encoding cannot hold travel as character references (names are ASCII in every contract).
QByteArray encode(const QString& text, const QString& encoding) {
    // Only ISO-8859-1, in any letter case, gets Latin-1 bytes; every other encoding name yields
    // UTF-8.
    if (encoding.compare(u"ISO-8859-1", Qt::CaseInsensitive) != 0) return text.toUtf8();
    QString latin;
    latin.reserve(text.size());
    // toUcs4 joins surrogate pairs, so U+1F600 becomes the single reference "&#x1f600;". The euro
    // sign becomes "&#x20ac;".
    for (const char32_t c : text.toUcs4()) {
        if (c <= 0xFF) {
            latin.append(QChar(static_cast<char16_t>(c)));
        } else {
            latin.append(QStringLiteral("&#x%1;").arg(static_cast<uint>(c), 0, 16));
        }
    }
    return latin.toLatin1();
}

}  // namespace

void SoapWriter::writeValue(QXmlStreamWriter& xml, const MessageSlot& slot, const Value& value,
                            bool encoded) const {
    // A value that is not a ValueList is written as an empty array.
    if (slot.isArray) {
        const auto* items = std::get_if<ValueList>(&value);
        writeArray(xml, slot, items ? *items : ValueList{}, encoded);
        return;
    }
    if (slot.type.kind == Kind::XmlDocument) {
        writeDocument(xml, slot, isNilValue(value) ? nullptr : std::get<XmlDocumentRef>(value));
        return;
    }
    startElement(xml, slot);
    // Encoded messages always mark an empty value with xsi:nil. Literal ones do so only for
    // nillable slots and otherwise write an empty element such as <x/>.
    if (isNilValue(value)) {
        // A value that may be nil is sent as nil; any other empty value as an empty element.
        if (slot.has(mfNillable) || encoded)
            xml.writeAttribute(kInstanceNs, QStringLiteral("nil"), QStringLiteral("true"));
    } else if (slot.type.kind == Kind::Class) {
        // The value must hold a TRemotable*; any other alternative makes std::get throw
        // std::bad_variant_access.
        writeObject(xml, *std::get<TRemotable*>(value), slot.type, encoded);
    } else if (slot.type.kind == Kind::AnyType) {
        const auto& variant = std::get<QVariant>(value);
        // anyType values carry xsi:type even in literal mode, which is what the reader's
        // anyTypeValue relies on to restore the type.
        writeTypeAttribute(xml, kSchemaNs, anyTypeName(variant));
        xml.writeCharacters(anyTypeText(variant));
    } else {
        if (encoded) {
            // Enumerations are typed in their own namespace, and the other simple kinds under xsd
            // with their schema name.
            if (slot.type.kind == Kind::Enumeration) {
                writeTypeAttribute(xml, slot.type.ns, slot.type.xmlName);
            } else {
                writeTypeAttribute(xml, kSchemaNs, slot.type.schemaName());
            }
        }
        xml.writeCharacters(lexicalForm(value, slot.type, m_types));
    }
    xml.writeEndElement();
}

// Members whose isStored is false produce no element at all, so an unset optional member is simply
// absent. In encoded mode, members and array items are written unqualified.
void SoapWriter::writeObject(QXmlStreamWriter& xml, const TRemotable& object, const TypeRef& type,
                             bool encoded) const {
    const ClassInfo& info = m_types.classOf(type);
    // Written on the element that writeValue has just opened, before any member element.
    if (encoded) writeTypeAttribute(xml, info.ns, info.xmlName);
    for (const MemberInfo& member : info.members) {
        if (!member.isStored(object)) continue;
        MessageSlot slot = MessageSlot::forMember(member, encoded ? QString() : info.ns);
        if (encoded) slot.itemNs.clear();
        writeValue(xml, slot, member.get(object), encoded);
    }
}

void SoapWriter::writeArray(QXmlStreamWriter& xml, const MessageSlot& slot, const ValueList& items,
                            bool encoded) const {
    MessageSlot item = slot;
    item.isArray = false;
    item.flags = slot.type.isObject() ? quint32(mfNillable) : 0u;
    // An unbounded member has no wrapper: each item is a sibling element carrying the item name.
    if (slot.has(mfUnbounded)) {
        item.name = slot.itemName;
        for (const Value& entry : items) writeValue(xml, item, entry, encoded);
        return;
    }
    startElement(xml, slot);
    item.name = encoded ? QStringLiteral("item") : slot.itemName;
    item.ns = slot.itemNs;
    if (encoded) {
        xml.writeNamespace(kEncodingNs, QStringLiteral("SOAP-ENC"));
        xml.writeAttribute(kInstanceNs, QStringLiteral("type"), QStringLiteral("SOAP-ENC:Array"));
        // Class and enumeration items declare their type's namespace as ns2. For three int items
        // the attribute reads SOAP-ENC:arrayType="xsd:int[3]".
        const bool schemaItem = slot.type.kind != Kind::Class && slot.type.kind != Kind::Enumeration;
        const QString prefix = schemaItem ? QStringLiteral("xsd") : QStringLiteral("ns2");
        if (!schemaItem) xml.writeNamespace(slot.type.ns, prefix);
        xml.writeAttribute(kEncodingNs, QStringLiteral("arrayType"),
                           QStringLiteral("%1:%2[%3]").arg(prefix, slot.type.schemaName()).arg(items.size()));
    }
    for (const Value& entry : items) writeValue(xml, item, entry, encoded);
    xml.writeEndElement();
}

// A reference member writes only the document's own markup, and nothing at all when the document
// is null. Any other member wraps the markup and is marked nil when there is no document.
void SoapWriter::writeDocument(QXmlStreamWriter& xml, const MessageSlot& slot,
                               const XmlDocumentRef& document) const {
    // A reference member is the document's own element; any other member wraps it.
    const bool wrapped = !slot.has(mfReference);
    if (wrapped) startElement(xml, slot);
    if (document) {
        writeElementText(xml, document->xml());
    } else if (wrapped) {
        xml.writeAttribute(kInstanceNs, QStringLiteral("nil"), QStringLiteral("true"));
    }
    if (wrapped) xml.writeEndElement();
}

// The XML declaration is written by hand because the writer targets a QString. It names the
// encoding that encode later applies to the bytes.
QByteArray SoapWriter::envelope(const InterfaceInfo& iface,
                                const std::function<void(QXmlStreamWriter&)>& body) const {
    const QString encoding = iface.encoding.isEmpty() ? QStringLiteral("utf-8") : iface.encoding;
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(encoding);
    QXmlStreamWriter xml(&text);
    // Declared before the Envelope start tag, so the three prefixes land on the Envelope and serve
    // the whole message.
    xml.writeNamespace(kEnvelopeNs, QStringLiteral("SOAP-ENV"));
    xml.writeNamespace(kSchemaNs, QStringLiteral("xsd"));
    xml.writeNamespace(kInstanceNs, QStringLiteral("xsi"));
    xml.writeStartElement(kEnvelopeNs, QStringLiteral("Envelope"));
    xml.writeStartElement(kEnvelopeNs, QStringLiteral("Body"));
    body(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    return encode(text, encoding);
}

QByteArray SoapWriter::request(const InterfaceInfo& iface, const MethodInfo& method,
                               const ValueList& arguments) const {
    // One argument per declared parameter, out parameters included. Out parameters are then
    // skipped, while in-out parameters are sent.
    if (arguments.size() != method.params.size()) {
        throw SoapError(QStringLiteral("The operation %1 takes %2 arguments, %3 were given")
                            .arg(method.name)
                            .arg(method.params.size())
                            .arg(arguments.size()));
    }
    const bool encoded = !iface.isDocument();
    return envelope(iface, [&](QXmlStreamWriter& xml) {
        // The wrapper is qualified by the interface namespace in both styles; only the parts
        // inside it lose their namespace when encoded.
        xml.writeStartElement(iface.ns, method.elementName());
        if (encoded) xml.writeAttribute(kEnvelopeNs, QStringLiteral("encodingStyle"), kEncodingNs);
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const ParamInfo& param = method.params[i];
            if (param.direction == ParamDirection::Out) continue;
            writeValue(xml, MessageSlot::forParam(param, encoded ? QString() : iface.ns), arguments[i],
                       encoded);
        }
        xml.writeEndElement();
    });
}

QByteArray SoapWriter::response(const InterfaceInfo& iface, const MethodInfo& method,
                                const Value& result) const {
    const bool encoded = !iface.isDocument();
    return envelope(iface, [&](QXmlStreamWriter& xml) {
        // The wrapper is the operation's element name plus "Response". Only the result is written,
        // named by returnName, which defaults to "return".
        xml.writeStartElement(iface.ns, method.elementName() + QStringLiteral("Response"));
        if (method.result) {
            ParamInfo param = *method.result;
            param.name = method.returnName();
            writeValue(xml, MessageSlot::forParam(param, encoded ? QString() : iface.ns), result, encoded);
        }
        xml.writeEndElement();
    });
}

}  // namespace soap
