/*
 * Reads the current user's insert, update and delete bans in one query on DUAL, with NVL turning a
 * null answer into 0, which means allowed.
 */
#include "PermissionFlags.h"

#include "boundary/U_Datamodule_Library.h"
#include "platform/db/Query.h"

namespace forms {

PermissionFlags LePermissoes() {
    db::Query query;
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(
        QStringLiteral("SELECT NVL(nubra.pkg_nubra.get_NO_INSERT,0) NO_INSERT, "
                       "NVL(nubra.pkg_nubra.get_NO_UPDATE,0) NO_UPDATE, "
                       "NVL(nubra.pkg_nubra.get_NO_DELETE,0) NO_DELETE from DUAL"));
    query.open();
    auto isSet = [&query](const char* name) {
        return query.fieldByName(QLatin1String(name)).asInteger() == 1;
    };
    // The braces follow the struct's field order: insert, update, delete.
    return {isSet("NO_INSERT"), isSet("NO_UPDATE"), isSet("NO_DELETE")};
}

}  // namespace forms
