/*
 * Implements the name rules of parameters and operations and the lookups of the
 * invokable-interface registry. The attribute text is parsed again on every call. Registration
 * refuses an interface whose name or identifier is already known, and lookups scan in registration
 * order, returning null when nothing matches.
 */
#include "platform/soap/TInvokableClassRegistry.h"

#include "platform/soap/AttributeText.h"
#include "platform/soap/SoapError.h"

namespace soap {

QString ParamInfo::contentNamespace() const {
    const QString ns = parseAttributeText(attributes).value(QStringLiteral("Namespace"));
    return ns.isEmpty() ? type.ns : ns;
}

QString ParamInfo::itemName() const {
    const QString item = parseAttributeText(attributes).value(QStringLiteral("ArrayItemName"));
    return item.isEmpty() ? type.schemaName() : item;
}

QString MethodInfo::returnName() const {
    const QString name = parseAttributeText(attributes).value(QStringLiteral("ReturnName"));
    return name.isEmpty() ? QStringLiteral("return") : name;
}

// True whenever the key is present, even with an empty value, in which case returnName still
// answers "return".
bool MethodInfo::hasReturnName() const {
    return parseAttributeText(attributes).contains(QStringLiteral("ReturnName"));
}

QString InterfaceInfo::soapAction(const MethodInfo& method) const {
    // Every occurrence is replaced in a copy: "urn:x#%operationName%" for an operation Add gives
    // "urn:x#Add".
    return QString(defaultSoapAction).replace(QStringLiteral("%operationName%"), method.elementName());
}

const MethodInfo& InterfaceInfo::method(const QString& methodName) const {
    for (const auto& candidate : methods) {
        if (candidate.name == methodName) return candidate;
    }
    throw SoapError(QStringLiteral("The interface %1 has no operation %2").arg(name, methodName));
}

void TInvokableClassRegistry::RegisterInterface(InterfaceInfo info) {
    if (find(info.name) || find(info.iid)) {
        throw SoapError(QStringLiteral("The interface %1 is already registered").arg(info.name));
    }
    // Stored through unique_ptr, so pointers returned by find stay valid as the vector grows.
    m_interfaces.push_back(std::make_unique<InterfaceInfo>(std::move(info)));
}

const InterfaceInfo* TInvokableClassRegistry::find(const QString& name) const {
    for (const auto& info : m_interfaces) {
        if (info->name == name) return info.get();
    }
    return nullptr;
}

const InterfaceInfo* TInvokableClassRegistry::find(const QUuid& iid) const {
    for (const auto& info : m_interfaces) {
        if (info->iid == iid) return info.get();
    }
    return nullptr;
}

TInvokableClassRegistry& InvRegistry() {
    static TInvokableClassRegistry registry;
    return registry;
}

}  // namespace soap
