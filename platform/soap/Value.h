#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/soap/SoapError.h"
#include "platform/soap/TRemotable.h"
#include "platform/soap/XmlDocument.h"

namespace soap {

// An enumeration value by its ordinal in the registered list of value names.
struct EnumValue {
    int ordinal = 0;
    friend bool operator==(EnumValue, EnumValue) = default;
};

struct Value;
using ValueList = std::vector<Value>;

// One member, parameter or result value as the serializer and the reader see it. std::monostate is the nil
// (or absent) value. Object pointers (classes, TXSDecimal, TXSDateTime) are borrowed when a value is read
// from an object, and adopted by the receiver when a value is handed to a setter; `freeValue` frees the
// objects of a value nobody adopted.
using ValueVariant = std::variant<std::monostate, QString, qint32, qint64, qint16, quint8, double, bool,
                                  EnumValue, QVariant, TRemotable*, XmlDocumentRef, ValueList, QByteArray>;
struct Value : ValueVariant {
    using ValueVariant::ValueVariant;
    bool isNil() const { return std::holds_alternative<std::monostate>(*this); }
};

// Frees every object the value holds (also inside lists) and leaves it nil.
void freeValue(Value& value);

template <class T>
struct IsQList : std::false_type {};
template <class T>
struct IsQList<QList<T>> : std::true_type {};

// The value of a data class's member, for the serializer.
template <class T>
Value toValue(const T& member) {
    if constexpr (std::is_enum_v<T>) {
        return EnumValue{static_cast<int>(member)};
    } else if constexpr (std::is_pointer_v<T>) {
        static_assert(std::is_base_of_v<TRemotable, std::remove_pointer_t<T>>);
        return static_cast<TRemotable*>(member);
    } else if constexpr (IsQList<T>::value) {
        ValueList items;
        items.reserve(static_cast<std::size_t>(member.size()));
        for (const auto& item : member) items.push_back(toValue(item));
        return items;
    } else {
        return member;
    }
}

// The member value a setter takes, from a value the reader built; objects are adopted. Nil gives the
// empty value of the type (no object, empty text, zero, the first enumeration value).
template <class T>
T fromValue(Value&& value) {
    if (value.isNil()) return T{};
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(std::get<EnumValue>(value).ordinal);
    } else if constexpr (std::is_pointer_v<T>) {
        auto* object = std::get<TRemotable*>(value);
        auto* typed = dynamic_cast<T>(object);
        if (object && !typed) {
            delete object;
            throw SoapError(QStringLiteral("A value of another class was handed to a member"));
        }
        return typed;
    } else if constexpr (IsQList<T>::value) {
        T list;
        auto& items = std::get<ValueList>(value);
        list.reserve(static_cast<qsizetype>(items.size()));
        for (auto& item : items) list.append(fromValue<typename T::value_type>(std::move(item)));
        return list;
    } else {
        return std::get<T>(std::move(value));
    }
}

}  // namespace soap

namespace soap {

// A value whose objects are freed when it goes out of scope, unless released to the one who adopts them:
// what the reader holds while a message is only half read.
class OwnedValue {
public:
    OwnedValue() = default;
    explicit OwnedValue(Value value) : m_value(std::move(value)) {}
    ~OwnedValue() { freeValue(m_value); }
    OwnedValue(const OwnedValue&) = delete;
    OwnedValue& operator=(const OwnedValue&) = delete;
    OwnedValue(OwnedValue&& other) noexcept : m_value(other.release()) {}
    OwnedValue& operator=(OwnedValue&& other) noexcept {
        if (this != &other) {
            freeValue(m_value);
            m_value = other.release();
        }
        return *this;
    }

    const Value& get() const { return m_value; }
    Value& get() { return m_value; }
    [[nodiscard]] Value release() { return std::exchange(m_value, Value{}); }

private:
    Value m_value;
};

}  // namespace soap
