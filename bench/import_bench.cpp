// The per-line work of a supply-file import, through the data-access layer as a screen uses it and through
// SQLite's C API with prepared statements, on files with the same settings, in one process, alternating:
//  - each line: the plate-view query, the employee lookup, the insert of the 22-column line (a cached query
//    that keeps every line, applied through its update-statement set), the update of the line's message,
//    all in one unit of a group commit (a savepoint per line, a commit every 250 ms and at the end);
//  - open 100 000 rows of 25 columns and move the cursor through every row, against stepping them raw and
//    reading every column as SQLite holds it.
// Prints lines per second, the ratio layer/raw, the cost per line in each tenth of the run and the growth of
// peak memory.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "BenchSupport.h"
#include "platform/db/Database.h"
#include "platform/db/DayNumber.h"
#include "platform/db/GroupCommit.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"

using namespace db;
using bench::RawDatabase;

namespace {

constexpr int kPlates = 2000;
constexpr int kEmployees = 5000;
constexpr int kGridRows = 100000;

// The 22 columns of a stored supply line, as data: its statements and its values come from this list.
enum class Type { Integer, Number, Text, Date };
struct Column {
    const char* name;
    Type type;
};
const Column kLineColumns[] = {
    {"ID", Type::Integer},
    {"IMPORTACAO", Type::Integer},
    {"LINHA", Type::Integer},
    {"PLACA", Type::Text},
    {"DATA_ABASTECIMENTO", Type::Date},
    {"HORA", Type::Text},
    {"POSTO", Type::Text},
    {"CNPJ_POSTO", Type::Text},
    {"PRODUTO", Type::Text},
    {"QUANTIDADE", Type::Number},
    {"VALOR_UNITARIO", Type::Number},
    {"VALOR_TOTAL", Type::Number},
    {"HODOMETRO", Type::Integer},
    {"MATRICULA", Type::Text},
    {"MOTORISTA", Type::Text},
    {"CODIGO_VEICULO", Type::Integer},
    {"CODIGO_FUNCIONARIO", Type::Integer},
    {"CODIGO_CENTRO_CUSTO", Type::Integer},
    {"CODIGO_PRODUTO", Type::Integer},
    {"SITUACAO", Type::Text},
    {"DATA_IMPORTACAO", Type::Date},
    {"MENSAGEM", Type::Text},
};
constexpr int kLineColumnCount = static_cast<int>(std::size(kLineColumns));

const char* declaredType(Type type) {
    switch (type) {
        case Type::Integer:
            return "INTEGER";
        case Type::Number:
            return "NUMBER";
        case Type::Date:
            return "DATE";
        case Type::Text:
            break;
    }
    return "VARCHAR2(60)";
}

QString joined(const std::function<QString(const Column&)>& part) {
    QStringList parts;
    for (const Column& column : kLineColumns) parts << part(column);
    return parts.join(QStringLiteral(", "));
}

// What the file gives for a line: the plate and registration to look up, and every column's value.
struct Line {
    QString plate;
    QString registration;
    QVariantList values;
};

Line lineAt(int number) {
    Line line;
    line.plate = QStringLiteral("PL%1").arg(number % kPlates, 5, 10, QLatin1Char('0'));
    line.registration = QStringLiteral("M%1").arg(number % kEmployees, 6, 10, QLatin1Char('0'));
    // Dates as the supply-file reader gives them, without a time zone: a local date-time would cost a look at
    // the system's zone file per line, in both paths alike, and hide the work being measured.
    const QDateTime filled(QDate(2026, 1, 1).addDays(number % 365), QTime(number % 24, number % 60), Qt::UTC);
    const double quantity = 20 + number % 400 / 10.0;
    line.values = {number + 1,
                   7,
                   number + 1,
                   line.plate,
                   filled,
                   filled.time().toString(QStringLiteral("hh:mm")),
                   QStringLiteral("POSTO DA ESTRADA %1").arg(number % 97),
                   QStringLiteral("12345678000199"),
                   QStringLiteral("DIESEL S10"),
                   quantity,
                   5.89,
                   quantity * 5.89,
                   100000 + number,
                   line.registration,
                   QStringLiteral("MOTORISTA %1").arg(number % kEmployees),
                   QVariant(),
                   QVariant(),
                   QVariant(),
                   QVariant(),
                   QStringLiteral("P"),
                   QDateTime(QDate(2026, 12, 16), QTime(8, 0), Qt::UTC),
                   QVariant()};
    return line;
}

void createTemplate(const QString& path) {
    RawDatabase db(path);
    const QString lineTable =
        QStringLiteral("CREATE TABLE \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" (%1);")
            .arg(joined([](const Column& c) {
                return QString::fromLatin1(c.name) + QLatin1Char(' ') + QLatin1String(declaredType(c.type)) +
                       (qstrcmp(c.name, "ID") == 0 ? QStringLiteral(" PRIMARY KEY") : QString());
            }));
    db.exec(lineTable.toUtf8().constData());
    // The grid: an id, then 24 columns of texts, numbers and dates in turn.
    QStringList gridColumns, gridValues;
    for (int c = 1; c < 25; ++c) {
        const char* types[] = {"VARCHAR2(40)", "NUMBER", "DATE"};
        const char* values[] = {"'TEXTO ' || I || ' COLUNA %1'", "I * %1 / 7.0",
                                "46000 + (I % 900) + %1 / 24.0"};
        gridColumns << QStringLiteral("C%1 %2").arg(c).arg(QLatin1String(types[c % 3]));
        gridValues << QString::fromLatin1(values[c % 3]).arg(c);
    }
    db.exec(QStringLiteral("CREATE TABLE \"NUBRA_FRO.GRADE\" (ID INTEGER PRIMARY KEY, %1);")
                .arg(gridColumns.join(u", "))
                .toUtf8()
                .constData());
    db.exec(QStringLiteral(R"sql(
        CREATE TABLE "NUBRA_FRO.VEICULO" (CODIGO_VEICULO INTEGER PRIMARY KEY, PLACA VARCHAR2(8) NOT NULL UNIQUE,
                                          DESCRICAO VARCHAR2(60));
        CREATE TABLE "NUBRA_FRO.PLACA_PARAMETRO_EPTA" (PLACA VARCHAR2(8) PRIMARY KEY, CODIGO_CENTRO_CUSTO NUMBER,
                                                       CODIGO_PRODUTO NUMBER);
        CREATE VIEW "NUBRA_FRO.V_PLACA_EPTA" AS
            SELECT V.CODIGO_VEICULO, V.PLACA, V.DESCRICAO, P.CODIGO_CENTRO_CUSTO, P.CODIGO_PRODUTO
              FROM "NUBRA_FRO.VEICULO" V JOIN "NUBRA_FRO.PLACA_PARAMETRO_EPTA" P ON P.PLACA = V.PLACA;
        CREATE TABLE "NUBRA_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO INTEGER PRIMARY KEY, MATRICULA VARCHAR2(20) UNIQUE,
                                             NOME VARCHAR2(60));
        BEGIN;
        WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < %1 - 1)
            INSERT INTO "NUBRA_FRO.VEICULO" SELECT I + 1, 'PL' || substr('00000' || I, -5, 5), 'CAMINHAO ' || I FROM N;
        INSERT INTO "NUBRA_FRO.PLACA_PARAMETRO_EPTA" SELECT PLACA, 10 + CODIGO_VEICULO % 7, 3 FROM "NUBRA_FRO.VEICULO";
        WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < %2 - 1)
            INSERT INTO "NUBRA_RH.FUNCIONARIO" SELECT I + 1, 'M' || substr('000000' || I, -6, 6), 'MOTORISTA ' || I FROM N;
        WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %3)
            INSERT INTO "NUBRA_FRO.GRADE" SELECT I, %4 FROM N;
        COMMIT;)sql")
                .arg(QString::number(kPlates), QString::number(kEmployees), QString::number(kGridRows),
                     gridValues.join(u", "))
                .toUtf8()
                .constData());
}

