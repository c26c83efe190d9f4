// Supply files of 1k, 10k and 100k lines imported and then validated through the real detail screen,
// headless (log, grid and bar included), against the same per-line database work run raw on SQLite's C API
// with the same commit grouping, in the same process (on SQLite alone, and on a connection set up as the
// driver sets up its own, with the ERP database's built-ins, routines and column checks):
//  - import, per line: the next line key, the plate-view query, the employee lookup, the insert of the line
//    (25 columns), in a savepoint of its own, committed every 250 ms;
//  - validation, per line: the plate-view query, the employee lookup, the update of the line by its key;
// on the demo database with a fleet of 2,000 more plates.
// Prints lines per second, the ratio screen/raw, the cost per line in each tenth of the run, the peak memory
// growth of the screen's import and validation against the file's size, and the time the screen then takes
// to process the import and to undo it.
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "BenchSupport.h"
#include "LibrarySession.h"
#include "framework/forms/FormLifecycle.h"
#include "fuel_integration/SupplyRecord.h"
#include "fuel_integration/U_IntegracaoEPTA.h"
#include "fuel_integration/U_IntegracaoEPTADetalhe.h"
#include "platform/db/DayNumber.h"
#include "platform/db/GroupCommit.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/LibraryApplication.h"
#include "platform/ui/app/ScriptedDesktop.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

constexpr std::chrono::milliseconds kGroupInterval = db::GroupCommit::kDefaultInterval;

struct Run {
    double perSecond = 0;
    QList<double> tenths;
};

struct ScreenResult {
    Run import;
    Run validation;
    double memoryGrowth = 0;
    double processing = 0;  // seconds, the whole run: the routine, the log and the lines reopened
    double undo = 0;
    int headerId = 0;
};

// The demo's valid records over and over, each with its own customised identifier.
QString writeSupplyFile(const QString& folder, int lines) {
    QFile sample(QDir(folder).filePath(QStringLiteral("abastecimentos_validos.txt")));
    sample.open(QIODevice::ReadOnly);
    const QList<QByteArray> records = sample.readAll().trimmed().split('\n');
    const QString path = QDir(folder).filePath(QStringLiteral("bench_%1.txt").arg(lines));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < lines; ++i) {
        QByteArray record = records[i % records.size()].trimmed();
        record.replace(31, 20, QByteArray::number(i + 1).leftJustified(20, ' '));
        file.write(record + "\r\n");
    }
    return path;
}

QString firstRecord(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readLine()).trimmed();
}

// Times each posted line of the screen's line query.
class PostTimer {
public:
    PostTimer(db::Query& lines, int count) : m_event(lines.events().afterPost), m_timer(count) {
        m_previous = m_event;
        m_event = [this](db::Query& q) {
            m_previous(q);
            m_timer.stepDone(m_step++);
        };
    }
    ~PostTimer() { m_event = m_previous; }
    Run result() const { return {m_timer.perSecond(), m_timer.microsecondsPerStepByTenth()}; }

private:
    db::Query::Event& m_event;
    db::Query::Event m_previous;
    bench::TenthTimer m_timer;
    int m_step = 0;
};

