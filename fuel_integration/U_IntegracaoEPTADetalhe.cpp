/*
 * Edits one import and its lines and runs the import, the processing and the undo on it. Each run
 * goes through executar, which holds the commands and the window, checks that the stored situation
 * still matches what was read, and reloads the header when another workstation changed or deleted
 * it. The lines are a cached query whose posted rows are applied and committed at once. A header
 * save can also write the import's file text through OnCommit, but only while m_arquivoAGravar is
 * set.
 */
#include "U_IntegracaoEPTADetalhe.h"

#include <QProgressBar>
#include <QScopeGuard>

#include "EptaStatements.h"
#include "ImportProcessing.h"
#include "ImportTransaction.h"
#include "RunProgress.h"
#include "U_IntegracaoEPTA.h"
#include "boundary/SharedRoutines.h"
#include "boundary/U_Datamodule_Library.h"
#include "errors/DatabaseFailureTexts.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/FaultPoint.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/ExceptionHandling.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/app/SilentAbort.h"
#include "platform/ui/data/CellColours.h"
#include "platform/ui/data/GridViews.h"
#include "platform/ui/i18n/TranslationTable.h"
#include "platform/ui/widgets/ProgressLog.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

using epta::Situacao;
// The background of selected cells in the lines grid, drawn with white text.
const QColor kSelecaoFundo = QColor(10, 36, 106);

// Names the query, binds it to the library's database and sets its SQL; every query here is set up
// this way.
void prepare(db::Query& query, const char* name, const QStringList& sql) {
    query.setObjectName(QLatin1String(name));
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(sql);
}

// Binds the import key as a numeric parameter; every statement here names the header key
// ID_IMPORTACAO_DADOS_EPTA.
void bindKey(db::Query& query, const QVariant& key) {
    query.paramByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA")).setValue(key, db::ParamType::Number);
}

// The connection to the database is gone: nothing can be read again, and the error says so itself.
bool conexaoPerdida(const std::exception_ptr& error) {
    return errors::databaseErrorKind(error) == db::ErrorKind::ConnectionLost;
}

}  // namespace

// The translation dispatcher is passed only when DataModule_Library exists; otherwise it gets
// null.
TF_IntegracaoEPTADetalhe::TF_IntegracaoEPTADetalhe(TF_IntegracaoEPTA& principal)
    : TF_DetailGrid5(nullptr, DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr),
      m_principal(principal) {
    setObjectName(QStringLiteral("F_IntegracaoEPTADetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Integração EPTA-VRK"));
    // Unlike the framework's small editors, this one grows with the window (the log and the lines), up to
    // the whole screen.
    setMinimumSize(760, 480);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1020, 581);
    prepareQueries();
    buildToolbar();
    buildHeaderPanel();
    buildGrid();
    buildMessageStrip();
    buildTranslations();
    OnCommit = [this](bool deleting) {
        // Only a save made while m_arquivoAGravar is set writes the text. Deletions and ordinary
        // saves leave the stored text as it is.
        if (deleting || !m_arquivoAGravar) return;
        // With the header's save, so the name, the extension and the text always describe the same file; no
        // text (null) while the file's lines are coming in.
        db::Query update;
        prepare(update, "updArquivoImportado", epta::sql::arquivoImportadoUpdate());
        // An engaged but null array, as QByteArray() is, binds SQL NULL; any other array binds its
        // bytes as large text.
        update.paramByName(QStringLiteral("ARQUIVO"))
            .setValue(m_arquivoAGravar->isNull() ? QVariant() : QVariant(*m_arquivoAGravar),
                      db::ParamType::LargeText);
        bindKey(update, headerKey());
        update.execSql();
    };
}

TF_IntegracaoEPTADetalhe::~TF_IntegracaoEPTADetalhe() = default;