const QString kPlateView = QStringLiteral(
    "SELECT CODIGO_VEICULO, DESCRICAO, CODIGO_CENTRO_CUSTO, CODIGO_PRODUTO FROM NUBRA_FRO.V_PLACA_EPTA WHERE "
    "PLACA = :PLACA");
const QString kEmployee =
    QStringLiteral("SELECT CODIGO_FUNCIONARIO, NOME FROM NUBRA_RH.FUNCIONARIO WHERE MATRICULA = :MATRICULA");
const QString kMessage = QStringLiteral(
    "UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM SET MENSAGEM = :MENSAGEM, SITUACAO = :SITUACAO WHERE ID = "
    ":ID");

// Raw SQLite spells the schema-qualified names as the driver translates them.
QByteArray raw(const QString& sql) {
    QString text = sql;
    for (const char* name :
         {"NUBRA_FRO.V_PLACA_EPTA", "NUBRA_RH.FUNCIONARIO", "NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM"})
        text.replace(QLatin1String(name), QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"'));
    return text.toUtf8();
}

QString messageOf(const QVariant& vehicle, const QVariant& employee) {
    if (vehicle.isNull()) return QStringLiteral("Placa não cadastrada");
    return employee.isNull() ? QStringLiteral("Motorista não cadastrado") : QStringLiteral("Linha conferida");
}

struct RunResult {
    double linesPerSecond = 0;
    QList<double> tenths;
    double memoryGrowth = 0;
};

// (a) The layer as a screen uses it: queries with parameters, a cached query holding every line, execSql.
RunResult layerRun(const QString& path, int lines) {
    Database database;
    database.setDatabaseName(QStringLiteral("Import_Base"));
    database.params().setValue(QStringLiteral("SERVER NAME"), path);
    database.params().setValue(QStringLiteral("USER NAME"), QStringLiteral("BENCH"));
    const auto query = [](const QString& sql) {
        auto q = std::make_unique<Query>();
        q->setDatabaseName(QStringLiteral("Import_Base"));
        q->setSql(sql);
        return q;
    };
    auto plate = query(kPlateView), employee = query(kEmployee), message = query(kMessage);
    auto stored = query(
        QStringLiteral("SELECT %1 FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM WHERE IMPORTACAO = :IMPORTACAO")
            .arg(joined([](const Column& c) { return QString::fromLatin1(c.name); })));
    UpdateSql update;
    update.setInsertSql({QStringLiteral("INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM (%1)")
                             .arg(joined([](const Column& c) { return QString::fromLatin1(c.name); })),
                         QStringLiteral("VALUES (%1)").arg(joined([](const Column& c) {
                             return QLatin1Char(':') + QString::fromLatin1(c.name);
                         }))});
    stored->setCachedUpdates(true);
    stored->setUpdateObject(&update);
    stored->paramByName(QStringLiteral("IMPORTACAO")).setAsInteger(7);
    stored->open();

    // A screen names its fields with literals, which cost no conversion.
    QStringList names;
    for (const Column& column : kLineColumns) names << QString::fromLatin1(column.name);

    bench::PeakMemory memory;
    bench::TenthTimer timer(lines);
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

                message->paramByName(QStringLiteral("MENSAGEM")).setAsString(messageOf(vehicle, driver));
                message->paramByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("C"));
                message->paramByName(QStringLiteral("ID")).setAsInteger(line.values[0].toInt());
                message->execSql();
            });
            stored->commitUpdates();
            timer.stepDone(number);
        }
        group.finish();
    }
    return {timer.perSecond(), timer.microsecondsPerStepByTenth(), memory.growthMegabytes()};
}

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
            sqlite3_bind_double(statement, index, toDayNumber(value.toDateTime()));
            return;
        case Type::Text: {
            const QByteArray utf8 = value.toString().toUtf8();
            sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                              SQLITE_TRANSIENT);
            return;
        }
    }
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
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }
}

