/*
 * Stores a parameter's value, keeping its type unless one is given.
 */
#include "Param.h"

namespace db {

void Param::setValue(const QVariant& value, ParamType type) {
    m_value = value;
    if (type != ParamType::Unknown) m_type = type;
    m_bound = true;
}

}  // namespace db
