#include "C_DetailGrid5.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "DetailGrid5Texts.h"
#include "boundary/SharedRoutines.h"
#include "framework/forms/EnterNavigation.h"
#include "framework/forms/LibraryTexts.h"
#include "framework/forms/PermissionFlags.h"
#include "framework/forms/PopupMenuKeys.h"
#include "framework/forms/TitleClick.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/app/SilentAbort.h"
#include "platform/ui/app/WindowKeys.h"
#include "platform/ui/app/Windows.h"
#include "platform/ui/data/CommitControl.h"
#include "platform/ui/data/DataEdit.h"
#include "platform/ui/i18n/TranslationTable.h"
#include "platform/ui/look/StyleRepository.h"
#include "platform/ui/widgets/ToolbarStrip.h"

namespace {

constexpr QSize kClientSize{525, 347};
const QString kSaveSavepoint = QStringLiteral("detail_grid_save");

bool canTakeFocus(const QWidget& control) {
    return control.isVisible() && control.isEnabled() && control.focusPolicy() != Qt::NoFocus;
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent, ui::LanguageDispatcher* dispatcher)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowTitle(QStringLiteral("DetailGrid5"));
    setFont(ui::StyleRepository::formFont());
    setFixedSize(kClientSize);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createToolbar();
    layout->addWidget(Panel_ToolBar);
    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));
    layout->addWidget(m_clientArea, 1);
    createMenus();

    siLang_F_DetailGrid5 =
        new ui::TranslationTable(QStringLiteral("siLang_F_DetailGrid5"), *this,
                                 dispatcher ? dispatcher : forms::libraryLanguageDispatcher());
    forms::addDetailGrid5Texts(*siLang_F_DetailGrid5);
    siLang_F_DetailGrid5->addGlossary(forms::libraryGlossary());

    ui::prepareDialogKeys(*this);
    ui::installKeyPreview(*this, [this](QKeyEvent& key) { return FormKeyPress(key); });
    // Installed last, so it sees a key first: shortcuts come before Enter navigation.
    forms::installPopupMenuKeys(*this);

    m_onShow = [this] { FormShow(); };
}

void TF_DetailGrid5::createToolbar() {
    Panel_ToolBar = new ui::ToolbarStrip(this);
    Template_Separator1 = Panel_ToolBar->addSeparator(QStringLiteral("Template_Separator1"), 5);
    B_Novo = Panel_ToolBar->addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                      QStringLiteral("Gravar e inserir um registro"), ui::Glyph::New);
    B_Grava = Panel_ToolBar->addButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                       QStringLiteral("Gravar e fechar a tela"), ui::Glyph::Save);
    Template_Separator2 = Panel_ToolBar->addDivider(QStringLiteral("Template_Separator2"), 8);
    B_Sair = Panel_ToolBar->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                      QStringLiteral("Fechar a janela"), ui::Glyph::Exit);
    // Through the virtual handlers, so a descendant's replacement runs on a click and on a menu item alike.
    B_Novo->setHandler([this] { B_NovoClick(); });
    B_Grava->setHandler([this] { B_GravaClick(); });
    B_Sair->setHandler([this] { B_SairClick(); });
}

void TF_DetailGrid5::createMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = forms::addMenuItem(*PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), Qt::Key_Insert);
    Grava1 = forms::addMenuItem(*PopupMenu1, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                                Qt::CTRL | Qt::Key_S);
    N1 = forms::addMenuSeparator(*PopupMenu1, QStringLiteral("N1"));
    Sair1 = forms::addMenuItem(*PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), Qt::Key_Escape);
    ui::onTriggered(Novo1, [this] { Novo1Click(); });
    ui::onTriggered(Grava1, [this] { Grava1Click(); });
    ui::onTriggered(Sair1, [this] { Sair1Click(); });
    forms::setPopupMenu(*this, *PopupMenu1);

    // For a descendant's inner grid: setPopupMenu(*grid, *PopupMenu2) and handlers of its own.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = forms::addMenuItem(*PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                   Qt::Key_Insert);
    Modifica1 = forms::addMenuItem(*PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                   Qt::Key_Return);
    Exclui1 = forms::addMenuItem(*PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                 Qt::CTRL | Qt::Key_Delete);
}

