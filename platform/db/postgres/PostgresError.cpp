#include "PostgresError.h"

#include "../OracleErrors.h"

namespace db::postgres {

namespace {

QString field(const PGresult* result, int code) {
    return QString::fromUtf8(PQresultErrorField(result, code));
}

// Oracle's own message for a failure Oracle raises under a code of its own, which the ERP's error texts
// (its TRADUCAO_ERRO rows) and its users know; the server's text for any other.
QString messageOf(const QString& sqlState, const QString& serverText) {
    if (sqlState == u"22012") return kDivisorIsZero;
    // A text read as a value of a type it is not: the ERP's columns hold numbers, texts and dates, and a
    // date that cannot be read fails as 22007 or 22008, so this is Oracle's invalid number.
    if (sqlState == u"22P02") return kInvalidNumber;
    return serverText;
}

}  // namespace

ErrorKind errorKind(const QString& sqlState, ErrorKind during) {
    if (sqlState.startsWith(u"23")) return ErrorKind::Constraint;
    if (sqlState == u"40001" || sqlState == u"40P01" || sqlState == u"55P03") return ErrorKind::Busy;
    if (sqlState == u"08003" || sqlState == u"08006" || sqlState == u"57P01" || sqlState == u"57P02")
        return ErrorKind::ConnectionLost;
    if (sqlState.startsWith(u"08") || sqlState.startsWith(u"28") || sqlState.startsWith(u"57P"))
        return ErrorKind::Connection;
    if (sqlState == u"25006") return ErrorKind::ReadOnly;
    if (sqlState.startsWith(u"53")) return ErrorKind::Full;
    if (sqlState == u"3D000") return ErrorKind::CannotOpen;
    return during;
}

DatabaseError resultError(const PGresult* result, PGconn* connection, ErrorKind during) {
    const QString sqlState = result ? field(result, PG_DIAG_SQLSTATE) : QString();
    if (sqlState.isEmpty()) {
        // No answer from the server: the connection is gone (libpq says why).
        const QString text = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
        const bool lost = PQstatus(connection) == CONNECTION_BAD;
        return DatabaseError(text, lost ? ErrorKind::ConnectionLost : during,
                             lost ? QStringLiteral("08006") : QString(), text, {});
    }
    const QString text = field(result, PG_DIAG_MESSAGE_PRIMARY);
    return DatabaseError(messageOf(sqlState, text), errorKind(sqlState, during), sqlState, text,
                         field(result, PG_DIAG_MESSAGE_DETAIL));
}

}  // namespace db::postgres
