/*
 * A modal filter dialog over a table of criteria rows (connector, field, operator, two values)
 * held in Q_Criterio. The rows are edited through controls bound to DS_Criterio above a read-only
 * grid of every row. Filtro fills the field list from the filtered query's columns, copies that
 * query's parameter values and shows the dialog. On OK it turns the rows into a new statement,
 * tries it on QryTeste with a condition that returns no rows, and only then rewrites and reopens
 * the filtered query. Whether each value box takes typing follows the current row's operator, and
 * it is refreshed on scroll, on an operator choice and on entering a box.
 */
#include "C_FiltroGlobal2.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "CriteriaTable.h"
#include "FilterCriteria.h"
#include "boundary/U_Datamodule_Library.h"
#include "framework/forms/LibraryTexts.h"
#include "platform/db/Field.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/app/Windows.h"
#include "platform/ui/data/DataComboBox.h"
#include "platform/ui/data/DataEdit.h"
#include "platform/ui/data/DataGrid.h"
#include "platform/ui/look/Glyphs.h"
#include "platform/ui/look/StyleRepository.h"
#include "platform/ui/widgets/SpeedButton.h"

// Null until the list screen's filter command sets it while the dialog runs.
TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;

namespace {

// The two operator words that change which value boxes take typing: "NULO" takes no value, "ENTRE"
// takes two.
const QString kNulo = QStringLiteral("NULO");
const QString kEntre = QStringLiteral("ENTRE");

// The operator words, in the sorted order of their drop-down list.
const QStringList kOperadores = {
    QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
    QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
    QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
    QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), kNulo,
};

// A label in the form font; a heading in a larger point size.
QLabel* label(const char* name, const QString& text, QWidget* parent, int pointSize = 0, bool bold = false) {
    // A pointSize of 0 keeps the form font's own size.
    auto* created = new QLabel(text, parent);
    created->setObjectName(QLatin1String(name));
    QFont font = ui::StyleRepository::formFont(bold);
    if (pointSize > 0) font.setPointSize(pointSize);
    created->setFont(font);
    return created;
}

template <class Control>
Control* boundControl(const char* name, db::DataSource& source, const char* field, QWidget* parent) {
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->bind(&source, QLatin1String(field));
    return control;
}

// Only text and date-time columns get their own kind; every other field kind, large text and
// binary included, is treated as a number. A name that is not a column of `Q` throws
// InvalidCriteria, which Filtro reports as a criteria error.
forms::CriterionKind kindOf(const db::Query& Q, const QString& column) {
    const db::Field* field = Q.findField(column);
    if (!field) throw forms::InvalidCriteria();  // only a column of the query reaches the statement
    switch (field->kind()) {
        case db::FieldKind::Text:
            return forms::CriterionKind::Text;
        case db::FieldKind::DateTime:
            return forms::CriterionKind::DateTime;
        default:
            return forms::CriterionKind::Number;
    }
}

