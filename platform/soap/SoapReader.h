#pragma once

#include <QByteArray>
#include <QXmlStreamReader>
#include <utility>
#include <vector>

#include "platform/soap/MessageSlot.h"

namespace soap {

// A service's answer, read: the result and the in-out and out parameters sent back. It owns their
// objects until they are taken.
class SoapResponse {
public:
    const Value& result() const { return m_result.get(); }
    [[nodiscard]] Value takeResult() { return m_result.release(); }
    // The value sent back for a parameter; nil when the answer carried none.
    const Value& out(const QString& name) const;

private:
    friend class SoapReader;
    OwnedValue m_result;
    std::vector<std::pair<QString, OwnedValue>> m_outs;
};

// Reads SOAP 1.1 answers into new objects through the registered information. Every member it fills goes
// through the member's setter, so exactly the members present in the message are marked present; members
// are recognised by name and namespace (RPC messages: by name), elements nobody registered are passed over,
// nil is accepted where a value may be nil (or is an object or a text), enumeration values by their exact
// names, simple values in their XML Schema lexical forms. A fault raises SoapFault; a message that does not
// fit the contract raises SoapError and leaves nothing behind.
//
//     SoapResponse answer = SoapReader().response(iface, method, httpBody);
//     std::unique_ptr<RetornoOfboolean> result(soap::fromValue<RetornoOfboolean*>(answer.takeResult()));
class SoapReader {
public:
    explicit SoapReader(const TRemotableTypeRegistry& types = RemClassRegistry()) : m_types(types) {}

    SoapResponse response(const InterfaceInfo& iface, const MethodInfo& method,
                          const QByteArray& message) const;

    // The value of the element the reader stands on (its start), described by the slot; leaves the reader on
    // the element's end.
    [[nodiscard]] Value readValue(QXmlStreamReader& xml, const MessageSlot& slot, bool encoded,
                                  int depth = 0) const;

    // Messages nest no deeper than this: a recursive type (a vehicle's trailers) must not let a message
    // exhaust the stack.
    static constexpr int kMaxDepth = 64;

private:
    Value readObject(QXmlStreamReader& xml, const TypeRef& type, bool encoded, int depth) const;
    Value readArray(QXmlStreamReader& xml, const MessageSlot& slot, bool encoded, int depth) const;
    Value readDocument(QXmlStreamReader& xml, const MessageSlot& slot) const;
    [[noreturn]] void readFault(QXmlStreamReader& xml) const;

    const TRemotableTypeRegistry& m_types;
};

}  // namespace soap