// (b) The same work on SQLite's C API with prepared statements, committing on the same schedule; set up with
// the file settings alone, or as the driver sets up its connections (with the database's column checks).
RunResult rawRun(const QString& path, int lines, RawDatabase::Setup setup) {
    RawDatabase db(path, setup);
    sqlite3_stmt* plate = db.prepare(raw(kPlateView).replace(":PLACA", "?1").constData());
    sqlite3_stmt* employee = db.prepare(raw(kEmployee).replace(":MATRICULA", "?1").constData());
    sqlite3_stmt* message = db.prepare(
        raw(kMessage).replace(":MENSAGEM", "?1").replace(":SITUACAO", "?2").replace(":ID", "?3").constData());
    QStringList marks;
    for (int c = 1; c <= kLineColumnCount; ++c) marks << QStringLiteral("?%1").arg(c);
    sqlite3_stmt* insert = db.prepare(
        raw(QStringLiteral("INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM (%1) VALUES (%2)")
                .arg(joined([](const Column& c) { return QString::fromLatin1(c.name); }), marks.join(u", ")))
            .constData());
    sqlite3_stmt* begin = db.prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* commit = db.prepare("COMMIT");
    sqlite3_stmt* savepoint = db.prepare("SAVEPOINT line");
    sqlite3_stmt* release = db.prepare("RELEASE line");
    const auto bindText = [](sqlite3_stmt* statement, int index, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
    };

    bench::PeakMemory memory;
    bench::TenthTimer timer(lines);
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
        bindText(plate, 1, line.plate);
        QVariant vehicle, costCentre, product, driver;
        if (sqlite3_step(plate) == SQLITE_ROW) {
            vehicle = columnVariant(plate, 0);
            costCentre = columnVariant(plate, 2);
            product = columnVariant(plate, 3);
        }
        sqlite3_reset(plate);
        bindText(employee, 1, line.registration);
        if (sqlite3_step(employee) == SQLITE_ROW) driver = columnVariant(employee, 0);
        sqlite3_reset(employee);

        QVariantList values = line.values;
        values[15] = vehicle;
        values[16] = driver;
        values[17] = costCentre;
        values[18] = product;
        for (int c = 0; c < kLineColumnCount; ++c)
            bindVariant(insert, c + 1, values[c], kLineColumns[c].type);
        db.run(insert);
        bindText(message, 1, messageOf(vehicle, driver));
        bindText(message, 2, QStringLiteral("C"));
        sqlite3_bind_int64(message, 3, line.values[0].toInt());
        db.run(message);
        db.run(release);
        if (sinceBegin.elapsed() >= GroupCommit::kDefaultInterval.count()) {
            db.run(commit);
            open = false;
        }
        timer.stepDone(number);
    }
    if (open) db.run(commit);
    return {timer.perSecond(), timer.microsecondsPerStepByTenth(), memory.growthMegabytes()};
}

