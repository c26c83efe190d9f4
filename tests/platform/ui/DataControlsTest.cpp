/*
 * Tests the data-aware controls against the fixture's vehicle query. Each control shows the field
 * of the current record it is bound to. Typed text reaches the record only when the focus leaves
 * the control. A value the field cannot take is recorded as an error message on the fixture's
 * desktop, and the focus stays on the control. The constructor binds four controls, and each test
 * adds what else it needs. Tests call showWindow before any focus change, because focus only
 * reaches controls in an active window. Results are read from the cached record through field, or
 * through stored, which saves and reads the row back from the database.
 */
#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>

#include "DataTestFixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/data/CommitControl.h"
#include "platform/ui/data/DataCheckBox.h"
#include "platform/ui/data/DataComboBox.h"
#include "platform/ui/data/DataDateEdit.h"
#include "platform/ui/data/DataEdit.h"
#include "platform/ui/data/DataLabel.h"
#include "platform/ui/data/DataLookupCombo.h"
#include "platform/ui/data/DataMemo.h"
#include "platform/ui/data/TextInput.h"

namespace {

// Plate, capacity and description edits, a label and a date edit on the vehicles, and a plain edit to move
// the focus to.
class DataControlsTest : public DataTest {
protected:
    // The base DataTest constructor has already opened the query, and the member initializers have
    // created the controls, so each control shows record 1 as soon as it is bound, with no window
    // shown.
    DataControlsTest() {
        edtPlaca->bind(&source, QStringLiteral("PLACA"));
        edtCapacidade->bind(&source, QStringLiteral("CAPACIDADE"));
        txtDescricao->bind(&source, QStringLiteral("DESCRICAO"));
        edtDataCompra->bind(&source, QStringLiteral("DATA_COMPRA"));
    }

    // Types into a control and moves the focus away from it.
    void typeAndLeave(QWidget* control, const QString& text) {
        // Select-all and Backspace empty the control first, so the typed text replaces the field's
        // value instead of being inserted into it; with empty text the control is left empty.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Backspace);
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(control, c.toLatin1());
            else  // QTest::keyClicks takes ASCII only
                QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Moving the focus to the unbound edit is what makes the control write its text and run
        // its exit handler.
        other->setFocus();
    }

    // add puts each widget in the window's layout, which reparents it to the window, so the window
    // owns and deletes it.
    ui::DataEdit* edtPlaca = add(new ui::DataEdit);
    ui::DataEdit* edtCapacidade = add(new ui::DataEdit);
    ui::DataLabel* txtDescricao = add(new ui::DataLabel);
    ui::DataDateEdit* edtDataCompra = add(new ui::DataDateEdit);
    QLineEdit* other = add(new QLineEdit);
};

}  // namespace

// The test never shows the window: binding alone is enough for the controls to display the record
// and follow the cursor.
TEST_F(DataControlsTest, ControlsShowTheCurrentRecordAndFollowTheCursor) {
    EXPECT_EQ(edtPlaca->text(), "ABC 1D23");
    EXPECT_EQ(edtCapacidade->text(), "30.5");
    EXPECT_EQ(txtDescricao->text(), "Caminhão");
    EXPECT_EQ(edtDataCompra->date(), QDate(2025, 12, 9));
    // Moving to record 2 refreshes every bound control; that record's purchase date reads back as
    // an invalid QDate.
    query.next();
    EXPECT_EQ(edtPlaca->text(), "XYZ 9K87");
    EXPECT_EQ(txtDescricao->text(), "Carreta");
    EXPECT_FALSE(edtDataCompra->date().isValid());
    // Closing the query empties the text of the bound controls.
    query.close();
    EXPECT_EQ(edtPlaca->text(), "");
    EXPECT_EQ(txtDescricao->text(), "");
}

