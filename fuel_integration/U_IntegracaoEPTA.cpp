/*
 * Builds and drives the list screen of EPTA imports. The constructor lays out the filter panel and
 * both tabs and hides the toolbar buttons the screen does not use. prepareQueries then gives each
 * query its SQL, its update object and its event handlers. FormShow sets the company and today's
 * date and runs B_LocalizaClick, which binds the filters and reopens every query. Adding and
 * opening an import go through the detail screen made in FormCreate. A delete runs inside an
 * ImportTransaction and cancels its cached update on any failure.
 */
#include "U_IntegracaoEPTA.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "EptaStatements.h"
#include "ImportTransaction.h"
#include "U_IntegracaoEPTADetalhe.h"
#include "boundary/SharedRoutines.h"
#include "boundary/U_Datamodule_Library.h"
#include "platform/db/FaultPoint.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/app/SilentAbort.h"
#include "platform/ui/data/DataDateEdit.h"
#include "platform/ui/data/DataLookupCombo.h"
#include "platform/ui/data/GridViews.h"
#include "platform/ui/widgets/SpeedButton.h"

TF_IntegracaoEPTA* F_IntegracaoEPTA = nullptr;

namespace {

// A null value is still bound with the Number type, so the parameter's type is set before any
// filter is read. Any other value is sent as a double, so a checkbox's 1 becomes 1.0.
void bindNumber(db::Query& query, const char* name, const QVariant& value) {
    query.paramByName(QLatin1String(name))
        .setValue(value.isNull() ? QVariant() : QVariant(value.toDouble()), db::ParamType::Number);
}

// A valid date is sent as midnight of that day; an invalid date becomes a typed null.
void bindDate(db::Query& query, const char* name, const QDate& date) {
    query.paramByName(QLatin1String(name))
        .setValue(date.isValid() ? QVariant(QDateTime(date, QTime(0, 0))) : QVariant(),
                  db::ParamType::DateTime);
}

// Cached updates and an update object are set only when one is passed, so qryEmpresa stays
// read-only.
void prepare(db::Query& query, const char* name, const QStringList& sql, db::UpdateSql* updates = nullptr) {
    query.setObjectName(QLatin1String(name));
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(sql);
    if (!updates) return;
    query.setCachedUpdates(true);
    query.setUpdateObject(updates);
}

}  // namespace

TF_IntegracaoEPTA::TF_IntegracaoEPTA(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_IntegracaoEPTA"));
    setWindowTitle(QStringLiteral("Integração EPTA-VRK"));
    resize(743, 666);

    buildFilters();
    buildImportsTab();
    buildParametersTab();
    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(tabImportacoes, QStringLiteral("Importações"));
    PageControl1->addTab(tabParametros, QStringLiteral("Parâmetros"));
    ui::guardedConnect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(PageControl1, 1);

    // The list screen keeps only Find and Exit: imports are added, opened and deleted beside the grid.
    for (QWidget* hidden :
         {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Altera), static_cast<QWidget*>(B_Exclui),
          static_cast<QWidget*>(B_Filtro), static_cast<QWidget*>(B_Print),
          Panel_ToolBar->findChild<QWidget*>(QStringLiteral("Template_Separator2"))})
        if (hidden) hidden->hide();

    prepareQueries();
    buildTranslations();
}

TF_IntegracaoEPTA::~TF_IntegracaoEPTA() = default;

