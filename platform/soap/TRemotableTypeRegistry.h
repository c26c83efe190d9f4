#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/soap/TypeRef.h"
#include "platform/soap/Value.h"

namespace soap {

// One member of a data class, in element order: its element name, what it holds, its flag word, its
// registered attribute text, and the access the serializer and the reader have to it. `set` goes through the
// member's setter, so whatever the reader fills is marked present.
struct MemberInfo {
    QString name;
    TypeRef type;  // the member's type, or the item type of an array
    bool isArray = false;
    QString itemNamespace;  // arrays: the namespace of the array type, which its items are written in
    quint32 flags = 0;
    QString externalText;  // e.g. [ArrayItemName="Motorista"]; empty when none is registered
    std::function<Value(const TRemotable&)> get;    // borrowed objects
    std::function<void(TRemotable&, Value)> set;    // adopts objects
    std::function<bool(const TRemotable&)> stored;  // the presence flag; empty for a member without one

    bool has(MemberFlag flag) const { return (flags & flag) != 0; }
    bool isStored(const TRemotable& object) const { return !stored || stored(object); }
    // The element name of an array's items: the registered ArrayItemName, else the item type's name.
    QString itemName() const;
};

// A registered data class: its class name, XML name and namespace, how to make an empty one, its members.
struct ClassInfo {
    std::type_index type = typeid(void);
    QString className;
    QString ns;
    QString xmlName;
    std::function<TRemotable*()> create;
    std::vector<MemberInfo> members;

    // The XML name when it differs from the class name (a class that took a number).
    QString externalName() const { return xmlName == className ? QString() : xmlName; }
};

struct EnumInfo {
    std::type_index type = typeid(void);
    QString className;
    QString ns;
    QString xmlName;
    QStringList valueNames;  // by ordinal, exactly as written on the wire
};

struct ArrayInfo {
    QString className;
    QString ns;
    QString xmlName;
    TypeRef itemType;
};

// A named simple type: an XML name of its own for values held and written as a built-in (a stream's
// content as base64Binary, a text result).
struct SimpleTypeInfo {
    QString className;
    QString ns;
    QString xmlName;
    TypeRef base;
};

// The remotable-type registry: every data class, enumeration and array type a binding registers, found by
// C++ type or by namespace and XML name. Two types of one XML name in two namespaces are two entries.
// Registering the same class again under the same name does nothing (bindings that share a type register
// it each); a class registered under a second name, a second class of the same class name under one XML
// name (one type declared by two modules), or an XML name of one namespace registered for two kinds of
// type, is refused.
//
//     soap::RemClassRegistry().findClass(uri, QStringLiteral("Pessoa"))->create();
class TRemotableTypeRegistry {
public:
    void RegisterXSClass(ClassInfo info);
    void RegisterXSInfo(EnumInfo info);
    void RegisterArray(ArrayInfo info);
    void RegisterSimpleType(SimpleTypeInfo info);

    const ClassInfo* classInfo(std::type_index type) const;
    // The first class registered under the name (a type class comes before its element class).
    const ClassInfo* findClass(const QString& ns, const QString& xmlName) const;
    const EnumInfo* findEnum(const QString& ns, const QString& xmlName) const;
    const ArrayInfo* findArray(const QString& ns, const QString& xmlName) const;
    const SimpleTypeInfo* findSimpleType(const QString& ns, const QString& xmlName) const;

    // Lookups that throw SoapError naming the type when it was never registered.
    const ClassInfo& classOf(const TypeRef& type) const;
    const EnumInfo& enumOf(const TypeRef& type) const;

    qsizetype classCount() const { return static_cast<qsizetype>(m_classes.size()); }
    qsizetype enumCount() const { return static_cast<qsizetype>(m_enums.size()); }
    qsizetype arrayCount() const { return static_cast<qsizetype>(m_arrays.size()); }
    qsizetype simpleTypeCount() const { return static_cast<qsizetype>(m_simpleTypes.size()); }

private:
    static QString key(const QString& ns, const QString& xmlName) { return ns + u'\n' + xmlName; }
    void claimName(const QString& ns, const QString& xmlName, const char* kind);

    std::vector<std::unique_ptr<ClassInfo>> m_classes;
    std::vector<std::unique_ptr<EnumInfo>> m_enums;
    std::vector<std::unique_ptr<ArrayInfo>> m_arrays;
    std::vector<std::unique_ptr<SimpleTypeInfo>> m_simpleTypes;
    std::unordered_map<std::type_index, const ClassInfo*> m_classByType;
    QHash<QString, const ClassInfo*> m_classByName;
    QHash<QString, const EnumInfo*> m_enumByName;
    QHash<QString, const ArrayInfo*> m_arrayByName;
    QHash<QString, const SimpleTypeInfo*> m_simpleTypeByName;
    QHash<QString, const char*> m_kindByName;
};

// The process-wide registry the bindings register with when the library loads; it lives until unload.
TRemotableTypeRegistry& RemClassRegistry();

}  // namespace soap