// --- Entry points ---

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readPermissions();
    SavedObjects.unlock();
    takeBackShowHandler();
    SaveObjectsNow = false;
    Novo();
    showModally();
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readPermissions();
    takeBackShowHandler();
    m_rowIsNew = false;
    Altera();
    // Only once the row is being edited: a row that refuses editing must not leave the lock to whichever
    // showing comes next (a consultation whose disabled commands the lock would then give back for good).
    SaveObjectsNow = NO_Update;
    showModally();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    // Read here too: answering Yes to the close question saves, and that save must know the restrictions.
    readPermissions();
    // A lock held since a read-only AlteraRegistro parked the show handler; without it the descendant would
    // show the previous row's dependent data.
    takeBackShowHandler();
    m_rowIsNew = false;
    const std::array<QObject*, 4> saveCommands{B_Grava, B_Novo, Grava1, Novo1};
    std::array<bool, 4> wereEnabled{};
    for (size_t i = 0; i < saveCommands.size(); ++i) {
        wereEnabled[i] = saveCommands[i]->property("enabled").toBool();
        saveCommands[i]->setProperty("enabled", false);
    }
    const auto restore = qScopeGuard([&] {
        for (size_t i = 0; i < saveCommands.size(); ++i)
            saveCommands[i]->setProperty("enabled", wereEnabled[i]);
    });
    ui::desktop().showModal(*this);
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult& Retorno) {
    if (!Pergunta && Retorno != ui::ModalResult::Yes) return;
    readPermissions();
    if (NO_Delete) refuse(forms::kNoDeleteString);
    if (Pergunta)
        Retorno =
            ui::messageDlg(siLang_F_DetailGrid5->string(QStringLiteral("IDS_0")),
                           ui::MessageKind::Confirmation, ui::MessageButton::Yes | ui::MessageButton::No);
    if (Retorno != ui::ModalResult::Yes) return;
    MainTable = &MTable;
    saveInTransaction([this] { MainTable->deleteRecord(); }, true, [this] { Cancela(); });
}

void TF_DetailGrid5::readPermissions() {
    const forms::PermissionFlags flags = forms::LePermissoes();
    NO_Insert = flags.NO_Insert;
    NO_Update = flags.NO_Update;
    NO_Delete = flags.NO_Delete;
}

void TF_DetailGrid5::takeBackShowHandler() {
    if (!m_onShow) m_onShow = std::exchange(SavedObjects.OnShow, {});
}

void TF_DetailGrid5::showModally() {
    const auto cancelUnsavedRow = qScopeGuard([this] {
        if (MainTable && MainTable->isEditing()) MainTable->cancel();
    });
    ui::desktop().showModal(*this);
}

// --- Building blocks ---

void TF_DetailGrid5::Novo() {
    if (NO_Insert) refuse(forms::kNoInsertString);
    MainTable->insert();
    m_rowIsNew = true;
}

void TF_DetailGrid5::Altera() {
    if (MainTable->isEditing()) return;
    MainTable->edit();
    // Editing an empty data set begins an insert.
    if (MainTable->state() == db::DataSetState::Insert) m_rowIsNew = true;
}

void TF_DetailGrid5::Grava() {
    checkMaySave();
    // Altera leaves m_rowIsNew as it is, so a new row stays an insert when it is saved again.
    saveInTransaction([this] { MainTable->post(); }, false, [this] { Altera(); });
}

void TF_DetailGrid5::Cancela() {
    MainTable->cancelUpdates();
}

