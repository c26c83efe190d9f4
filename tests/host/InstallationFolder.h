#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// A folder of the test's own that holds the installation's settings (the role password) while it lives.
class InstallationFolder {
public:
    InstallationFolder() {
        qputenv("NUBRA_INSTALLATION_SETTINGS",
                m_dir.filePath(QStringLiteral("installation.ini")).toLocal8Bit());
    }
    ~InstallationFolder() { qunsetenv("NUBRA_INSTALLATION_SETTINGS"); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
