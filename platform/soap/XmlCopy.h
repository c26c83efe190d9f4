#pragma once

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace soap {

// The element the reader stands on, with all it holds, as self-contained XML text: names keep their
// prefixes, and the root declares every prefix the element's names use that an enclosing element of the
// message declared. Leaves the reader on the element's end; throws SoapError when the XML is not
// well-formed or carries a document type declaration.
QString captureElement(QXmlStreamReader& xml);

// Writes an element held as text into a message as it is, prefixes and declarations included, so that
// prefixes its attribute values name (xs:string in a schema) keep their meaning.
void writeElementText(QXmlStreamWriter& out, const QString& element);

}  // namespace soap
