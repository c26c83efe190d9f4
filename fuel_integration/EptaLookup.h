#pragma once

#include <QVariantMap>
#include <initializer_list>
#include <optional>

#include "platform/db/ValueTypes.h"

namespace epta {

// The first row of a statement run on "Data_Base" with its parameters bound (columns by name), or nothing
// when it finds no row. A temporary query of its own, freed also after an error.
std::optional<QVariantMap> firstRow(const QStringList& sql, std::initializer_list<db::BoundValue> params);

// The search dialog as every lookup of the integration opens it: the first column of the chosen row comes
// back (null when the user cancels), the word search starts on the second column with "Contendo".
QVariant lookUp(const QString& sql);

}  // namespace epta
