/*
 * Tests the filter dialog TF_FiltroGlobal2, both through a list screen's B_Filtro button and
 * directly through Filtro on a query. answerFilter registers a handler for the next modal. The
 * handler records how many criteria rows the dialog opened with, appends the given rows and closes
 * the dialog with Ok or Cancel. Tests then check the rewritten statement, the rows it selects, the
 * criteria the screen keeps in Q_Criterio_Filtro2 for the next time and the messages shown for
 * refused criteria.
 */
#include <QLabel>
#include <vector>

#include "EntryGrid5Fixture.h"
#include "framework/search/C_FiltroGlobal2.h"
#include "platform/ui/app/Windows.h"
#include "platform/ui/data/DataEdit.h"

namespace {

using Row = std::array<const char*, 5>;  // CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2

// Each Row lists the values in the criteria table's field order. An empty string is stored as a
// null QVariant, so an unused VALOR2 is null rather than an empty text.
void addCriteria(db::Query& criteria, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        criteria.append();
        for (int column = 0; column < 5; ++column)
            criteria.field(column).setValue(row[column][0] ? QVariant(QString::fromUtf8(row[column]))
                                                           : QVariant());
        criteria.post();
    }
}

QStringList column(db::Query& query, const char* field) {
    QStringList values;
    for (query.first(); !query.eof(); query.next())
        values << query.fieldByName(QLatin1String(field)).asString();
    return values;
}

}  // namespace

class FiltroGlobal2Test : public EntryGrid5Test {
protected:
    // The next filter dialog gets `rows` added to the criteria it opens with, then OK (or Cancel).
    // (An initializer list's rows die with the call, so the answer keeps a copy.)
    void answerFilter(std::initializer_list<Row> list, ui::ModalResult result = ui::ModalResult::Ok) {
        desktop.answerModal([this, rows = std::vector<Row>(list), result](QDialog& window) {
            // The cast assumes the next modal shown is the filter dialog.
            auto& dialog = static_cast<TF_FiltroGlobal2&>(window);
            // Read before the rows are added, so it counts only the criteria the dialog offered
            // again.
            criteriaShown = dialog.Q_Criterio.recordCount();
            addCriteria(dialog.Q_Criterio, rows);
            ui::closeModal(dialog, result);
        });
    }

    // -1 until some answer has run.
    int criteriaShown = -1;
};

// The first click offers no remembered criteria. The accepted pair adds the OR line, keeps the
// ORDER BY line last, selects 1006, is kept as two rows, and leaves F_FiltroGlobal2 null. The
// second click offers those two rows again, and deleting them all removes the WHERE block while
// all six vehicles return in order.
TEST_F(FiltroGlobal2Test, AcceptedCriteriaFilterTheListAndAreOfferedAgainNextTime) {
    TF_ListaVeiculos window;
    showActive(window);
    answerFilter(
        {{"E", "DESCRICAO", "CONTENDO", "CAVALO", ""}, {"OU", "CODIGO_EQUIPAMENTO", "IGUAL", "1006", ""}});
    window.B_Filtro->performClick();
    EXPECT_EQ(criteriaShown, 0);
    EXPECT_TRUE(window.MainTable.sql().contains(QStringLiteral("OR  \"CODIGO_EQUIPAMENTO\" = 1006")));
    EXPECT_EQ(window.MainTable.sql().last(), QStringLiteral("ORDER BY CODIGO_EQUIPAMENTO"));
    EXPECT_TRUE(column(window.MainTable, "CODIGO_EQUIPAMENTO").contains(QStringLiteral("1006")));
    EXPECT_EQ(window.Q_Criterio_Filtro2.recordCount(), 2);
    EXPECT_EQ(F_FiltroGlobal2, nullptr);

    // No rows: the filter is gone, the order stays.
    desktop.answerModal([this](QDialog& window) {
        auto& dialog = static_cast<TF_FiltroGlobal2&>(window);
        criteriaShown = dialog.Q_Criterio.recordCount();
        while (!dialog.Q_Criterio.isEmpty()) dialog.Q_Criterio.deleteRecord();
        ui::closeModal(dialog, ui::ModalResult::Ok);
    });
    window.B_Filtro->performClick();
    EXPECT_EQ(criteriaShown, 2);
    EXPECT_FALSE(window.MainTable.sql().join(QLatin1Char('\n')).contains(QStringLiteral("WHERE")));
    EXPECT_EQ(column(window.MainTable, "CODIGO_EQUIPAMENTO"),
              QStringList({"1001", "1002", "1003", "1004", "1005", "1006"}));
}

