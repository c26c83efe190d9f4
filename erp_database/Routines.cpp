#include "Routines.h"

#include <sqlite3.h>

#include <QFile>
#include <memory>
#include <mutex>

#include "Routine.h"
#include "SqlStatement.h"
#include "platform/db/sqlite/SqliteError_p.h"
#include "platform/db/sqlite/SqliteValues_p.h"

namespace erp {

namespace {

// What each registered function carries: its body and the session of its connection.
struct Binding {
    QVariant (*body)(RoutineCall& call);
    std::shared_ptr<SessionState> session;
};

// The one entry point of every routine: no C++ exception may cross into SQLite.
void dispatch(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto* binding = static_cast<Binding*>(sqlite3_user_data(context));
    try {
        RoutineCall call{sqlite3_context_db_handle(context), *binding->session, {}};
        for (int i = 0; i < argc; ++i) call.arguments.append(db::sqlite::storedValue(argv[i]));
        db::sqlite::setResult(context, binding->body(call));
    } catch (const db::DatabaseError& error) {
        // A rule of the schema broken by the routine's own statement stays a constraint violation for the
        // caller, a read-only, full or busy database stays one (its message is kept).
        db::sqlite::resultError(context, error);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

QString connectionScript() {
    QFile file(QStringLiteral(":/erp_database/sql/connection.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw db::DatabaseError(QStringLiteral("ERP connection script missing"));
    return QString::fromUtf8(file.readAll());
}

void setUpConnection(sqlite3* connection, const db::sqlite::ConnectionInfo& info) {
    executeScript(connection, connectionScript());
    auto session = std::make_shared<SessionState>();
    session->connection = info;
    QList<Routine> routines = sessionRoutines() + errorRoutines() + accountingRoutines() + importRoutines();
    for (const Routine& routine : routines) {
        auto* binding = new Binding{routine.body, session};
        const int rc = sqlite3_create_function_v2(connection, routine.name, routine.argumentCount,
                                                  SQLITE_UTF8, binding, dispatch, nullptr, nullptr,
                                                  [](void* data) { delete static_cast<Binding*>(data); });
        if (rc != SQLITE_OK) throw db::sqlite::lastError(connection, db::ErrorKind::Connection);
    }
}

}  // namespace

void raiseApplicationError(const QString& message) {
    throw db::DatabaseError(QStringLiteral("ORA-20001: ") + message);
}

void installRoutines() {
    static std::once_flag installed;
    std::call_once(installed, [] { db::sqlite::addConnectionSetup(setUpConnection); });
}

}  // namespace erp
