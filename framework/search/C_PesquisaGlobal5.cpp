/*
 * Implements the code-lookup search dialog on top of NumberedSearchDialog. The Localizar button in
 * the toolbar is enabled only while the word box has text. Open builds the statement with an
 * optional first order and passes it to the shared openSearch. The "ROWID" column is removed from
 * the field list after the base class fills it, and it is hidden in the grid after each open. A
 * Localizar click runs the word search: one matching row is accepted at once through B_OK, and
 * with several rows the first is selected and the command aborts silently. FormShow and
 * changeEvent work together so that the word stays selected when the window first becomes active.
 */
#include "C_PesquisaGlobal5.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <utility>

#include "SearchPredicate.h"
#include "SearchStatement.h"
#include "framework/forms/PopupMenuKeys.h"
#include "platform/db/Query.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/SilentAbort.h"
#include "platform/ui/data/DataGrid.h"
#include "platform/ui/widgets/ToolbarStrip.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

// The comparison ignores case, so "rowid", "RowId" and "ROWID" all count as the row identifier.
bool isRowId(const QString& name) {
    return name.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5()
    : forms::NumberedSearchDialog(QStringLiteral("F_PesquisaGlobal5"), QSize(540, 438),
                                  QStringLiteral("&Localizar"), QStringLiteral("Localizar"),
                                  forms::search::searchOperators()) {
    ToolBar2 = Panel_ToolBar->toolBar();
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolButton2 = Panel_ToolBar->addDivider(QStringLiteral("ToolButton2"), 8);
    Panel2 = Panel_ToolBar->addSeparator(QStringLiteral("Panel2"), 4);
    B_Localiza = Panel_ToolBar->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                          QStringLiteral("Localiza um registro"), ui::Glyph::Find);
    // The button starts disabled, and Word_SearchChange re-evaluates it on every text change.
    B_Localiza->setEnabled(false);
    B_Localiza->setHandler([this] { B_LocalizaClick(); });
    setSearchButton(*B_Localiza);

    forms::setPopupMenu(*Word_Search, *PopupMenu2);
    ui::guardedConnect(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
    return openSearch(forms::search::searchStatement(SQL, OrderField), ResultField, DefaultField,
                      DefaultOperator, Style);
}

void TF_PesquisaGlobal5::fillFieldChoice(int DefaultField) {
    // The field is chosen by its place among all the statement's columns before the row identifier goes.
    forms::NumberedSearchDialog::fillFieldChoice(DefaultField);
    // The base class sets the current item by position before the removal. With columns ROWID,
    // CODIGO and NOME and DefaultField 2, CODIGO is selected first. Removing ROWID at index 0 then
    // shifts CODIGO to index 0 and keeps it current.
    for (int index = ComboBox1->count() - 1; index >= 0; --index)
        if (isRowId(ComboBox1->itemData(index).toString())) {
            ComboBox1->removeItem(index);
            // Only one ROWID item is removed: the last one found when scanning from the end.
            break;
        }
}

void TF_PesquisaGlobal5::FormShow() {
    // The flag is set only for the word-search style, and changeEvent consumes it once.
    m_selectWordOnActivation = style() == pgWordSearch;
    if (style() == pgWordSearch) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::changeEvent(QEvent* event) {
    forms::NumberedSearchDialog::changeEvent(event);
    // A word box that had no focus yet when its window became active loses its selection (Qt deselects it
    // later, from the event loop): select the word again after that.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        std::exchange(m_selectWordOnActivation, false))
        QTimer::singleShot(0, Word_Search, &QLineEdit::selectAll);
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
    forms::NumberedSearchDialog::QueryAfterOpen();
    for (ui::GridColumn* column : DBGrid1->columns())
        if (isRowId(column->fieldName())) column->setVisible(false);
}

void TF_PesquisaGlobal5::Word_SearchChange() {
    // Only a truly empty text disables the button; a word of blanks still enables it.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    searchByWord();
    // With exactly one row, the row is accepted as if OK were clicked. With no rows, the method
    // returns normally and leaves the grid empty.
    if (Query->recordCount() == 1) {
        B_OK->performClick();
    } else if (Query->recordCount() > 1) {
        Query->first();
        throw ui::SilentAbort();  // nothing after the search runs: the focus stays where it was
    }
}
