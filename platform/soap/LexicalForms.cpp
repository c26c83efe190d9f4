/*
 * Converts simple values between the Value variant and XML Schema text. lexicalForm switches on
 * the type kind and checks that the variant holds the matching alternative; parseLexical trims
 * every kind but strings, then parses and range-checks. Both throw SoapError through refuse,
 * expect or object, and both reject classes and XML documents after the switch. Enumerations go
 * through the registry's value names by ordinal.
 */
#include "platform/soap/LexicalForms.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "platform/soap/TXSDateTime.h"
#include "platform/soap/TXSDecimal.h"

namespace soap {

namespace {

using Kind = TypeRef::Kind;

[[noreturn]] void refuse(const QString& text, const TypeRef& type) {
    throw SoapError(QStringLiteral("\"%1\" is not a valid %2").arg(text, type.schemaName()));
}

// Parses as a 64-bit number and then range-checks for T, so "300" for an unsignedByte is refused
// rather than wrapped; only base 10 is read.
template <class T>
T integer(const QString& text, const TypeRef& type) {
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok, 10);
    if (!ok || number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
        refuse(text, type);
    }
    return static_cast<T>(number);
}

// INF, -INF and NaN are matched exactly first, because the later check refuses any text containing
// an n and any result that is not finite.
double floating(const QString& text, const TypeRef& type) {
    if (text == u"INF") return std::numeric_limits<double>::infinity();
    if (text == u"-INF") return -std::numeric_limits<double>::infinity();
    if (text == u"NaN") return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double number = text.toDouble(&ok);
    // toDouble also takes "inf" and "nan", which are not xs:double forms.
    if (!ok || text.isEmpty() || text.contains(u'n', Qt::CaseInsensitive) || !std::isfinite(number))
        refuse(text, type);
    return number;
}

// Returns a reference into the variant itself, so the value must outlive any use of the result.
template <class T>
const T& expect(const Value& value, const TypeRef& type) {
    if (const auto* held = std::get_if<T>(&value)) return *held;
    throw SoapError(QStringLiteral("A value of another kind was given for a %1").arg(type.schemaName()));
}

// The variant must hold a TRemotable pointer whose object is dynamically a T; a null pointer fails
// the dynamic_cast and is refused too.
template <class T>
const T& object(const Value& value, const TypeRef& type) {
    if (const auto* held = dynamic_cast<const T*>(expect<TRemotable*>(value, type))) return *held;
    throw SoapError(QStringLiteral("No %1 object was given").arg(type.schemaName()));
}

}  // namespace

QString lexicalForm(const Value& value, const TypeRef& type, const TRemotableTypeRegistry& types) {
    switch (type.kind) {
        case Kind::String:
            return expect<QString>(value, type);
        case Kind::Int:
            return QString::number(expect<qint32>(value, type));
        case Kind::Long:
            return QString::number(expect<qint64>(value, type));
        case Kind::Short:
            return QString::number(expect<qint16>(value, type));
        case Kind::UnsignedByte:
            return QString::number(expect<quint8>(value, type));
        case Kind::Boolean:
            return expect<bool>(value, type) ? QStringLiteral("true") : QStringLiteral("false");
        case Kind::Double: {
            const double number = expect<double>(value, type);
            if (std::isnan(number)) return QStringLiteral("NaN");
            if (std::isinf(number)) return number < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
            // Gives the shortest text that reads back to the same double, so 0.1 gives "0.1"
            // rather than a 17-digit expansion.
            return QString::number(number, 'g', QLocale::FloatingPointShortest);
        }
        case Kind::Decimal:
            return object<TXSDecimal>(value, type).NativeToXS();
        case Kind::DateTime:
            return object<TXSDateTime>(value, type).NativeToXS();
        case Kind::Enumeration: {
            const auto& names = types.enumOf(type).valueNames;
            // The ordinal indexes valueNames; with names [a, b], ordinal 1 gives "b", while 2 or
            // -1 throws.
            const int ordinal = expect<EnumValue>(value, type).ordinal;
            if (ordinal < 0 || ordinal >= names.size()) {
                throw SoapError(
                    QStringLiteral("%1 is not an ordinal of enumeration %2").arg(ordinal).arg(type.xmlName));
            }
            return names.at(ordinal);
        }
        case Kind::AnyType:
            return expect<QVariant>(value, type).toString();
        case Kind::Base64Binary:
            return QString::fromLatin1(expect<QByteArray>(value, type).toBase64());
        case Kind::Class:
        case Kind::XmlDocument:
            break;
    }
    throw SoapError(QStringLiteral("A %1 has no simple lexical form").arg(type.schemaName()));
}

Value parseLexical(const QString& text, const TypeRef& type, const TRemotableTypeRegistry& types) {
    // Every built-in but string collapses white space; enumeration names are matched as sent.
    const QString trimmed = type.kind == Kind::String ? text : text.trimmed();
    switch (type.kind) {
        case Kind::String:
            return text;
        case Kind::Int:
            return integer<qint32>(trimmed, type);
        case Kind::Long:
            return integer<qint64>(trimmed, type);
        case Kind::Short:
            return integer<qint16>(trimmed, type);
        case Kind::UnsignedByte:
            return integer<quint8>(trimmed, type);
        case Kind::Double:
            return floating(trimmed, type);
        case Kind::Boolean:
            // Only these four spellings are accepted; "True" or "yes" is refused.
            if (trimmed == u"true" || trimmed == u"1") return true;
            if (trimmed == u"false" || trimmed == u"0") return false;
            // refuse never returns, so control does not fall into the Decimal case.
            refuse(text, type);
        case Kind::Decimal:
            // Stored as the base TRemotable pointer, so the Value holds the alternative that
            // object<T> later expects; the caller owns the new object.
            return static_cast<TRemotable*>(new TXSDecimal(trimmed));
        case Kind::DateTime:
            return static_cast<TRemotable*>(new TXSDateTime(trimmed));
        case Kind::Enumeration: {
            const auto& info = types.enumOf(type);
            // The lookup uses the trimmed text, matched exactly and case-sensitively; the ordinal
            // is the name's position in valueNames.
            const qsizetype ordinal = info.valueNames.indexOf(trimmed);
            if (ordinal < 0) {
                throw SoapError(
                    QStringLiteral("\"%1\" is not a value of enumeration %2").arg(text, type.xmlName));
            }
            return EnumValue{static_cast<int>(ordinal)};
        }
        case Kind::AnyType:
            // anyType keeps the untrimmed text.
            return QVariant(text);
        case Kind::Base64Binary: {
            // Line breaks and spaces may separate the groups; anything else that is no base64 is refused.
            QByteArray encoded = trimmed.toLatin1();
            encoded.removeIf([](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
            auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
            // Decoding aborts on any other character, and the remaining length must be a multiple
            // of 4, so unpadded input such as "QQ" (two characters) is refused.
            if (!decoded || encoded.size() % 4 != 0) refuse(text, type);
            return *std::move(decoded);
        }
        case Kind::Class:
        case Kind::XmlDocument:
            break;
    }
    throw SoapError(QStringLiteral("A %1 has no simple lexical form").arg(type.schemaName()));
}

}  // namespace soap