// The screen starts filtered to codes below 1003. Two refused criteria each show one error and a
// cancelled one shows nothing. In all three the statement, the rows 1001 and 1002 and the empty
// remembered criteria stay as they were.
TEST_F(FiltroGlobal2Test, RefusedOrCancelledCriteriaLeaveTheListAndTheRememberedCriteriaAsTheyWere) {
    TF_ListaVeiculos window(QStringLiteral("CODIGO_EQUIPAMENTO < 1003"));
    showActive(window);
    const QStringList before = window.MainTable.sql();
    const struct {
        Row row;
        ui::ModalResult result;
        const char* message;
    } cases[] = {
        {{"E", "CODIGO_EQUIPAMENTO", "INICIADO", "10", ""},
         ui::ModalResult::Ok,
         "Erro no Critério de Seleção!"},
        {{"E", "NUMERO_PLACA\" IS NOT NULL OR \"X", "IGUAL", "A", ""},
         ui::ModalResult::Ok,
         "Erro no Critério de Seleção!"},
        {{"E", "CODIGO_EQUIPAMENTO", "IGUAL", "1001", ""}, ui::ModalResult::Cancel, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row[1]);
        // Counted before each click so each case adds exactly its own message or none.
        const size_t shown = desktop.messages().size();
        answerFilter({c.row}, c.result);
        window.B_Filtro->performClick();
        EXPECT_EQ(window.MainTable.sql(), before);
        EXPECT_EQ(column(window.MainTable, "CODIGO_EQUIPAMENTO"), QStringList({"1001", "1002"}));
        EXPECT_EQ(window.Q_Criterio_Filtro2.recordCount(), 0);
        ASSERT_EQ(desktop.messages().size(), shown + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(desktop.messages().back().text, QString::fromUtf8(c.message));
        }
    }
}

