/*
 * Runs the import's per-line work against a server through RawServer. The four statements are
 * prepared once. Each line's values are turned to text, then filled in from the plate and employee
 * lookups, inserted and followed by its message. A transaction is opened every 100 lines.
 * TenthTimer is stepped after each line, and PeakMemory measures growth across the loop.
 */
#include "RawServerImport.h"

#include <QDateTime>

#include "RawServer.h"

namespace bench::import {

namespace {

constexpr int kLinesPerCommit = 100;

// A value as text, as the server reads its column's type from it.
QByteArray serverText(const QVariant& value, Type type) {
    // A null variant becomes a null QByteArray, which run sends as SQL null.
    if (value.isNull()) return {};
    switch (type) {
        case Type::Integer:
            return QByteArray::number(value.toLongLong());
        case Type::Number:
            // Fifteen significant digits in general format, so 2.5 is sent as 2.5.
            return QByteArray::number(value.toDouble(), 'g', 15);
        case Type::Date:
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        case Type::Text:
            break;
    }
    return value.toString().toUtf8();
}

}  // namespace

ImportFigures rawServerImport(const QString& uri, int lines) {
    RawServer server(uri);
    server.prepare("plate", forServer(kPlateView));
    server.prepare("employee", forServer(kEmployee));
    server.prepare("insert", forServer(insertSql()));
    server.prepare("message", forServer(kMessage));

    PeakMemory memory;
    TenthTimer timer(lines);
    for (int number = 0; number < lines; ++number) {
        if (number % kLinesPerCommit == 0) server.exec("BEGIN");
        const Line line = lineAt(number);
        QList<QByteArray> values;
        for (int c = 0; c < kLineColumnCount; ++c) values << serverText(line.values[c], kLineColumns[c].type);
        const RawRows plate = server.run("plate", {line.plate.toUtf8()});
        if (plate.count() > 0) {
            values[kVehicleColumn] = plate.text(0, 0);
            values[kCostCentreColumn] = plate.text(0, 2);
            values[kProductColumn] = plate.text(0, 3);
        }
        const RawRows employee = server.run("employee", {line.registration.toUtf8()});
        if (employee.count() > 0) values[kEmployeeColumn] = employee.text(0, 0);
        server.run("insert", values);
        const QString message =
            messageOf(!values[kVehicleColumn].isNull(), !values[kEmployeeColumn].isNull());
        server.run("message", {message.toUtf8(), "C", values[0]});
        if ((number + 1) % kLinesPerCommit == 0 || number + 1 == lines) server.exec("COMMIT");
        timer.stepDone(number);
    }
    return {timer.throughput(), memory.growthMegabytes()};
}

}  // namespace bench::import
