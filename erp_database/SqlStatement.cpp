#include "SqlStatement.h"

#include <sqlite3.h>

#include "platform/db/DatabaseError.h"

namespace erp {

namespace {

[[noreturn]] void fail(sqlite3* connection) {
    throw db::DatabaseError(QString::fromUtf8(sqlite3_errmsg(connection)));
}

void bind(sqlite3* connection, sqlite3_stmt* statement, int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(statement, index);
    } else {
        switch (value.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(statement, index, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(statement, index, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            }
        }
    }
    if (rc != SQLITE_OK) fail(connection);
}

}  // namespace

SqlStatement::SqlStatement(sqlite3* connection, const QString& sql, const QVariantList& parameters)
    : m_connection(connection) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection, text.constData(), int(text.size()), &m_statement, nullptr) !=
        SQLITE_OK)
        fail(connection);
    for (int i = 0; i < parameters.size(); ++i) bind(connection, m_statement, i + 1, parameters[i]);
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(m_statement);
}

bool SqlStatement::next() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(m_connection);
}

QVariant SqlStatement::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, column);
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)),
                                     sqlite3_column_bytes(m_statement, column));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                              sqlite3_column_bytes(m_statement, column));
        default:
            return {};
    }
}

void execute(sqlite3* connection, const QString& sql, const QVariantList& parameters) {
    SqlStatement statement(connection, sql, parameters);
    while (statement.next()) {
    }
}

QVariant selectValue(sqlite3* connection, const QString& sql, const QVariantList& parameters) {
    SqlStatement statement(connection, sql, parameters);
    return statement.next() ? statement.value(0) : QVariant();
}

void executeScript(sqlite3* connection, const QString& script) {
    char* message = nullptr;
    if (sqlite3_exec(connection, script.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message);
        sqlite3_free(message);
        throw db::DatabaseError(text);
    }
}

Savepoint::Savepoint(sqlite3* connection, const char* name)
    : m_connection(connection), m_name(QString::fromLatin1(name)) {
    execute(connection, QStringLiteral("SAVEPOINT %1").arg(m_name));
}

Savepoint::~Savepoint() {
    if (!m_open) return;
    // Undo everything since the savepoint; errors here cannot be reported better than the one that got us
    // here.
    const QByteArray undo = QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(m_name).toUtf8();
    sqlite3_exec(m_connection, undo.constData(), nullptr, nullptr, nullptr);
}

void Savepoint::release() {
    execute(m_connection, QStringLiteral("RELEASE %1").arg(m_name));
    m_open = false;
}

}  // namespace erp