void TF_IntegracaoEPTA::prepareQueries() {
    MainTable.setSql(epta::sql::importacoes());
    UPD_MainTable.setInsertSql(epta::sql::importacaoInsert());
    UPD_MainTable.setModifySql(epta::sql::importacaoModify());
    UPD_MainTable.setDeleteSql(epta::sql::importacaoDelete());
    // Typed from the start, so that the framework's first opening (before the filters are read) finds
    // nothing.
    for (const char* name : {"CODIGO_EMPRESA", "PENDENTE", "IMPORTADO", "PROCESSADO", "CANCELADO"})
        bindNumber(MainTable, name, {});
    for (const char* name : {"DATA_INICIAL", "DATA_FINAL"}) bindDate(MainTable, name, {});
    MainTable.events().afterInsert = [this](db::Query& q) { MainTableAfterInsert(q); };

    prepare(qryEmpresa, "qryEmpresa", epta::sql::empresas());
    dsEmpresa.setObjectName(QStringLiteral("dsEmpresa"));
    dsEmpresa.setDataSet(&qryEmpresa);

    updParametros.setInsertSql(epta::sql::parametrosInsert());
    updParametros.setModifySql(epta::sql::parametrosModify());
    prepare(qryParametros, "qryParametros", epta::sql::parametros(), &updParametros);
    db::Query::Events& parametros = qryParametros.events();
    parametros.afterOpen = [this](db::Query& q) { qryParametrosAfterOpen(q); };
    parametros.afterInsert = [this](db::Query& q) { qryParametrosAfterInsert(q); };
    parametros.afterPost = [this](db::Query& q) { qryParametrosAfterPost(q); };
    parametros.afterScroll = [this](db::Query& q) { qryParametrosAfterScroll(q); };
    dsParametros.setObjectName(QStringLiteral("dsParametros"));
    dsParametros.setDataSet(&qryParametros);

    updDeParaProdutos.setModifySql(epta::sql::deParaProdutosModify());
    prepare(qryDeParaProdutos, "qryDeParaProdutos", epta::sql::deParaProdutos(), &updDeParaProdutos);
    qryDeParaProdutos.events().afterPost = [this](db::Query& q) { qryDeParaProdutosAfterPost(q); };
    dsDeParaProdutos.setObjectName(QStringLiteral("dsDeParaProdutos"));
    dsDeParaProdutos.setDataSet(&qryDeParaProdutos);

    updParametroPlaca.setInsertSql(epta::sql::parametroPlacaInsert());
    updParametroPlaca.setModifySql(epta::sql::parametroPlacaModify());
    updParametroPlaca.setDeleteSql(epta::sql::parametroPlacaDelete());
    prepare(qryParametroPlaca, "qryParametroPlaca", epta::sql::parametroPlaca(), &updParametroPlaca);
    db::Query::Events& placas = qryParametroPlaca.events();
    placas.afterInsert = [this](db::Query& q) { qryParametroPlacaAfterInsert(q); };
    placas.beforePost = [this](db::Query& q) { qryParametroPlacaBeforePost(q); };
    placas.afterPost = [this](db::Query& q) { qryParametroPlacaAfterPost(q); };
    placas.afterScroll = [this](db::Query& q) { qryParametroPlacaAfterScroll(q); };
    placas.afterOpen = placas.afterScroll;  // the buttons follow the rows from the first opening on
    dsParametroPlaca.setObjectName(QStringLiteral("dsParametroPlaca"));
    dsParametroPlaca.setDataSet(&qryParametroPlaca);
    dsParametroPlaca.setOnStateChange([this](db::DataSource&) { dsParametroPlacaStateChange(); });
}

void TF_IntegracaoEPTA::FormCreate() {
    TF_EntryGrid5::FormCreate();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Made once per window and released in FormDestroy.
    F_IntegracaoEPTADetalhe = forms::CreateForm<TF_IntegracaoEPTADetalhe>(*this);
    F_IntegracaoEPTADetalhe->MainTable = &MainTable;  // also for a delete, which never shows it
}

void TF_IntegracaoEPTA::FormDestroy() {
    F_IntegracaoEPTADetalhe.reset();
    TF_EntryGrid5::FormDestroy();
}

void TF_IntegracaoEPTA::FormShow() {
    TF_EntryGrid5::FormShow();
    // Closed first so the list of companies is fetched again each time the screen is shown.
    qryEmpresa.close();
    qryEmpresa.open();
    cmbEmpresa->setKeyValue(EmpresaAtual());
    // The period starts as today by the server's clock, not the local one.
    const QDate today = DataHoraServidor().date();
    edtDataInicial->setDate(today);
    edtDataFinal->setDate(today);
    // The filters are filled before the search, because only B_LocalizaClick binds them.
    B_LocalizaClick();
    PageControl1->setCurrentWidget(tabImportacoes);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_IntegracaoEPTA::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    ui::SqlWaitCursor wait;
    // Closed before binding, so the new values take effect when the query is next opened.
    MainTable.close();
    bindNumber(MainTable, "CODIGO_EMPRESA", cmbEmpresa->keyValue());
    bindDate(MainTable, "DATA_INICIAL", edtDataInicial->date());
    bindDate(MainTable, "DATA_FINAL", edtDataFinal->date());
    // Each situation checkbox is sent as 0 or 1.
    bindNumber(MainTable, "PENDENTE", int(ckbPendentes->isChecked()));
    bindNumber(MainTable, "IMPORTADO", int(ckbImportados->isChecked()));
    bindNumber(MainTable, "PROCESSADO", int(ckbProcessados->isChecked()));
    bindNumber(MainTable, "CANCELADO", int(ckbCancelados->isChecked()));
    MainTable.open();
    // The three parameter queries are reopened on every search as well.
    for (db::Query* query : {&qryParametros, &qryDeParaProdutos, &qryParametroPlaca}) {
        query->close();
        query->open();
    }
}

