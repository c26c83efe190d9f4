#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QVariant>

#include "HostRun.h"

// Reads of a host's database from outside, as another program would make them, and supply files written
// beside it.

namespace host_database_detail {

inline QVariant sqliteScalar(const QString& database, const QString& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(QFile::encodeName(database).constData(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(connection, 10000);
    sqlite3_stmt* statement = nullptr;
    QVariant value;
    if (sqlite3_prepare_v2(connection, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_type(statement, 0) == SQLITE_NULL
                    ? QVariant()
                    : QVariant(QString::fromUtf8(
                          reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return value;
}

inline QVariant serverScalar(const QString& uri, const QString& sql) {
    PGconn* connection = PQconnectdb(uri.toUtf8().constData());
    QVariant value;
    if (PQstatus(connection) == CONNECTION_OK) {
        PGresult* result = PQexec(connection, sql.toUtf8().constData());
        if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0 && !PQgetisnull(result, 0, 0))
            value = QString::fromUtf8(PQgetvalue(result, 0, 0));
        else if (PQresultStatus(result) != PGRES_TUPLES_OK)
            ADD_FAILURE() << PQresultErrorMessage(result) << sql.toStdString();
        PQclear(result);
    } else {
        ADD_FAILURE() << PQerrorMessage(connection);
    }
    PQfinish(connection);
    return value;
}

}  // namespace host_database_detail

// The first column of the first row, as text; null when there is none. `database` is a host's --database: a
// file, or a server's URI. The ERP's tables are named as Oracle names them (NUBRA_FRO.IMPORTACAO_DADOS_EPTA):
// on the file that is one quoted table name, on the server a schema and a table, so one text reads both.
inline QVariant scalar(const QString& database, const QByteArray& sql) {
    QString text = QString::fromUtf8(sql);
    if (database.startsWith(QLatin1String("postgresql://")))
        return host_database_detail::serverScalar(database, text);
    static const QRegularExpression erpTable(
        QStringLiteral(R"((?<!")\b(NUBRA(?:_[A-Z]+)?\.[A-Z_]+)\b(?!"))"));
    text.replace(erpTable, QStringLiteral("\"\\1\""));
    return host_database_detail::sqliteScalar(database, text);
}

// A supply file of `count` copies of the first valid sample record, in the host's folder.
inline QString supplyFile(const HostRun& host, const char* name, int count) {
    QFile sample(host.path(QStringLiteral("epta/abastecimentos_validos.txt")));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray record = sample.readLine();
    QFile file(host.path(QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < count; ++i) file.write(record);
    return QLatin1String(name);
}

inline QString importScript(const QString& file) {
    return QStringLiteral("click B_Adiciona\nfile %1\nclick B_Importar\nclose\n").arg(file);
}
