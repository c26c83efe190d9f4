#pragma once

#include <QList>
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

// Gives a member record its access to class C through the member's getter and setter, and its presence
// flag when it has one (Specified is nullptr otherwise). Plain function pointers keep the many members of
// the generated bindings cheap to compile.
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

// The record of a member without its access yet.
inline MemberInfo memberRecord(QString name, TypeRef type, bool isArray, QString itemNamespace, quint32 flags,
                               QString externalText) {
    MemberInfo info;
    info.name = std::move(name);
    info.type = std::move(type);
    info.isArray = isArray;
    info.itemNamespace = std::move(itemNamespace);
    info.flags = flags;
    info.externalText = std::move(externalText);
    return info;
}

template <class C, auto Getter, auto Setter, auto Specified>
MemberInfo bindMember(MemberInfo info) {
    info.get = &getMember<C, Getter>;
    info.set = &setMember<C, Getter, Setter>;
    if constexpr (!std::is_null_pointer_v<decltype(Specified)>) info.stored = &memberSpecified<C, Specified>;
    return info;
}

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
