/*
 * Builds the list screen from constant tables of toolbar buttons, menu items and translated
 * captions, then turns Qt's show and close events into the virtual FormShow and FormClose.
 * FormShow reads the restriction flags and opens MainTable. From then on, MainTable's open, post
 * and delete events and its dataSetChanged signal all run Ativa_Desativa_Botoes, which enables the
 * commands from the flags and from whether MainTable has rows. Each menu item clicks its toolbar
 * button, so the button's handler, the one a descendant may replace, does the work.
 */
#include "C_EntryGrid5.h"

#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>
#include <memory>

#include "EnterNavigation.h"
#include "LibraryTexts.h"
#include "PopupMenuKeys.h"
#include "TitleClick.h"
#include "boundary/U_Datamodule_Library.h"
#include "framework/reports/U_Listagem5.h"
#include "framework/search/C_FiltroGlobal2.h"
#include "framework/search/CriteriaTable.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/WindowKeys.h"
#include "platform/ui/data/DataGrid.h"
#include "platform/ui/data/GridViews.h"
#include "platform/ui/look/StyleRepository.h"

namespace {

// The fixed height of the top panel that holds the toolbar strip; the client area gets the rest
// through its stretch factor of 1.
constexpr int kTemplatePanelHeight = 41;

// A button of the toolbar strip, or a spacer when `button` is null (a divider draws a line).
struct ToolbarRow {
    const char* name;
    ui::SpeedButton* TF_EntryGrid5::*button;
    const char* caption;
    const char* hint;
    ui::Glyph glyph;
    void (TF_EntryGrid5::*handler)();  // null: the base has none
    int width;
    bool divider;
};

// The rows appear on the strip in this order. A row with a null button member becomes a separator
// or a divider of the given width. Buttons whose handler is null (B_Novo, B_Pesquisa_Principal)
// get no handler from the base.
const ToolbarRow kToolbar[] = {
    {"Template_Separator1", nullptr, nullptr, nullptr, {}, nullptr, 5, false},
    {"B_Novo", &TF_EntryGrid5::B_Novo, "&Novo", "Cria um novo registro", ui::Glyph::New, nullptr, 0, false},
    {"B_Altera", &TF_EntryGrid5::B_Altera, "&Altera", "Altera o registro corrente", ui::Glyph::Edit,
     &TF_EntryGrid5::B_AlteraClick, 0, false},
    {"B_Exclui", &TF_EntryGrid5::B_Exclui, "&Exclui", "Exclui o registro corrente", ui::Glyph::Delete,
     &TF_EntryGrid5::B_ExcluiClick, 0, false},
    {"Template_Separator2", nullptr, nullptr, nullptr, {}, nullptr, 8, true},
    {"B_Localiza", &TF_EntryGrid5::B_Localiza, "&Localiza", "Localiza um registro", ui::Glyph::Find,
     &TF_EntryGrid5::B_LocalizaClick, 0, false},
    {"B_Pesquisa_Principal", &TF_EntryGrid5::B_Pesquisa_Principal, "&Pesquisa", "Localiza um registro",
     ui::Glyph::Find, nullptr, 0, false},
    {"B_Filtro", &TF_EntryGrid5::B_Filtro, "&Filtro", "Filtra os dados", ui::Glyph::Filter,
     &TF_EntryGrid5::B_FiltroClick, 0, false},
    {"B_Print", &TF_EntryGrid5::B_Print, "&Imprime", "Imprime relatório de conferência", ui::Glyph::Print,
     &TF_EntryGrid5::B_PrintClick, 0, false},
    {"Template_Separator3", nullptr, nullptr, nullptr, {}, nullptr, 8, true},
    {"B_Sair", &TF_EntryGrid5::B_Sair, "&Sair", "Fechar a janela", ui::Glyph::Exit,
     &TF_EntryGrid5::B_SairClick, 0, false},
};

// An item of the right-click menu (a null button makes a separator line).
struct MenuItemRow {
    const char* name;
    QAction* TF_EntryGrid5::*item;
    ui::SpeedButton* TF_EntryGrid5::*button;
    QKeyCombination shortcut;
    bool forms::PermissionFlags::*refusedWhen;  // the flag under which the item clicks nothing
};

// Each item takes its caption from its button's current text, so these rows can only be built once
// buildToolbar has filled the button members.
const MenuItemRow kMenuItems[] = {
    {"Novo1", &TF_EntryGrid5::Novo1, &TF_EntryGrid5::B_Novo, Qt::Key_Insert,
     &forms::PermissionFlags::NO_Insert},
    {"Altera1", &TF_EntryGrid5::Altera1, &TF_EntryGrid5::B_Altera, Qt::ALT | Qt::Key_Return, nullptr},
    {"Exclui1", &TF_EntryGrid5::Exclui1, &TF_EntryGrid5::B_Exclui, Qt::CTRL | Qt::Key_Delete,
     &forms::PermissionFlags::NO_Delete},
    {"N1", nullptr, nullptr, {}, nullptr},
    {"Filtro1", &TF_EntryGrid5::Filtro1, &TF_EntryGrid5::B_Filtro, Qt::CTRL | Qt::Key_F, nullptr},
    {"Imprime1", &TF_EntryGrid5::Imprime1, &TF_EntryGrid5::B_Print, Qt::CTRL | Qt::Key_P, nullptr},
    {"N2", nullptr, nullptr, {}, nullptr},
    {"Sair1", &TF_EntryGrid5::Sair1, &TF_EntryGrid5::B_Sair, Qt::ALT | Qt::Key_F4, nullptr},
};

// Captions with translations, each shared by a toolbar button and its menu item.
struct TranslatedCaption {
    const char* button;
    const char* menuItem;
    ui::LanguageTexts texts;
};

// B_Localiza has no menu item, so it gets a button row only; every other entry gives two rows
// sharing the same texts.
const TranslatedCaption kTranslatedCaptions[] = {
    {"B_Novo", "Novo1", {"&Novo", "&Nuevo", "&New"}},
    {"B_Altera", "Altera1", {"&Altera", "&Edita", "&Edit"}},
    {"B_Exclui", "Exclui1", {"&Exclui", "&Borra", "&Delete"}},
    {"B_Localiza", nullptr, {"&Localiza", "En&contra", "&Find"}},
    {"B_Filtro", "Filtro1", {"&Filtro", "&Filtro", "&Filter"}},
    {"B_Print", "Imprime1", {"&Imprime", "&Imprime", "&Print"}},
    {"B_Sair", "Sair1", {"&Sair", "&Salir", "E&xit"}},
};

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : QDialog(parent), Template_Panel1(new QWidget(this)), m_clientArea(new QWidget(this)) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowTitle(QStringLiteral("EntryGrid5"));
    setFont(ui::StyleRepository::formFont());
    resize(619, 323);

    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    Template_Panel1->setFixedHeight(kTemplatePanelHeight);
    m_clientArea->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Template_Panel1);
    layout->addWidget(m_clientArea, 1);

    MainTable.setObjectName(QStringLiteral("MainTable"));
    MainTable.setDatabaseName(boundary::kDataBaseName);
    // With cached updates, changes stay in the query until they are applied through UPD_MainTable.
    MainTable.setCachedUpdates(true);
    MainTable.setUpdateObject(&UPD_MainTable);
    MainTable.events().afterOpen = [this](db::Query& dataSet) { MainTableAfterOpen(dataSet); };
    MainTable.events().afterPost = [this](db::Query& dataSet) { MainTableAfterPost(dataSet); };
    MainTable.events().afterDelete = [this](db::Query& dataSet) { MainTableAfterDelete(dataSet); };
    // Rows also come and go without those events: a cancelled new row, and cached changes undone (a delete
    // the database refused puts the row back), after which the commands must follow the rows again.
    ui::guardedConnect(&MainTable, &db::Query::dataSetChanged, this, [this] { Ativa_Desativa_Botoes(); });
    DS_MainTable.setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable.setDataSet(&MainTable);
    Q_Criterio_Filtro2.setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    forms::prepareCriteriaTable(Q_Criterio_Filtro2, Upd_Criterio);

    // The order matters. buildPopupMenu reads the buttons' texts and stores pointers that come
    // from buildToolbar. buildTranslations names components that must already exist.
    buildToolbar();
    buildPopupMenu();
    buildTranslations();
    ui::prepareDialogKeys(*this);
    // m_keyPreview is read on every key, so setKeyPreview takes effect at once without
    // reinstalling the preview.
    ui::installKeyPreview(*this, [this](QKeyEvent& key) { return m_keyPreview && FormKeyPress(key); });
    // Installed last, so it sees a key first: shortcuts (Alt+Enter) come before Enter navigation.
    forms::installPopupMenuKeys(*this);
}

