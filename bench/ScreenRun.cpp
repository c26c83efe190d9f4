/*
 * Drives the real integration screens headlessly to time a supply file's import and validation,
 * then its processing and undo. measureScreen writes the file into the folder named by the
 * integration's parameter and adds a fleet of plates. It then runs the screens under a
 * ScriptedDesktop that answers the file dialog, the detail dialog and the confirmations. PostTimer
 * steps a TenthTimer on each line posted, and afterwards the number of lines stored under the
 * header is checked.
 */
#include "ScreenRun.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "LibrarySession.h"
#include "framework/forms/FormLifecycle.h"
#include "fuel_integration/U_IntegracaoEPTA.h"
#include "fuel_integration/U_IntegracaoEPTADetalhe.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/ScriptedDesktop.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace bench::screen {

namespace {

constexpr int kFleet = 2000;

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

// More plates on the demo's two diesel materials: the lookups of every line must not read the whole fleet
// that uses the line's material.
void addFleet(LibrarySession& session) {
    db::Database& database = session.database();
    database.startTransaction();
    // Keys run from 100001 to 102000, plates FRT 1 to FRT 2000, and materials alternate: odd i
    // gives 5002, even i gives 5001.
    for (int i = 1; i <= kFleet; ++i)
        database.execute(
            QStringLiteral("INSERT INTO NUBRA_FRO.PARAMETRO_PLACA_EPTA (ID_PARAMETRO_PLACA_EPTA, "
                           "PLACA, CODIGO_MATERIAL) VALUES (:ID, :PLACA, :MATERIAL)"),
            {number(QStringLiteral("ID"), 100000 + i),
             text(QStringLiteral("PLACA"), QStringLiteral("FRT %1").arg(i)),
             number(QStringLiteral("MATERIAL"), 5001 + i % 2)});
    database.commit();
}

// Times each posted line of the screen's line query.
class PostTimer {
public:
    // Keeps a reference to the query's event and installs a handler that calls the previous one
    // first, then steps the timer; the destructor restores the previous handler.
    PostTimer(db::Query& lines, int count) : m_event(lines.events().afterPost), m_timer(count) {
        m_previous = m_event;
        m_event = [this](db::Query& q) {
            m_previous(q);
            m_timer.stepDone(m_step++);
        };
    }
    ~PostTimer() { m_event = m_previous; }
    Throughput result() const { return m_timer.throughput(); }

private:
    db::Query::Event& m_event;
    db::Query::Event m_previous;
    TenthTimer m_timer;
    int m_step = 0;
};

// Imports, validates, processes and undoes the file through the screens; the header's key.
int runScreen(const QString& file, int lines, ScreenFigures& figures) {
    ui::ScriptedDesktop desktop;
    ui::DesktopOverride use(desktop);
    forms::FormPtr<TF_IntegracaoEPTA> window = forms::CreateForm<TF_IntegracaoEPTA>();
    window->show();
    int headerId = 0;
    desktop.answerFileDialog(file);
    // Runs when B_AdicionaClick below opens the detail dialog modally, so every measurement
    // happens inside it.
    desktop.answerModal([&](QDialog& dialog) {
        auto& detalhe = static_cast<TF_IntegracaoEPTADetalhe&>(dialog);
        // The clerk sees the screen before choosing the file: its first painting is not the import's.
        ui::desktop().processPendingMessages();
        PeakMemory memory;
        {
            // Each block scopes its PostTimer, so the handler is restored before the next timer
            // hooks the same event.
            PostTimer timer(detalhe.qryImportacaoItem, lines);
            detalhe.B_Importar->click();
            figures.import = timer.result();
        }
        {
            PostTimer timer(detalhe.qryImportacaoItem, lines);
            detalhe.B_ValidarErrosClick();  // its button is off when every line is valid
            figures.validation = timer.result();
        }
        figures.memoryGrowth = memory.growthMegabytes();
        // The same button is pressed twice, each confirmation answered Yes, and each press is
        // timed; the first is stored as processing, the second as undo.
        for (double* seconds : {&figures.processing, &figures.undo}) {
            QElapsedTimer timer;
            timer.start();
            desktop.answerMessage(ui::ModalResult::Yes);
            detalhe.B_Processar->click();
            *seconds = timer.nsecsElapsed() / 1e9;
        }
        // Read before B_Sair closes the dialog.
        headerId = detalhe.MainTable->fieldByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA")).asInteger();
        detalhe.B_Sair->click();
    });
    window->B_AdicionaClick();
    return headerId;
}

}  // namespace

ScreenFigures measureScreen(LibrarySession& session, int lines) {
    // The screens reach the database through this global, which is set for the run and cleared
    // afterwards.
    DataModule_Library = &session.module();
    ScreenFigures figures;
    const QString folder =
        session.scalar(QStringLiteral("SELECT CAMINHO_ARQUIVO_EPTA FROM NUBRA_FRO.PARAMETRO_EPTA"))
            .toString();
    figures.file = writeSupplyFile(folder, lines);
    figures.fileMegabytes = QFileInfo(figures.file).size() / 1048576.0;
    addFleet(session);
    const int headerId = runScreen(figures.file, lines, figures);
    // Only a warning: the figures are returned whether or not the count matches.
    if (session
            .scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM "
                                   "WHERE ID_IMPORTACAO_DADOS_EPTA = %1")
                        .arg(headerId))
            .toInt() != lines)
        std::fprintf(stderr, "the screen did not store every line\n");
    DataModule_Library = nullptr;
    return figures;
}

}  // namespace bench::screen
