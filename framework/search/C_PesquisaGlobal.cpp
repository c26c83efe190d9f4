/*
 * Implements the older search dialog, in which the caller supplies the statement in Query. The
 * constructor builds the panel: three mode buttons, the word box with its search button, and a
 * popup item. FormShow re-runs Query, and when the word search is offered it first sets the
 * WordSearch parameter from an empty word. Each search click sets the parameter from the typed
 * word and re-runs the query. Open shows the dialog modally, copies the accepted row into Results,
 * returns column ResultField, and closes Query on every exit. OrdenaPorTitulo rewrites a grid's
 * statement for a clicked column and puts the old statement back if the new one fails.
 */
#include "C_PesquisaGlobal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "SearchPredicate.h"
#include "TitleOrder.h"
#include "framework/forms/LibraryTexts.h"
#include "framework/forms/PopupMenuKeys.h"
#include "platform/db/Query.h"
#include "platform/db/TypedText.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/app/SilentAbort.h"
#include "platform/ui/data/DataGrid.h"
#include "platform/ui/i18n/AsciiCase.h"
#include "platform/ui/widgets/ToolbarStrip.h"

// Null until an instance is assigned. Every use through this pointer assumes that an instance
// exists.
TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

// Makes one search-mode button with its object name and tooltip. The button is parented to
// `parent`, so Qt deletes it with the panel.
QRadioButton* modeButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal()
    : forms::SearchDialog(QStringLiteral("F_PesquisaGlobal"), QSize(426, 336), QStringLiteral("&Pesquisar")) {
    ToolBar1 = Panel_ToolBar->toolBar();
    ToolButton1 = Panel_ToolBar->addSeparator(QStringLiteral("ToolButton1"), 8);

    Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1 =
        modeButton(QStringLiteral("RadioButton1"), QStringLiteral("Conteúdo"),
                   QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"), Panel1);
    // The three buttons share one parent, so Qt makes them exclusive. With "Conteúdo" checked by
    // default, the pattern is "%word%" until the user picks another mode.
    RadioButton1->setChecked(true);
    RadioButton2 = modeButton(QStringLiteral("RadioButton2"), QStringLiteral("Iniciado por"),
                              QStringLiteral("Considera o início do campo para executar a pesquisa"), Panel1);
    RadioButton3 = modeButton(QStringLiteral("RadioButton3"), QStringLiteral("Finalizado por"),
                              QStringLiteral("Considera o final do campo para executar a pesquisa"), Panel1);
    Word_Search->setText(QStringLiteral("%"));
    B_Pesquisa = new ui::SpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), {},
                                     ui::Glyph::Find, Panel1);
    B_Pesquisa->setHandler([this] { B_PesquisaClick(); });
    setSearchButton(*B_Pesquisa);

    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(Label1);
    modeRow->addWidget(RadioButton1);
    modeRow->addWidget(RadioButton2);
    modeRow->addWidget(RadioButton3);
    modeRow->addStretch();
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(Word_Search, 1);
    searchRow->addWidget(B_Pesquisa);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(6, 6, 6, 4);
    panelLayout->setSpacing(4);
    panelLayout->addLayout(modeRow);
    panelLayout->addLayout(searchRow);

    Pesquisar2 = forms::addMenuItem(*PopupMenu2, QStringLiteral("Pesquisar2"), QStringLiteral("&Localizar"),
                                    Qt::Key_Return);
    // Return in the panel's popup runs the search and then moves the focus to the grid.
    ui::onTriggered(Pesquisar2, [this] { Pesquisar2Click(); });
    forms::setPopupMenu(*Panel1, *PopupMenu2);
}

QVariant TF_PesquisaGlobal::Open() {
    // The guard closes Query on cancel, on a normal return and when an exception is thrown. The
    // row therefore has to be copied and read while the guard is still in scope.
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    if (showSearch() != ui::ModalResult::Ok) return {};
    // Results is cleared only after Ok, so a cancelled Open leaves GetResults answering from the
    // last accepted row.
    Results.clear();
    for (int index = 0; index < Query->fieldCount(); ++index) Results << Query->field(index).value();
    return currentValue(ResultField);
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    // The index is 1-based, so index 1 reads Results[0]. QList::value returns a null QVariant for
    // any position out of range, such as 0 or a column past the row's end.
    return Results.value(index - 1);
}

void TF_PesquisaGlobal::FormShow() {
    // The search item and the panel follow WordSearch. Without WordSearch, the parameter is left
    // as the caller set it before the query is re-run.
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        setWordSearchParameter();  // the empty word: every row
    }
    // The statement is re-run on every showing, so the grid reflects the parameter value of that
    // moment and not rows left from an earlier Open.
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    setWordSearchParameter();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::setWordSearchParameter() {
    // The word is upper-cased and trimmed before wildcards are added. For example, " parafuso m6 "
    // becomes "PARAFUSO M6", which gives "%PARAFUSO M6%" under "Conteúdo", "PARAFUSO M6%" under
    // "Iniciado por" and "%PARAFUSO M6" under "Finalizado por".
    const QString word = ui::upperAscii(Word_Search->text()).trimmed();
    const QString pattern = RadioButton1->isChecked()   ? u'%' + word + u'%'
                            : RadioButton2->isChecked() ? word + u'%'
                                                        : u'%' + word;
    db::checkTypedText(word);
    db::checkLikePattern(pattern);
    // The caller's statement must name a parameter called WordSearch. The word reaches the
    // database only through this parameter.
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(pattern);
}

void TF_PesquisaGlobal::Pesquisar2Click() {
    searchThenFocusGrid();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(ui::GridColumn& Column) {
    OrdenaPorTitulo(*DBGrid1, Column);
}

// The wait cursor covers the whole reorder, including the error path.
void OrdenaPorTitulo(ui::DataGrid& Grid, const ui::GridColumn& Column) {
    ui::SqlWaitCursor wait;
    db::Query* query = Grid.query();
    if (!query) return;
    // Changing the statement keeps the values of the parameters it still names.
    const QStringList previous = query->sql();
    query->close();
    // The new order is computed from the current statement text and the clicked column's field
    // name.
    query->setSql(forms::search::alternatingTitleOrder(query->sqlText(), Column.fieldName()));
    try {
        query->open();
    } catch (const std::exception&) {
        ui::messageDlg(forms::libraryText(QStringLiteral("Erro no filtro!")), ui::MessageKind::Error,
                       ui::MessageButton::Ok);
        query->close();
        // The old statement is restored and re-opened so that the grid shows rows again. If that
        // reopen also throws, its exception propagates instead of SilentAbort.
        query->setSql(previous);
        query->open();
        // SilentAbort ends the command without a second message, because the error has already
        // been shown.
        throw ui::SilentAbort();
    }
}
