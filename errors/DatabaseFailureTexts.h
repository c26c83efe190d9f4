#pragma once

#include <QString>
#include <exception>
#include <optional>

#include "platform/db/DatabaseError.h"

namespace errors {

// What the user reads, in `language` (1 Portuguese, 2 Spanish, 3 English), when `error` is a database that
// stands in the way of any work: its connection lost, busy with another workstation's lock, open for reading
// only, full, or a file that cannot be opened. Told from the error's kind, without asking the database, which
// may be the very thing that cannot answer. None for any other error: the database translates those itself.
//
//   if (const std::optional<QString> cause = errors::databaseFailureText(error, language)) show(*cause);
std::optional<QString> databaseFailureText(const std::exception_ptr& error, int language);

// The kind of a database error; none for any other exception.
std::optional<db::ErrorKind> databaseErrorKind(const std::exception_ptr& error);

}  // namespace errors
