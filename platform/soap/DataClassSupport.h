#pragma once

#include <QList>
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

// Gives a member record its access to class C: a getter and a setter over soap::Value, and the member's
// presence flag when it has one.
template <class C, class Get, class Set>
MemberInfo accessMember(MemberInfo info, Get get, Set set, bool (C::*specified)() const = nullptr) {
    info.get = [get](const TRemotable& object) { return get(static_cast<const C&>(object)); };
    info.set = [set](TRemotable& object, Value value) { set(static_cast<C&>(object), std::move(value)); };
    if (specified) {
        info.stored = [specified](const TRemotable& object) { return (static_cast<const C&>(object).*specified)(); };
    }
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
