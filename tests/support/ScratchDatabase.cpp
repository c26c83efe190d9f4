/*
 * Creates a per-test vehicles database on either backend and keeps a database component over it.
 * The constructor first runs the backend's schema through a connection of its own. It then builds
 * the "Data_Base" component from params(), and on the server it also sets the PostgreSQL driver
 * name. exec and count also bypass the component: they talk SQLite directly to the file, or pass
 * through to ServerDatabase.
 */
#include "ScratchDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/postgres/PostgresDriver.h"
#include "platform/db/sqlite/SqliteDriver.h"

namespace {

// Quoted names with a dot, such as "NUBRA_FRO.VEICULO", are single SQLite tables whose names carry
// the schema. Sequence names compare without regard to case.
const char* const kSchema = R"sql(
CREATE TABLE "NUBRA_FRO.VEICULO" (
    ID INTEGER PRIMARY KEY,
    PLACA VARCHAR2(10) NOT NULL UNIQUE,
    DESCRICAO VARCHAR2(60),
    CAPACIDADE NUMBER,
    DATA_COMPRA DATE,
    OBSERVACAO CLOB
);
CREATE TABLE "SYS.SEQUENCES" (
    SEQUENCE_NAME TEXT PRIMARY KEY COLLATE NOCASE,
    LAST_NUMBER INTEGER NOT NULL,
    INCREMENT_BY INTEGER NOT NULL DEFAULT 1
);
INSERT INTO "SYS.SEQUENCES" VALUES ('NUBRA_FRO.SQ_VEICULO', 100, 1);
INSERT INTO "NUBRA_FRO.VEICULO" VALUES (1, 'ABC 1D23', 'Caminhão', 30.5, 46000.5, NULL);
INSERT INTO "NUBRA_FRO.VEICULO" VALUES (2, 'XYZ 9K87', 'Carreta', 45, NULL, 'frota');
INSERT INTO "NUBRA_FRO.VEICULO" VALUES (3, 'abc 1d24', 'Utilitário', 1, NULL, NULL);
)sql";

// The same vehicles on the server, in its own SQL (DATE is orafce's, a date with its time).
const char* const kServerSchema = R"sql(
CREATE SCHEMA nubra_fro;
CREATE TABLE nubra_fro.veiculo (
    id INTEGER PRIMARY KEY,
    placa VARCHAR2(10) NOT NULL UNIQUE,
    descricao VARCHAR2(60),
    capacidade NUMERIC,
    data_compra DATE,
    observacao TEXT
);
CREATE SEQUENCE nubra_fro.sq_veiculo START WITH 101;
INSERT INTO nubra_fro.veiculo VALUES (1, 'ABC 1D23', 'Caminhão', 30.5, '2025-12-09 12:00:00', NULL);
INSERT INTO nubra_fro.veiculo VALUES (2, 'XYZ 9K87', 'Carreta', 45, NULL, 'frota');
INSERT INTO nubra_fro.veiculo VALUES (3, 'abc 1d24', 'Utilitário', 1, NULL, NULL);
)sql";

}  // namespace

// Any name other than the PostgreSQL driver's, in any letter case, counts as SQLite.
ScratchDatabase::Backend ScratchDatabase::backendOf(const QString& driverName) {
    return driverName.compare(QLatin1String(db::postgres::kDriverName), Qt::CaseInsensitive) == 0
               ? Backend::Postgres
               : Backend::Sqlite;
}

ScratchDatabase::ScratchDatabase(Backend backend) {
    if (backend == Backend::Sqlite) {
        db::sqlite::registerDriver();
        // sqlite3_open in exec creates the file at path(), so the schema exists before the
        // component is made.
        exec(kSchema);
    } else {
        db::postgres::registerDriver();
        // A fresh server database copied from the template, and the schema runs there.
        m_server.emplace();
        exec(kServerSchema);
    }
    m_database = std::make_unique<db::Database>();
    m_database->setDatabaseName(QStringLiteral("Data_Base"));
    m_database->params() = params();
    if (m_server) m_database->setDriverName(QString::fromLatin1(db::postgres::kDriverName));
}

// The extra SQL runs on the same file after the vehicles schema, so it can refer to those tables.
ScratchDatabase::ScratchDatabase(const char* extraSchema) : ScratchDatabase(Backend::Sqlite) {
    exec(extraSchema);
}

// Releases the component first, before the members go, so it is gone before the server database is
// dropped and the temporary folder removed.
ScratchDatabase::~ScratchDatabase() {
    m_database.reset();
}

db::ParameterList ScratchDatabase::params(const QString& user) const {
    db::ParameterList params;
    params.setValue(QStringLiteral("SERVER NAME"), m_server ? m_server->uri() : path());
    params.setValue(QStringLiteral("USER NAME"), user);
    return params;
}

// A SQLite error fails the test without stopping it, while a server error throws from
// ServerDatabase.
void ScratchDatabase::exec(const char* sql) const {
    if (m_server) return m_server->exec(sql);
    sqlite3* connection = nullptr;
    sqlite3_open(path().toUtf8().constData(), &connection);
    char* error = nullptr;
    sqlite3_exec(connection, sql, nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(connection);
}

int ScratchDatabase::count(const char* table) const {
    if (m_server) return m_server->count(table);
    sqlite3* connection = nullptr;
    sqlite3_open(path().toUtf8().constData(), &connection);
    sqlite3_stmt* statement = nullptr;
    // The name is quoted so "NUBRA_FRO.VEICULO" is read as one table. The server path passes it
    // unquoted, so nubra_fro.veiculo names a schema and a table.
    const QByteArray sql = QByteArray("SELECT COUNT(*) FROM \"") + table + "\"";
    sqlite3_prepare_v2(connection, sql.constData(), -1, &statement, nullptr);
    sqlite3_step(statement);
    const int rows = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return rows;
}