// The lines use cached updates through updImportacaoItem. The insert hook fills each new line's
// keys, and the post hook applies and commits the line right away.
void TF_IntegracaoEPTADetalhe::prepareQueries() {
    updImportacaoItem.setInsertSql(epta::sql::importacaoItemInsert());
    updImportacaoItem.setModifySql(epta::sql::importacaoItemModify());
    updImportacaoItem.setDeleteSql(epta::sql::importacaoItemDelete());
    prepare(qryImportacaoItem, "qryImportacaoItem", epta::sql::importacaoItens());
    qryImportacaoItem.setCachedUpdates(true);
    qryImportacaoItem.setUpdateObject(&updImportacaoItem);
    qryImportacaoItem.events().afterInsert = [this](db::Query& q) { qryImportacaoItemAfterInsert(q); };
    qryImportacaoItem.events().afterPost = [this](db::Query& q) { qryImportacaoItemAfterPost(q); };
    dsImportacaoItem.setObjectName(QStringLiteral("dsImportacaoItem"));
    dsImportacaoItem.setDataSet(&qryImportacaoItem);

    prepare(qryValidaRegistrosErro, "qryValidaRegistrosErro", epta::sql::validaRegistrosErro());
    prepare(qrySituacao, "qrySituacao", epta::sql::situacaoImportacao());
}

// A field of MainTable, which is the main screen's current import row.
db::Field& TF_IntegracaoEPTADetalhe::header(const char* field) const {
    return MainTable->fieldByName(QLatin1String(field));
}

QVariant TF_IntegracaoEPTADetalhe::headerKey() const {
    return header("ID_IMPORTACAO_DADOS_EPTA").value();
}

QString TF_IntegracaoEPTADetalhe::texto(const char* stringId) const {
    return siLang_F_IntegracaoEPTADetalhe->string(QLatin1String(stringId));
}

// Reads again the lines of the current header key; this follows every change to the lines and
// every reload.
void TF_IntegracaoEPTADetalhe::reopenLines() {
    qryImportacaoItem.close();
    bindKey(qryImportacaoItem, headerKey());
    qryImportacaoItem.open();
}

// Each showing drops any pending file text, reloads the lines, clears the log and the bar, and
// reads the buttons' state again.
void TF_IntegracaoEPTADetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    m_arquivoAGravar.reset();
    reopenLines();
    richProgresso->clear();
    barraProgresso->setValue(0);
    // Validation reads the plate parameters as saved.
    m_principal.qryParametroPlaca.close();
    m_principal.qryParametroPlaca.open();
    atualizarBotoes();
    avisarImportacaoIncompleta();
}

void TF_IntegracaoEPTADetalhe::avisarImportacaoIncompleta() {
    // A header still being inserted has no stored row to ask about.
    if (MainTable->state() == db::DataSetState::Insert) return;
    lerSituacaoGravada();
    // When the stored row flags SEM_ARQUIVO as 1, the file name goes to the log in red.
    if (!qrySituacao.isEmpty() && qrySituacao.fieldByName(QStringLiteral("SEM_ARQUIVO")).asInteger() == 1)
        adicionarProgresso(texto("IDS_ImportacaoIncompleta").arg(header("NOME_ARQUIVO").asString()),
                           ui::ProgressLog::kRed);
}

void TF_IntegracaoEPTADetalhe::FormClose(CloseAction& Action) {
    // A set m_progress means a run is going on, so closing is refused until it ends.
    if (m_progress) {
        ui::messageDlg(texto("IDS_ExecucaoEmAndamento"), ui::MessageKind::Warning);
        Action = CloseAction::None;
        return;
    }
    TF_DetailGrid5::FormClose(Action);
}

// Importar is enabled for Pendente or Importado, and Processar for Importado or Processado. The
// caption reads Desfazer for Processado or Cancelado and Processar otherwise. An unknown code
// enables neither button; Cancelado also disables both but shows Desfazer. ValidarErros is enabled
// only when POSSUI_ERROS is 1.
void TF_IntegracaoEPTADetalhe::atualizarBotoes() {
    const std::optional<Situacao> situacao = epta::situacaoDe(header("SITUACAO").asString());
    B_Importar->setEnabled(situacao == Situacao::Pendente || situacao == Situacao::Importado);
    B_Processar->setEnabled(situacao == Situacao::Importado || situacao == Situacao::Processado);
    mostrarAcao(situacao == Situacao::Processado || situacao == Situacao::Cancelado ? Acao::Desfazer
                                                                                    : Acao::Processar);
    qryValidaRegistrosErro.close();
    bindKey(qryValidaRegistrosErro, headerKey());
    qryValidaRegistrosErro.open();
    B_ValidarErros->setEnabled(
        !qryValidaRegistrosErro.isEmpty() &&
        qryValidaRegistrosErro.fieldByName(QStringLiteral("POSSUI_ERROS")).asInteger() == 1);
}

