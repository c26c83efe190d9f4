#pragma once

#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

#include "HostConnection.h"

// A fresh demo ERP database in a folder of its own, opened by a host as ANA, with the installation's
// settings in that folder too.
class HostedDatabase {
public:
    HostedDatabase() {
        qputenv("NUBRA_INSTALLATION_SETTINGS",
                m_dir.filePath(QStringLiteral("installation.ini")).toLocal8Bit());
        m_host = std::make_unique<HostConnection>(m_dir.filePath(QStringLiteral("erp.sqlite")),
                                                  QStringLiteral("ANA"), MissingDatabase::CreateDemo,
                                                  m_hostOutput);
    }
    ~HostedDatabase() {
        m_host.reset();
        qunsetenv("NUBRA_INSTALLATION_SETTINGS");
    }

    HostConnection& host() const { return *m_host; }
    // The host closes its connection.
    void closeHost() { m_host.reset(); }

private:
    QTemporaryDir m_dir;
    QString m_hostText;
    QTextStream m_hostOutput{&m_hostText};
    std::unique_ptr<HostConnection> m_host;
};
