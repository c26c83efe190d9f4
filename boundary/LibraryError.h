#pragma once

#include "platform/db/Error.h"

// A failure raised by the library's own code rather than by the database, carrying the text the user reads.
class LibraryError : public db::Error {
public:
    using db::Error::Error;
};
