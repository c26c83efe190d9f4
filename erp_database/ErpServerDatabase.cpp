/*
 * Creates the ERP's schemas on a PostgreSQL server through libpq, optionally filled with the
 * demo's rows. build opens a connection, starts a transaction, takes a transaction-scoped advisory
 * lock and refuses a database that already holds an ERP schema. It then runs the embedded scripts
 * in order and, for the demo, copies the rows and sequence positions of a throwaway SQLite demo
 * file made by the file builder before committing. Connections and results sit in unique_ptrs that
 * call PQfinish and PQclear, so a throw at any step frees them. The server ends an uncommitted
 * transaction when its connection closes.
 */
#include "ErpServerDatabase.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "ErpDatabase.h"
#include "RolePassword.h"
#include "SampleSupplyFiles.h"
#include "SqlStatement.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DayNumber.h"

namespace erp {

namespace {

// The ERP's schemas and its packages' schemas: any of them present means the database holds the ERP.
constexpr const char* kErpSchemas =
    "'nubra', 'nubra_fis', 'nubra_ger', 'nubra_rh', 'nubra_ven', 'nubra_mat', 'nubra_fro', 'pkg_nubra', "
    "'pkg_erro', 'pkg_inconsistencia_contabil', 'pkg_conta_contabil', 'pkg_importacao_dados_epta'";

// oracle_masks.sql and oracle_answers.sql are the PostgreSQL driver's (platform/db/postgres/): the functions
// its translation calls, written over orafce's, which schema.sql installs when missing; the masks first, as
// the answers call them.
constexpr const char* kScripts[] = {"sql/postgres/schema.sql", "sql/postgres/packages.sql",
                                    "sql/postgres/oracle_masks.sql", "sql/postgres/oracle_answers.sql",
                                    "sql/postgres/database.sql"};

// Reads a script compiled into the Qt resources. A missing one throws instead of running empty
// SQL.
QByteArray resource(const QString& name) {
    QFile file(QStringLiteral(":/erp_database/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw db::DatabaseError(QStringLiteral("Recurso do banco ERP ausente: %1").arg(name));
    return file.readAll();
}

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// PQconnectdb returns an object even when it fails, so the status is checked. The holder still
// frees that object as the throw leaves.
Connection connect(const QString& uri) {
    Connection connection(PQconnectdb(uri.toUtf8().constData()), &PQfinish);
    if (PQstatus(connection.get()) != CONNECTION_OK)
        throw db::DatabaseError(QStringLiteral("Não foi possível conectar ao servidor: %1")
                                    .arg(QString::fromUtf8(PQerrorMessage(connection.get())).trimmed()),
                                db::ErrorKind::Connection);
    return connection;
}

// Takes ownership of the answer before looking at it, so the answer is cleared on the throw too.
// Both the command status and the row status count as success.
Result check(PGconn* connection, PGresult* answer) {
    Result result(answer, &PQclear);
    const ExecStatusType status = PQresultStatus(answer);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw db::DatabaseError(QString::fromUtf8(PQerrorMessage(connection)).trimmed());
    return result;
}

Result run(PGconn* connection, const QByteArray& sql) {
    return check(connection, PQexec(connection, sql.constData()));
}

// The ERP's schemas the database already holds, by name; empty when none.
QString erpSchemasFound(PGconn* connection) {
    // string_agg over no rows gives one row holding NULL. libpq reads a NULL field as an empty
    // string, so "none found" comes back empty.
    const Result found =
        run(connection, QByteArray("SELECT string_agg(upper(nspname), ', ' ORDER BY nspname) "
                                   "FROM pg_namespace WHERE nspname IN (") +
                            kErpSchemas + ")");
    return QString::fromUtf8(PQgetvalue(found.get(), 0, 0));
}

void refuseErpDatabase(PGconn* connection) {
    const QString found = erpSchemasFound(connection);
    if (!found.isEmpty())
        throw db::DatabaseError(
            QStringLiteral("O banco de dados já contém o esquema do ERP (%1); nada foi alterado.")
                .arg(found));
}

// One column's value as the server reads it: dates, which the file keeps as day numbers, as their text;
// binaries as bytes.
struct ServerValue {
    // The value in the server's text form, or raw bytes when isBinary is set; it is unused when
    // isNull is set.
    QByteArray bytes;
    bool isNull = false;
    bool isBinary = false;
};

// The declared type arrives upper-cased and cut at "(" by copyTable, so a "date" column matches
// here. Its day number is sent as date-and-time text.
ServerValue serverValue(const QVariant& value, const QString& declaredType) {
    if (value.isNull()) return {{}, true};
    if (declaredType == QLatin1String("DATE"))
        return {db::fromDayNumber(value.toDouble()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8()};
    // Byte arrays go as binary parameters so their bytes reach the server unchanged. Everything
    // else goes as UTF-8 text.
    if (value.typeId() == QMetaType::QByteArray) return {value.toByteArray(), false, true};
    return {value.toString().toUtf8()};
}

void copyTable(sqlite3* file, PGconn* server, const QString& table) {
    QStringList columns;
    QStringList types;
    // Columns and their declared types come in the file's column order; "varchar(30)", for
    // example, becomes "VARCHAR".
    SqlStatement info(file, QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?)"), {table});
    while (info.next()) {
        columns.append(info.value(0).toString());
        types.append(info.value(1).toString().section(QLatin1Char('('), 0, 0));
    }
    QStringList placeholders;
    // One numbered placeholder per column: three columns give "$1, $2, $3".
    for (qsizetype i = 1; i <= columns.size(); ++i) placeholders.append(QStringLiteral("$%1").arg(i));
    // The name goes in unquoted, so a file table named NUBRA_FIS.EMPRESA reads on the server as
    // table EMPRESA of schema NUBRA_FIS, folded to lower case.
    const QByteArray insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")))
            .toUtf8();
    // In the file the dot is part of the name, so the name must be quoted there.
    SqlStatement rows(file, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    while (rows.next()) {
        QList<ServerValue> values;
        for (int column = 0; column < columns.size(); ++column)
            values.append(serverValue(rows.value(column), types[column]));
        QList<const char*> data;
        QList<int> lengths;
        QList<int> formats;
        // data points into the bytes held by values, which stays alive until the insert has run. A
        // null goes as a null pointer. The lengths matter only for binary parameters.
        for (const ServerValue& value : std::as_const(values)) {
            data.append(value.isNull ? nullptr : value.bytes.constData());
            lengths.append(int(value.bytes.size()));
            formats.append(value.isBinary ? 1 : 0);
        }
        // Parameter types are left for the server to infer, and results are asked for as text.
        check(server, PQexecParams(server, insert.constData(), int(values.size()), nullptr, data.constData(),
                                   lengths.constData(), formats.constData(), 0));
    }
}

// The demo's rows are those of the embedded demo database, copied table by table in the order the file
// created them (a register before the rows that refer to it), and its sequences' positions.
void copyDemoData(PGconn* server, const QString& sampleFolder) {
    // QTemporaryDir removes the folder and the throwaway file when it leaves scope. The random
    // role password only serves to build that file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("demo.sqlite"));
    createDemoDatabase(path, generateRolePassword());
    sqlite3* file = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &file, SQLITE_OPEN_READONLY, nullptr);
    // The closer is set up before the status check because a failed open can still hand back a
    // handle that must be closed. The error message is read while the handle is still open.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(file, &sqlite3_close);
    if (opened != SQLITE_OK)
        throw db::DatabaseError(QStringLiteral("Não foi possível ler o banco de demonstração: %1")
                                    .arg(QString::fromUtf8(sqlite3_errmsg(file))));
    // sqlite_master in rowid order follows the order the tables were created. A register is
    // therefore inserted before the rows that refer to it. Internal SYS. and sqlite tables are
    // skipped.
    SqlStatement tables(
        file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                             "AND name NOT LIKE 'SYS.%' AND name NOT LIKE 'sqlite%' ORDER BY rowid"));
    while (tables.next()) copyTable(file, server, tables.value(0).toString());
    // Only sequences that have moved are set. Their names are lower-cased to match the server's.
    SqlStatement sequences(file, QStringLiteral("SELECT SEQUENCE_NAME, LAST_NUMBER FROM \"SYS.SEQUENCES\" "
                                                "WHERE LAST_NUMBER > 0"));
    while (sequences.next())
        run(server, QStringLiteral("SELECT setval('%1', %2)")
                        .arg(sequences.value(0).toString().toLower(), sequences.value(1).toString())
                        .toUtf8());
    // The sample files are written before the parameter is pointed at their folder, in the
    // platform's native separators.
    writeSampleSupplyFiles(sampleFolder);
    const QByteArray nativeFolder = QDir::toNativeSeparators(sampleFolder).toUtf8();
    const char* values[] = {nativeFolder.constData()};
    check(server, PQexecParams(server, "UPDATE nubra_fro.parametro_epta SET caminho_arquivo_epta = $1", 1,
                               nullptr, values, nullptr, nullptr, 0));
}

void build(const QString& uri, const QString* sampleFolder) {
    const Connection connection = connect(uri);
    PGconn* server = connection.get();
    // Hides the notices the scripts raise below warning level.
    run(server, "SET client_min_messages = warning");
    run(server, "BEGIN");
    // Two creations at once: the second waits here and then finds the first one's schemas.
    run(server, "SELECT pg_advisory_xact_lock(hashtext('nubra-create-database'))");
    refuseErpDatabase(server);
    for (const char* script : kScripts) run(server, resource(QLatin1String(script)));
    // A null sample folder means the plain database without demo rows.
    if (sampleFolder) copyDemoData(server, *sampleFolder);
    run(server, "COMMIT");
}

}  // namespace

// Uses its own connection and no lock, so the answer can change before a later creation. build
// checks again under the lock.
bool holdsErpDatabase(const QString& uri) {
    const Connection connection = connect(uri);
    return !erpSchemasFound(connection.get()).isEmpty();
}

void createServerDatabase(const QString& uri) {
    build(uri, nullptr);
}

void createServerDemoDatabase(const QString& uri, const QString& sampleFolder) {
    build(uri, &sampleFolder);
}

}  // namespace erp
