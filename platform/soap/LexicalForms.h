#pragma once

#include <QString>

#include "platform/soap/TRemotableTypeRegistry.h"

namespace soap {

// The XML Schema lexical form of a simple value (every kind but classes and XML documents): booleans as
// "true"/"false", doubles in their shortest exact form with INF, -INF and NaN, decimals and date-times
// as their objects hold them, enumerations by value name. Throws SoapError for a value of another kind.
QString lexicalForm(const Value& value, const TypeRef& type, const TRemotableTypeRegistry& types);

// The value of a lexical form; objects (decimal, dateTime) are new and owned by the caller. Throws
// SoapError naming the type when the text is not a value of it.
Value parseLexical(const QString& text, const TypeRef& type, const TRemotableTypeRegistry& types);

}  // namespace soap
