#include "SqliteConnection.h"

#include <sqlite3.h>

#include "../OracleTranslator.h"
#include "../Utf8.h"
#include "ColumnLimits.h"
#include "SqliteDialect.h"
#include "SqliteError_p.h"
#include "StatementBinding.h"

namespace db::sqlite {

namespace {
constexpr int kStatementCacheLimit = 64;
const SqliteDialect kDialect;
}  // namespace

SqliteConnection::SqliteConnection(sqlite3* connection, ConnectionInfo info)
    : TranslatingConnection(kDialect), m_db(connection), m_info(std::move(info)) {}

SqliteConnection::~SqliteConnection() {
    m_statements.clear();
    m_controls.clear();
    m_savepoints.clear();
    // And those the built-ins and stored routines keep (the sequence statement): a statement left open would
    // keep the file open after the close.
    while (sqlite3_stmt* statement = sqlite3_next_stmt(m_db, nullptr)) sqlite3_finalize(statement);
    sqlite3_close_v2(m_db);
}

void SqliteConnection::fail() const {
    throw lastError(m_db, ErrorKind::Statement);
}

StatementHandle SqliteConnection::prepareOnce(const QString& sqliteSql, unsigned flags) {
    const QByteArray utf8 = utf8Of(sqliteSql);
    const char* tail = nullptr;
    StatementHandle statement = prepareStatement(m_db, utf8, flags, &tail);
    if (!statement) throw DatabaseError(QStringLiteral("Empty SQL statement"));
    // SQLite runs the first statement of a text and ignores the rest: what it left unparsed must hold no
    // statement, whatever the translator made of the text (SQLite knows quotes the ERP's dialect has not).
    if (holdsStatement(tail, utf8.constData() + utf8.size())) throw DatabaseError(kSeveralStatements);
    return statement;
}

bool SqliteConnection::holdsStatement(const char* begin, const char* end) const {
    sqlite3_stmt* next = nullptr;
    const int status = sqlite3_prepare_v2(m_db, begin, static_cast<int>(end - begin), &next, nullptr);
    const StatementHandle owned(next);
    return status != SQLITE_OK || next != nullptr;
}

SqliteConnection::Prepared SqliteConnection::prepared(const QString& sqliteSql) {
    if (const auto cached = m_statements.constFind(sqliteSql); cached != m_statements.constEnd())
        return *cached;
    if (m_statements.size() >= kStatementCacheLimit) m_statements.clear();
    SharedStatement statement = prepareOnce(sqliteSql, SQLITE_PREPARE_PERSISTENT);
    Prepared prepared{statement, statementParameterNames(statement.get())};
    prepared.changesTables = changesTables(sqliteSql);
    m_statements.insert(sqliteSql, prepared);
    return prepared;
}

ResultSet SqliteConnection::runStep(const TranslatedStep& step, const QList<BoundValue>& params) {
    // A statement holding a secret is prepared for this one run and finalized at once, never cached.
    Prepared once;
    if (step.secret) {
        once.statement = prepareOnce(step.sql);
        once.parameterNames = statementParameterNames(once.statement.get());
    }
    const Prepared statementAndNames = step.secret ? once : prepared(step.sql);
    sqlite3_stmt* statement = statementAndNames.statement.get();
    BoundTexts texts;
    // Leaves the statement reusable whatever happens below, its bindings cleared before the texts they
    // point into go (a secret one is finalized when its last holder lets go, here).
    struct Release {
        sqlite3_stmt* statement;
        ~Release() {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    } release{statement};

    bindParameters(statement, statementAndNames.parameterNames, params, texts);
    ResultSet result;
    bool described = false;
    const int columnCount = sqlite3_column_count(statement);
    RowValues::Builder record(columnCount);
    for (;;) {
        const int status = sqlite3_step(statement);
        if (status == SQLITE_DONE) break;
        if (status != SQLITE_ROW) fail();
        if (!described) {
            result.columns = columnsOf(step.sql, statementAndNames, !step.secret);
            described = true;
        }
        for (int column = 0; column < columnCount; ++column)
            addColumnValue(record, statement, column, result.columns[column].kind);
        result.rows.append(record.take());
    }
    if (!described) result.columns = columnsOf(step.sql, statementAndNames, !step.secret);
    if (statementAndNames.changesTables) refreshColumnLimits(m_db);
    result.rowsAffected = columnCount == 0 ? sqlite3_changes64(m_db) : 0;
    return result;
}

// The columns of a statement that has just stepped. What the statement tells of them is kept with it; an
// expression whose kind only its value tells is typed after the first row of each run.
QList<ColumnInfo> SqliteConnection::columnsOf(const QString& sqliteSql, const Prepared& prepared, bool keep) {
    sqlite3_stmt* statement = prepared.statement.get();
    const int reprepared = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (prepared.describedAtReprepare == reprepared) return prepared.columns.ofCurrentRow(statement);
    const StatementColumns columns(statement, sqliteSql);
    if (keep) {
        if (const auto cached = m_statements.find(sqliteSql); cached != m_statements.end()) {
            cached->columns = columns;
            cached->describedAtReprepare = reprepared;
        }
    }
    return columns.ofCurrentRow(statement);
}

void SqliteConnection::control(const QString& sqliteSql) {
    SharedStatement& owned = m_controls[sqliteSql];
    if (!owned) owned = prepareOnce(sqliteSql, SQLITE_PREPARE_PERSISTENT);
    control(owned.get());
}

void SqliteConnection::control(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        const DatabaseError error = lastError(m_db, ErrorKind::Transaction);
        sqlite3_reset(statement);
        throw error;
    }
    sqlite3_reset(statement);
}

void SqliteConnection::beginTransaction() {
    if (inTransaction())
        throw DatabaseError(QStringLiteral("A transaction is already active"), ErrorKind::Transaction);
    control(QStringLiteral("BEGIN IMMEDIATE"));
}

// As in the ERP's database, committing when a block's COMMIT already ended the transaction does nothing.
void SqliteConnection::commit() {
    if (inTransaction()) control(QStringLiteral("COMMIT"));
}

void SqliteConnection::rollback() {
    if (inTransaction()) control(QStringLiteral("ROLLBACK"));
}

bool SqliteConnection::inTransaction() const {
    return sqlite3_get_autocommit(m_db) == 0;
}

// Savepoints come by the code's own few names, one per line of a long run: found by name, not formatted.
const SqliteConnection::SavepointStatements& SqliteConnection::savepointStatements(const QString& name) {
    SavepointStatements& statements = m_savepoints[name];
    if (!statements.open) {
        const auto prepare = [&](const char* form) -> SharedStatement {
            return prepareOnce(QString::fromLatin1(form).arg(name), SQLITE_PREPARE_PERSISTENT);
        };
        statements = {prepare("SAVEPOINT \"%1\""), prepare("RELEASE SAVEPOINT \"%1\""),
                      prepare("ROLLBACK TO SAVEPOINT \"%1\"")};
    }
    return statements;
}

void SqliteConnection::savepoint(const QString& name) {
    control(savepointStatements(name).open.get());
}

void SqliteConnection::releaseSavepoint(const QString& name) {
    control(savepointStatements(name).release.get());
}

void SqliteConnection::rollbackToSavepoint(const QString& name) {
    control(savepointStatements(name).rollbackTo.get());
}

}  // namespace db::sqlite