// m_acao holds the choice that processarDesfazer reads when B_Processar is clicked.
void TF_IntegracaoEPTADetalhe::mostrarAcao(Acao acao) {
    m_acao = acao;
    B_Processar->setText(texto(acao == Acao::Processar ? "IDS_Processar" : "IDS_Desfazer"));
}

void TF_IntegracaoEPTADetalhe::adicionarProgresso(const QString& texto, QColor cor) {
    // During a run the line goes to the run's log. Otherwise it is appended and flushed, and
    // pending messages are processed so the line shows at once.
    if (m_progress) return m_progress->log(texto, cor);
    richProgresso->append(texto, cor);
    richProgresso->flush();
    ui::desktop().processPendingMessages();
}

// Runs the given work inside the run lock, with the main screen's mapping controls held and
// m_progress set. It asks situacaoConfere first. An ImportChanged reloads the header for its
// reason. A db::Error reloads silently, unless the header is still being inserted or the
// connection is lost, and is then rethrown.
void TF_IntegracaoEPTADetalhe::executar(const std::function<void()>& run) {
    if (m_progress) return;  // the running one holds every command; nothing starts beside it
    {
        epta::RunProgress progress(*richProgresso, *barraProgresso, dsImportacaoItem);
        m_runLock.lock(*this, {});
        m_progress = &progress;
        // Validation moves the main screen's product mapping to each line's product: its grid follows once.
        m_principal.dsDeParaProdutos.holdControls();
        // The guard runs on every exit, including a rethrow, so a failed run never leaves the
        // commands held or m_progress pointing at a destroyed object.
        const auto release = qScopeGuard([this] {
            m_progress = nullptr;
            m_principal.dsDeParaProdutos.releaseControls();
            m_runLock.unlock();
        });
        progress.show();  // the held commands, before the run's first step
        try {
            // Asked before the run's questions; the run itself checks again where it writes.
            if (situacaoConfere()) {
                db::faultPoint("run-checked");
                run();
            }
        } catch (const epta::ImportChanged& changed) {
            recarregarImportacao(recargaPor(changed.reason()));
        } catch (const db::Error&) {
            // The run's transaction is undone: the header shows what is stored (when it is and the database
            // still answers), then the error says why.
            if (MainTable->state() != db::DataSetState::Insert && !conexaoPerdida(std::current_exception()))
                recarregarImportacao(Recarga::Silenciosa);
            throw;
        }
    }
    // This is checked after the block, when the progress is gone and the lock is released.
    // exchange also clears the flag for the next showing.
    if (std::exchange(m_importacaoRemovida, false)) done(int(ui::ModalResult::Cancel));
}

// While editing, the old value is the one read from the database. An empty or unknown code counts
// as Pendente.
Situacao TF_IntegracaoEPTADetalhe::situacaoLida() const {
    const db::Field& situacao = header("SITUACAO");
    const QVariant lida = MainTable->isEditing() ? situacao.oldValue() : situacao.value();
    return epta::situacaoDe(lida.toString()).value_or(Situacao::Pendente);
}

void TF_IntegracaoEPTADetalhe::lerSituacaoGravada() {
    qrySituacao.close();
    bindKey(qrySituacao, headerKey());
    qrySituacao.open();
}

// If this window read Importado and the database now holds Processado, the header is reloaded as
// Alterada and false is returned. A stored code that is not known never matches, so it also gives
// Alterada.
bool TF_IntegracaoEPTADetalhe::situacaoConfere() {
    if (MainTable->state() == db::DataSetState::Insert) return true;  // not stored yet
    lerSituacaoGravada();
    if (qrySituacao.isEmpty()) {
        recarregarImportacao(Recarga::Removida);
        return false;
    }
    if (epta::situacaoDe(qrySituacao.field(0).asString()) == situacaoLida()) return true;
    recarregarImportacao(Recarga::Alterada);
    return false;
}

