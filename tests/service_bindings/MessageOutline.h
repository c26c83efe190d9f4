#pragma once

#include <QByteArray>
#include <QString>

// A SOAP message or fragment as a short outline for assertions: each element by its local name, a simple
// element as name=text, a nil one as name=nil, one with children as name(child child ...). With
// `withNamespaces`, an element in a namespace shows it as {uri}name.
//
//     outline("<a><b>1</b><c xsi:nil='true'/></a>")   // "a(b=1 c=nil)"
QString outline(const QByteArray& xml, bool withNamespaces = false);

// The outline of the first element of that local name (the body's operation, a parameter).
QString outlineOf(const QByteArray& xml, const QString& name, bool withNamespaces = false);