TF_EntryGrid5::~TF_EntryGrid5() = default;

void TF_EntryGrid5::buildToolbar() {
    Panel_ToolBar = new ui::ToolbarStrip(Template_Panel1);
    auto* panelLayout = new QVBoxLayout(Template_Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(Panel_ToolBar);
    panelLayout->addStretch();

    for (const ToolbarRow& row : kToolbar) {
        const QString name = QLatin1String(row.name);
        if (!row.button) {
            if (row.divider)
                Panel_ToolBar->addDivider(name, row.width);
            else
                Panel_ToolBar->addSeparator(name, row.width);
            continue;
        }
        ui::SpeedButton* button = Panel_ToolBar->addButton(name, QString::fromUtf8(row.caption),
                                                           QString::fromUtf8(row.hint), row.glyph);
        // Stores the new button into its member, such as B_Altera; the menu items and
        // Ativa_Desativa_Botoes later dereference these members.
        this->*row.button = button;
        // Bound through the virtual handler, so a descendant's replacement is the one that runs.
        if (row.handler) button->setHandler([this, handler = row.handler] { (this->*handler)(); });
    }
    // The button is created like the others and then hidden, so it keeps its translation row and a
    // descendant can show it again.
    B_Pesquisa_Principal->hide();
}

void TF_EntryGrid5::buildPopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const MenuItemRow& row : kMenuItems) {
        if (!row.button) {
            forms::addMenuSeparator(*PopupMenu1, QLatin1String(row.name));
            continue;
        }
        QAction* item = forms::addMenuItem(*PopupMenu1, QLatin1String(row.name), (this->*row.button)->text(),
                                           row.shortcut);
        // The row is captured by value, so the lambda keeps its own copy of the member pointers
        // and the flag it checks.
        ui::onTriggered(item, [this, row] {
            // The restriction holds however the item is reached, also for a hidden button that stays enabled.
            if (row.refusedWhen && m_flags.*row.refusedWhen) return;
            (this->*row.button)->performClick();
        });
        this->*row.item = item;
    }
    forms::setPopupMenu(*this, *PopupMenu1);
}

