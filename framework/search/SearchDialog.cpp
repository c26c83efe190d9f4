/*
 * Builds the window every search dialog shares and holds its common behaviour. The constructor
 * wires the query to the grid through DataSource1, lays out the toolbar, the search panel and the
 * grid, and builds the grid's menu. Every open of Query then calls QueryAfterOpen, which fits the
 * columns to the fields and retitles them. A variant must call setSearchButton before Pesquisar1
 * or searchThenFocusGrid fires, since m_searchButton starts null. showSearch runs FormShow and
 * then the modal loop, which B_OKClick or B_CancelaClick ends with its result.
 */
#include "SearchDialog.h"

#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "QueryFieldColumns.h"
#include "boundary/U_Datamodule_Library.h"
#include "framework/forms/LibraryTexts.h"
#include "framework/forms/PopupMenuKeys.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/WindowKeys.h"
#include "platform/ui/app/Windows.h"
#include "platform/ui/data/DataGrid.h"
#include "platform/ui/data/GridColumn.h"
#include "platform/ui/look/StyleRepository.h"
#include "platform/ui/widgets/ToolbarStrip.h"

namespace forms {

namespace {

QFont dialogFont(bool bold = false) {
    return ui::StyleRepository::formFont(bold);
}

}  // namespace

SearchDialog::SearchDialog(const QString& name, QSize clientSize, const QString& searchItemCaption) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Pesquisa "));
    setFont(dialogFont());
    resize(clientSize);

    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(boundary::kDataBaseName);
    // Hooked before any open, so the very first open already fits the grid to its fields.
    Query->events().afterOpen = [this](db::Query&) { QueryAfterOpen(); };
    DataSource1 = new db::DataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query);

    Panel_ToolBar = new ui::ToolbarStrip(this);
    B_OK = Panel_ToolBar->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), {}, ui::Glyph::Validate);
    B_Cancela = Panel_ToolBar->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {},
                                         ui::Glyph::Delete);
    B_OK->setHandler([this] { B_OKClick(); });
    B_Cancela->setHandler([this] { B_CancelaClick(); });

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    // A search word is one line: line breaks typed or pasted into the box become blanks.
    connect(Word_Search, &QLineEdit::textChanged, Word_Search, [box = Word_Search](const QString& text) {
        // A CRLF pair is matched first and becomes one blank, so "a\r\nb" gives "a b". setText
        // fires textChanged again, but the new text holds no break, so the second call changes
        // nothing.
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n]"));
        if (text.contains(lineBreak)) box->setText(QString(text).replace(lineBreak, QStringLiteral(" ")));
    });

    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    // The titles in the header style every grid of the library shares, bold.
    ui::GridStyleSheet titles;
    titles.header = ui::StyleRepository().tableSheet().header;
    titles.header.font = dialogFont(true);
    DBGrid1->setGridStyle(titles);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);  // no blank band right of the last column
    DBGrid1->setDataSource(DataSource1);
    // The double click goes through DBGrid1DblClick and then B_OK, so an override of either one
    // applies to it.
    ui::guardedConnect(DBGrid1, &ui::GridView::viewDoubleClicked, this, [this] { DBGrid1DblClick(); });
    // Each header click is passed to the variant's DBGrid1TitleClick, which decides the new order.
    ui::guardedConnect(DBGrid1, &ui::GridView::headerClicked, this,
                       [this](ui::GridColumn* column) { DBGrid1TitleClick(*column); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel1);
    // With stretch 1, the grid takes all the height the toolbar and panel leave.
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = addMenuItem(*PopupMenu1, QStringLiteral("Pesquisar1"), searchItemCaption, Qt::Key_F3);
    N1 = addMenuSeparator(*PopupMenu1, QStringLiteral("N1"));
    OK1 = addMenuItem(*PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), Qt::Key_Return);
    Cancela1 =
        addMenuItem(*PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), Qt::Key_Escape);
    // Enter and Esc in the menu act through the buttons, so they end the dialog the same way the
    // buttons do.
    ui::bindToButton(*OK1, *B_OK);
    ui::bindToButton(*Cancela1, *B_Cancela);
    setPopupMenu(*DBGrid1, *PopupMenu1);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));

    installPopupMenuKeys(*this);
    ui::prepareDialogKeys(*this);
}

void SearchDialog::B_OKClick() {
    ui::closeModal(*this, ui::ModalResult::Ok);
}

void SearchDialog::B_CancelaClick() {
    ui::closeModal(*this, ui::ModalResult::Cancel);
}

void SearchDialog::DBGrid1DblClick() {
    B_OK->performClick();
}

void SearchDialog::QueryAfterOpen() {
    // The return value is not needed: the caption loop runs after every open, so titles are
    // translated again even when the columns stayed; hidden spares have no field name and are
    // skipped.
    showQueryFields(*DBGrid1);
    // The caller names its columns in Portuguese; the titles are shown in the library's language.
    for (ui::GridColumn* column : DBGrid1->columns())
        if (!column->fieldName().isEmpty()) column->setCaption(libraryText(column->fieldName()));
}

void SearchDialog::setSearchButton(ui::SpeedButton& button) {
    m_searchButton = &button;
    ui::bindToButton(*Pesquisar1, button);
}

void SearchDialog::searchThenFocusGrid() {
    // Requires setSearchButton first; the focus moves only after the click's handler returns.
    m_searchButton->performClick();
    DBGrid1->setFocus();
}

ui::ModalResult SearchDialog::showSearch() {
    if (!m_siLang) m_siLang = translateWithGlossary(*this, QStringLiteral("siLang_") + objectName());
    FormShow();
    return ui::desktop().showModal(*this);
}

QVariant SearchDialog::currentValue(int resultField) const {
    // 1-based: a resultField of 1 reads field 0.
    return Query->field(resultField - 1).value();
}

}  // namespace forms
