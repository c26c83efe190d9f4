// The per-line database work of the detail screen's import and validation on SQLite's C API: the same
// statements the screen's run sends, prepared once, with a savepoint per line and a commit every 250 ms.
//  - import, per line: the next line key, the plate-view query, the employee lookup, the insert of the line;
//  - validation, per line: the plate-view query, the employee lookup, the update of the line by its key.
#pragma once

#include <QStringView>
#include <QVariantList>
#include <functional>

#include "BenchSupport.h"

namespace bench::screen {

class RawScreenWork {
public:
    // Every line binds the values of the sample record, as the screen stores them, but its own identifier.
    RawScreenWork(const QString& path, RawDatabase::Setup setup, QStringView sampleRecord);

    Throughput import(int header, int lines);
    Throughput validate(int header, int lines);

private:
    Throughput grouped(int lines, const std::function<void(int)>& work);
    void lookups(int line);
    void bindLine(sqlite3_stmt* statement, sqlite3_int64 key, int header, int line);

    RawDatabase m_db;
    QVariantList m_sample;
    int m_identifierColumn = 0;
    sqlite3_stmt* m_nextKey;
    sqlite3_stmt* m_plate;
    sqlite3_stmt* m_employee;
    sqlite3_stmt* m_insert;
    sqlite3_stmt* m_update;
    sqlite3_stmt* m_begin;
    sqlite3_stmt* m_savepoint;
    sqlite3_stmt* m_release;
    sqlite3_stmt* m_commit;
};

}  // namespace bench::screen
