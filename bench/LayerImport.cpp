/*
 * Runs the import benchmark through the data-access layer on a SQLite file or a PostgreSQL server,
 * chosen by the target string. The lookups follow one of two strategies behind the same function
 * type: parameterized queries per line, or registers read into hashes before timing starts. Each
 * line is appended to a cached query and applied as an insert, then edited with its message and
 * applied again as an update. Each line is one GroupCommit unit. Memory and time are measured only
 * over the line loop, after the connection, the lookups and the stored-lines query are set up.
 */
#include "LayerImport.h"

#include <QHash>
#include <functional>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/GroupCommit.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/postgres/PostgresDriver.h"

namespace bench::import {

using namespace db;

namespace {

// What the registers say of a line.
struct Registered {
    // A member is null when the registers hold no row for the line; messageOf is fed from those
    // nulls.
    QVariant vehicle, costCentre, product, driver;
};

using QueryMaker = std::function<std::unique_ptr<Query>(const QString&)>;

// A query of the plate and one of the employee for each line.
std::function<Registered(const Line&)> lookedUpPerLine(const QueryMaker& query) {
    // The closure shares both queries, so they live as long as it does. Each call reopens them
    // with the line's keys.
    std::shared_ptr<Query> plate = query(kPlateView), employee = query(kEmployee);
    return [plate, employee](const Line& line) {
        // Each query is closed before its parameter changes, so the open below runs it again with
        // the new value.
        plate->close();
        plate->paramByName(QStringLiteral("PLACA")).setAsString(line.plate);
        plate->open();
        employee->close();
        employee->paramByName(QStringLiteral("MATRICULA")).setAsString(line.registration);
        employee->open();
        return Registered{plate->fieldByName(QStringLiteral("CODIGO_VEICULO")).value(),
                          plate->fieldByName(QStringLiteral("CODIGO_CENTRO_CUSTO")).value(),
                          plate->fieldByName(QStringLiteral("CODIGO_PRODUTO")).value(),
                          employee->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value()};
    };
}

// Every plate and employee read once, then looked up in memory.
std::function<Registered(const Line&)> readOnce(const QueryMaker& query) {
    QHash<QString, Registered> plates;
    const auto all = query(kAllPlates);
    all->open();
    for (all->first(); !all->eof(); all->next()) {
        const QString plate = all->fieldByName(QStringLiteral("PLACA")).asString();
        // Only the first row read for a plate is kept.
        if (!plates.contains(plate))
            plates.insert(plate, {all->fieldByName(QStringLiteral("CODIGO_VEICULO")).value(),
                                  all->fieldByName(QStringLiteral("CODIGO_CENTRO_CUSTO")).value(),
                                  all->fieldByName(QStringLiteral("CODIGO_PRODUTO")).value(),
                                  {}});
    }
    QHash<QString, QVariant> drivers;
    const auto employees = query(kAllEmployees);
    employees->open();
    for (employees->first(); !employees->eof(); employees->next())
        drivers.insert(employees->fieldByName(QStringLiteral("MATRICULA")).asString(),
                       employees->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
    // The hashes move into the closure. A plate or registration absent from them gives a default
    // Registered or a null QVariant, which are read later as not found.
    return [plates = std::move(plates), drivers = std::move(drivers)](const Line& line) {
        Registered registered = plates.value(line.plate);
        registered.driver = drivers.value(line.registration);
        return registered;
    };
}

}  // namespace

ImportFigures layerImport(const QString& target, int lines, Lookups lookups) {
    Database database;
    database.setDatabaseName(QStringLiteral("Import_Base"));
    if (postgres::isConnectionUri(target)) database.setDriverName(QString::fromLatin1(postgres::kDriverName));
    database.params().setValue(QStringLiteral("SERVER NAME"), target);
    database.params().setValue(QStringLiteral("USER NAME"), QStringLiteral("BENCH"));
    const auto query = [](const QString& sql) {
        auto q = std::make_unique<Query>();
        q->setDatabaseName(QStringLiteral("Import_Base"));
        q->setSql(sql);
        return q;
    };
    // Built before the timer, so readOnce's loading of the registers is left out of the figures.
    const std::function<Registered(const Line&)> lookUp =
        lookups == Lookups::PerLine ? lookedUpPerLine(query) : readOnce(query);
    auto stored = query(storedLinesSql());
    // The line, then its message, written as a screen writes a record's changes: through the query's
    // update-statement set, the message's update keyed by the line as it was read.
    UpdateSql update;
    update.setInsertSql({insertSql()});
    // Only :ID is renamed; MENSAGEM and SITUACAO still take the edited values.
    update.setModifySql({QString(kMessage).replace(QStringLiteral(":ID"), QStringLiteral(":OLD_ID"))});
    stored->setCachedUpdates(true);
    stored->setUpdateObject(&update);
    // Every line from lineAt carries IMPORTACAO 7, so this query's parameter matches the lines it
    // writes.
    stored->paramByName(QStringLiteral("IMPORTACAO")).setAsInteger(7);
    stored->open();

    // A screen names its fields with literals, which cost no conversion.
    QStringList names;
    // The field names are converted once here, so the loop does no per-column conversion.
    for (const Column& column : kLineColumns) names << QString::fromLatin1(column.name);

    PeakMemory memory;
    TenthTimer timer(lines);
    {
        // With per-line lookups, a lost group fails the run. With registers read once, the group
        // runs its lost units again one by one.
        GroupCommit group(database, GroupCommit::kDefaultInterval, {},
                          lookups == Lookups::PerLine ? GroupCommit::LostGroup::Fail
                                                      : GroupCommit::LostGroup::RunUnitsAlone);
        for (int number = 0; number < lines; ++number) {
            const Line line = lineAt(number);
            // One unit per line: its lookups, its insert and its message update.
            group.run([&] {
                const Registered registered = lookUp(line);

                stored->append();
                for (int c = 0; c < kLineColumnCount; ++c)
                    stored->fieldByName(names[c]).setValue(line.values[c]);
                stored->fieldByName(QStringLiteral("CODIGO_VEICULO")).setValue(registered.vehicle);
                stored->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(registered.driver);
                stored->fieldByName(QStringLiteral("CODIGO_CENTRO_CUSTO")).setValue(registered.costCentre);
                stored->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(registered.product);
                stored->post();
                stored->applyUpdates();
                // The insert is applied and committed before the edit, so the row exists when the
                // message update keyed by its ID runs.
                stored->commitUpdates();

                stored->edit();
                stored->fieldByName(QStringLiteral("MENSAGEM"))
                    .setAsString(messageOf(!registered.vehicle.isNull(), !registered.driver.isNull()));
                stored->fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("C"));
                stored->post();
                stored->applyUpdates();
            });
            // The message update's commit runs after the unit returns, once per line.
            stored->commitUpdates();
            timer.stepDone(number);
        }
        // The last group is finished inside this scope, before the figures are read.
        group.finish();
    }
    // The memory growth covers the whole timed loop, including the cached query holding every
    // line.
    return {timer.throughput(), memory.growthMegabytes()};
}

}  // namespace bench::import