void TF_IntegracaoEPTA::Ativa_Desativa_Botoes() {
    TF_EntryGrid5::Ativa_Desativa_Botoes();
    B_Adiciona->setEnabled(!permissionFlags().NO_Insert);
    B_Excluir->setEnabled(!permissionFlags().NO_Delete);
}

void TF_IntegracaoEPTA::MainTableAfterInsert(db::Query& DataSet) {
    DataSet.fieldByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA")));
    DataSet.fieldByName(QStringLiteral("DATA_IMPORTACAO")).setAsDateTime(DataHoraServidor());
    DataSet.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(cmbEmpresa->keyValue());
    // A new import starts as pending, for the company chosen in the filter, with the server's time
    // and the database user.
    DataSet.fieldByName(QStringLiteral("SITUACAO")).setAsString(epta::codigo(epta::Situacao::Pendente));
    DataSet.fieldByName(QStringLiteral("USUARIO_IMPORTACAO")).setAsString(UsuarioBanco());
}

void TF_IntegracaoEPTA::PageControl1Change() {
    // Opening the parameters tab always shows the product mapping first.
    if (PageControl1->currentWidget() == tabParametros) PageControl2->setCurrentWidget(tabDeParaProdutos);
}

void TF_IntegracaoEPTA::B_AdicionaClick() {
    // Checked again even though Ativa_Desativa_Botoes disables the button; SilentAbort ends the
    // click without a message.
    if (permissionFlags().NO_Insert) throw ui::SilentAbort();
    F_IntegracaoEPTADetalhe->NovoRegistro(MainTable);
    // The list is requeried once the detail screen returns, whatever happened there.
    B_LocalizaClick();
}

void TF_IntegracaoEPTA::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    F_IntegracaoEPTADetalhe->AlteraRegistro(MainTable);
    B_LocalizaClick();
}

void TF_IntegracaoEPTA::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    // With no delete permission, or an empty list, there is nothing to delete and the click ends
    // silently.
    if (permissionFlags().NO_Delete || MainTable.isEmpty()) throw ui::SilentAbort();
    if (ui::messageDlg(texto("IDS_ExcluirImportacao"), ui::MessageKind::Confirmation,
                       ui::MessageButton::Yes | ui::MessageButton::No) != ui::ModalResult::Yes)
        return;
    db::faultPoint("delete-confirmed");
    try {
        // Only while it is stored as the list shows it (and the lines refuse all but a pending one): the
        // lines and the header go together or not at all.
        const epta::Situacao listada =
            epta::situacaoDe(MainTable.fieldByName(QStringLiteral("SITUACAO")).asString())
                .value_or(epta::Situacao::Pendente);
        // If the stored import no longer matches the one listed, epta::ImportChanged reaches the
        // first catch below.
        epta::ImportTransaction exclusao(
            MainTable.database(), MainTable.fieldByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA")).value(),
            listada);
        // The lines are removed before the header, both inside the same transaction.
        F_IntegracaoEPTADetalhe->apagarRegistrosImportados();
        MainTable.deleteRecord();
        MainTable.applyUpdates();
        // The cache is cleared only after the commit, so a failure before that point can still
        // cancel the cached delete.
        exclusao.commit();
    } catch (const epta::ImportChanged& alteracao) {
        // The cached delete is dropped, the user is warned with the detail screen's text, and the
        // list is requeried to show the import as it now stands.
        MainTable.cancelUpdates();
        ui::messageDlg(F_IntegracaoEPTADetalhe->mensagemImportacaoAlterada(alteracao),
                       ui::MessageKind::Warning);
        B_LocalizaClick();
        return;
    } catch (...) {
        // A deletion that failed must not wait in the cache for a later save to apply it.
        MainTable.cancelUpdates();
        throw;
    }
    MainTable.commitUpdates();
}

void TF_IntegracaoEPTA::cxGridImportacoesDBBandedTableView1DblClick() {
    // A double click opens the import the same way Alterar does.
    B_AlteraClick();
}

void TF_IntegracaoEPTA::applyAtOnce(db::Query& query) {
    // The update is applied and then the cache is cleared, so each posted row is saved at once
    // instead of waiting for a later save.
    query.applyUpdates();
    query.commitUpdates();
}
