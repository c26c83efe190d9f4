#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/db/Driver.h"

// A fresh copy of the demo ERP database per test, opened through the SQLite driver exactly as the host and
// the library open it (with the ERP's routines installed).
class ErpTestDatabase {
public:
    static constexpr const char* kRolePassword = "SENHA0DE0TESTE0DO0PAPEL0NUBRA";

    ErpTestDatabase();
    QString path() const { return m_dir.filePath(QStringLiteral("erp.sqlite")); }
    std::unique_ptr<db::DriverConnection> connect(const QString& user = QStringLiteral("NUBRA")) const;

private:
    QTemporaryDir m_dir;
};

// Statements as the library sends them.
db::ResultSet query(db::DriverConnection& connection, const QString& sql,
                    const QList<db::BoundValue>& params = {});
QVariant scalar(db::DriverConnection& connection, const QString& sql,
                const QList<db::BoundValue>& params = {});
db::BoundValue number(const QString& name, const QVariant& value);
db::BoundValue text(const QString& name, const QVariant& value);

// The database error a piece of work raises; empty when it raises none.
QString errorOf(const std::function<void()>& work);

// Readable failure output for Qt's values.
void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