// The handler reads the field while it runs, so the recorded "edtPlaca=ABC 1D239" proves the typed
// "9" is already in the record before the handler is called.
TEST_F(DataControlsTest, TypedTextIsWrittenWhenTheFocusLeavesAndTheExitHandlerRunsOnce) {
    showWindow();
    QStringList exits;
    edtPlaca->setOnExit([&](QWidget& sender) {
        exits << sender.objectName() + "=" + field("PLACA");
        // The single message counted below is this information box, recorded by the desktop
        // instead of blocking the test.
        ui::messageDlg(QStringLiteral("Placa conferida"), ui::MessageKind::Information);
    });
    edtPlaca->setObjectName(QStringLiteral("edtPlaca"));

    edtPlaca->setFocus();
    QTest::keyClicks(edtPlaca, QStringLiteral("9"));
    // The typed "9" lands after the existing plate text, which is why the record later holds "ABC
    // 1D239".
    EXPECT_EQ(query.state(), db::DataSetState::Browse) << "nothing is written while typing";
    // Switching to another window is no exit.
    QFocusEvent deactivation(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // A FocusOut with ActiveWindowFocusReason is what the control gets when the user switches
    // windows, and it must neither write nor run the handler.
    QApplication::sendEvent(edtPlaca, &deactivation);
    EXPECT_TRUE(exits.isEmpty());

    other->setFocus();
    EXPECT_EQ(exits, QStringList{"edtPlaca=ABC 1D239"});
    // The first write moves the query from Browse to Edit.
    EXPECT_EQ(query.state(), db::DataSetState::Edit);
    EXPECT_EQ(desktop.messages().size(), 1u);
    // Passing through the field again without typing writes nothing but runs the handler again.
    edtPlaca->setFocus();
    other->setFocus();
    EXPECT_EQ(exits.size(), 2);
    EXPECT_EQ(stored(1, "PLACA"), QVariant("ABC 1D239"));
}

// "muito" cannot be read as the numeric capacity, so leaving reports an error, skips the handler
// and keeps 30.5 in the record.
TEST_F(DataControlsTest, AValueTheFieldCannotTakeIsReportedAndTheFocusStays) {
    showWindow();
    int exits = 0;
    edtCapacidade->setOnExit([&](QWidget&) { ++exits; });
    typeAndLeave(edtCapacidade, QStringLiteral("muito"));
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(field("CAPACIDADE"), "30.5");
    // QTRY_VERIFY processes events until the condition holds, so a return of the focus that is
    // queued is also seen.
    QTRY_VERIFY(edtCapacidade->hasFocus());
    EXPECT_EQ(edtCapacidade->text(), "muito") << "the typing stays for the user to correct";

    QTest::keyClick(edtCapacidade, Qt::Key_A, Qt::ControlModifier);
    // "12,5" is stored as 12.5, so a comma is read as the decimal separator.
    QTest::keyClicks(edtCapacidade, QStringLiteral("12,5"));
    other->setFocus();
    // The handler runs only on the successful exit, not on the rejected one.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(stored(1, "CAPACIDADE"), QVariant(12.5));
}

TEST_F(DataControlsTest, ASaveCommitsTheFocusedControlAndRunsItsExitHandlerOnce) {
    showWindow();
    int exits = 0;
    edtCapacidade->setOnExit([&](QWidget&) { ++exits; });
    edtCapacidade->setFocus();
    QTest::keyClicks(edtCapacidade, QStringLiteral("x"));
    // The typed "x" is appended, so the text is "30.5x". commitDataControl throws DatabaseError
    // without showing anything.
    EXPECT_THROW(ui::commitDataControl(QApplication::focusWidget()), db::DatabaseError)
        << "30.5x is no number";
    EXPECT_TRUE(desktop.messages().empty()) << "the caller reports it";

    // Backspace removes the "x" and "1" is added, so the text becomes "30.51", which the next
    // commit writes.
    QTest::keyClick(edtCapacidade, Qt::Key_Backspace);
    QTest::keyClicks(edtCapacidade, QStringLiteral("1"));
    // As the record editor does it: commit, leave the control without its handler, run the handler itself.
    ui::commitDataControl(QApplication::focusWidget());
    const ui::ExitHandler handler = edtCapacidade->onExit();
    // With the handler removed, clearFocus cannot run it. Calling it by hand and restoring it
    // leaves exactly one run, as exits == 1 checks.
    edtCapacidade->setOnExit({});
    edtCapacidade->clearFocus();
    handler(*edtCapacidade);
    edtCapacidade->setOnExit(handler);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(field("CAPACIDADE"), "30.51");
    ui::commitDataControl(other);  // not a data control: nothing happens
}

TEST_F(DataControlsTest, AnEmptiedEditWritesNull) {
    showWindow();
    // Empty text after select-all and Backspace leaves the edit empty, and the field becomes null
    // rather than an empty string.
    typeAndLeave(edtCapacidade, QString());
    EXPECT_TRUE(query.fieldByName(QStringLiteral("CAPACIDADE")).isNull());
}

TEST_F(DataControlsTest, TypingIntoAnEmptyDataSetBeginsAnInsert) {
    query.close();
    // The query is reopened with no rows and fewer columns, so only the plate control has a field
    // to write into.
    query.setSql(QStringLiteral("SELECT ID, PLACA, DESCRICAO FROM NUBRA_FRO.VEICULO WHERE ID < 0"));
    query.open();
    showWindow();
    // Typing into an empty data set starts an insert and appends one record to hold the text.
    typeAndLeave(edtPlaca, QStringLiteral("NEW 0A00"));
    EXPECT_EQ(query.state(), db::DataSetState::Insert);
    EXPECT_EQ(query.recordCount(), 1);
    EXPECT_EQ(field("PLACA"), "NEW 0A00");
}

TEST_F(DataControlsTest, EscAbandonsTheTyping) {
    showWindow();
    edtPlaca->setFocus();
    QTest::keyClicks(edtPlaca, QStringLiteral("ZZ"));
    // Escape puts the field's value back in the control, so leaving afterwards finds no change,
    // and the query stays in Browse.
    QTest::keyClick(edtPlaca, Qt::Key_Escape);
    EXPECT_EQ(edtPlaca->text(), "ABC 1D23");
    other->setFocus();
    EXPECT_EQ(query.state(), db::DataSetState::Browse);
}

TEST_F(DataControlsTest, AMaskedEditStoresThePlateInUpperCaseWithItsLiteralSpace) {
    // The first row of the EditMask table below shows that this mask keeps its literal space in
    // the stored value.
    edtPlaca->setEditMask(QStringLiteral("AAA\\ 0A00;1; "));
    edtPlaca->setUpperCase(true);
    showWindow();
    EXPECT_EQ(edtPlaca->displayText(), "ABC 1D23");
    // "qwe9" fills only four of the seven positions. The incomplete mask is refused: the field
    // keeps its plate, and the message quoted below is shown.
    typeAndLeave(edtPlaca, QStringLiteral("qwe9"));
    EXPECT_EQ(field("PLACA"), "ABC 1D23");
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text,
              "Valor de entrada inválido. Use a tecla Esc para abandonar as alterações.");

    QTRY_VERIFY(edtPlaca->hasFocus());
    QTest::keyClick(edtPlaca, Qt::Key_A, Qt::ControlModifier);
    // A full entry is upper-cased and stored with its literal space, giving "QWE 9R12".
    QTest::keyClicks(edtPlaca, QStringLiteral("qwe9r12"));
    other->setFocus();
    EXPECT_EQ(stored(1, "PLACA"), QVariant("QWE 9R12"));
}

