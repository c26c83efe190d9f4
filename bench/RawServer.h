// A raw libpq connection, the server side of a comparison: statements prepared once by name and run one round
// trip at a time, each waited for, as a straightforward client writes them. A failure ends the benchmark with
// the server's message.
#pragma once

#include <libpq-fe.h>
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace bench {

// The rows a statement returned.
class RawRows {
public:
    explicit RawRows(PGresult* result) : m_result(result, &PQclear) {}
    int count() const { return PQntuples(m_result.get()); }
    // The cell as the server sent it in text; a null QByteArray for SQL null.
    QByteArray text(int row, int column) const {
        return PQgetisnull(m_result.get(), row, column) ? QByteArray()
                                                        : QByteArray(PQgetvalue(m_result.get(), row, column));
    }

private:
    std::unique_ptr<PGresult, void (*)(PGresult*)> m_result;
};

class RawServer {
public:
    explicit RawServer(const QString& uri);
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    // Statements without parameters, one or more in one text; the rows of the last.
    RawRows exec(const QByteArray& sql);
    // Prepared with the parameters typed by the server from the statement.
    void prepare(const QByteArray& name, const QByteArray& sql);
    // Values as text; a null QByteArray is SQL null.
    RawRows run(const QByteArray& name, const QList<QByteArray>& values);

private:
    RawRows checked(PGresult* result, const QByteArray& what);
    PGconn* m_connection;
};

}  // namespace bench
