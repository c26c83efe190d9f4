#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include "platform/db/sqlite/SqliteDriver.h"

struct sqlite3;

namespace erp {

// An accounting inconsistency waiting in the session until GRAVA_INCONSISTENCIA writes it.
struct PendingInconsistency {
    QVariant companyCode;
    QVariant date;  // day number
    QVariant key;
    QVariant species;
    QVariant document;
    QVariant description;
};

// What an Oracle session keeps in package variables: one per connection, never shared.
struct SessionState {
    db::sqlite::ConnectionInfo connection;
    std::optional<double> company;  // PKG_NUBRA's current company; none until SET_EMPRESA
    QList<PendingInconsistency> pendingInconsistencies;
};

// One call of a stored routine: its connection, its session and its arguments
// (null, qlonglong, double, QString or QByteArray).
struct RoutineCall {
    sqlite3* connection;
    SessionState& session;
    QVariantList arguments;
};

// A stored routine registered on every connection as the SQL function of its Oracle name.
// A procedure returns a null QVariant. Failures are thrown as db::DatabaseError and reach the caller's
// statement as its error.
struct Routine {
    const char* name;
    int argumentCount;
    QVariant (*body)(RoutineCall& call);
};

// Oracle's RAISE_APPLICATION_ERROR: the error a routine raises for the user to read.
[[noreturn]] void raiseApplicationError(const QString& message);

// The routines of each package.
QList<Routine> sessionRoutines();     // SET ROLE, NUBRA.SET_NLS_PARAMETERS, NUBRA.PKG_NUBRA
QList<Routine> errorRoutines();       // NUBRA.PKG_ERRO
QList<Routine> accountingRoutines();  // NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL, NUBRA_FIS.PKG_CONTA_CONTABIL
QList<Routine> importRoutines();      // NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA

}  // namespace erp
