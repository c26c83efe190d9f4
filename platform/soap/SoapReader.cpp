/*
 * Reads a SOAP answer from bytes into values described by the registries. response checks the
 * Envelope and Body, turns a Fault into a thrown SoapFault, and matches each child of the body's
 * first element to the method's result or to an in-out or out parameter. readValue then dispatches
 * on the slot to readArray, readDocument, readObject or a lexical parse, and each nested element
 * raises the depth by one, up to kMaxDepth. All the readers share one QXmlStreamReader and are
 * called on a start element. Each returns with the stream on that element's end, which is what
 * lets the caller's loop go on with nextChild.
 */
#include "platform/soap/SoapReader.h"

#include "platform/soap/LexicalForms.h"
#include "platform/soap/XmlCopy.h"

namespace soap {

namespace {

using Kind = TypeRef::Kind;

// The SOAP 1.2 envelope namespace is accepted next to kEnvelopeNs, so the Envelope, Body and Fault
// elements match under either namespace.
const QString kEnvelope12Ns = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

// Reports the reader's current line and error text; every path ends here when the stream runs out
// before the element being read is closed.
[[noreturn]] void malformed(const QXmlStreamReader& xml) {
    throw SoapError(QStringLiteral("The SOAP message is not well-formed XML (line %1): %2")
                        .arg(xml.lineNumber())
                        .arg(xml.errorString()));
}

// Moves to the next child element of the current one; false at the current element's end.
bool nextChild(QXmlStreamReader& xml) {
    // Text, comments and processing instructions between elements fall to the default case and are
    // passed over.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::DTD:
                throw SoapError(QStringLiteral("A SOAP message must not carry a document type declaration"));
            default:
                break;
        }
    }
    // Reached only when the stream is exhausted or broken before this element's end tag.
    malformed(xml);
}

// Each child is skipped recursively until nextChild meets this element's end, so the reader is
// left on that end tag, as readValue's callers expect.
void skipElement(QXmlStreamReader& xml) {
    while (nextChild(xml)) skipElement(xml);
}

bool isNil(const QXmlStreamReader& xml) {
    // An absent attribute counts as not nil; only "true" and "1", the two true forms of
    // xsd:boolean, mark the element nil.
    const auto nil = xml.attributes().value(kInstanceNs, QStringLiteral("nil"));
    return nil == u"true" || nil == u"1";
}

bool isEnvelopeNs(QStringView ns) {
    return ns == kEnvelopeNs || ns == kEnvelope12Ns;
}

// With anyNamespace only the local name is compared; encoded messages and reference members are
// matched this way.
bool matches(const QXmlStreamReader& xml, const QString& name, const QString& ns, bool anyNamespace) {
    return xml.name() == name && (anyNamespace || xml.namespaceUri() == ns);
}

// The text content of a simple element; child elements are refused.
QString elementText(QXmlStreamReader& xml, const QString& name) {
    // Text pieces split by comments or processing instructions are joined, so "a<!--x-->b" reads
    // as "ab".
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                text += xml.text();
                break;
            case QXmlStreamReader::EndElement:
                return text;
            case QXmlStreamReader::StartElement:
                throw SoapError(
                    QStringLiteral("The element %1 holds elements where a simple value was expected")
                        .arg(name));
            case QXmlStreamReader::DTD:
                throw SoapError(QStringLiteral("A SOAP message must not carry a document type declaration"));
            default:
                break;
        }
    }
    malformed(xml);
}

// Turns an xsi:type local name into a QVariant; int, short and unsignedByte all become int. An
// unknown or missing type, or text that fails to convert, falls back to the untrimmed text, so
// type "int" with " 42 " gives 42, while type "boolean" with "yes" gives the string "yes".
QVariant anyTypeValue(const QString& typeName, const QString& text) {
    bool ok = false;
    if (typeName == u"int" || typeName == u"short" || typeName == u"unsignedByte") {
        const int number = text.trimmed().toInt(&ok);
        if (ok) return number;
    } else if (typeName == u"long") {
        const qlonglong number = text.trimmed().toLongLong(&ok);
        if (ok) return number;
    } else if (typeName == u"double") {
        const double number = text.trimmed().toDouble(&ok);
        if (ok) return number;
    } else if (typeName == u"boolean") {
        const QString trimmed = text.trimmed();
        if (trimmed == u"true" || trimmed == u"1") return true;
        if (trimmed == u"false" || trimmed == u"0") return false;
    }
    return text;
}

}  // namespace

// Searches in the order the parameters arrived, so the first of two equally named entries wins. An
// unknown name gets a static nil, so the returned reference stays valid.
const Value& SoapResponse::out(const QString& name) const {
    static const Value nil;
    for (const auto& [outName, value] : m_outs) {
        if (outName == name) return value.get();
    }
    return nil;
}

