/*
 * Modify breaks out of the switch to the final return, which also serves any value outside the
 * enum.
 */
#include "UpdateSql.h"

namespace db {

const QStringList& UpdateSql::sql(Kind kind) const {
    switch (kind) {
        case Kind::Insert:
            return m_insert;
        case Kind::Delete:
            return m_delete;
        case Kind::Modify:
            break;
    }
    return m_modify;
}

}  // namespace db
