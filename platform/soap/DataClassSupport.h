#pragma once

#include <QList>
#include <functional>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/soap/TRemotableTypeRegistry.h"

// What generated data classes and their registration code use.
namespace soap {

// Frees an owned object member: take it, set the member to nothing, free it.
template <class T>
void freeObject(T*& member) {
    T* object = std::exchange(member, nullptr);
    delete object;
}

// Frees the entries of an owned array from the first to the last (empty slots are passed over), then
// clears it.
template <class T>
void freeArray(QList<T*>& items) {
    for (auto& slot : items) {
        T* entry = std::exchange(slot, nullptr);
        delete entry;
    }
    items.clear();
}

// A member's access to class C through its getter and setter, and its presence flag: the functions a
// member table (MemberRow) points to.
template <class C, auto Getter>
Value getMember(const TRemotable& object) {
    return toValue((static_cast<const C&>(object).*Getter)());
}

template <class C, auto Getter, auto Setter>
void setMember(TRemotable& object, Value value) {
    using T = std::decay_t<decltype((std::declval<const C&>().*Getter)())>;
    (static_cast<C&>(object).*Setter)(fromValue<T>(std::move(value)));
}

template <class C, auto Specified>
bool memberSpecified(const TRemotable& object) {
    return (static_cast<const C&>(object).*Specified)();
}

// Turns a namespace key of the catalogues into its URI (the installation's namespace settings).
using NamespaceUri = std::function<QString(const QString& key)>;

// One member of a class as the generated registration lists it: constant data and the access functions, so
// that registering a class is a loop over a table rather than code per member (the freight family has
// thousands of members).
struct MemberRow {
    const char* name;
    TypeRef::Kind kind;
    const char* typeKey;   // classes and enumerations: the namespace key of the type; else nullptr
    const char* typeName;  // classes and enumerations: the XML name; else nullptr
    bool isArray;
    const char* itemKey;  // arrays: the namespace key of the array type, which its items are written in
    quint32 flags;
    const char* itemName;  // arrays: the registered ArrayItemName; nullptr when none is registered
    Value (*get)(const TRemotable&);
    void (*set)(TRemotable&, Value);
    bool (*stored)(const TRemotable&);  // the presence flag; nullptr for a member without one
};

// Appends the member records of a table to a class record, in the table's order.
void appendMembers(ClassInfo& info, std::span<const MemberRow> rows, const NamespaceUri& uri);

// The record of class C under an XML name and namespace, without members yet.
template <class C>
ClassInfo classRecord(QString className, QString ns, QString xmlName) {
    ClassInfo info;
    info.type = typeid(C);
    info.className = std::move(className);
    info.ns = std::move(ns);
    info.xmlName = std::move(xmlName);
    info.create = [] { return new C; };
    return info;
}

}  // namespace soap
