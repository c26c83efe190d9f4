#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "ScratchDatabase.h"
#include "ServerDatabase.h"

// nubra-host run as a person or a script runs it, on a fresh demo database made by nubra-create-demo-db: a
// file in a folder of the test's own (with the installation settings there too), or a database of its own
// on the test run's server, with the sample supply files in that folder, where host and tool run. The host
// is given that database with --database, so it never makes one itself.
class HostRun {
public:
    struct Result {
        int exitCode;
        QString output;  // standard output and error, in order
    };

    // `serverFolder`: the server of a database on a server, when not the run's.
    explicit HostRun(ScratchDatabase::Backend backend = ScratchDatabase::Backend::Sqlite,
                     const QString& serverFolder = QStringLiteral(NUBRA_TEST_SERVER_DIR)) {
        if (backend == ScratchDatabase::Backend::Postgres)
            m_server.emplace(ServerDatabase::serverUri(serverFolder));
        QProcess tool;
        tool.setWorkingDirectory(m_dir.path());
        tool.setProcessEnvironment(environment());
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QStringLiteral(NUBRA_CREATE_DEMO_DB), {database()});
        const Result created = finish(tool);
        EXPECT_EQ(created.exitCode, 0) << created.output.toStdString();
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString database() const { return m_server ? m_server->uri() : path(QStringLiteral("erp.sqlite")); }
    // The server's database (only for a run on a server).
    const ServerDatabase& server() const { return *m_server; }

    Result run(const QString& script, QStringList arguments = {}) const {
        std::unique_ptr<QProcess> host = start(script, std::move(arguments));
        return finish(*host);
    }

    // Starts the host without waiting for it; `name` tells the scripts of hosts running at once apart.
    std::unique_ptr<QProcess> start(const QString& script, QStringList arguments = {},
                                    const QString& name = QStringLiteral("script")) const {
        if (!arguments.contains(QStringLiteral("--database")))
            arguments << QStringLiteral("--database") << database();
        if (!script.isNull()) {
            QFile file(path(name + QStringLiteral(".txt")));
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(script.toUtf8());
            arguments << QStringLiteral("--script") << file.fileName();
        }
        auto host = std::make_unique<QProcess>();
        host->setWorkingDirectory(m_dir.path());
        host->setProcessEnvironment(environment());
        host->setProcessChannelMode(QProcess::MergedChannels);
        host->start(QStringLiteral(NUBRA_HOST_PATH), arguments);
        return host;
    }

    static Result finish(QProcess& host) {
        host.waitForFinished(120000);
        return {host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1,
                QString::fromUtf8(host.readAll())};
    }

private:
    // The installation's settings (the role password) in the test's folder; the offscreen platform.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NUBRA_INSTALLATION_SETTINGS"),
                           path(QStringLiteral("installation.ini")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    QTemporaryDir m_dir;
    std::optional<ServerDatabase> m_server;
};
