/*
 * Wraps one libpq connection so each call returns its rows or ends the process: the constructor
 * exits when the connection fails, and exec, prepare and run pass their result to checked, which
 * exits with the server's message and the statement's text or name.
 */
#include "RawServer.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

RawServer::RawServer(const QString& uri) : m_connection(PQconnectdb(uri.toUtf8().constData())) {
    if (PQstatus(m_connection) != CONNECTION_OK) {
        std::fprintf(stderr, "server: %s", PQerrorMessage(m_connection));
        std::exit(1);
    }
}

RawServer::~RawServer() {
    PQfinish(m_connection);
}

RawRows RawServer::exec(const QByteArray& sql) {
    return checked(PQexec(m_connection, sql.constData()), sql);
}

void RawServer::prepare(const QByteArray& name, const QByteArray& sql) {
    checked(PQprepare(m_connection, name.constData(), sql.constData(), 0, nullptr), sql);
}

RawRows RawServer::run(const QByteArray& name, const QList<QByteArray>& values) {
    QList<const char*> pointers;
    // libpq takes a null pointer as SQL null; the pointers stay valid because values lives through
    // the call.
    for (const QByteArray& value : values) pointers << (value.isNull() ? nullptr : value.constData());
    return checked(PQexecPrepared(m_connection, name.constData(), static_cast<int>(pointers.size()),
                                  pointers.constData(), nullptr, nullptr, 0),
                   name);
}

RawRows RawServer::checked(PGresult* result, const QByteArray& what) {
    // Wrapped before the status check, so PQclear frees the result when the rows go.
    RawRows rows(result);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "server: %s\n%s\n", PQresultErrorMessage(result), what.constData());
        std::exit(1);
    }
    return rows;
}

}  // namespace bench
