#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// nubra-host run as a person or a script runs it, on a fresh demo database created by the host itself in a
// folder of the test's own (with the installation settings there too).
class HostRun {
public:
    struct Result {
        int exitCode;
        QString output;  // standard output and error, in order
    };

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString database() const { return path(QStringLiteral("erp.sqlite")); }

    Result run(const QString& script, QStringList arguments = {}) const {
        if (!arguments.contains(QStringLiteral("--database")))
            arguments << QStringLiteral("--database") << database();
        if (!script.isNull()) {
            QFile file(path(QStringLiteral("script.txt")));
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(script.toUtf8());
            arguments << QStringLiteral("--script") << file.fileName();
        }
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NUBRA_INSTALLATION_SETTINGS"),
                           path(QStringLiteral("installation.ini")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        host.setProcessEnvironment(environment);
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(QStringLiteral(NUBRA_HOST_PATH), arguments);
        host.waitForFinished(120000);
        return {host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1,
                QString::fromUtf8(host.readAll())};
    }

private:
    QTemporaryDir m_dir;
};