// Reads the current row as text, in the order connector, field, operator, first value, second
// value.
forms::Criterion criterionOf(const db::Query& row) {
    const auto text = [&row](const char* name) { return row.fieldByName(QLatin1String(name)).asString(); };
    return {text("CONECTOR"), text("CAMPO"), text("OPERADOR"), text("VALOR1"), text("VALOR2")};
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(QStringLiteral("Filtro"));

    B_OK = Panel_ToolBar->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), {}, ui::Glyph::Validate);
    B_Cancela = Panel_ToolBar->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {},
                                         ui::Glyph::Delete);
    for (ui::SpeedButton* button : {B_OK, B_Cancela}) button->setFixedSize(76, 25);
    B_OK->setHandler([this] { B_OK1Click(); });
    B_Cancela->setHandler([this] { B_Cancela1Click(); });

    Q_Criterio.setObjectName(QStringLiteral("Q_Criterio"));
    forms::prepareCriteriaTable(Q_Criterio, Upd_Criterio);
    // Each new row gets its defaults as soon as it is inserted.
    Q_Criterio.events().afterInsert = [this](db::Query& DataSet) { Q_CriterioAfterInsert(DataSet); };
    // Moving to another row recomputes whether the value boxes take typing, because each row has
    // its own operator.
    Q_Criterio.events().afterScroll = [this](db::Query&) {
        DBEdit1Click();
        DBEdit2Click();
    };
    DS_Criterio.setObjectName(QStringLiteral("DS_Criterio"));
    DS_Criterio.setDataSet(&Q_Criterio);
    QryTeste.setObjectName(QStringLiteral("QryTeste"));
    QryTeste.setDatabaseName(boundary::kDataBaseName);

    Panel1 = new QFrame(clientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    static_cast<QFrame*>(Panel1)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    buildCriteriaEditor(Panel1);
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    // The client area is the whole inside of the window, the toolbar strip included.
    setFixedSize(602, 309);
    forms::translateWithGlossary(*this, QStringLiteral("siLang_F_FiltroGlobal2"));
}

void TF_FiltroGlobal2::buildCriteriaEditor(QWidget* parent) {
    Panel2 = new QWidget(parent);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Label5 = label("Label5", QStringLiteral("Critério de Seleção"), Panel2, 10, true);
    Label1 = label("Label1", QStringLiteral("Campo"), Panel2);
    Label2 = label("Label2", QStringLiteral("Operador"), Panel2);
    Label3 = label("Label3", QStringLiteral("Valor"), Panel2);

    // The record navigator with only its insert and delete buttons; delete asks nothing.
    DBNavigator1 = new QWidget(Panel2);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    nbInsert = new QToolButton(DBNavigator1);
    nbInsert->setObjectName(QStringLiteral("nbInsert"));
    nbInsert->setIcon(ui::glyphIcon(ui::Glyph::Add));
    nbInsert->setAutoRaise(true);
    nbDelete = new QToolButton(DBNavigator1);
    nbDelete->setObjectName(QStringLiteral("nbDelete"));
    nbDelete->setIcon(ui::glyphIcon(ui::Glyph::Delete));
    nbDelete->setAutoRaise(true);
    ui::onClicked(nbInsert, [this] { Q_Criterio.insert(); });
    // The emptiness check keeps delete from acting when there is no row.
    ui::onClicked(nbDelete, [this] {
        if (!Q_Criterio.isEmpty()) Q_Criterio.deleteRecord();
    });
    auto* navigator = new QHBoxLayout(DBNavigator1);
    navigator->setContentsMargins(0, 0, 0, 0);
    navigator->addWidget(nbInsert);
    navigator->addWidget(nbDelete);

    DBComboBox3 = boundControl<ui::DataComboBox>("DBComboBox3", DS_Criterio, "CONECTOR", Panel2);
    DBComboBox3->setItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = boundControl<ui::DataComboBox>("DBComboBox1", DS_Criterio, "CAMPO", Panel2);
    DBComboBox2 = boundControl<ui::DataComboBox>("DBComboBox2", DS_Criterio, "OPERADOR", Panel2);
    DBComboBox2->setItems(kOperadores);
    // Qt's activated signal comes only from the user's choice, so the values are cleared only when
    // the user changes the operator.
    ui::guardedConnect(DBComboBox2, &QComboBox::activated, this, [this] { DBComboBox2Change(); });
    DBEdit1 = boundControl<ui::DataEdit>("DBEdit1", DS_Criterio, "VALOR1", Panel2);
    DBEdit2 = boundControl<ui::DataEdit>("DBEdit2", DS_Criterio, "VALOR2", Panel2);
    // The filter lets a click or a focus change in a value box refresh whether it takes typing.
    for (ui::DataEdit* box : {DBEdit1, DBEdit2}) box->installEventFilter(this);

    auto* header = new QGridLayout(Panel2);
    header->setContentsMargins(6, 4, 6, 4);
    header->addWidget(Label5, 0, 0, 1, 3);
    header->addWidget(DBNavigator1, 0, 4, Qt::AlignRight);
    header->addWidget(Label1, 1, 1);
    header->addWidget(Label2, 1, 2);
    header->addWidget(Label3, 1, 3, 1, 2);
    header->addWidget(DBComboBox3, 2, 0);
    header->addWidget(DBComboBox1, 2, 1);
    header->addWidget(DBComboBox2, 2, 2);
    header->addWidget(DBEdit1, 2, 3);
    header->addWidget(DBEdit2, 2, 4);
    header->setColumnStretch(1, 3);
    header->setColumnStretch(2, 2);
    header->setColumnStretch(3, 2);
    header->setColumnStretch(4, 2);

    DBCtrlGrid1 = new ui::DataGrid(parent);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setReadOnly(true);
    DBCtrlGrid1->setDataSource(&DS_Criterio);
    const struct {
        const char* field;
        const char* caption;
        int width;
    } columns[] = {{"CONECTOR", "", 40},
                   {"CAMPO", "Campo", 180},
                   {"OPERADOR", "Operador", 120},
                   {"VALOR1", "Valor", 120},
                   {"VALOR2", "", 120}};
    for (const auto& column : columns)
        DBCtrlGrid1->addColumn(QStringLiteral("DBCtrlGrid1") + QLatin1String(column.field),
                               QLatin1String(column.field), QString::fromUtf8(column.caption), column.width);
    DBCtrlGrid1->verticalHeader()->setDefaultSectionSize(29);
    DBCtrlGrid1->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(Panel2);
    layout->addWidget(DBCtrlGrid1, 1);
}

bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Pressing in a box or focusing it counts as entering it; the second box also reacts to a
    // double click. The event always goes on to the base filter, so nothing is swallowed.
    const bool entered = type == QEvent::MouseButtonPress || type == QEvent::FocusIn;
    if (watched == DBEdit1 && entered) ui::guarded([this] { DBEdit1Click(); });
    if (watched == DBEdit2 && (entered || type == QEvent::MouseButtonDblClick))
        ui::guarded([this] { DBEdit2Click(); });
    return TF_Global_Form5::eventFilter(watched, event);
}

QString TF_FiltroGlobal2::operador() const {
    // Gives an empty string while Q_Criterio is closed, which leaves the first box editable and
    // the second read-only.
    return Q_Criterio.isActive() ? Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).asString() : QString();
}

void TF_FiltroGlobal2::setValueBox(ui::DataEdit& box, bool editable) {
    box.setReadOnly(!editable);
    // A read-only box shows the forbidden cursor, so the user sees why typing does nothing.
    box.setCursor(editable ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::B_OK1Click() {
    ui::closeModal(*this, ui::ModalResult::Ok);
}

void TF_FiltroGlobal2::B_Cancela1Click() {
    ui::closeModal(*this, ui::ModalResult::Cancel);
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::Query& DataSet) {
    // The field is kept when it is one of the query's columns; otherwise it becomes the first
    // column, or an empty string when the query has none.
    DataSet.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
    DataSet.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("IGUAL"));
    db::Field& campo = DataSet.fieldByName(QStringLiteral("CAMPO"));
    if (DBComboBox1->findText(campo.asString()) < 0) campo.setValue(CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click() {
    setValueBox(*DBEdit1, operador() != kNulo);
}

void TF_FiltroGlobal2::DBEdit2Click() {
    setValueBox(*DBEdit2, operador() == kEntre);
}

void TF_FiltroGlobal2::DBComboBox2Change() {
    const QString chosen = operador();
    // "NULO" clears the first value, and every operator but "ENTRE" clears the second, so "NULO"
    // clears both.
    if (chosen == kNulo) Q_Criterio.fieldByName(QStringLiteral("VALOR1")).setValue({});
    if (chosen != kEntre) Q_Criterio.fieldByName(QStringLiteral("VALOR2")).setValue({});
    DBEdit1Click();
    DBEdit2Click();
}

void TF_FiltroGlobal2::Filtro(db::Query& Q) {
    QStringList columns;
    for (int index = 0; index < Q.fieldCount(); ++index) columns << Q.field(index).fieldName();
    DBComboBox1->setItems(columns);
    // Saved for new rows whose field is not among the columns listed just above.
    CampoDefault = columns.value(0);
    // Copied so that a rewritten statement can get its parameter values back by position.
    ParametersValues = Q.params();

    if (!Q_Criterio.isActive()) Q_Criterio.open();
    // The editor opens on the first criteria row.
    Q_Criterio.first();
    // Reset first, so that a cancelled run or rejected criteria leave OK false.
    OK = false;
    // A cancel returns here, with the filtered query left untouched.
    if (ui::desktop().showModal(*this) != ui::ModalResult::Ok) return;
    // Posts any pending edit of the current row, so the values typed last are among those read
    // below.
    Q_Criterio.checkBrowseMode();

    QList<forms::Criterion> criteria;
    // Walks every row, in table order, leaving the cursor past the last one.
    for (Q_Criterio.first(); !Q_Criterio.eof(); Q_Criterio.next()) criteria << criterionOf(Q_Criterio);
    try {
        const forms::FilteredStatement filtered = forms::filteredStatement(
            Q.sql(), criteria, [&Q](const QString& column) { return kindOf(Q, column); });
        // With criteria the test appends "AND 1 = 0", otherwise "WHERE 1 = 0". If the database
        // rejects that test, the filtered query is not touched.
        if (!statementRuns(filtered.statement, !criteria.isEmpty())) throw forms::InvalidCriteria();
        // The tail, such as an ORDER BY, goes after the new conditions.
        applyCriteria(Q, filtered.statement + filtered.tail);
        OK = true;
    } catch (const forms::InvalidDate&) {
        ui::messageDlg(forms::libraryText(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA")),
                       ui::MessageKind::Error);
    } catch (const forms::InvalidCriteria&) {
        ui::messageDlg(forms::libraryText(QStringLiteral("Erro no Critério de Seleção!")),
                       ui::MessageKind::Error);
    }
    // The copied values are cleared after every run that got past the dialog, whatever the
    // outcome.
    for (db::Param& value : ParametersValues) value.clear();
}

// Tries the statement on the database with a condition that returns no rows.
bool TF_FiltroGlobal2::statementRuns(const QStringList& statement, bool hasCriteria) {
    // Closed first so that the new statement can be set.
    QryTeste.close();
    QryTeste.setSql(statement +
                    QStringList{hasCriteria ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0")});
    restoreParameters(QryTeste);
    // A failure to open is caught here, and success is judged only by whether the query became
    // active.
    try {
        QryTeste.open();
    } catch (const std::exception&) {
        // the criteria do not make a statement the database runs
    }
    const bool opened = QryTeste.isActive();
    // Closed again, so the test query never keeps a result set open.
    QryTeste.close();
    return opened;
}

void TF_FiltroGlobal2::applyCriteria(db::Query& Q, const QStringList& statement) {
    // The query must be closed before its statement changes; its parameter values are set again
    // before it reopens.
    Q.close();
    Q.setSql(statement);
    restoreParameters(Q);
    Q.open();
}

// Gives `query` the filtered query's parameter values by position, as many as it has.
void TF_FiltroGlobal2::restoreParameters(db::Query& query) const {
    // Stops at the shorter of the two lists: with three parameters and two saved values, the third
    // parameter is left as it is.
    for (qsizetype index = 0; index < query.params().size() && index < ParametersValues.size(); ++index)
        query.params()[index].setValue(ParametersValues[index].value(), ParametersValues[index].dataType());
}
