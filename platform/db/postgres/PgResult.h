#pragma once

#include <libpq-fe.h>

#include <memory>

namespace db::postgres {

// A result of libpq, cleared when its owner goes.
struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using PgResult = std::unique_ptr<PGresult, ResultDeleter>;

}  // namespace db::postgres