// Each case gives a mask, the Qt input mask made from it, a displayed text, the value read from
// that text, and whether the text counts as complete.
TEST(EditMaskTest, TurnsTheScreensMasksIntoInputMasks) {
    struct Case {
        const char* mask;
        const char* inputMask;
        const char* shown;
        const char* value;
        bool complete;
    };
    // Row 3 shows blanks removed from a partly filled plate, "AB_ ____" becoming "AB ", and
    // incomplete. Row 4 shows a mask with every position blank counting as complete, with an empty
    // value. The last row has no sections, gets "_" as blank, and escapes H, X and A as literals.
    const Case cases[] = {
        {"AAA\\ 0A00;1; ", "nnn 0n00; ", "ABC 1D23", "ABC 1D23", true},
        {"AAA\\ 0A00;0;_", "nnn 0n00;_", "ABC 1D23", "ABC1D23", true},
        {"AAA\\ 0A00;1;_", "nnn 0n00;_", "AB_ ____", "AB ", false},
        {"AAA\\ 0A00;1;_", "nnn 0n00;_", "___ ____", "", true},
        {"!99/99/0000;1;_", "00/00/0000;_", "1_/2_/2026", "1/2/2026", true},
        {">LL-9999;1;_", ">aa-0000;_", "PR-12__", "PR-12", true},
        {"HX\\A0", "\\H\\X\\A0;_", "HXA5", "HXA5", true},
    };
    for (const Case& c : cases) {
        const ui::EditMask mask(QString::fromUtf8(c.mask));
        EXPECT_EQ(mask.inputMask(), QString::fromUtf8(c.inputMask)) << c.mask;
        EXPECT_EQ(mask.valueOf(QString::fromUtf8(c.shown)), QString::fromUtf8(c.value)) << c.mask;
        EXPECT_EQ(mask.isComplete(QString::fromUtf8(c.shown)), c.complete) << c.mask;
    }
}

