#pragma once

#include <QStringList>
#include <QTextStream>

#include "HostOptions.h"
#include "platform/db/Engine.h"

// The host's own connection to the ERP database, opened through the data-access layer the plug-in shares,
// and the session rows it leaves there for the plug-in's DBSync.
class HostConnection {
public:
    // Opens `path` as `user`: an embedded database file, or a server's database named by its connection URI
    // (whose user it is). A missing file is created as the demo database first (told to `out`) when
    // `whenMissing` says so, else refused with a db::DatabaseError of kind CannotOpen that names the path.
    // Throws db::DatabaseError when the file cannot be opened as an ERP database.
    HostConnection(const QString& path, const QString& user, MissingDatabase whenMissing, QTextStream& out);
    ~HostConnection();
    HostConnection(const HostConnection&) = delete;
    HostConnection& operator=(const HostConnection&) = delete;

    db::DatabaseHandle handle() const { return m_handle; }

    // Makes `company` the current company of the host's database session, as the ERP's login does.
    void setCompany(int company);
    // Names months and days in the workstation's language (1 Portuguese, 2 Spanish, 3 English) in the
    // session's TO_CHAR and TO_DATE, as the ERP's login sets NLS_DATE_LANGUAGE.
    void setDateLanguage(int language);

    // Replaces the connection's session rows with `parameters` ("KEY=value" lines), in their order, each
    // under the name "*BDE*KEY".
    void writeSessionRows(const QStringList& parameters);

    // What the integration has stored, as a run's closing summary counts it: imports, their lines, stock
    // requisitions and the requisitions cancelled (an undone import cancels its requisitions, never deletes
    // them).
    struct IntegrationCounts {
        qint64 imports = 0;
        qint64 lines = 0;
        qint64 requisitions = 0;
        qint64 cancelled = 0;
    };
    IntegrationCounts integrationCounts() const;

private:
    db::DatabaseHandle m_handle = db::DatabaseHandle::None;
};
