#pragma once

#include <QObject>

#include "platform/db/Database.h"

// The name every query of the library gives its database; it resolves, without regard to case, to
// Database1 of the library's data module.
inline const QString kDataBaseName = QStringLiteral("Data_Base");

// The library's one non-visual container: the database component every query of the library runs on.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);

    // The library's connection. DBSync attaches it to the host's handle and replaces its parameter list;
    // it opens a connection of its own only when used without a handle. The data-access layer never
    // prompts for a login and has one session, so LoginPrompt false and SessionName "Default" need no
    // setting here.
    db::Database Database1;

    // Runs after Database1 opened a connection of its own: enables the role NUBRA_USER, sets the session's
    // language parameters and its company ("DEFAULT COMPANY" of Sender's parameter list, 1 when missing or
    // not a number). A failure leaves no connection behind (the data-access layer closes it).
    void Database1AfterConnect(db::Database& Sender);

    // Makes codigo_empresa the current company of the database session.
    void SetEmpresa(double codigo_empresa);
};

// The single instance, created by the library's load sequence and destroyed by LibExit.
extern TDataModule_Library* DataModule_Library;
