#pragma once

#include <libpq-fe.h>

#include "../ResultSet.h"
#include "../RowValues.h"
#include "Pipeline.h"

namespace db::postgres {

// The layer's result of a statement, made from the server's answer as it arrives: the rows as a pipeline
// hands them over one at a time, then the answer that ends them. Each row is converted as it comes, so the
// server's text of a large result is never held whole beside the rows made of it.
//
//     ResultBuilder result(statement.columns);
//     pipeline.prepared(statement.name, parameters, result.rowReader());
//     return result.finish(pipeline.answers()[0].get(), connection);
class ResultBuilder {
public:
    explicit ResultBuilder(const QList<ColumnInfo>& columns);
    ResultBuilder(const ResultBuilder&) = delete;
    ResultBuilder& operator=(const ResultBuilder&) = delete;

    // Adds the rows of `result` as it reads them (one a result, in single-row mode); valid while this is.
    Pipeline::RowReader rowReader();
    // The statement's result once `answer` ends it: the rows read (and any the answer holds itself), or the
    // rows a command changed. Throws DatabaseError with the statement's failure.
    ResultSet finish(PGresult* answer, PGconn* connection);

private:
    void addRows(const PGresult* result);

    ResultSet m_set;
    RowValues::Builder m_record;
};

}  // namespace db::postgres
