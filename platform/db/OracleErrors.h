#pragma once

#include <QString>

namespace db {

// The errors Oracle raises under codes of its own that each driver raises too, word for word: the ERP's
// error texts (its TRADUCAO_ERRO rows) match them.
inline const QString kInvalidNumber = QStringLiteral("ORA-01722: invalid number");
inline const QString kDivisorIsZero = QStringLiteral("ORA-01476: divisor is equal to zero");

}  // namespace db