void TF_EntryGrid5::buildTranslations() {
    siLang_F_EntryGrid5 =
        new ui::TranslationTable(QStringLiteral("siLang_F_EntryGrid5"), *this,
                                 DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr);
    std::vector<ui::TranslationRow> rows;
    for (const TranslatedCaption& caption : kTranslatedCaptions) {
        rows.push_back({QLatin1String(caption.button), ui::TextProperty::Caption, caption.texts});
        if (caption.menuItem)
            rows.push_back({QLatin1String(caption.menuItem), ui::TextProperty::Caption, caption.texts});
    }
    siLang_F_EntryGrid5->addRows(rows);
    siLang_F_EntryGrid5->addGlossary(forms::libraryGlossary());
    siLang_F_EntryGrid5->addStrings({{QStringLiteral("IDS_0"), {"Listagem ", "Listado", "Report"}}});
    siLang_F_EntryGrid5->setDialogCaptions(
        {ui::standardDialogCaptions(1), ui::standardDialogCaptions(2), ui::standardDialogCaptions(3)});
}

void TF_EntryGrid5::FormCreate() {}

void TF_EntryGrid5::FormShow() {
    // The criteria query opens only when it is closed, so criteria accepted by a filter stay
    // across repeated shows until FormClose closes it.
    if (!Q_Criterio_Filtro2.isActive()) Q_Criterio_Filtro2.open();
    ui::desktop().processPendingMessages();
    // The flags are read before MainTable opens, so the afterOpen handler already enables the
    // buttons from the current user's restrictions.
    m_flags = forms::LePermissoes();
    MainTable.open();
    // This runs again explicitly, so the buttons follow the flags just read whether or not opening
    // fired afterOpen.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose() {
    Q_Criterio_Filtro2.close();
}

void TF_EntryGrid5::FormDestroy() {
    MainTable.close();
}

