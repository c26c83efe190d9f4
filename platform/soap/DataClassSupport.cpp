/*
 * Builds the member records of a class record from a generated constant table, converting the
 * table's C strings and resolving namespace keys through the given function.
 */
#include "platform/soap/DataClassSupport.h"

#include "platform/soap/AttributeText.h"

namespace soap {

void appendMembers(ClassInfo& info, std::span<const MemberRow> rows, const NamespaceUri& uri) {
    info.members.reserve(info.members.size() + rows.size());
    for (const MemberRow& row : rows) {
        TypeRef type = TypeRef::builtin(row.kind);
        // Only class and enumeration members carry a namespace and an XML name; other kinds keep
        // the built-in type.
        if (row.kind == TypeRef::Kind::Class || row.kind == TypeRef::Kind::Enumeration) {
            type.ns = uri(QString::fromLatin1(row.typeKey));
            type.xmlName = QString::fromUtf8(row.typeName);
        }
        MemberInfo member;
        member.name = QString::fromUtf8(row.name);
        member.type = std::move(type);
        member.isArray = row.isArray;
        if (row.isArray) member.itemNamespace = uri(QString::fromLatin1(row.itemKey));
        member.flags = row.flags;
        if (row.itemName)
            member.externalText =
                attributeText({{QStringLiteral("ArrayItemName"), QString::fromUtf8(row.itemName)}});
        member.get = row.get;
        member.set = row.set;
        // A null presence function is not assigned, so member.stored keeps the value MemberInfo is
        // built with.
        if (row.stored) member.stored = row.stored;
        info.members.push_back(std::move(member));
    }
}

}  // namespace soap