QString tenthsText(const QList<double>& tenths) {
    QStringList parts;
    for (double tenth : tenths) parts << QString::number(tenth, 'f', 1);
    const double drift = tenths.isEmpty() ? 0 : tenths.last() / tenths.first();
    return parts.join(u' ') + QStringLiteral("  (last/first %1)").arg(drift, 0, 'f', 2);
}

// Open and scroll: the query opened and its cursor moved through every row, reading the key as a loop over
// the data set does (a grid reads only the cells it shows); raw, every row stepped and every column read.
struct ScrollResult {
    double milliseconds = 0;
    double memoryGrowth = 0;
};

ScrollResult layerScroll(const QString& path) {
    Database database;
    database.setDatabaseName(QStringLiteral("Grid_Base"));
    database.params().setValue(QStringLiteral("SERVER NAME"), path);
    database.open();
    bench::PeakMemory memory;
    QElapsedTimer timer;
    timer.start();
    Query grid;
    grid.setDatabaseName(QStringLiteral("Grid_Base"));
    grid.setSql(QStringLiteral("SELECT * FROM NUBRA_FRO.GRADE ORDER BY ID"));
    grid.open();
    qint64 keys = 0;
    for (grid.first(); !grid.eof(); grid.next()) keys += grid.field(0).asInteger();
    const ScrollResult result{timer.nsecsElapsed() / 1e6, memory.growthMegabytes()};
    if (keys != qint64(kGridRows) * (kGridRows + 1) / 2)
        std::fprintf(stderr, "layer scroll read wrong keys\n");
    return result;
}