// A standalone query with an :EMPRESA parameter and only the WHERE marker is filtered directly.
// The December 2023 range selects employee 703, and EMPRESA still reads 2, so the rewrite kept the
// parameter value. An impossible date sets OK false, shows the date message and leaves the result
// set unchanged.
TEST_F(FiltroGlobal2Test, ADateCriterionSelectsByDateAndKeepsTheQueryParameters) {
    db::Query employees;
    employees.setDatabaseName(boundary::kDataBaseName);
    employees.setSql({QStringLiteral("SELECT CODIGO_FUNCIONARIO, NOME, DATA_DEMISSAO, :EMPRESA AS EMPRESA"),
                      QStringLiteral("FROM NUBRA_RH.FUNCIONARIO"), forms::kWhereMarker});
    employees.paramByName(QStringLiteral("EMPRESA")).setAsInteger(2);
    employees.open();

    TF_FiltroGlobal2 dialog;
    answerFilter({{"E", "DATA_DEMISSAO", "ENTRE", "01/12/2023", "31/12/2023"}});
    // Filtro shows the dialog modally, and the answer registered just before runs inside this
    // call.
    dialog.Filtro(employees);
    EXPECT_TRUE(dialog.OK);
    EXPECT_EQ(column(employees, "CODIGO_FUNCIONARIO"), QStringList({"703"}));
    EXPECT_EQ(column(employees, "EMPRESA"), QStringList({"2"}));

    answerFilter({{"E", "DATA_DEMISSAO", "IGUAL", "31/02/2024", ""}});
    dialog.Filtro(employees);
    EXPECT_FALSE(dialog.OK);
    EXPECT_EQ(desktop.messages().back().text,
              QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
    EXPECT_EQ(column(employees, "CODIGO_FUNCIONARIO"), QStringList({"703"}));

    // The message follows the library's language.
    session.module().siLangDispatcher_Main.setActiveLanguage(3);
    answerFilter({{"E", "DATA_DEMISSAO", "IGUAL", "31/02/2024", ""}});
    dialog.Filtro(employees);
    // Language 1 is restored right after the call. The message was already recorded in English, so
    // the expectation below still sees it.
    session.module().siLangDispatcher_Main.setActiveLanguage(1);
    EXPECT_EQ(desktop.messages().back().text, QStringLiteral("Invalid Date!\n\rValid format : DD/MM/YYYY"));
}

// Inside the modal, a new row gets E, IGUAL and the first column. With IGUAL the second value box
// is read-only. ENTRE opens it and keeps VALOR2. NULO makes the first box read-only and empties
// both values. Accepting gives an IS NULL line, which selects no vehicle.
TEST_F(FiltroGlobal2Test, NewRowsTakeTheDefaultsAndTheValueBoxesFollowTheOperator) {
    TF_ListaVeiculos window;
    showActive(window);
    desktop.answerModal([](QDialog& window) {
        auto& dialog = static_cast<TF_FiltroGlobal2&>(window);
        dialog.nbInsert->click();
        EXPECT_EQ(dialog.Q_Criterio.fieldByName(QStringLiteral("CONECTOR")).asString(), QStringLiteral("E"));
        EXPECT_EQ(dialog.Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).asString(),
                  QStringLiteral("IGUAL"));
        EXPECT_EQ(dialog.Q_Criterio.fieldByName(QStringLiteral("CAMPO")).asString(),
                  QStringLiteral("CODIGO_EQUIPAMENTO"));
        // The dialog's handlers are called by hand, as a click on the box or a change of the
        // operator combo would call them.
        dialog.DBEdit2Click();
        EXPECT_TRUE(dialog.DBEdit2->isReadOnly());

        dialog.Q_Criterio.fieldByName(QStringLiteral("VALOR1")).setValue(QStringLiteral("1"));
        dialog.Q_Criterio.fieldByName(QStringLiteral("VALOR2")).setValue(QStringLiteral("2"));
        dialog.Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("ENTRE"));
        dialog.DBComboBox2Change();
        EXPECT_FALSE(dialog.DBEdit2->isReadOnly());
        EXPECT_EQ(dialog.Q_Criterio.fieldByName(QStringLiteral("VALOR2")).asString(), QStringLiteral("2"));

        dialog.Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("NULO"));
        dialog.DBComboBox2Change();
        EXPECT_TRUE(dialog.DBEdit1->isReadOnly());
        EXPECT_TRUE(dialog.Q_Criterio.fieldByName(QStringLiteral("VALOR1")).isNull());
        EXPECT_TRUE(dialog.Q_Criterio.fieldByName(QStringLiteral("VALOR2")).isNull());
        ui::closeModal(dialog, ui::ModalResult::Ok);
    });
    window.B_Filtro->performClick();
    EXPECT_TRUE(window.MainTable.sql().contains(QStringLiteral("  \"CODIGO_EQUIPAMENTO\" IS NULL ")));
    EXPECT_EQ(window.MainTable.recordCount(), 0);
}

// The dialog is 602 by 309 and cannot be resized, its client area and toolbar fill the height, and
// Label5 is bold 10 point. Cancelling must leave exactly one modal recorded.
TEST_F(FiltroGlobal2Test, TheWindowIs602By309WithItsToolbarAndItsHeadingBoldTenPoint) {
    TF_ListaVeiculos window;
    showActive(window);
    desktop.answerModal([](QDialog& shown) {
        auto& dialog = static_cast<TF_FiltroGlobal2&>(shown);
        EXPECT_EQ(dialog.size(), QSize(602, 309));
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // a fixed border
        EXPECT_EQ(dialog.clientArea()->height() + dialog.Panel_ToolBar->height(), 309);
        EXPECT_EQ(dialog.Label5->font().pointSize(), 10);
        EXPECT_TRUE(dialog.Label5->font().bold());
        ui::closeModal(dialog, ui::ModalResult::Cancel);
    });
    window.B_Filtro->performClick();
    EXPECT_EQ(desktop.modals().size(), 1u);
}