// readDate accepts one or two digits for day and month, with "_" padding, but needs a four-digit
// year. It gives an invalid QDate for a day that does not exist, such as 31/02, and for an ISO
// text.
TEST(TextInputTest, ReadsDatesWithOneOrTwoDigitDaysAndMonths) {
    const std::pair<const char*, QDate> cases[] = {
        {"1/2/2026", QDate(2026, 2, 1)},   {"01/02/2026", QDate(2026, 2, 1)},
        {"1_/2_/2026", QDate(2026, 2, 1)}, {"31/12/1999", QDate(1999, 12, 31)},
        {"31/02/2026", QDate()},           {"1/2/26", QDate()},
        {"__/__/____", QDate()},           {"2026-02-01", QDate()},
    };
    for (const auto& [text, date] : cases) EXPECT_EQ(ui::readDate(QString::fromUtf8(text)), date) << text;
    // upperAscii raises only ASCII letters: "ação abc" becomes "AçãO ABC", with ç and ã unchanged.
    EXPECT_EQ(ui::upperAscii(QStringLiteral("ação abc")), "AçãO ABC");
}

TEST_F(DataControlsTest, TheDateEditTakesOneDigitDaysAndMonths) {
    showWindow();
    typeAndLeave(edtDataCompra, QStringLiteral("1/2/2026"));
    // The display is normalized to two-digit day and month once the text is accepted.
    EXPECT_EQ(edtDataCompra->displayText(), "01/02/2026");
    EXPECT_EQ(query.fieldByName(QStringLiteral("DATA_COMPRA")).asDateTime(),
              QDateTime(QDate(2026, 2, 1), QTime()));

    // An unbound date edit reads setText with the same rules, and setDate(QDate()) clears it to an
    // invalid date.
    ui::DataDateEdit unbound;
    unbound.setText(QStringLiteral("7/9/2025"));
    EXPECT_EQ(unbound.date(), QDate(2025, 9, 7));
    unbound.setDate(QDate());
    EXPECT_FALSE(unbound.date().isValid());
}