// The order of the checks matters: arrays and XML documents apply their own nil rules, so they are
// dispatched before the general nil check.
Value SoapReader::readValue(QXmlStreamReader& xml, const MessageSlot& slot, bool encoded, int depth) const {
    if (depth > kMaxDepth)
        throw SoapError(QStringLiteral("The SOAP message nests deeper than %1 levels").arg(kMaxDepth));
    // SOAP encoding's multi-reference values would read as empty values: refuse them instead.
    if (xml.attributes().hasAttribute(QStringLiteral("href"))) {
        throw SoapError(
            QStringLiteral("The element %1 is a multi-reference value (href), which is not supported")
                .arg(slot.name));
    }
    if (slot.isArray) return readArray(xml, slot, encoded, depth);
    if (slot.type.kind == Kind::XmlDocument) return readDocument(xml, slot);
    if (isNil(xml)) {
        // Without mfNillable, nil is allowed only for objects, strings, anyType and base64Binary;
        // a nil int or enumeration throws.
        const bool reference = slot.type.isObject() || slot.type.kind == Kind::String ||
                               slot.type.kind == Kind::AnyType || slot.type.kind == Kind::Base64Binary;
        if (!reference && !slot.has(mfNillable)) {
            throw SoapError(QStringLiteral("The element %1 must not be nil").arg(slot.name));
        }
        skipElement(xml);
        return {};
    }
    if (slot.type.kind == Kind::Class) return readObject(xml, slot.type, encoded, depth);
    if (slot.type.kind == Kind::AnyType) {
        // section(u':', -1) keeps what follows the last colon: "xsd:int" gives "int", and the
        // prefix's namespace is not checked.
        const QString typeName =
            xml.attributes().value(kInstanceNs, QStringLiteral("type")).toString().section(u':', -1);
        return anyTypeValue(typeName, elementText(xml, slot.name));
    }
    return parseLexical(elementText(xml, slot.name), slot.type, m_types);
}

// Each child is matched against the members in declaration order, and the first match wins;
// unknown children are skipped. A member that is not unbounded may appear only once. The
// repetitions of an unbounded member are gathered into one list per member and set once after the
// loop, so its setter sees the whole list. The object and the lists are held by unique_ptr and
// OwnedValue until then, so a throw frees them.
Value SoapReader::readObject(QXmlStreamReader& xml, const TypeRef& type, bool encoded, int depth) const {
    const ClassInfo& info = m_types.classOf(type);
    std::unique_ptr<TRemotable> object(info.create());
    std::vector<OwnedValue> unbounded(info.members.size());
    std::vector<bool> seen(info.members.size());
    while (nextChild(xml)) {
        std::size_t index = 0;
        MessageSlot slot;
        for (; index < info.members.size(); ++index) {
            slot = MessageSlot::forMember(info.members[index], info.ns);
            // Each repetition of an unbounded member is one item element, so it is recognised by
            // the item name.
            const QString& name = slot.has(mfUnbounded) ? slot.itemName : slot.name;
            if (matches(xml, name, slot.ns, encoded || slot.has(mfReference))) break;
        }
        if (index == info.members.size()) {
            skipElement(xml);
            continue;
        }
        const MemberInfo& member = info.members[index];
        if (slot.has(mfUnbounded) && slot.isArray) {
            MessageSlot item = slot;
            item.isArray = false;
            item.name = slot.itemName;
            // Object items may be nil; items of simple type must carry a value.
            item.flags = slot.type.isObject() ? quint32(mfNillable) : 0u;
            // The list is created at the first occurrence only, so a member that never appears is
            // never set and stays unmarked.
            if (!seen[index]) unbounded[index] = OwnedValue(ValueList{});
            OwnedValue entry(readValue(xml, item, encoded, depth + 1));
            std::get<ValueList>(unbounded[index].get()).push_back(entry.release());
            seen[index] = true;
            continue;
        }
        if (seen[index]) {
            throw SoapError(
                QStringLiteral("The element %1 of %2 appears more than once").arg(slot.name, info.xmlName));
        }
        seen[index] = true;
        member.set(*object, readValue(xml, slot, encoded, depth + 1));
    }
    for (std::size_t index = 0; index < info.members.size(); ++index) {
        // The gathered lists are handed over only after every child has been read.
        if (seen[index] && info.members[index].has(mfUnbounded))
            info.members[index].set(*object, unbounded[index].release());
    }
    // The caller becomes the owner of the finished object.
    return object.release();
}

