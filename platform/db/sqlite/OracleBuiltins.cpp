#include "OracleBuiltins.h"

#include <QDateTime>

#include "../DayNumber.h"
#include "BuiltinValues.h"
#include "OracleArithmetic.h"
#include "OracleConversions.h"
#include "OracleText.h"
#include "SqliteError_p.h"

namespace db::sqlite {

namespace {

void sysdate(sqlite3_context* context, int, sqlite3_value**) {
    // The server clock is local time, to the second.
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    sqlite3_result_double(context, toDayNumber(now));
}

void user(sqlite3_context* context, int, sqlite3_value**) {
    resultText(context, static_cast<const ConnectionInfo*>(sqlite3_user_data(context))->userName);
}

// The connection's sequence statement, prepared on its first use and kept: an import asks for a key per line.
// The connection's owner finalizes it with every other statement before closing.
struct SequenceStatement {
    sqlite3_stmt* statement = nullptr;
};

// Only a sequence the table does not hold (or a database without the table) is "sequence does not exist";
// an update that fails (a read-only or full database, a lock not granted) fails the caller with its own
// cause.
void nextval(sqlite3_context* context, int, sqlite3_value** argv) {
    static const QString missing = QStringLiteral("ORA-02289: sequence does not exist");
    auto& cached = *static_cast<SequenceStatement*>(sqlite3_user_data(context));
    sqlite3* connection = sqlite3_context_db_handle(context);
    if (!cached.statement) {
        const QByteArray sql = QStringLiteral(
                                   "UPDATE \"%1\" SET LAST_NUMBER = LAST_NUMBER + INCREMENT_BY "
                                   "WHERE SEQUENCE_NAME = ?1 RETURNING LAST_NUMBER")
                                   .arg(QLatin1String(kSequenceTable))
                                   .toUtf8();
        const int prepared = sqlite3_prepare_v3(connection, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT,
                                                &cached.statement, nullptr);
        if (prepared == SQLITE_ERROR) return resultError(context, missing);
        if (prepared != SQLITE_OK) return resultError(context, lastError(connection, ErrorKind::Statement));
    }
    sqlite3_bind_value(cached.statement, 1, argv[0]);
    const int stepped = sqlite3_step(cached.statement);
    if (stepped == SQLITE_ROW)
        sqlite3_result_int64(context, sqlite3_column_int64(cached.statement, 0));
    else if (stepped == SQLITE_DONE)
        resultError(context, missing);
    else
        resultError(context, lastError(connection, ErrorKind::Statement));  // before the reset changes it
    sqlite3_reset(cached.statement);
    sqlite3_clear_bindings(cached.statement);
}

void nvl(sqlite3_context* context, int, sqlite3_value** argv) {
    resultValue(context, isNull(argv[0]) ? argv[1] : argv[0]);
}

const ScalarFunction kBuiltins[] = {
    {"ORA_SYSDATE", 0, sysdate, false},
    {"NVL", 2, nvl, true},
};

}  // namespace

void registerOracleBuiltins(sqlite3* connection, const ConnectionInfo& info) {
    auto check = [connection](int status) {
        if (status != SQLITE_OK) throw lastError(connection, ErrorKind::Connection);
    };
    registerScalarFunctions(connection, kBuiltins);
    check(sqlite3_create_function_v2(connection, "ORA_NEXTVAL", 1, SQLITE_UTF8, new SequenceStatement,
                                     nextval, nullptr, nullptr,
                                     [](void* data) { delete static_cast<SequenceStatement*>(data); }));
    check(sqlite3_create_function_v2(connection, "ORA_USER", 0, SQLITE_UTF8, new ConnectionInfo(info), user,
                                     nullptr, nullptr,
                                     [](void* data) { delete static_cast<ConnectionInfo*>(data); }));
    registerOracleConversions(connection);
    registerOracleText(connection);
    registerOracleArithmetic(connection);
    check(sqlite3_exec(connection, "CREATE TEMP VIEW IF NOT EXISTS DUAL AS SELECT 'X' AS DUMMY", nullptr,
                       nullptr, nullptr));
}

}  // namespace db::sqlite
