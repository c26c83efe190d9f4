#pragma once

#include <QString>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

#include "platform/soap/TypeRef.h"

namespace soap {

// The invoke options of an interface: ioDocument asks for document/literal messages in the wrapped
// convention; without it (the default) messages are RPC style in SOAP encoding.
enum InvokeOption : quint32 { ioDefault = 0, ioDocument = 1 };

enum class ParamDirection { In, InOut, Out };

// A parameter of an operation, or its result element. `flags` and `attributes` are the parameter record
// the binding registers (none: 0 and empty); the attributes name the namespace of the content
// ([Namespace="..."]) and an array's item element ([ArrayItemName="..."]).
struct ParamInfo {
    QString name;
    TypeRef type;
    bool isArray = false;
    ParamDirection direction = ParamDirection::In;
    quint32 flags = 0;
    QString attributes;

    bool has(MemberFlag flag) const { return (flags & flag) != 0; }
    QString contentNamespace() const;  // the Namespace attribute, else the type's namespace
    QString itemName() const;          // the ArrayItemName attribute, else the item type's name
};

// An operation in declaration order: its name, an external name when it registered one, its attribute
// text ([ReturnName="AdicionarCargaResult"]), the result's flags, its parameters and its result.
struct MethodInfo {
    QString name;
    QString externalName;
    QString attributes;
    quint32 resultFlags = 0;
    std::vector<ParamInfo> params;
    std::optional<ParamInfo> result;

    QString elementName() const { return externalName.isEmpty() ? name : externalName; }
    // The ReturnName attribute, else the run-time's default "return".
    QString returnName() const;
    bool hasReturnName() const;
};

struct InterfaceInfo {
    QString name;
    QUuid iid;
    QString ns;
    QString encoding;           // empty: none registered (UTF-8 is written)
    QString defaultSoapAction;  // may hold %operationName%; empty: none
    quint32 invokeOptions = ioDefault;
    std::vector<MethodInfo> methods;

    bool isDocument() const { return (invokeOptions & ioDocument) != 0; }
    // The SOAP action of an operation: the default action with %operationName% replaced by its name.
    QString soapAction(const MethodInfo& method) const;
    // Throws SoapError naming the operation when the interface has none of that name.
    const MethodInfo& method(const QString& name) const;
};

// The invokable-interface registry: every service interface with its namespace, encoding, default action,
// invoke option and operations, found by name or by interface identifier. An interface is registered once.
class TInvokableClassRegistry {
public:
    void RegisterInterface(InterfaceInfo info);
    const InterfaceInfo* find(const QString& name) const;
    const InterfaceInfo* find(const QUuid& iid) const;
    qsizetype count() const { return static_cast<qsizetype>(m_interfaces.size()); }

private:
    std::vector<std::unique_ptr<InterfaceInfo>> m_interfaces;
};

// The process-wide registry the bindings register with when the library loads; it lives until unload.
TInvokableClassRegistry& InvRegistry();

}  // namespace soap
