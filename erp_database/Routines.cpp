#include "Routines.h"

#include <sqlite3.h>

#include <QFile>
#include <memory>
#include <mutex>

#include "Routine.h"
#include "SqlStatement.h"
#include "platform/db/DatabaseError.h"

namespace erp {

namespace {

// What each registered function carries: its body and the session of its connection.
struct Binding {
    QVariant (*body)(RoutineCall& call);
    std::shared_ptr<SessionState> session;
};

QVariant argument(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return sqlite3_value_double(value);
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                     sqlite3_value_bytes(value));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_value_blob(value)),
                              sqlite3_value_bytes(value));
        default:
            return {};
    }
}

// An empty text is null, as in the ERP's database.
void setResult(sqlite3_context* context, const QVariant& result) {
    if (result.isNull() || (result.typeId() == QMetaType::QString && result.toString().isEmpty())) {
        sqlite3_result_null(context);
    } else if (result.typeId() == QMetaType::LongLong || result.typeId() == QMetaType::Int) {
        sqlite3_result_int64(context, result.toLongLong());
    } else if (result.typeId() == QMetaType::Double) {
        sqlite3_result_double(context, result.toDouble());
    } else {
        const QByteArray text = result.toString().toUtf8();
        sqlite3_result_text64(context, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

// The one entry point of every routine: no C++ exception may cross into SQLite.
void dispatch(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto* binding = static_cast<Binding*>(sqlite3_user_data(context));
    try {
        RoutineCall call{sqlite3_context_db_handle(context), *binding->session, {}};
        for (int i = 0; i < argc; ++i) call.arguments.append(argument(argv[i]));
        setResult(context, binding->body(call));
    } catch (const db::DatabaseError& error) {
        sqlite3_result_error(context, error.what(), -1);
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
        if (rc != SQLITE_OK) throw db::DatabaseError(QString::fromUtf8(sqlite3_errmsg(connection)));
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
