#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QVariant>

#include "HostRun.h"

// Reads of a host's database from outside, as another program would make them, and supply files written
// beside it.

// The first column of the first row, as text; null when there is none.
inline QVariant scalar(const QString& database, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(QFile::encodeName(database).constData(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(connection, 10000);
    sqlite3_stmt* statement = nullptr;
    QVariant value;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_type(statement, 0) == SQLITE_NULL
                    ? QVariant()
                    : QVariant(QString::fromUtf8(
                          reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return value;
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
