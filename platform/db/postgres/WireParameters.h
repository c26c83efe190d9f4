#pragma once

#include <vector>

#include "PostgresValues.h"

namespace db::postgres {

// The values of a statement's parameters in the server's numbering, kept while the statement runs.
struct WireParameters {
    std::vector<WireValue> values;
    std::vector<const char*> pointers;
    std::vector<int> lengths;
    std::vector<int> formats;

    void add(WireValue value) { values.push_back(std::move(value)); }
    // Called once every value is in, since pointers point into the values. libpq reads a text parameter up
    // to its NUL whatever its length: data() gives bytes read in place from a record (which run on into the
    // record's next cells) a terminated copy of their own. Bytes in a block of their own are terminated
    // already, and are read where they are, also when shared (a large text is not copied to be sent).
    void seal() {
        for (WireValue& value : values) {
            const bool readInPlace = value.isBinary || value.bytes.data_ptr().isMutable();
            pointers.push_back(value.isNull  ? nullptr
                               : readInPlace ? value.bytes.constData()
                                             : value.bytes.data());
            lengths.push_back(static_cast<int>(value.bytes.size()));
            formats.push_back(value.isBinary ? 1 : 0);
        }
    }
    int count() const { return static_cast<int>(values.size()); }
};

}  // namespace db::postgres
