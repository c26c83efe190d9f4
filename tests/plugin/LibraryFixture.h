#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextStream>

#include "HostConnection.h"
#include "plugin/EntryPoints.h"
#include "plugin/LoadSequence.h"
#include "platform/ui/ScriptedDesktop.h"

// The library loaded in-process over a fresh demo ERP database that a host has opened, with a scripted
// desktop answering its dialogs. The host's session rows are left by each test.
class LoadedLibraryTest : public ::testing::Test {
protected:
    LoadedLibraryTest() {
        qputenv("NUBRA_INSTALLATION_SETTINGS", m_dir.filePath(QStringLiteral("installation.ini")).toLocal8Bit());
        host = std::make_unique<HostConnection>(m_dir.filePath(QStringLiteral("erp.sqlite")), QStringLiteral("ANA"),
                                                m_hostOutput);
        plugin::loadLibrary();
    }
    ~LoadedLibraryTest() override {
        plugin::setLocalClock({});
        plugin::LibExit();
        plugin::unloadLibrary();
        host.reset();
        qunsetenv("NUBRA_INSTALLATION_SETTINGS");
    }

    // DBSync after the host left `rows` ("KEY=value") in the session table.
    void sync(const QStringList& rows) {
        host->writeSessionRows(rows);
        plugin::DBSync(host->handle());
    }

    // The workstation's clock `hours` away from the server's.
    static void setClockApart(int hours) {
        plugin::setLocalClock([hours] { return QDateTime::currentDateTime().addSecs(hours * 3600); });
    }

private:
    QTemporaryDir m_dir;
    QString m_hostText;
    QTextStream m_hostOutput{&m_hostText};

protected:
    std::unique_ptr<HostConnection> host;
    ui::ScriptedDesktop desktop;
    ui::DesktopOverride useDesktop{desktop};
};
