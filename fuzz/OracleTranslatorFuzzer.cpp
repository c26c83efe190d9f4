// Any text given to the translator either translates or raises the database's error; it never crashes,
// hangs or reads out of bounds. Statements come from the screens and from what users type into filters.
#include <QString>

#include "platform/db/DatabaseError.h"
#include "platform/db/OracleTranslator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        db::OracleTranslator::translate(sql);
    } catch (const db::DatabaseError&) {
    }
    return 0;
}