ScreenResult screenRun(LibrarySession& session, const QString& file, int lines) {
    ui::ScriptedDesktop desktop;
    ui::DesktopOverride use(desktop);
    forms::FormPtr<TF_IntegracaoEPTA> window = forms::CreateForm<TF_IntegracaoEPTA>();
    window->show();
    ScreenResult result;
    desktop.answerFileDialog(file);
    desktop.answerModal([&](QDialog& dialog) {
        auto& detalhe = static_cast<TF_IntegracaoEPTADetalhe&>(dialog);
        // The clerk sees the screen before choosing the file: its first painting is not the import's.
        ui::desktop().processPendingMessages();
        bench::PeakMemory memory;
        {
            PostTimer timer(detalhe.qryImportacaoItem, lines);
            detalhe.B_Importar->click();
            result.import = timer.result();
        }
        {
            PostTimer timer(detalhe.qryImportacaoItem, lines);
            detalhe.B_ValidarErrosClick();  // its button is off when every line is valid
            result.validation = timer.result();
        }
        result.memoryGrowth = memory.growthMegabytes();
        for (double* seconds : {&result.processing, &result.undo}) {
            QElapsedTimer timer;
            timer.start();
            desktop.answerMessage(ui::ModalResult::Yes);
            detalhe.B_Processar->click();
            *seconds = timer.nsecsElapsed() / 1e9;
        }
        result.headerId =
            detalhe.MainTable->fieldByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA")).asInteger();
        detalhe.B_Sair->click();
    });
    window->B_AdicionaClick();
    if (session
            .scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM "
                                   "WHERE ID_IMPORTACAO_DADOS_EPTA = %1")
                        .arg(result.headerId))
            .toInt() != lines)
        std::fprintf(stderr, "the screen did not store every line\n");
    return result;
}

