#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <utility>

namespace soap {

// Registration attributes travel as text: a bracketed list of name="value" pairs separated by ", ",
// for example [ReturnName="AdicionarCargaResult"] or [Namespace="urn:x", ArrayItemName="int"].
QString attributeText(const QList<std::pair<QString, QString>>& attributes);

// The pairs of an attribute text; an empty text has none. Throws SoapError on text of another shape.
QMap<QString, QString> parseAttributeText(QStringView text);

}  // namespace soap