ScrollResult rawScroll(const QString& path) {
    RawDatabase db(path);
    bench::PeakMemory memory;
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* statement = db.prepare("SELECT * FROM \"NUBRA_FRO.GRADE\" ORDER BY ID");
    qint64 cells = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            switch (sqlite3_column_type(statement, column)) {
                case SQLITE_INTEGER:
                    cells += sqlite3_column_int64(statement, column) != 0;
                    break;
                case SQLITE_FLOAT:
                    cells += sqlite3_column_double(statement, column) != 0;
                    break;
                case SQLITE_TEXT:
                    cells += sqlite3_column_text(statement, column) != nullptr;
                    break;
                default:
                    break;
            }
        }
    }
    sqlite3_reset(statement);
    const ScrollResult result{timer.nsecsElapsed() / 1e6, memory.growthMegabytes()};
    if (cells != qint64(kGridRows) * 25) std::fprintf(stderr, "raw scroll read %lld cells\n", cells);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    db::sqlite::registerDriver();
    QTemporaryDir dir;
    const QString model = dir.filePath(QStringLiteral("model.sqlite"));
    createTemplate(model);
    int run = 0;
    // Every run starts from its own copy of the same file.
    const auto fresh = [&] {
        const QString path = dir.filePath(QStringLiteral("run%1.sqlite").arg(++run));
        QFile::copy(model, path);
        return path;
    };

    std::printf(
        "import, per line: plate view, employee lookup, 22-column insert through the cached query,\n"
        "message update; a savepoint per line, a commit every 250 ms (WAL, synchronous FULL)\n");
    // An argument runs one part alone, for a profiler: the import at that number of lines, or "scroll".
    const QByteArray only = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const QList<int> sizes = only.isEmpty()     ? QList<int>{1000, 10000, 100000}
                             : only == "scroll" ? QList<int>{}
                                                : QList<int>{only.toInt()};
    for (const int lines : sizes) {
        // Alternating: the raw runs go first at one size and after the layer at the next.
        using Setup = RawDatabase::Setup;
        RunResult layer, rawResult, checked;
        if (lines == 10000) {
            rawResult = rawRun(fresh(), lines, Setup::FileSettings);
            checked = rawRun(fresh(), lines, Setup::AsTheDriver);
            layer = layerRun(fresh(), lines);
        } else {
            layer = layerRun(fresh(), lines);
            rawResult = rawRun(fresh(), lines, Setup::FileSettings);
            checked = rawRun(fresh(), lines, Setup::AsTheDriver);
        }
        std::printf(
            "%6d lines: layer %7.0f lines/s, raw %7.0f lines/s (layer/raw %.2f), raw with the database's "
            "checks %7.0f lines/s (layer/checked %.2f)\n",
            lines, layer.linesPerSecond, rawResult.linesPerSecond,
            layer.linesPerSecond / rawResult.linesPerSecond, checked.linesPerSecond,
            layer.linesPerSecond / checked.linesPerSecond);
        std::printf("  us/line by tenth, layer:   %s\n", qPrintable(tenthsText(layer.tenths)));
        std::printf("  us/line by tenth, raw:     %s\n", qPrintable(tenthsText(rawResult.tenths)));
        std::printf("  us/line by tenth, checked: %s\n", qPrintable(tenthsText(checked.tenths)));
        std::printf("  peak memory growth: layer %.1f MB, raw %.1f MB, checked %.1f MB\n", layer.memoryGrowth,
                    rawResult.memoryGrowth, checked.memoryGrowth);
    }

    if (!only.isEmpty() && only != "scroll") return 0;
    const QString gridFile = fresh();
    const ScrollResult rawGrid = rawScroll(gridFile);
    const ScrollResult layerGrid = layerScroll(gridFile);
    std::printf(
        "open and scroll %d x 25: layer %.0f ms, raw %.0f ms, layer/raw time %.2fx; "
        "peak memory growth: layer %.1f MB, raw %.1f MB\n",
        kGridRows, layerGrid.milliseconds, rawGrid.milliseconds,
        layerGrid.milliseconds / rawGrid.milliseconds, layerGrid.memoryGrowth, rawGrid.memoryGrowth);
    return 0;
}
