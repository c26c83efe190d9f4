#include "ErpDatabase.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "RolePassword.h"
#include "SampleSupplyFiles.h"
#include "SqlStatement.h"
#include "platform/db/sqlite/SqliteError_p.h"

namespace erp {

namespace {

QByteArray resource(const QString& name) {
    QFile file(QStringLiteral(":/erp_database/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw db::DatabaseError(QStringLiteral("Recurso do banco ERP ausente: %1").arg(name));
    return file.readAll();
}

// The companies that have a logo, and its image.
constexpr struct {
    int company;
    const char* image;
} kLogos[] = {
    {1, "demo/logotipo_empresa_1.bmp"},
    {2, "demo/logotipo_empresa_2.bmp"},
};

void addDemoData(sqlite3* connection, const QString& databasePath) {
    executeScript(connection, QString::fromUtf8(resource(QStringLiteral("sql/demo_data.sql"))));
    for (const auto& logo : kLogos)
        execute(connection,
                QStringLiteral("UPDATE \"NUBRA_FIS.EMPRESA\" SET LOGOTIPO = ? WHERE CODIGO_EMPRESA = ?"),
                {resource(QLatin1String(logo.image)), logo.company});
    const QString folder = sampleSupplyFolder(databasePath);
    writeSampleSupplyFiles(folder);
    execute(connection, QStringLiteral("UPDATE \"NUBRA_FRO.PARAMETRO_EPTA\" SET CAMINHO_ARQUIVO_EPTA = ?"),
            {QDir::toNativeSeparators(folder)});
}

// Builds the database under a temporary name beside path and moves it into place only when complete,
// so a failure never leaves a half-made database where the host would open it.
void build(const QString& path, const QString& rolePassword, bool withDemoData) {
    refuseExistingFile(path);
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        throw db::DatabaseError(
            QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(target.absolutePath()));
    const QString partial = target.absoluteFilePath() + QStringLiteral(".criando");
    QFile::remove(partial);
    sqlite3* connection = nullptr;
    try {
        if (sqlite3_open_v2(QFile::encodeName(partial).constData(), &connection,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            throw db::sqlite::lastError(connection, db::ErrorKind::Connection,
                                        QStringLiteral("Não foi possível criar o banco \"%1\": %2")
                                            .arg(partial, QString::fromUtf8(sqlite3_errmsg(connection))));
        // As on the driver's connections: a double-quoted name that matches nothing is an error, not a
        // string.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // The write-ahead log is a setting of the file: made here, the database is in it from its first
        // opening on, and a host that opens it while another process writes waits for the lock instead of
        // failing to switch the file over.
        executeScript(connection,
                      QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; BEGIN;"));
        executeScript(connection, QString::fromUtf8(resource(QStringLiteral("sql/schema.sql"))));
        storeRolePassword(connection, QLatin1String(kLibraryRole), rolePassword);
        if (withDemoData) addDemoData(connection, target.absoluteFilePath());
        executeScript(connection, QStringLiteral("COMMIT;"));
        if (sqlite3_close(connection) != SQLITE_OK)
            throw db::sqlite::lastError(connection, db::ErrorKind::Connection);
        connection = nullptr;
        if (!QFile::rename(partial, target.absoluteFilePath())) {
            refuseExistingFile(path);
            throw db::DatabaseError(QStringLiteral("Não foi possível gravar o banco \"%1\".").arg(path));
        }
    } catch (...) {
        sqlite3_close(connection);
        QFile::remove(partial);
        throw;
    }
}

}  // namespace

void refuseExistingFile(const QString& path) {
    if (QFileInfo::exists(path))
        throw db::DatabaseError(
            QStringLiteral(
                "O arquivo \"%1\" já existe; o banco de dados não foi criado, para não sobrescrevê-lo.")
                .arg(path));
}

QString sampleSupplyFolder(const QString& path) {
    return QFileInfo(path).absoluteDir().filePath(QStringLiteral("epta"));
}

void createDatabase(const QString& path, const QString& rolePassword) {
    build(path, rolePassword, false);
}

void createDemoDatabase(const QString& path, const QString& rolePassword) {
    build(path, rolePassword, true);
}

}  // namespace erp