TEST_F(DataControlsTest, TheCalendarPicksADateThatIsWrittenWhenTheFocusLeaves) {
    showWindow();
    edtDataCompra->setFocus();
    // The date edit carries a child action named "calendar", and triggering it creates the
    // QCalendarWidget popup as a child. The popup opens on the field's current date.
    edtDataCompra->findChild<QAction*>(QStringLiteral("calendar"))->trigger();
    auto* calendar = edtDataCompra->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 12, 9));
    // A click on the calendar changes only the text; the field is written when the focus leaves,
    // as with typing.
    Q_EMIT calendar->clicked(QDate(2026, 3, 15));
    EXPECT_EQ(edtDataCompra->displayText(), "15/03/2026");
    other->setFocus();
    EXPECT_EQ(query.fieldByName(QStringLiteral("DATA_COMPRA")).asDateTime().date(), QDate(2026, 3, 15));
}

TEST_F(DataControlsTest, TheDateEditRefusesADateThatDoesNotExist) {
    showWindow();
    // 31/02/2026 is refused with a message that quotes the text. The text stays for correction,
    // and the stored date is unchanged.
    typeAndLeave(edtDataCompra, QStringLiteral("31/02/2026"));
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "'31/02/2026' não é uma data válida");
    EXPECT_EQ(edtDataCompra->displayText(), "31/02/2026");
    EXPECT_EQ(query.fieldByName(QStringLiteral("DATA_COMPRA")).asDateTime().date(), QDate(2025, 12, 9));
}

TEST_F(DataControlsTest, TheMemoWritesItsLinesWhenTheFocusLeaves) {
    auto* memo = add(new ui::DataMemo);
    memo->bind(&source, QStringLiteral("OBSERVACAO"));
    showWindow();
    // Record 2 holds "frota" in OBSERVACAO, so the memo's lines are checked on that row.
    query.next();
    EXPECT_EQ(memo->toPlainText(), "frota");
    memo->setFocus();
    // Ctrl+End moves to the end of the text, and Return adds a line, so the stored value joins the
    // lines with "\n".
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("leve"));
    other->setFocus();
    EXPECT_EQ(stored(2, "OBSERVACAO"), QVariant("frota\nleve"));
}

TEST_F(DataControlsTest, ChoicesOfCheckBoxesAndCombosAreWrittenAtOnce) {
    auto* ckbCarreta = add(new ui::DataCheckBox);
    ckbCarreta->bind(&source, QStringLiteral("DESCRICAO"));
    // The checked value is a ";"-separated list. Clicking the box writes its first entry,
    // "Carreta", and any listed value shows as checked.
    ckbCarreta->setValueChecked(QStringLiteral("Carreta;Bitrem"));
    ckbCarreta->setValueUnchecked(QStringLiteral("Caminhão"));
    auto* cmbDescricao = add(new ui::DataComboBox);
    cmbDescricao->bind(&source, QStringLiteral("DESCRICAO"));
    cmbDescricao->setItems(
        {QStringLiteral("Caminhão"), QStringLiteral("Carreta"), QStringLiteral("Utilitário")});
    showWindow();

    EXPECT_FALSE(ckbCarreta->isChecked());
    EXPECT_EQ(cmbDescricao->currentText(), "Caminhão");
    // Checkbox and combo choices write at once, without a focus change, and the combo bound to the
    // same field follows the new value.
    ckbCarreta->click();
    EXPECT_EQ(field("DESCRICAO"), "Carreta");
    EXPECT_EQ(cmbDescricao->currentText(), "Carreta") << "the combo follows the record";

    cmbDescricao->setFocus();
    // Down moves the combo to the next item, "Utilitário". That value is not in the checkbox's
    // checked list, so the box unchecks.
    QTest::keyClick(cmbDescricao, Qt::Key_Down);
    EXPECT_EQ(field("DESCRICAO"), "Utilitário");
    EXPECT_FALSE(ckbCarreta->isChecked());
    EXPECT_EQ(stored(1, "DESCRICAO"), QVariant("Utilitário"));
}

