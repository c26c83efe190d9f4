#pragma once

#include <gtest/gtest.h>

#include "HostedDatabase.h"
#include "platform/ui/app/ScriptedDesktop.h"
#include "plugin/EntryPoints.h"
#include "plugin/LoadSequence.h"

// The library loaded in-process over a fresh demo ERP database that a host has opened, with a scripted
// desktop answering its dialogs. The host's session rows are left by each test.
class LoadedLibraryTest : public ::testing::Test {
protected:
    LoadedLibraryTest() { plugin::loadLibrary(); }
    ~LoadedLibraryTest() override {
        plugin::setLocalClock({});
        plugin::LibExit();
        plugin::unloadLibrary();
    }

    // DBSync after the host left `rows` ("KEY=value") in the session table.
    void sync(const QStringList& rows) {
        database.host().writeSessionRows(rows);
        plugin::DBSync(database.host().handle());
    }

    // The workstation's clock `hours` away from the server's.
    static void setClockApart(int hours) {
        plugin::setLocalClock([hours] { return QDateTime::currentDateTime().addSecs(hours * 3600); });
    }

    HostedDatabase database;
    ui::ScriptedDesktop desktop;
    ui::DesktopOverride useDesktop{desktop};
};
