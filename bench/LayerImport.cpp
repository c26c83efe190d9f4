#include "LayerImport.h"

#include <memory>

#include "platform/db/Database.h"
#include "platform/db/GroupCommit.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/postgres/PostgresDriver.h"

namespace bench::import {

using namespace db;

ImportFigures layerImport(const QString& target, int lines) {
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
    auto plate = query(kPlateView), employee = query(kEmployee), message = query(kMessage);
    auto stored = query(storedLinesSql());
    UpdateSql update;
    update.setInsertSql({insertSql()});
    stored->setCachedUpdates(true);
    stored->setUpdateObject(&update);
    stored->paramByName(QStringLiteral("IMPORTACAO")).setAsInteger(7);
    stored->open();

    // A screen names its fields with literals, which cost no conversion.
    QStringList names;
    for (const Column& column : kLineColumns) names << QString::fromLatin1(column.name);

    PeakMemory memory;
    TenthTimer timer(lines);
    {
        GroupCommit group(database);
        for (int number = 0; number < lines; ++number) {
            const Line line = lineAt(number);
            group.run([&] {
                plate->close();
                plate->paramByName(QStringLiteral("PLACA")).setAsString(line.plate);
                plate->open();
                const QVariant vehicle = plate->fieldByName(QStringLiteral("CODIGO_VEICULO")).value();
                const QVariant costCentre = plate->fieldByName(QStringLiteral("CODIGO_CENTRO_CUSTO")).value();
                const QVariant product = plate->fieldByName(QStringLiteral("CODIGO_PRODUTO")).value();
                employee->close();
                employee->paramByName(QStringLiteral("MATRICULA")).setAsString(line.registration);
                employee->open();
                const QVariant driver = employee->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value();

                stored->append();
                for (int c = 0; c < kLineColumnCount; ++c)
                    stored->fieldByName(names[c]).setValue(line.values[c]);
                stored->fieldByName(QStringLiteral("CODIGO_VEICULO")).setValue(vehicle);
                stored->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(driver);
                stored->fieldByName(QStringLiteral("CODIGO_CENTRO_CUSTO")).setValue(costCentre);
                stored->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(product);
                stored->post();
                stored->applyUpdates();

                message->paramByName(QStringLiteral("MENSAGEM"))
                    .setAsString(messageOf(!vehicle.isNull(), !driver.isNull()));
                message->paramByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("C"));
                message->paramByName(QStringLiteral("ID")).setAsInteger(line.values[0].toInt());
                message->execSql();
            });
            stored->commitUpdates();
            timer.stepDone(number);
        }
        group.finish();
    }
    return {timer.throughput(), memory.growthMegabytes()};
}

}  // namespace bench::import