// The same statements the screen's run sends, prepared once, with a savepoint per line and a commit every
// 250 ms.
class RawWork {
public:
    // Every line binds the values of the sample record, as the screen stores them, but its own identifier.
    RawWork(const QString& path, bench::RawDatabase::Setup setup, QStringView sampleRecord)
        : m_db(path, setup) {
        const auto sample = epta::readSupplyRecord(sampleRecord);
        for (const QVariant& value : sample) m_sample.append(sqliteValue(value));
        m_nextKey = m_db.prepare(
            "UPDATE \"SYS.SEQUENCES\" SET LAST_NUMBER = LAST_NUMBER + INCREMENT_BY "
            "WHERE SEQUENCE_NAME = 'NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA_ITEM' RETURNING LAST_NUMBER");
        m_plate = m_db.prepare(
            "SELECT POSSUI_CENTRO_CUSTO, CODIGO_OBJETO_CUSTO FROM "
            "\"NUBRA_FRO.V_MATERIAL_DE_PARA_EPTA_PLACA\" "
            "WHERE PLACA_SEM_ESPACO = ?1 AND CODIGO_MATERIAL_DE = ?2");
        m_employee = m_db.prepare(
            "SELECT CODIGO_FUNCIONARIO FROM \"NUBRA_RH.V_FUNCIONARIO_ATIVO\" "
            "WHERE CODIGO_FUNCIONARIO = ?1");
        QByteArray columns = "ID_IMPORTACAO_DADOS_EPTA_ITEM, ID_IMPORTACAO_DADOS_EPTA";
        const auto& layout = epta::supplyLayout();
        for (size_t i = 0; i < layout.size(); ++i) {
            // Statement parameters count from 1, after the two keys.
            if (qstrcmp(layout[i].column, "IDENTIFICADOR_CUSTOMIZADO") == 0) m_identifierColumn = int(i) + 3;
            columns += QByteArray(", ") + layout[i].column;
        }
        columns += ", ANO_REQUISICAO, NUMERO_REQUISICAO, MENSAGEM_ERRO";
        QByteArray values;
        QByteArray assignments;
        int n = 0;
        for (const QByteArray& column : columns.split(',')) {
            values += (n ? "," : "") + QByteArray("?") + QByteArray::number(n + 1);
            assignments += (n ? ", " : "") + column.trimmed() + " = ?" + QByteArray::number(n + 1);
            ++n;
        }
        m_insert = m_db.prepare("INSERT INTO \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" (" + columns +
                                ") VALUES (" + values + ")");
        m_update = m_db.prepare("UPDATE \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" SET " + assignments +
                                " WHERE ID_IMPORTACAO_DADOS_EPTA_ITEM = ?1");
        m_begin = m_db.prepare("BEGIN IMMEDIATE");
        m_savepoint = m_db.prepare("SAVEPOINT linha");
        m_release = m_db.prepare("RELEASE linha");
        m_commit = m_db.prepare("COMMIT");
    }

    Run import(int header, int lines) {
        return grouped(lines, [&](int line) {
            sqlite3_step(m_nextKey);
            const sqlite3_int64 key = sqlite3_column_int64(m_nextKey, 0);
            sqlite3_reset(m_nextKey);
            lookups(line);
            bindLine(m_insert, key, header, line);
            m_db.run(m_insert);
        });
    }

    Run validate(int header, int lines) {
        sqlite3_stmt* keys = m_db.prepare(
            "SELECT ID_IMPORTACAO_DADOS_EPTA_ITEM FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" "
            "WHERE ID_IMPORTACAO_DADOS_EPTA = ?1");
        sqlite3_bind_int(keys, 1, header);
        QList<sqlite3_int64> ids;
        while (sqlite3_step(keys) == SQLITE_ROW) ids << sqlite3_column_int64(keys, 0);
        sqlite3_reset(keys);
        return grouped(lines, [&](int line) {
            lookups(line);
            bindLine(m_update, ids.value(line), header, line);
            m_db.run(m_update);
        });
    }

private:
    Run grouped(int lines, const std::function<void(int)>& work) {
        bench::TenthTimer timer(lines);
        QElapsedTimer sinceBegin;
        m_db.run(m_begin);
        sinceBegin.start();
        for (int line = 0; line < lines; ++line) {
            m_db.run(m_savepoint);
            work(line);
            m_db.run(m_release);
            if (sinceBegin.hasExpired(kGroupInterval.count())) {
                m_db.run(m_commit);
                m_db.run(m_begin);
                sinceBegin.restart();
            }
            timer.stepDone(line);
        }
        m_db.run(m_commit);
        return {timer.perSecond(), timer.microsecondsPerStepByTenth()};
    }

    void lookups(int line) {
        sqlite3_bind_text(m_plate, 1, "ABC1D23", -1, SQLITE_STATIC);
        sqlite3_bind_text(m_plate, 2, line % 2 ? "001" : "003", -1, SQLITE_STATIC);
        while (sqlite3_step(m_plate) == SQLITE_ROW) {
        }
        sqlite3_reset(m_plate);
        sqlite3_bind_text(m_employee, 1, "701", -1, SQLITE_STATIC);
        while (sqlite3_step(m_employee) == SQLITE_ROW) {
        }
        sqlite3_reset(m_employee);
    }

    // A value of the record as the database keeps it: text as UTF-8, a date-time as its day number.
    static QVariant sqliteValue(const QVariant& value) {
        if (value.typeId() == QMetaType::QDateTime) return db::toDayNumber(value.toDateTime());
        if (value.typeId() == QMetaType::QString) return value.toString().toUtf8();
        return value;
    }

    void bindLine(sqlite3_stmt* statement, sqlite3_int64 key, int header, int line) {
        sqlite3_bind_int64(statement, 1, key);
        sqlite3_bind_int(statement, 2, header);
        for (int i = 0; i < m_sample.size(); ++i) {
            const QVariant& value = m_sample[i];
            const int column = i + 3;
            if (value.isNull())
                sqlite3_bind_null(statement, column);
            else if (value.typeId() == QMetaType::QByteArray)
                sqlite3_bind_text(statement, column, value.toByteArray().constData(), -1, SQLITE_TRANSIENT);
            else if (value.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(statement, column, value.toLongLong());
            else
                sqlite3_bind_double(statement, column, value.toDouble());
        }
        const QByteArray identifier = QByteArray::number(line + 1).leftJustified(20, ' ');
        sqlite3_bind_text(statement, m_identifierColumn, identifier.constData(), -1, SQLITE_TRANSIENT);
        for (int column = m_sample.size() + 3; column <= m_sample.size() + 5; ++column)
            sqlite3_bind_null(statement, column);
    }

    bench::RawDatabase m_db;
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

// A fleet of 2,000 more plates on the demo's two diesel materials: the lookups of every line must not read
// the whole fleet that uses the line's material.
void addFleet(const QString& path) {
    bench::RawDatabase fleet(path);
    fleet.exec(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000) "
        "INSERT INTO \"NUBRA_FRO.PARAMETRO_PLACA_EPTA\" (ID_PARAMETRO_PLACA_EPTA, PLACA, CODIGO_MATERIAL) "
        "SELECT 100000 + I, 'FRT ' || I, 5001 + I % 2 FROM N");
}

QString tenthsText(const QList<double>& tenths) {
    QStringList parts;
    for (double tenth : tenths) parts << QString::number(tenth, 'f', 0);
    const double drift = tenths.isEmpty() ? 0 : tenths.last() / tenths.first();
    return parts.join(u' ') + QStringLiteral("  (last/first %1)").arg(drift, 0, 'f', 2);
}

// raw: SQLite alone; checked: SQLite with the ERP database's built-ins, routines and column checks.
void print(const char* what, const Run& screen, const Run& raw, const Run& checked) {
    std::printf("  %-10s screen %8.0f lines/s   raw %8.0f lines/s   screen/raw %.2f\n", what,
                screen.perSecond, raw.perSecond, screen.perSecond / raw.perSecond);
    std::printf("  %-10s %24s raw with the database's checks %8.0f lines/s   screen/that %.2f\n", "", "",
                checked.perSecond, screen.perSecond / checked.perSecond);
    std::printf("  %-10s µs per line by tenth, screen:  %s\n", "", qPrintable(tenthsText(screen.tenths)));
    std::printf("  %-10s µs per line by tenth, raw:     %s\n", "", qPrintable(tenthsText(raw.tenths)));
    std::printf("  %-10s µs per line by tenth, checked: %s\n", "", qPrintable(tenthsText(checked.tenths)));
}

}  // namespace

// Sizes may be given on the command line (epta_screen_bench 10000), as when profiling one of them.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::LibraryApplication app;
    QList<int> sizes{1000, 10000, 100000};
    if (argc > 1) sizes.clear();
    for (int i = 1; i < argc; ++i) sizes << std::atoi(argv[i]);
    for (const int lines : std::as_const(sizes)) {
        LibrarySession session(LibrarySession::Contents::Demo);
        DataModule_Library = &session.module();
        const QString folder =
            session.scalar(QStringLiteral("SELECT CAMINHO_ARQUIVO_EPTA FROM NUBRA_FRO.PARAMETRO_EPTA"))
                .toString();
        const QString file = writeSupplyFile(folder, lines);
        addFleet(session.path());
        const double fileMegabytes = QFileInfo(file).size() / 1048576.0;
        const ScreenResult screen = screenRun(session, file, lines);
        session.database().close();
        using Setup = bench::RawDatabase::Setup;
        const QString sample = firstRecord(file);
        RawWork raw(session.path(), Setup::FileSettings, sample);
        RawWork checked(session.path(), Setup::AsTheDriver, sample);
        session.exec(QStringLiteral(
            "INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA (ID_IMPORTACAO_DADOS_EPTA, CODIGO_EMPRESA, "
            "SITUACAO) VALUES (999999, 1, 'P'), (999998, 1, 'P')"));
        session.database().close();
        const Run rawImport = raw.import(999999, lines);
        const Run checkedImport = checked.import(999998, lines);
        const Run rawValidation = raw.validate(999999, lines);
        const Run checkedValidation = checked.validate(999998, lines);
        std::printf("%d lines (file %.1f MB)\n", lines, fileMegabytes);
        print("import", screen.import, rawImport, checkedImport);
        print("validation", screen.validation, rawValidation, checkedValidation);
        std::printf("  peak memory growth of import and validation: %.1f MB (target under %.1f MB)\n",
                    screen.memoryGrowth, 3 * fileMegabytes + 80);
        std::printf("  processing %.2f s (%.0f lines/s), undo %.2f s (%.0f lines/s)\n", screen.processing,
                    lines / screen.processing, screen.undo, lines / screen.undo);
        std::fflush(stdout);
        DataModule_Library = nullptr;
    }
    return 0;
}