// The save is one unit of work: its own transaction, or a savepoint inside the caller's, whose
// transaction the editor leaves for the caller to commit or roll back.
void TF_DetailGrid5::saveInTransaction(const std::function<void()>& change, bool deleting,
                                       const std::function<void()>& recover) {
    try {
        db::UnitOfWork unit(MainTable->database(), kSaveSavepoint);
        change();
        MainTable->applyUpdates();
        if (OnCommit) OnCommit(deleting);
        unit.commit();
    } catch (...) {
        recover();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::checkMaySave() {
    const bool changesData = MainTable->isEditing() || MainTable->updatesPending();
    if (!changesData) return;
    if (m_rowIsNew && NO_Insert) refuse(forms::kNoInsertString);
    if (!m_rowIsNew && NO_Update) refuse(forms::kNoUpdateString);
}

void TF_DetailGrid5::refuse(const char* stringId) {
    ui::messageDlg(siLang_F_DetailGrid5->string(QLatin1String(stringId)), ui::MessageKind::Warning);
    throw ui::SilentAbort();
}

void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* control = focusWidget();
    if (!control) return;
    auto* edit = qobject_cast<ui::DataEdit*>(control);
    const ui::ExitHandler handler = edit ? edit->onExit() : ui::ExitHandler();
    if (edit) edit->setOnExit({});
    const auto reattach = qScopeGuard([&] {
        if (edit) edit->setOnExit(handler);
        if (canTakeFocus(*control)) control->setFocus();
    });
    // Writing first makes a value the field refuses stop the caller; the focus leaving then finds nothing to
    // write and runs the exit handlers of the other kinds of control.
    ui::commitDataControl(control);
    control->clearFocus();
    if (handler) handler(*control);
}

void TF_DetailGrid5::CliqueTitulo(ui::GridColumn& Column) {
    forms::orderByColumnTitle(Column);
}

// --- Window events ---

bool TF_DetailGrid5::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) ui::guarded([this] { FormActivate(); });
    return QDialog::event(event);
}

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // restored from the task bar: no new showing
    ui::guarded([this] {
        if (std::function<void()> onShow = m_onShow) onShow();
    });
    // The lock follows the show handler at once, also after it failed, rather than waiting for the window
    // manager's activation: the window is never usable unlocked.
    ui::guarded([this] { FormActivate(); });
}

void TF_DetailGrid5::done(int result) {
    CloseAction action = CloseAction::Hide;
    if (!ui::guarded([&] { FormClose(action); }) || action == CloseAction::None) return;
    QDialog::done(result);
}

void TF_DetailGrid5::FormCreate() {
    if (!FirstTabField) FirstTabField = focusWidget();
}

void TF_DetailGrid5::FormDestroy() {}

void TF_DetailGrid5::FormShow() {
    if (FirstTabField && canTakeFocus(*FirstTabField)) FirstTabField->setFocus();
}

void TF_DetailGrid5::FormActivate() {
    if (!SaveObjectsNow) return;
    raise();
    if (m_onShow) SavedObjects.OnShow = std::exchange(m_onShow, {});
    SavedObjects.lock(*this, {QStringLiteral("B_Sair"), QStringLiteral("Sair1")});
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormClose(CloseAction& Action) {
    // Under the read-only lock nothing can be saved: the entry point cancels the row afterwards.
    if (!MainTable || !MainTable->isActive() || SavedObjects.isHeld()) return;
    // Typed text not yet written counts as editing: writing it is what puts the row into edit state.
    if (MainTable->isEditing() || ui::hasUncommittedInput(focusWidget())) ExecutaOnExit();
    if (!hasUnsavedChanges()) return;
    switch (ui::messageDlg(siLang_F_DetailGrid5->string(QStringLiteral("IDS_1")),
                           ui::MessageKind::Confirmation,
                           ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel)) {
        case ui::ModalResult::Yes:
            Grava();
            break;
        case ui::ModalResult::No:
            Cancela();
            break;
        default:
            Action = CloseAction::None;
    }
}

bool TF_DetailGrid5::hasUnsavedChanges() const {
    if (!MainTable->cachedUpdates()) return false;
    // A row being inserted counts as a cached change of the data layer already; it has changes only when
    // something was typed into it.
    const bool cachedChanges = MainTable->state() != db::DataSetState::Insert && MainTable->updatesPending();
    return cachedChanges || RegistroAlterado(MainTable.data());
}

bool TF_DetailGrid5::FormKeyPress(QKeyEvent& Key) {
    return forms::NavegaComEnter(*this, Key, forms::MemoEnter::InsertsLineBreak);
}

// --- Commands ---

void TF_DetailGrid5::B_NovoClick() {
    // Refused before anything is saved, so the user is not left with a saved row and no new one.
    if (NO_Insert) refuse(forms::kNoInsertString);
    ExecutaOnExit();
    Grava();
    Novo();
    // The descendant's show handler prepares the new row (it is parked only while B_Novo is locked).
    if (std::function<void()> onShow = m_onShow) onShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    ui::closeModal(*this, ui::ModalResult::Cancel);
}

void TF_DetailGrid5::B_SairClick() {
    ui::closeModal(*this, ui::ModalResult::Cancel);
}

void TF_DetailGrid5::Novo1Click() {
    B_Novo->performClick();
}

void TF_DetailGrid5::Grava1Click() {
    B_Grava->performClick();
}

void TF_DetailGrid5::Sair1Click() {
    B_Sair->performClick();
}
