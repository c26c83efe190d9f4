/*
 * Finds the installation's INI file from two environment variables or the home directory, reads
 * the role password from it, and writes it so that the file ends up readable and writable by its
 * owner only. Each failure to write is thrown as a DatabaseError naming the path.
 */
#include "InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "DatabaseError.h"

namespace db {

namespace {

constexpr auto kRolePasswordKey = "Database/RolePassword";
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

QString installationSettingsPath() {
    const QString explicitPath = qEnvironmentVariable("NUBRA_INSTALLATION_SETTINGS");
    // An explicit path wins even when no file exists there yet.
    if (!explicitPath.isEmpty()) return explicitPath;
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // With neither variable set and a home of /home/u, the result is
    // /home/u/.config/nubra/installation.ini.
    if (configHome.isEmpty()) configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/nubra/installation.ini");
}

QString rolePassword() {
    // A missing file or key gives an invalid QVariant, whose text is empty.
    return QSettings(installationSettingsPath(), QSettings::IniFormat).value(kRolePasswordKey).toString();
}

void setRolePassword(const QString& password) {
    const QString path = installationSettingsPath();
    const auto failure = [&path] {
        return DatabaseError(
            QStringLiteral("Não foi possível gravar a configuração da instalação em \"%1\".").arg(path));
    };
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) throw failure();
    // Create the file owner-only before the password goes in: QSettings keeps an existing file's permissions.
    QFile file(path);
    if (!file.exists() && !file.open(QIODevice::WriteOnly, kOwnerOnly)) throw failure();
    file.close();
    // This is applied to an existing file too, since it may have been created readable by others.
    if (!file.setPermissions(kOwnerOnly)) throw failure();
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kRolePasswordKey, password);
    settings.sync();
    // The status check after sync turns a failed write into the DatabaseError. The permissions are
    // set once more on the file as written.
    if (settings.status() != QSettings::NoError || !file.setPermissions(kOwnerOnly)) throw failure();
}

}  // namespace db
