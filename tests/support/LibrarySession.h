#pragma once

#include <QTemporaryDir>
#include <QVariant>

#include "boundary/U_Datamodule_Library.h"
#include "platform/db/Driver.h"

// A fresh ERP database (schema only, or with the demo registers and sample supply files) with an
// installation whose setting holds its role password, and the library's data module pointed at it, as
// after a host handed over its parameters.
class LibrarySession {
public:
    static constexpr const char* kRolePassword = "9SENHA0DO0PAPEL0NUBRA0USER0X1";  // begins with a digit
    enum class Contents { Schema, Demo };

    explicit LibrarySession(Contents contents = Contents::Schema);
    ~LibrarySession();

    QString path() const { return m_dir.filePath(QStringLiteral("erp.sqlite")); }
    TDataModule_Library& module() { return m_module; }
    db::Database& database() { return m_module.Database1; }

    // Connection parameters of another workstation on the same file.
    db::ParameterList params() const;

    // Runs a statement on the library's connection (opening it if needed); values bound by name in order.
    void exec(const QString& sql, const QList<db::BoundValue>& params = {});
    QVariant scalar(const QString& sql);

private:
    QTemporaryDir m_dir;
    TDataModule_Library m_module;
};

db::BoundValue number(const QString& name, const QVariant& value);
db::BoundValue text(const QString& name, const QVariant& value);
