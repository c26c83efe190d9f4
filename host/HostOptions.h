#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the host does when the database file is not there.
enum class MissingDatabase {
    CreateDemo,  // creates the demo database there: the default database of the source tree
    Refuse,      // a database named on the command line must exist; a fresh one would hide a wrong path
};

// What nubra-host was asked to do.
struct HostOptions {
    QString database;  // the ERP database file
    MissingDatabase whenMissing = MissingDatabase::Refuse;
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