bool TF_EntryGrid5::FormKeyPress(QKeyEvent& Key) {
    return forms::NavegaComEnter(*this, Key, forms::MemoEnter::MovesToNextControl);
}

void TF_EntryGrid5::B_LocalizaClick() {
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void TF_EntryGrid5::B_AlteraClick() {}

void TF_EntryGrid5::B_ExcluiClick() {}

// The filter builder and the listing are not part of the library yet: both commands do nothing.
void TF_EntryGrid5::B_FiltroClick() {
    // The global F_FiltroGlobal2 points at the dialog while it runs. The guard is declared after
    // the unique_ptr, so the global is reset to null before the dialog is deleted, on a normal
    // return and on an exception alike.
    const std::unique_ptr<TF_FiltroGlobal2> dialog(F_FiltroGlobal2 = new TF_FiltroGlobal2(this));
    const auto release = qScopeGuard([] { F_FiltroGlobal2 = nullptr; });
    // The remembered criteria go into the dialog. Only an accepted filter (OK) copies the dialog's
    // criteria back; a cancelled one leaves the remembered criteria unchanged.
    CopiaRegistros(dialog->Q_Criterio, Q_Criterio_Filtro2);
    dialog->Filtro(MainTable);
    if (dialog->OK) CopiaRegistros(Q_Criterio_Filtro2, dialog->Q_Criterio);
}

// The listing of the first printable grid, titled by the translated "Listagem " and the window's caption;
// it lives until its preview closes.
void TF_EntryGrid5::B_PrintClick() {
    // With no grid assigned there is nothing to list, and the command returns without a message.
    if (!Grid && !cxGridTV && !cxGridBandTV) return;
    const auto F_Listagem5 = std::make_unique<TF_Listagem5>();
    if (Grid)
        F_Listagem5->CriaRelatorio(*Grid);
    else if (cxGridTV)
        F_Listagem5->CriaRelatorio(*cxGridTV);
    else
        F_Listagem5->CriaRelatorio(*cxGridBandTV);
    // Example: in Portuguese, a window titled "Clientes" gives the listing title "Listagem
    // Clientes".
    F_Listagem5->QRLabel1->text = siLang_F_EntryGrid5->string(QStringLiteral("IDS_0")) + windowTitle();
    ui::desktop().previewReport(*F_Listagem5);
}

void TF_EntryGrid5::B_SairClick() {
    close();
}

void TF_EntryGrid5::MainTableAfterOpen(db::Query&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(db::Query&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(db::Query&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    // B_Novo follows only NO_Insert, whether it is shown or not, and whether or not there are
    // rows.
    B_Novo->setEnabled(!m_flags.NO_Insert);
    // A closed query counts as having no rows, so Edit, Delete and Print are disabled before
    // MainTable opens.
    const bool hasRows = MainTable.isActive() && !MainTable.isEmpty();
    const auto setIfVisible = [this](ui::SpeedButton* button, bool enabled) {
        // isVisibleTo(this) asks about visibility inside the dialog, so a button a descendant hid
        // is skipped even while the window itself is not yet shown.
        if (button->isVisibleTo(this)) button->setEnabled(enabled);
    };
    setIfVisible(B_Altera, hasRows);
    setIfVisible(B_Exclui, hasRows && !m_flags.NO_Delete);
    setIfVisible(B_Print, hasRows);
    // A hidden B_Exclui keeps its state, but never one that lets Exclui1 get round the restriction.
    if (m_flags.NO_Delete) B_Exclui->setEnabled(false);

    // Each item copies its button's own enabled flag, hidden buttons included; Filtro1 and Sair1
    // are never changed here.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::CliqueTitulo(ui::GridColumn& Column) {
    forms::orderByColumnTitle(Column);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::GridView& pGrid, ui::GridColumn& Column) {
    forms::orderByFocusedColumn(pGrid, Column);
}

void TF_EntryGrid5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events, such as a restore from minimized sent by the window system, do not
    // run FormShow; only a show started by the program reloads the flags and the data.
    if (!event->spontaneous()) ui::guarded([this] { FormShow(); });
}

void TF_EntryGrid5::done(int result) {
    // The dialog closes only when ui::guarded reports that FormClose completed; otherwise it stays
    // open.
    if (ui::guarded([this] { FormClose(); })) QDialog::done(result);
}
