#pragma once

#include <QString>
#include <QtGlobal>

namespace soap {

// The bits of a member's, parameter's or result's flag word, as the bindings register them.
enum MemberFlag : quint32 {
    mfOptional = 1,     // may be absent; the member has a presence flag
    mfUnbounded = 2,    // an array written as repeated elements, without a wrapper
    mfNillable = 4,     // may travel as a nil element
    mfUnqualified = 8,  // the element name carries no namespace
    mfReference = 128,  // a reference to the global element of that name
};

// What a member, parameter or result holds: an XML Schema built-in, or a class or an enumeration
// registered under an XML name in a namespace.
struct TypeRef {
    enum class Kind {
        String,
        Int,
        Long,
        Short,
        UnsignedByte,
        Double,
        Boolean,
        Decimal,
        DateTime,
        AnyType,
        XmlDocument,
        Base64Binary,
        Class,
        Enumeration,
    };
    Kind kind = Kind::String;
    QString ns;       // Class and Enumeration only
    QString xmlName;  // Class and Enumeration only

    static TypeRef builtin(Kind kind) { return {kind, {}, {}}; }
    static TypeRef ofClass(QString ns, QString xmlName) {
        return {Kind::Class, std::move(ns), std::move(xmlName)};
    }
    static TypeRef ofEnum(QString ns, QString xmlName) {
        return {Kind::Enumeration, std::move(ns), std::move(xmlName)};
    }

    // Held as an owned object (class, decimal, date-time): absent means no object.
    bool isObject() const { return kind == Kind::Class || kind == Kind::Decimal || kind == Kind::DateTime; }
    // The XML Schema name of a built-in ("int", "dateTime"); the XML name of a registered type.
    QString schemaName() const;

    friend bool operator==(const TypeRef&, const TypeRef&) = default;
};

}  // namespace soap
