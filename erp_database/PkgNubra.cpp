// NUBRA.PKG_NUBRA and the session set-up routines: the role, the language settings, the current company and
// the user's screen restrictions.

#include <cmath>

#include "RolePassword.h"
#include "Routine.h"
#include "SqlStatement.h"
#include "platform/db/DatabaseError.h"

namespace erp {

namespace {

// The session's language settings are those the ERP expects already: dates travel as day numbers and
// numbers as numbers, so there is nothing to set.
QVariant setNlsParameters(RoutineCall&) {
    return {};
}

QVariant setEmpresa(RoutineCall& call) {
    const QVariant& code = call.arguments[0];
    if (code.isNull()) {
        call.session.company.reset();
        return {};
    }
    bool isNumber = false;
    const double value = code.toString().trimmed().toDouble(&isNumber);
    if (!isNumber) throw db::DatabaseError(QStringLiteral("ORA-06502: PL/SQL: numeric or value error"));
    call.session.company = value;
    return {};
}

// Null until SET_EMPRESA has run on this connection: no company is assumed on the session's behalf.
QVariant getEmpresa(RoutineCall& call) {
    if (!call.session.company) return {};
    const double code = *call.session.company;
    if (std::trunc(code) == code) return qlonglong(code);
    return code;
}

QVariant restriction(RoutineCall& call, const char* column) {
    return selectValue(
        call.connection,
        QStringLiteral("SELECT %1 FROM \"NUBRA.RESTRICAO_USUARIO\" WHERE USUARIO = ?").arg(column),
        {call.session.connection.userName});
}

}  // namespace

QList<Routine> sessionRoutines() {
    return {
        {"ORA_SET_ROLE", 2, setRole},
        {"NUBRA.SET_NLS_PARAMETERS", 0, setNlsParameters},
        {"NUBRA.PKG_NUBRA.SET_EMPRESA", 1, setEmpresa},
        {"NUBRA.PKG_NUBRA.GET_EMPRESA", 0, getEmpresa},
        {"NUBRA.PKG_NUBRA.GET_NO_INSERT", 0,
         [](RoutineCall& call) { return restriction(call, "NO_INSERT"); }},
        {"NUBRA.PKG_NUBRA.GET_NO_UPDATE", 0,
         [](RoutineCall& call) { return restriction(call, "NO_UPDATE"); }},
        {"NUBRA.PKG_NUBRA.GET_NO_DELETE", 0,
         [](RoutineCall& call) { return restriction(call, "NO_DELETE"); }},
    };
}

}  // namespace erp