// Moved, like any reason not named here, reloads as Alterada.
TF_IntegracaoEPTADetalhe::Recarga TF_IntegracaoEPTADetalhe::recargaPor(epta::ImportChanged::Reason motivo) {
    switch (motivo) {
        case epta::ImportChanged::Reason::Removed:
            return Recarga::Removida;
        case epta::ImportChanged::Reason::BeingWritten:
            return Recarga::Ocupada;
        case epta::ImportChanged::Reason::Moved:
            break;
    }
    return Recarga::Alterada;
}

void TF_IntegracaoEPTADetalhe::recarregarImportacao(Recarga motivo) {
    // The key is read before the cancel and the refresh, which can change the current row.
    const QVariant key = headerKey();
    // This drops unsaved edits and cached changes, and any pending file text, so the refresh shows
    // only what is stored.
    MainTable->cancel();
    MainTable->cancelUpdates();
    m_arquivoAGravar.reset();
    MainTable->refresh();
    // For Removida, or a key no longer found after the refresh, the dialog shows and the window is
    // marked to close. The lines and the buttons are left as they are.
    if (motivo == Recarga::Removida ||
        !MainTable->locate(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA"), {key})) {
        ui::messageDlg(texto("IDS_ImportacaoRemovida"), ui::MessageKind::Warning);
        m_importacaoRemovida = true;  // the window closes once the run has let go
        return;
    }
    // Puts the header back into editing, as every run leaves it.
    Altera();
    reopenLines();
    atualizarBotoes();
    // Silenciosa stops here because the error that follows gives the reason.
    if (motivo == Recarga::Silenciosa) return;
    const QString mensagem =
        texto(motivo == Recarga::Ocupada ? "IDS_ImportacaoOcupada" : "IDS_ImportacaoAlterada");
    adicionarProgresso(mensagem, ui::ProgressLog::kRed);
    ui::messageDlg(mensagem, ui::MessageKind::Warning);
}

// BeingWritten gives IDS_ImportacaoOcupada; every other reason gives IDS_ImportacaoAlterada.
QString TF_IntegracaoEPTADetalhe::mensagemImportacaoAlterada(const epta::ImportChanged& alteracao) const {
    return texto(alteracao.reason() == epta::ImportChanged::Reason::BeingWritten ? "IDS_ImportacaoOcupada"
                                                                                 : "IDS_ImportacaoAlterada");
}

void TF_IntegracaoEPTADetalhe::gravarSituacao(Situacao situacao) {
    if (!MainTable->isEditing()) Altera();
    header("SITUACAO").setAsString(epta::codigo(situacao));
    // Grava fires OnCommit, so any pending file text is saved with the situation. Altera then
    // reopens editing.
    Grava();
    Altera();
}

void TF_IntegracaoEPTADetalhe::B_ImportarClick() {
    executar([this] { importarArquivo(); });
    // This runs only when executar returns; an error it rethrows skips it.
    atualizarBotoes();
}

void TF_IntegracaoEPTADetalhe::B_ProcessarClick() {
    executar([this] { processarDesfazer(); });
    qryImportacaoItem.close();
    // The key is unchanged, so the lines are reopened without binding it again.
    qryImportacaoItem.open();
    atualizarBotoes();
}

// Asks for confirmation, then runs processImport with gravarSituacao as its way to save each
// situation.
void TF_IntegracaoEPTADetalhe::processarDesfazer() {
    const bool processar = m_acao == Acao::Processar;
    if (ui::messageDlg(texto(processar ? "IDS_PerguntaProcessar" : "IDS_PerguntaDesfazer"),
                       ui::MessageKind::Confirmation,
                       ui::MessageButton::Yes | ui::MessageButton::No) != ui::ModalResult::Yes)
        return;
    richProgresso->clear();
    // m_progress is set here because this runs only inside executar.
    m_progress->restart(1);
    adicionarProgresso(texto(processar ? "IDS_IniciandoProcesso" : "IDS_IniciandoCancelamento"),
                       ui::ProgressLog::kGreen);
    m_progress->show();
    epta::ProcessingOutcome resultado;
    try {
        resultado =
            epta::processImport(MainTable->database(), headerKey(),
                                processar ? epta::ProcessingKind::Process : epta::ProcessingKind::Undo,
                                [this](Situacao situacao) { gravarSituacao(situacao); });
    } catch (const epta::ImportChanged&) {
        // Rethrown so executar can reload for its reason.
        throw;
    } catch (...) {
        // For any other failure, the log gets the failure label followed by the database's text in
        // the active language, or else the exception's text. The run then returns without
        // completing the progress.
        if (conexaoPerdida(std::current_exception()))
            throw;  // no refusal: the error dialog says what happened
        // The package's refusals belong to the log only; nothing was written, the header shows as stored.
        recarregarImportacao(Recarga::Silenciosa);
        // A database in the way (another workstation holding what the package writes past the lock wait) is
        // told in the user's words; the package's own refusals are its texts.
        const std::exception_ptr falha = std::current_exception();
        adicionarProgresso(
            texto(processar ? "IDS_FalhaProcessamento" : "IDS_FalhaCancelamento") +
                errors::databaseFailureText(falha, siLang_F_IntegracaoEPTADetalhe->activeLanguage())
                    .value_or(ui::exceptionText(falha)),
            ui::ProgressLog::kRed);
        return;
    }
    // Repaired adds a line saying the stored state was corrected, before the usual completion
    // line.
    if (resultado == epta::ProcessingOutcome::Repaired)
        adicionarProgresso(texto(processar ? "IDS_ProcessamentoCorrigido" : "IDS_CancelamentoCorrigido"),
                           ui::ProgressLog::kGreen);
    adicionarProgresso(texto(processar ? "IDS_Processados" : "IDS_Cancelados"), ui::ProgressLog::kGreen);
    mostrarAcao(processar ? Acao::Desfazer : Acao::Processar);
    m_progress->complete();
}

void TF_IntegracaoEPTADetalhe::exigirPendente() {
    if (epta::situacaoDe(header("SITUACAO").asString()) == Situacao::Pendente) return;
    ui::messageDlg(texto("IDS_NaoPendente"), ui::MessageKind::Warning);
    throw ui::SilentAbort();
}

bool TF_IntegracaoEPTADetalhe::apagarRegistrosImportados() {
    // The guard is set after this check, so a refusal leaves the lines as they are. Any exception
    // other than DatabaseError goes on to the caller.
    exigirPendente();
    const auto reopen = qScopeGuard([this] { reopenLines(); });
    try {
        apagarLinhas();
        return true;
    } catch (const db::DatabaseError&) {
        return false;
    }
}

void TF_IntegracaoEPTADetalhe::apagarLinhas() {
    db::Query apagar;
    prepare(apagar, "qryApagarItens", epta::sql::apagarItens());
    bindKey(apagar, headerKey());
    apagar.execSql();
}

// During an import, keys come from m_chavesDaImportacao; otherwise each line takes the next value
// of the sequence.
void TF_IntegracaoEPTADetalhe::qryImportacaoItemAfterInsert(db::Query& DataSet) {
    DataSet.fieldByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA_ITEM"))
        .setAsFloat(m_chavesDaImportacao
                        ? m_chavesDaImportacao->next()
                        : ProximoSequencial(QStringLiteral("NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA_ITEM")));
    DataSet.fieldByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA")).setValue(headerKey());
}

void TF_IntegracaoEPTADetalhe::qryImportacaoItemAfterPost(db::Query& DataSet) {
    // Applying and then committing each post writes the line at once and clears the cache, so the
    // next line starts with nothing pending.
    DataSet.applyUpdates();
    DataSet.commitUpdates();
}

void TF_IntegracaoEPTADetalhe::grdDetalheCustomDrawCell(ui::CustomDrawCell& ACell) {
    if (ACell.selected) {
        ACell.text = Qt::white;
        ACell.background = kSelecaoFundo;
        return;
    }
    // MENSAGEM_ERRO is looked up for each cell drawn. A row whose message is not empty draws in
    // red; any other row draws in black.
    const int mensagem = qryImportacaoItem.fieldByName(QStringLiteral("MENSAGEM_ERRO")).index();
    const bool invalida = !qryImportacaoItem.valueAt(ACell.row, mensagem).toString().isEmpty();
    ACell.text = invalida ? QColor(Qt::red) : QColor(Qt::black);
}