// A nil array reads as an empty list, not as nil. In literal mode, children whose name or
// namespace differs from the item's are skipped.
Value SoapReader::readArray(QXmlStreamReader& xml, const MessageSlot& slot, bool encoded, int depth) const {
    if (isNil(xml)) {
        skipElement(xml);
        return ValueList{};
    }
    MessageSlot item = slot;
    item.isArray = false;
    item.name = slot.itemName;
    item.ns = slot.itemNs;
    // As in readObject, only object items may be nil.
    item.flags = slot.type.isObject() ? quint32(mfNillable) : 0u;
    OwnedValue items(ValueList{});
    while (nextChild(xml)) {
        // Encoded arrays name their items freely ("item"); literal ones by the registered item name.
        if (!encoded && !matches(xml, item.name, item.ns, false)) {
            skipElement(xml);
            continue;
        }
        OwnedValue entry(readValue(xml, item, encoded, depth + 1));
        std::get<ValueList>(items.get()).push_back(entry.release());
    }
    return items.release();
}

// For a wrapped member, the wrapper's first child element becomes the document and later children
// are skipped; an empty or nil wrapper gives nil. For a reference member, the current element
// itself is captured.
Value SoapReader::readDocument(QXmlStreamReader& xml, const MessageSlot& slot) const {
    // A reference member's element is the document itself; any other member wraps it.
    const bool wrapped = !slot.has(mfReference);
    if (wrapped && isNil(xml)) {
        skipElement(xml);
        return {};
    }
    // When the wrapper has no child, nextChild has already consumed its end tag, so nothing is
    // left to skip.
    if (wrapped && !nextChild(xml)) return {};
    const QString text = captureElement(xml);
    // Consumes any further children and the wrapper's own end tag, leaving the reader where
    // readValue's contract needs it.
    if (wrapped) skipElement(xml);
    return XmlDocumentRef(std::make_shared<const XmlDocument>(text));
}

// Children are matched by local name only. A missing faultcode or faultstring stays empty, and
// other children are skipped. The method always throws.
void SoapReader::readFault(QXmlStreamReader& xml) const {
    QString code, text;
    while (nextChild(xml)) {
        if (xml.name() == u"faultcode") {
            code = elementText(xml, QStringLiteral("faultcode")).trimmed();
        } else if (xml.name() == u"faultstring") {
            text = elementText(xml, QStringLiteral("faultstring"));
        } else {
            skipElement(xml);
        }
    }
    throw SoapFault(code, text);
}

// The first body element is the operation's wrapper, and its name is not checked. Its children are
// the parts. Elements before the Body, such as a Header, are skipped.
SoapResponse SoapReader::response(const InterfaceInfo& iface, const MethodInfo& method,
                                  const QByteArray& message) const {
    QXmlStreamReader xml(message);
    const bool encoded = !iface.isDocument();
    if (!nextChild(xml) || xml.name() != u"Envelope" || !isEnvelopeNs(xml.namespaceUri())) {
        throw SoapError(QStringLiteral("The answer is not a SOAP envelope"));
    }
    bool body = false;
    while (!body && nextChild(xml)) {
        body = xml.name() == u"Body" && isEnvelopeNs(xml.namespaceUri());
        if (!body) skipElement(xml);
    }
    if (!body) throw SoapError(QStringLiteral("The SOAP envelope has no body"));
    if (!nextChild(xml)) throw SoapError(QStringLiteral("The SOAP body is empty"));
    if (xml.name() == u"Fault" && isEnvelopeNs(xml.namespaceUri())) readFault(xml);

    SoapResponse answer;
    bool hasResult = false;
    // Literal parts are qualified by the interface namespace, and encoded parts are unqualified.
    const QString elementNs = encoded ? QString() : iface.ns;
    while (nextChild(xml)) {
        const ParamInfo* part = nullptr;
        ParamInfo result;
        // RPC answers, and operations that registered no ReturnName, may name their result freely.
        const bool anyName = encoded || !method.hasReturnName();
        // The first element that fits becomes the result candidate, but a matching in-out or out
        // parameter below takes it over. In an RPC answer with children <x/><return/> and an out
        // parameter x, <x/> goes to the outs and <return/> then becomes the result.
        if (method.result && !hasResult && (xml.name() == method.returnName() || anyName)) {
            result = *method.result;
            // Takes the element's actual name so that forParam and the namespace check below see
            // the name that was sent.
            result.name = xml.name().toString();
            part = &result;
        }
        for (const ParamInfo& param : method.params) {
            if (param.direction != ParamDirection::In && xml.name() == param.name) part = &param;
        }
        if (!part) {
            skipElement(xml);
            continue;
        }
        const MessageSlot slot = MessageSlot::forParam(*part, elementNs);
        // Literal messages must match the namespace as well; a part whose namespace differs is
        // skipped.
        if (!encoded && !matches(xml, slot.name, slot.ns, false)) {
            skipElement(xml);
            continue;
        }
        // The parts sit one level below the wrapper, so the depth count starts at 1.
        OwnedValue value(readValue(xml, slot, encoded, 1));
        if (part == &result) {
            answer.m_result = std::move(value);
            hasResult = true;
        } else {
            answer.m_outs.emplace_back(part->name, std::move(value));
        }
    }
    if (xml.hasError()) malformed(xml);
    return answer;
}

}  // namespace soap
