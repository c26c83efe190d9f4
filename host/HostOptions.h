#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What nubra-host was asked to do.
struct HostOptions {
    QString database;  // the ERP database file; created as the demo database when missing
    QString user;      // the database user the host connects as
    int language = 1;  // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;
    bool modeless = false;
    QString script;      // an automation script, or empty
    QString screenshot;  // a PNG of the window once the script has run, or empty
    QString plugin;      // the plug-in's shared library
};

// Reads the command line; on a mistake (or --help) prints why (or the usage) and gives no options.
std::optional<HostOptions> parseHostOptions(const QStringList& arguments);
