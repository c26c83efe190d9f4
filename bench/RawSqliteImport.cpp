/*
 * Runs the import's per-line work on SQLite's C API, with each statement prepared once. Every line
 * opens a savepoint, looks up its plate and employee, binds its values into the insert, writes its
 * message and releases the savepoint. A transaction is begun before the first line after each
 * commit. It is committed once it has been open for the group-commit interval, and a final commit
 * closes any open tail.
 */
#include "RawSqliteImport.h"

#include <QElapsedTimer>

#include "platform/db/DayNumber.h"
#include "platform/db/GroupCommit.h"

namespace bench::import {

namespace {

void bindVariant(sqlite3_stmt* statement, int index, const QVariant& value, Type type) {
    if (value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (type) {
        case Type::Integer:
            sqlite3_bind_int64(statement, index, value.toLongLong());
            return;
        case Type::Number:
            sqlite3_bind_double(statement, index, value.toDouble());
            return;
        case Type::Date:
            // Dates are stored as the layer's day numbers, a double, not as text.
            sqlite3_bind_double(statement, index, db::toDayNumber(value.toDateTime()));
            return;
        case Type::Text: {
            const QByteArray utf8 = value.toString().toUtf8();
            sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                              SQLITE_TRANSIENT);
            return;
        }
    }
}

void bindText(sqlite3_stmt* statement, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

QVariant columnVariant(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_NULL:
            return {};
        default:
            // Text, and any other storage class, is read back as UTF-8 text.
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }
}

}  // namespace

ImportFigures rawSqliteImport(const QString& path, int lines, RawDatabase::Setup setup) {
    RawDatabase db(path, setup);
    sqlite3_stmt* plate = db.prepare(forSqlite(kPlateView).constData());
    sqlite3_stmt* employee = db.prepare(forSqlite(kEmployee).constData());
    sqlite3_stmt* message = db.prepare(forSqlite(kMessage).constData());
    sqlite3_stmt* insert = db.prepare(forSqlite(insertSql()).constData());
    sqlite3_stmt* begin = db.prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* commit = db.prepare("COMMIT");
    sqlite3_stmt* savepoint = db.prepare("SAVEPOINT line");
    sqlite3_stmt* release = db.prepare("RELEASE line");

    PeakMemory memory;
    TenthTimer timer(lines);
    QElapsedTimer sinceBegin;
    bool open = false;
    for (int number = 0; number < lines; ++number) {
        const Line line = lineAt(number);
        if (!open) {
            db.run(begin);
            sinceBegin.start();
            open = true;
        }
        db.run(savepoint);
        QVariantList values = line.values;
        bindText(plate, 1, line.plate);
        // Only the first matching row is read; with none, the line keeps its own values.
        if (sqlite3_step(plate) == SQLITE_ROW) {
            values[kVehicleColumn] = columnVariant(plate, 0);
            values[kCostCentreColumn] = columnVariant(plate, 2);
            values[kProductColumn] = columnVariant(plate, 3);
        }
        // Reset after each step so the statement can be bound and stepped again for the next line.
        sqlite3_reset(plate);
        bindText(employee, 1, line.registration);
        if (sqlite3_step(employee) == SQLITE_ROW) values[kEmployeeColumn] = columnVariant(employee, 0);
        sqlite3_reset(employee);

        for (int c = 0; c < kLineColumnCount; ++c)
            bindVariant(insert, c + 1, values[c], kLineColumns[c].type);
        db.run(insert);
        bindText(message, 1, messageOf(!values[kVehicleColumn].isNull(), !values[kEmployeeColumn].isNull()));
        bindText(message, 2, QStringLiteral("C"));
        sqlite3_bind_int64(message, 3, line.values[0].toInt());
        db.run(message);
        db.run(release);
        // Compared with elapsed milliseconds after the line's release, so the commit always falls
        // between whole lines and a transaction holds at least one line.
        if (sinceBegin.elapsed() >= db::GroupCommit::kDefaultInterval.count()) {
            db.run(commit);
            open = false;
        }
        timer.stepDone(number);
    }
    // Commits the lines after the last interval's commit; with zero lines no transaction was
    // begun.
    if (open) db.run(commit);
    return {timer.throughput(), memory.growthMegabytes()};
}

}  // namespace bench::import
