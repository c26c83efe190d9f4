#pragma once

#include <QString>

#include "platform/soap/TInvokableClassRegistry.h"
#include "platform/soap/TRemotableTypeRegistry.h"

namespace soap {

// Where a value travels in a message: the element's name and namespace (empty: unqualified), what it holds,
// its flag word and, for an array, the name and namespace of its item elements. The serializer and the
// reader see members, parameters and results alike through it.
struct MessageSlot {
    QString name;
    QString ns;
    TypeRef type;
    bool isArray = false;
    quint32 flags = 0;
    QString itemName;
    QString itemNs;

    bool has(MemberFlag flag) const { return (flags & flag) != 0; }

    // A member of a class registered in `classNs`.
    static MessageSlot forMember(const MemberInfo& member, const QString& classNs);
    // A parameter or result whose element is in `elementNs` (the interface's namespace, or none).
    static MessageSlot forParam(const ParamInfo& param, const QString& elementNs);
};

// The namespaces every message declares.
inline const QString kEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
inline const QString kEncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
inline const QString kSchemaNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
inline const QString kInstanceNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

}  // namespace soap
