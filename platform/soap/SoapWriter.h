#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include "platform/soap/MessageSlot.h"

namespace soap {

// Writes SOAP 1.1 messages from the registered contracts: a document/literal wrapped message when the
// interface has the ioDocument option, an RPC message in SOAP encoding otherwise. Members are written in
// declaration order; an optional member only when its presence flag is set; nil, unbounded, unqualified
// and reference facets as their flag words say; simple values in their XML Schema lexical forms.
//
//     SoapWriter writer;
//     QByteArray body = writer.request(*InvRegistry().find(u"ICargas"_s), method, {protocolo});
//
// The argument values are borrowed: the caller keeps and frees its objects.
class SoapWriter {
public:
    explicit SoapWriter(const TRemotableTypeRegistry& types = RemClassRegistry()) : m_types(types) {}

    // The request of an operation: one argument per parameter, in declaration order (out parameters
    // take a nil value and are not sent). Encoded in the interface's encoding.
    QByteArray request(const InterfaceInfo& iface, const MethodInfo& method,
                       const ValueList& arguments) const;

    // The answer a service gives to an operation, with its result: what a stand-in service sends back.
    QByteArray response(const InterfaceInfo& iface, const MethodInfo& method, const Value& result) const;

    // One value as the element described by the slot (not at all when it is an absent optional).
    void writeValue(QXmlStreamWriter& xml, const MessageSlot& slot, const Value& value, bool encoded) const;

private:
    void writeObject(QXmlStreamWriter& xml, const TRemotable& object, const TypeRef& type,
                     bool encoded) const;
    void writeArray(QXmlStreamWriter& xml, const MessageSlot& slot, const ValueList& items,
                    bool encoded) const;
    void writeDocument(QXmlStreamWriter& xml, const MessageSlot& slot, const XmlDocumentRef& document) const;
    QByteArray envelope(const InterfaceInfo& iface, const std::function<void(QXmlStreamWriter&)>& body) const;

    const TRemotableTypeRegistry& m_types;
};

}  // namespace soap
