/*
 * Provides the shared base for the numbered search dialogs. The constructor adds a field combo, an
 * operator combo and case buttons to the search panel, plus the Localizar popup item. openSearch
 * loads and opens the statement before the window shows, sets up the panel for the chosen style,
 * shows the dialog modally and returns the chosen column, closing Query on every exit.
 * searchByWord builds a condition from the chosen field, the typed word, the case mode and the
 * operator word, and re-runs the current statement with it. A title click re-runs the statement
 * ordered by the clicked column. fillFieldChoice is virtual so that subclasses can adjust the
 * field list after the base class fills it.
 */
#include "NumberedSearchDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "SearchPredicate.h"
#include "SearchStatement.h"
#include "framework/forms/LibraryTexts.h"
#include "framework/forms/PopupMenuKeys.h"
#include "platform/db/Query.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/data/DataGrid.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace forms {

NumberedSearchDialog::NumberedSearchDialog(const QString& name, QSize clientSize,
                                           const QString& searchItemCaption, const QString& localizarCaption,
                                           const QStringList& operators)
    : SearchDialog(name, clientSize, searchItemCaption) {
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The field combo grows to fit the translated column captions but never gets narrower than 140
    // pixels.
    ComboBox1->setMinimumWidth(140);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The Portuguese word stays the item's data: the search reads it whatever language the item shows.
    for (const QString& word : operators) ComboBox2->addItem(word, word);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // Upper case is the default case mode, so searchByWord starts with CaseMode::Upper.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    // The row is kept as a member so that subclasses can add widgets to it through searchRow(), as
    // TF_PesquisaGlobal2 does with its search button.
    m_searchRow = new QHBoxLayout;
    m_searchRow->addWidget(Word_Search, 1);
    m_searchRow->addWidget(ComboBox1);
    m_searchRow->addWidget(ComboBox2);
    auto* caseRow = new QHBoxLayout;
    caseRow->addWidget(RadioMaiuscula);
    caseRow->addWidget(RadioMinuscula);
    caseRow->addWidget(RadioIdentico);
    caseRow->addStretch();
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(6, 6, 6, 4);
    panelLayout->setSpacing(4);
    panelLayout->addLayout(m_searchRow);
    panelLayout->addLayout(caseRow);

    setPopupMenu(*this, *PopupMenu1);
    Localizar1 = addMenuItem(*PopupMenu2, QStringLiteral("Localizar1"), localizarCaption, Qt::Key_Return);
    ui::onTriggered(Localizar1, [this] { Localizar1Click(); });
}

QString NumberedSearchDialog::Predicado(const QString& operador, const QString& valor) const {
    return search::predicado(operador, valor);
}

QVariant NumberedSearchDialog::openSearch(const QStringList& statement, int ResultField, int DefaultField,
                                          int DefaultOperator, pgStyle Style) {
    // The guard also runs when open throws, so a failing statement reaches the caller with Query
    // closed and before the window is shown.
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    Query->close();
    Query->setSql(statement);
    Query->open();
    const bool wordSearch = Style == pgWordSearch;
    searchButton().setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    // The search button, the panel and the search item all follow the style, so non-word styles
    // show only the grid.
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        fillFieldChoice(DefaultField);
        // DefaultOperator counts from 1, so 3 selects the third word of the operator list given to
        // the constructor.
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    // The style is stored before the dialog is shown, so FormShow overrides can read it through
    // style().
    m_style = Style;
    if (showSearch() != ui::ModalResult::Ok) return {};
    // The result is read while Query is still open, before the guard closes it.
    return currentValue(ResultField);
}

void NumberedSearchDialog::fillFieldChoice(int DefaultField) {
    ComboBox1->clear();
    for (int index = 0; index < Query->fieldCount(); ++index)
        ComboBox1->addItem(libraryText(Query->field(index).fieldName()), Query->field(index).fieldName());
    // DefaultField counts from 1 among all the statement's columns in their order.
    ComboBox1->setCurrentIndex(DefaultField - 1);
}

void NumberedSearchDialog::searchByWord() {
    ui::SqlWaitCursor wait;
    const search::CaseMode mode = RadioMaiuscula->isChecked()   ? search::CaseMode::Upper
                                  : RadioMinuscula->isChecked() ? search::CaseMode::Lower
                                                                : search::CaseMode::Identical;
    // The field and the operator are taken from item data, so the condition uses the raw field
    // name and the Portuguese operator word whatever the items display.
    const QString condition = search::searchCondition(
        ComboBox1->currentData().toString(), Word_Search->text(), mode, ComboBox2->currentData().toString());
    Query->close();
    // The condition is applied to the current statement, so it keeps the order left by an earlier
    // title click.
    Query->setSql(search::withSearchCondition(Query->sql(), condition));
    Query->open();
}

void NumberedSearchDialog::DBGrid1TitleClick(ui::GridColumn& Column) {
    ui::SqlWaitCursor wait;
    Query->close();
    // Like searchByWord, this works on the current statement, so an active word filter stays in
    // place while the order changes.
    Query->setSql(orderedStatement(Query->sql(), Column.fieldName()));
    Query->open();
}

void NumberedSearchDialog::Localizar1Click() {
    searchThenFocusGrid();
}

}  // namespace forms
