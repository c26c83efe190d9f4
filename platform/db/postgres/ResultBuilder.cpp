/*
 * Builds a ResultSet as the answer arrives. The row reader converts each single-row result into
 * one reused record and appends the row, and finish takes the statement's closing answer to
 * complete the set or throw. finish moves the set out.
 */
#include "ResultBuilder.h"

#include "PostgresError.h"
#include "PostgresValues.h"

namespace db::postgres {

ResultBuilder::ResultBuilder(const QList<ColumnInfo>& columns) : m_record(columns.size()) {
    m_set.columns = columns;
}

Pipeline::RowReader ResultBuilder::rowReader() {
    // The lambda captures this, so the reader must not run after the builder is gone.
    return [this](const PGresult* row) { addRows(row); };
}

void ResultBuilder::addRows(const PGresult* result) {
    const int columnCount = PQnfields(result);
    const int rowCount = PQntuples(result);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column)
            addCell(m_record, result, row, column, m_set.columns[column].kind);
        // take() yields the finished row and leaves the record ready for the next row.
        m_set.rows.append(m_record.take());
    }
}

ResultSet ResultBuilder::finish(PGresult* answer, PGconn* connection) {
    switch (PQresultStatus(answer)) {
        case PGRES_COMMAND_OK:
            // PQcmdTuples gives the count as text; for a command that reports none the text is
            // empty, and toLongLong reads that as 0.
            m_set.rowsAffected = QByteArray(PQcmdTuples(answer)).toLongLong();
            return std::move(m_set);
        case PGRES_TUPLES_OK:
            // Any rows the closing answer still holds itself are appended after those already
            // read.
            addRows(answer);
            return std::move(m_set);
        default:
            throw resultError(answer, connection, ErrorKind::Statement);
    }
}

}  // namespace db::postgres