TEST_F(DataControlsTest, TheLookupComboListsTheSecondSourceAndWritesTheKey) {
    db::Query qryDescricao;
    qryDescricao.setDatabaseName(QStringLiteral("Data_Base"));
    qryDescricao.setSql(
        QStringLiteral("SELECT ID, PLACA || ' - ' || DESCRICAO NOME FROM NUBRA_FRO.VEICULO ORDER BY ID"));
    qryDescricao.open();
    db::DataSource dsDescricao;
    dsDescricao.setDataSet(&qryDescricao);

    auto* cmbVeiculo = add(new ui::DataLookupCombo);
    // Items come from the second data set: NOME is shown and ID is the key written into the bound
    // field.
    cmbVeiculo->setListSource(&dsDescricao, QStringLiteral("ID"), QStringLiteral("NOME"));
    cmbVeiculo->bind(&source, QStringLiteral("CAPACIDADE"));  // holds a vehicle key for the test's sake
    ui::DataLookupCombo unbound;
    unbound.setListSource(&dsDescricao, QStringLiteral("ID"), QStringLiteral("NOME"));
    showWindow();

    EXPECT_EQ(cmbVeiculo->count(), 3);
    EXPECT_EQ(cmbVeiculo->itemText(1), "XYZ 9K87 - Carreta");
    // currentIndex is -1 because the bound value matches no ID in the list.
    EXPECT_EQ(cmbVeiculo->currentIndex(), -1) << "30.5 is no key of the list";
    query.last();
    EXPECT_EQ(cmbVeiculo->currentText(), "ABC 1D23 - Caminhão") << "a capacity of 1 is the key 1";

    cmbVeiculo->setFocus();
    // Down selects the second item, so its ID 2 is written and the query goes to Edit.
    QTest::keyClick(cmbVeiculo, Qt::Key_Down);
    EXPECT_EQ(query.state(), db::DataSetState::Edit);
    EXPECT_EQ(field("CAPACIDADE"), "2");

    // Without a binding, setKeyValue selects the item whose ID is 3. That selection is kept by key
    // across a close and reopen of the list query.
    unbound.setKeyValue(3);
    EXPECT_EQ(unbound.currentText(), "abc 1d24 - Utilitário");
    qryDescricao.close();
    qryDescricao.open();
    EXPECT_EQ(unbound.keyValue(), QVariant(3)) << "the key survives a reload of the list";
    EXPECT_EQ(unbound.currentIndex(), 2);
}

TEST_F(DataControlsTest, ReadOnlyControlsKeepTheirValue) {
    auto* ckbCarreta = add(new ui::DataCheckBox);
    ckbCarreta->bind(&source, QStringLiteral("DESCRICAO"));
    ckbCarreta->setValueChecked(QStringLiteral("Carreta"));
    auto* cmbDescricao = add(new ui::DataComboBox);
    cmbDescricao->bind(&source, QStringLiteral("DESCRICAO"));
    cmbDescricao->setItems({QStringLiteral("Caminhão"), QStringLiteral("Carreta")});
    showWindow();
    // Read-only is set after the window is shown, and it still blocks all three ways of writing
    // tried below.
    edtPlaca->setReadOnly(true);
    ckbCarreta->setReadOnly(true);
    cmbDescricao->setReadOnly(true);

    typeAndLeave(edtPlaca, QStringLiteral("ZZZ"));
    ckbCarreta->click();
    cmbDescricao->setFocus();
    QTest::keyClick(cmbDescricao, Qt::Key_Down);
    // Typing, clicking and the Down key together leave the query in Browse, and each control still
    // shows "Caminhão".
    EXPECT_EQ(query.state(), db::DataSetState::Browse);
    EXPECT_EQ(field("DESCRICAO"), "Caminhão");
    EXPECT_FALSE(ckbCarreta->isChecked());
    EXPECT_EQ(cmbDescricao->currentText(), "Caminhão");
}
