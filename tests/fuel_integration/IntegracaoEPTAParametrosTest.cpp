/*
 * Tests of the screen's parameters tab, run on both backends. They cover the general parameter
 * row, which the Editar/Gravar button puts into editing and saves, and the product mappings grid,
 * which stores each accepted code at once. They also cover the plates grid: its lookups, the
 * checks made when a row is posted, and the confirmation before a delete. The fixture shows the
 * window in SetUp, so every test starts on the seeded rows. stored() reads values back from the
 * database, so tests check what was written rather than what the queries hold. Desktop answers and
 * lookup choices are queued before the click that asks for them.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "IntegracaoEPTAFixture.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/data/DataEdit.h"
#include "platform/ui/data/DataLabel.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

// Returns one scalar of the session as text through db::variantText, so expectations compare
// strings; an emptied mapping target is expected as an empty QString.
QString stored(LibrarySession& session, const QString& sql) {
    return db::variantText(session.scalar(sql));
}

}  // namespace

class IntegracaoEPTAParametrosScreen : public IntegracaoEPTAScreen {
protected:
    using IntegracaoEPTAScreen::IntegracaoEPTAScreen;

    // Showing the window here means every test opens with the list and its parameter queries
    // already active.
    void SetUp() override { show(); }

    db::Query& plates() { return window->qryParametroPlaca; }
    db::Query& mappings() { return window->qryDeParaProdutos; }
    QString plateField(const char* field) { return plates().fieldByName(QLatin1String(field)).asString(); }
    // The column argument is pasted in as an SQL expression, so callers can join several columns
    // with || and check them in one comparison.
    QString storedPlate(int id, const char* column) {
        return stored(
            session,
            QStringLiteral("SELECT %1 FROM NUBRA_FRO.PARAMETRO_PLACA_EPTA WHERE ID_PARAMETRO_PLACA_EPTA = %2")
                .arg(QLatin1String(column))
                .arg(id));
    }
    // A new plate row with what every save needs, but for the fields a test leaves out.
    void newPlate(const char* plate, const char* material, const char* conta) {
        window->btnIncluirPlaca->performClick();
        ui::GridView& grid = *window->cxGridPlacasDBBandedTV;
        // A null argument leaves that cell untouched, which lets each refusal case omit one
        // required field. An ASSERT failing inside this void helper returns only from the helper,
        // not from the calling test.
        if (plate) {
            ASSERT_TRUE(typeInCell(grid, "PLACA", QLatin1String(plate)));
        }
        if (material) {
            ASSERT_TRUE(typeInCell(grid, "CODIGO_MATERIAL", QLatin1String(material)));
        }
        if (conta) {
            ASSERT_TRUE(typeInCell(grid, "CONTA_CONTABIL", QLatin1String(conta)));
        }
    }
};

using IntegracaoEPTAParametrosTest = OnEveryBackend<IntegracaoEPTAParametrosScreen>;
INSTANTIATE_TEST_SUITE_P(Backends, IntegracaoEPTAParametrosTest, ::testing::ValuesIn(kBothBackends),
                         backendParamName);

// The button's text toggles between &Editar and &Gravar. In the Editar state the path edit is
// read-only and the movement type lookup button is disabled, and the Gravar state reverses both.
TEST_P(IntegracaoEPTAParametrosTest, EditarOpensThePanelAndGravarSavesTheParameterRow) {
    EXPECT_EQ(window->btnGravarConfiguracao->text(), QStringLiteral("&Editar"));
    EXPECT_TRUE(window->edtCaminhoArquivo->isReadOnly());
    EXPECT_FALSE(window->btnTipoMovimentacaoREQ->isEnabled());
    EXPECT_EQ(window->txtTipoMovimentacaoREQ->text(), QStringLiteral("REQUISIÇÃO DE CONSUMO - FROTA"));

    window->btnGravarConfiguracao->click();
    EXPECT_EQ(window->btnGravarConfiguracao->text(), QStringLiteral("&Gravar"));
    EXPECT_FALSE(window->edtCaminhoArquivo->isReadOnly());
    EXPECT_TRUE(window->btnTipoMovimentacaoREQ->isEnabled());
    window->edtCaminhoArquivo->setFocus();
    window->edtCaminhoArquivo->selectAll();
    QTest::keyClicks(window->edtCaminhoArquivo, QStringLiteral("C:\\EPTA\\Saida"));
    window->btnGravarConfiguracao->click();  // what is typed is saved without leaving the edit first

    EXPECT_EQ(window->btnGravarConfiguracao->text(), QStringLiteral("&Editar"));
    EXPECT_TRUE(window->edtCaminhoArquivo->isReadOnly());
    EXPECT_EQ(stored(session, QStringLiteral("SELECT CAMINHO_ARQUIVO_EPTA FROM NUBRA_FRO.PARAMETRO_EPTA")),
              QStringLiteral("C:\\EPTA\\Saida"));
}

// With the table emptied and requeried, Editar inserts a row instead of editing one. The saved key
// is 2, since the sequence's first value was used by the seeded row.
TEST_P(IntegracaoEPTAParametrosTest, AnEmptyParameterTableGetsItsRowOnEditar) {
    session.exec(QStringLiteral("DELETE FROM NUBRA_FRO.PARAMETRO_EPTA"));
    window->B_Localiza->performClick();
    window->btnGravarConfiguracao->click();
    EXPECT_EQ(window->qryParametros.state(), db::DataSetState::Insert);
    window->qryParametros.fieldByName(QStringLiteral("CAMINHO_ARQUIVO_EPTA"))
        .setAsString(QStringLiteral("/srv/epta"));
    window->btnGravarConfiguracao->click();
    EXPECT_EQ(
        stored(session,
               QStringLiteral(
                   "SELECT ID_PARAMETRO_EPTA || ':' || CAMINHO_ARQUIVO_EPTA FROM NUBRA_FRO.PARAMETRO_EPTA")),
        QStringLiteral("2:/srv/epta"));  // the demo took key 1 of the sequence
}

TEST_P(IntegracaoEPTAParametrosTest, TheMovementTypeIsCheckedOnLeavingItsEdit) {
    window->btnGravarConfiguracao->click();
    db::Field& code = window->qryParametros.fieldByName(QStringLiteral("CODIGO_TIPO_MOVIMENTACAO_REQ"));
    db::Field& description = window->qryParametros.fieldByName(QStringLiteral("DESCRICAO_TIPO_MOVIMENTACAO"));

    // An unknown code makes the exit handler warn and fail, and guarded returns false while the
    // typed 99 is kept. A known code fills the description, and a cleared code sets the
    // description to null.
    code.setAsFloat(99);
    EXPECT_FALSE(ui::guarded([&] { window->edtTipoMovimentacaoREQExit(); }));
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages().back().text,
              QStringLiteral("Tipo de Movimentação inválida ou não cadastrada, por favor verifique"));
    EXPECT_EQ(desktop.messages().back().kind, ui::MessageKind::Warning);
    EXPECT_EQ(code.asInteger(), 99);  // stays as typed

    code.setAsFloat(3);
    window->edtTipoMovimentacaoREQExit();
    EXPECT_EQ(description.asString(), QStringLiteral("TRANSFERÊNCIA ENTRE ALMOXARIFADOS"));
    code.clear();
    window->edtTipoMovimentacaoREQExit();
    EXPECT_TRUE(description.isNull());

    // The lookup runs in the global search window; choosing 4 fills both the code and its
    // description, just as typing does.
    chooseInSearch(4);
    window->btnTipoMovimentacaoREQ->performClick();
    EXPECT_EQ(code.asInteger(), 4);
    EXPECT_EQ(description.asString(), QStringLiteral("DEVOLUÇÃO AO ESTOQUE"));
    EXPECT_EQ(desktop.modals().back().objectName, QStringLiteral("F_PesquisaGlobal5"));
}

TEST_P(IntegracaoEPTAParametrosTest, AProductMappingIsSavedAsSoonAsItsCodeIsAccepted) {
    ui::GridView& grid = *window->cxGridDeParaProdutosDBBandedTV;
    const auto storedTarget = [this](int id) {
        return stored(session,
                      QStringLiteral("SELECT CODIGO_MATERIAL_PARA FROM NUBRA_FRO.MATERIAL_DE_PARA_EPTA "
                                     "WHERE ID_MATERIAL_DE_PARA_EPTA = %1")
                          .arg(id));
    };
    // Row index 3 is the mapping with key 4. Once the cell accepts 5005, the dataset is back in
    // Browse and the database already holds the target, with no explicit post.
    mappings().moveTo(3);  // 004, without a target
    EXPECT_TRUE(typeInCell(grid, "CODIGO_MATERIAL_PARA", QStringLiteral("5005")));
    EXPECT_EQ(mappings().state(), db::DataSetState::Browse);
    EXPECT_EQ(storedTarget(4), QStringLiteral("5005"));
    EXPECT_EQ(mappings().fieldByName(QStringLiteral("DESCRICAO_MATERIAL_PARA")).asString(),
              QStringLiteral("ÓLEO D'ÁGUA BIODEGRADÁVEL"));

    // Each refused value leaves the row in editing, so it is cancelled before the next try. The
    // stored target stays 5005 throughout.
    for (const char* refused : {"5004", "9999", "abc"}) {  // unavailable, unknown, no number
        EXPECT_FALSE(typeInCell(grid, "CODIGO_MATERIAL_PARA", QLatin1String(refused))) << refused;
        mappings().cancel();
        EXPECT_EQ(storedTarget(4), QStringLiteral("5005")) << refused;
    }

    EXPECT_TRUE(typeInCell(grid, "CODIGO_MATERIAL_PARA", QString()));  // emptied: stored without a target
    mappings().post();
    EXPECT_EQ(storedTarget(4), QString());

    // An empty lookup choice stands for a cancelled search; the row stays in Browse, while
    // choosing 5002 stores it at once.
    chooseInSearch({});  // a cancelled lookup leaves the row as it was
    window->cxGridDeParaProdutosDBBandedTVCODIGO_MATERIAL_PARAPropertiesButtonClick();
    EXPECT_EQ(mappings().state(), db::DataSetState::Browse);
    chooseInSearch(5002);
    window->cxGridDeParaProdutosDBBandedTVCODIGO_MATERIAL_PARAPropertiesButtonClick();
    EXPECT_EQ(storedTarget(4), QStringLiteral("5002"));
    EXPECT_EQ(mappings().fieldByName(QStringLiteral("DESCRICAO_MATERIAL_PARA")).asString(),
              QStringLiteral("ÓLEO DIESEL S500"));
}

TEST_P(IntegracaoEPTAParametrosTest, APlateTypedInLowerCaseIsStoredInCapitalsWithItsSpace) {
    window->PageControl1->setCurrentWidget(window->tabParametros);
    window->PageControl2->setCurrentWidget(window->tabPlacas);
    // Typing goes through the grid's real editor, with Tab committing it. The lower-case plate is
    // stored upper-case with a space after the three letters, and the vehicle found for it fills
    // its equipment, cost object and cost object description.
    window->btnIncluirPlaca->performClick();
    ui::GridView& grid = *window->cxGridPlacasDBBandedTV;
    const QModelIndex cell = grid.tableModel().index(
        plates().currentRow(), grid.columnByFieldName(QStringLiteral("PLACA"))->index());
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, QStringLiteral("abc1d23"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();

    EXPECT_EQ(plateField("PLACA"), QStringLiteral("ABC 1D23"));
    EXPECT_EQ(plateField("CODIGO_EQUIPAMENTO"), QStringLiteral("1001"));
    EXPECT_EQ(plateField("CODIGO_OBJETO_CUSTO_VEICULO"), QStringLiteral("10"));
    EXPECT_EQ(plateField("DESC_OBJETO_CUSTO"), QStringLiteral("FROTA PESADA"));
}

TEST_P(IntegracaoEPTAParametrosTest, VehiclesAreFoundByPlateIgnoringSpacesAndWrittenOffOnlyAsTarget) {
    window->btnIncluirPlaca->performClick();
    ui::GridView& grid = *window->cxGridPlacasDBBandedTV;
    const struct {
        const char* field;
        const char* typed;
        const char* vehicleField;
        const char* vehicle;  // "" when none is found
    } cases[] = {
        {"PLACA", "DEF 4G56", "CODIGO_EQUIPAMENTO", "1002"},  // stored as DEF4G56
        {"PLACA", "JKL 0M12", "CODIGO_EQUIPAMENTO", ""},      // written off
        {"PLACA", "ZZZ 0Z00", "CODIGO_EQUIPAMENTO", ""},      // no vehicle: accepted all the same
        {"PLACA_PARA", "JKL 0M12", "CODIGO_EQUIPAMENTO_PARA", "1004"},
        {"PLACA_PARA", "DEF 4G56", "CODIGO_EQUIPAMENTO_PARA", "1002"},
    };
    // Each typed plate is kept as typed. PLACA finds only vehicles that aren't written off, while
    // PLACA_PARA finds them as well, as JKL 0M12 shows. An unknown plate is accepted with an empty
    // vehicle.
    for (const auto& c : cases) {
        ASSERT_TRUE(typeInCell(grid, c.field, QLatin1String(c.typed))) << c.typed;
        EXPECT_EQ(plateField(c.field), QLatin1String(c.typed));
        EXPECT_EQ(plateField(c.vehicleField), QLatin1String(c.vehicle)) << c.field << " " << c.typed;
    }
    // The last case set the target to DEF 4G56. Emptying the source plate then clears both its
    // equipment and the cost object.
    EXPECT_EQ(plateField("CODIGO_OBJETO_CUSTO"), QStringLiteral("10"));  // the target's cost object
    ASSERT_TRUE(typeInCell(grid, "PLACA", QString()));
    EXPECT_EQ(plateField("CODIGO_EQUIPAMENTO"), QString());
    EXPECT_EQ(plateField("CODIGO_OBJETO_CUSTO"), QString());
}

TEST_P(IntegracaoEPTAParametrosTest, APlateRowIsRefusedUntilEverythingItNeedsIsGiven) {
    struct Case {
        const char* plate;
        const char* material;
        const char* conta;
        const char* message;
    } cases[] = {
        {nullptr, "5001", "3102",
         "Operação não permitida! É obrigatório informar a Placa do Veículo. Por favor verifique."},
        {"XYZ 9A99", nullptr, "3102",
         "Operação não permitida! É obrigatório informar o Material. Por favor verifique."},
        {"XYZ 9A99", "5001", nullptr,
         "Operação não permitida! É obrigatório informar a Conta Contábil. Por favor verifique."},
        // the vehicle XYZ 9A99 brings cost object 30; 3101 needs one, so clear it
        {"XYZ 9A99", "5001", "3101",
         "Operação não permitida! A Conta Contábil informada exige um Objeto de Custo. Por favor verifique."},
    };
    // Each case leaves one requirement unmet. For account 3101 the cost object filled from the
    // vehicle is cleared, since that account requires one. The post fails with an error and the
    // row stays in editing, so it is cancelled, and the table still holds its four seeded plates.
    for (const Case& c : cases) {
        newPlate(c.plate, c.material, c.conta);
        if (c.conta && QLatin1String(c.conta) == QLatin1String("3101")) {
            ASSERT_TRUE(typeInCell(*window->cxGridPlacasDBBandedTV, "CODIGO_OBJETO_CUSTO", QString()));
        }
        EXPECT_FALSE(ui::guarded([&] { plates().post(); }));
        ASSERT_FALSE(desktop.messages().empty());
        EXPECT_EQ(desktop.messages().back().text, QString::fromUtf8(c.message));
        EXPECT_EQ(desktop.messages().back().kind, ui::MessageKind::Error);
        EXPECT_TRUE(plates().isEditing());  // left for the user to correct
        plates().cancel();
    }
    EXPECT_EQ(session.scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.PARAMETRO_PLACA_EPTA")).toInt(),
              4);

    // Supplying cost object 20 lets the row post. The stored account column holds 111, the
    // internal code that the lookup shows for typed account 3101, and the equipment comes from the
    // plate's vehicle.
    newPlate("XYZ 9A99", "5001", "3101");
    ASSERT_TRUE(typeInCell(*window->cxGridPlacasDBBandedTV, "CODIGO_OBJETO_CUSTO", QStringLiteral("20")));
    const int id = plates().fieldByName(QStringLiteral("ID_PARAMETRO_PLACA_EPTA")).asInteger();
    plates().post();
    EXPECT_EQ(storedPlate(id,
                          "PLACA || '/' || CODIGO_MATERIAL || '/' || CODIGO_CONTA_CONTABIL || '/' || "
                          "CODIGO_OBJETO_CUSTO || '/' || CODIGO_EQUIPAMENTO"),
              QStringLiteral("XYZ 9A99/5001/111/20/1006"));
}

TEST_P(IntegracaoEPTAParametrosTest, CellsRefuseMaterialsAccountsAndCostObjectsTheIntegrationCannotUse) {
    window->btnIncluirPlaca->performClick();
    ui::GridView& grid = *window->cxGridPlacasDBBandedTV;

    // Both the unmapped material and the empty one are refused, each with the same message; a
    // mapped material fills the material name.
    EXPECT_FALSE(typeInCell(grid, "CODIGO_MATERIAL", QStringLiteral("5006")));  // available, but not mapped
    EXPECT_FALSE(typeInCell(grid, "CODIGO_MATERIAL", QString()));
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Material não Informado no De Para!"),
                                         QStringLiteral("Material não Informado no De Para!")}));
    EXPECT_TRUE(typeInCell(grid, "CODIGO_MATERIAL", QStringLiteral("5003")));
    EXPECT_EQ(plateField("NOME"), QStringLiteral("ARLA 32"));

    const struct {
        const char* field;
        const char* typed;
    } refused[] = {
        {"CONTA_CONTABIL", "3103"},     // inactive
        {"CONTA_CONTABIL", "31"},       // has child accounts
        {"CODIGO_OBJETO_CUSTO", "90"},  // inactive
    };
    // Refused account and cost object values are only reported after the editor closes, hence the
    // event processing. mid(2) skips the two material messages shown before them.
    for (const auto& c : refused) EXPECT_FALSE(typeInCell(grid, c.field, QLatin1String(c.typed))) << c.typed;
    QCoreApplication::processEvents();  // the grid reports a refused value once its editor is gone
    EXPECT_EQ(
        shownTexts().mid(2),
        (QStringList{
            QStringLiteral("Operação não permitida! Conta Contábil não localizada. Por favor verifique."),
            QStringLiteral("Operação não permitida! Conta Contábil não localizada. Por favor verifique."),
            QStringLiteral("Operação não permitida! Objeto Custo não localizada. Por favor verifique.")}));
}

TEST_P(IntegracaoEPTAParametrosTest, ChoosingFromALookupFillsTheRowAsTypingDoes) {
    window->btnIncluirPlaca->performClick();
    // Picking account 3101 in the lookup fills four columns. Typing the same account must leave
    // the same four values, so the lookup and typing paths agree.
    chooseInSearch(QStringLiteral("3101"));
    window->cxGridPlacasDBBandedTVCONTA_CONTABILPropertiesButtonClick();
    const QStringList accountColumns{plateField("CONTA_CONTABIL"), plateField("DESCRICAO_CONTA_CONTABIL"),
                                     plateField("CODIGO_CONTA_CONTABIL"), plateField("POSSUI_CENTRO_CUSTO")};
    EXPECT_EQ(accountColumns, (QStringList{"3101", "COMBUSTÍVEIS E LUBRIFICANTES", "111", "1"}));
    ASSERT_TRUE(typeInCell(*window->cxGridPlacasDBBandedTV, "CONTA_CONTABIL", QStringLiteral("3101")));
    EXPECT_EQ((QStringList{plateField("CONTA_CONTABIL"), plateField("DESCRICAO_CONTA_CONTABIL"),
                           plateField("CODIGO_CONTA_CONTABIL"), plateField("POSSUI_CENTRO_CUSTO")}),
              accountColumns);

    chooseInSearch(20);
    window->cxGridPlacasDBBandedTVCODIGO_OBJETO_CUSTOPropertiesButtonClick();
    EXPECT_EQ(plateField("CODIGO_OBJETO_CUSTO") + u'/' + plateField("DESC_OBJETO_CUSTO"),
              QStringLiteral("20/FROTA LEVE"));
    chooseInSearch(5002);
    window->cxGridPlacasDBBandedTVCODIGO_MATERIALPropertiesButtonClick();
    EXPECT_EQ(plateField("CODIGO_MATERIAL") + u'/' + plateField("NOME"),
              QStringLiteral("5002/ÓLEO DIESEL S500"));

    // An empty choice cancels the search, and the material and its name keep the values from the
    // earlier pick.
    chooseInSearch({});  // cancelled: the cell stays as it was
    window->cxGridPlacasDBBandedTVCODIGO_MATERIALPropertiesButtonClick();
    EXPECT_EQ(plateField("CODIGO_MATERIAL") + u'/' + plateField("NOME"),
              QStringLiteral("5002/ÓLEO DIESEL S500"));
}

TEST_P(IntegracaoEPTAParametrosTest, EditingAPlateOpensTheParametersAndGravarSavesBoth) {
    // Changing a plate also puts the general parameters into editing and flips the button to
    // &Gravar. One Gravar click then stores both the plate's new cost object and the path.
    plates().first();
    window->btnAlterarPlaca->performClick();
    EXPECT_EQ(window->btnGravarConfiguracao->text(), QStringLiteral("&Gravar"));
    EXPECT_TRUE(window->qryParametros.isEditing());
    ASSERT_TRUE(typeInCell(*window->cxGridPlacasDBBandedTV, "CODIGO_OBJETO_CUSTO", QStringLiteral("30")));
    window->qryParametros.fieldByName(QStringLiteral("CAMINHO_ARQUIVO_EPTA"))
        .setAsString(QStringLiteral("/srv/epta"));
    window->btnGravarConfiguracao->click();
    EXPECT_EQ(storedPlate(1, "CODIGO_OBJETO_CUSTO"), QStringLiteral("30"));
    EXPECT_EQ(stored(session, QStringLiteral("SELECT CAMINHO_ARQUIVO_EPTA FROM NUBRA_FRO.PARAMETRO_EPTA")),
              QStringLiteral("/srv/epta"));
    EXPECT_EQ(window->btnGravarConfiguracao->text(), QStringLiteral("&Editar"));
}

TEST_P(IntegracaoEPTAParametrosTest, DeletingAPlateAsksFirst) {
    plates().first();
    // Answering No keeps all four plates. Each Yes deletes the current one, so after three more
    // the grid is empty and both the change and delete buttons are disabled.
    desktop.answerMessage(ui::ModalResult::No);
    window->btnExcluirPlaca->performClick();
    EXPECT_EQ(desktop.messages().back().text, QStringLiteral("Confirma exclusão da placa?"));
    EXPECT_EQ(session.scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.PARAMETRO_PLACA_EPTA")).toInt(),
              4);

    desktop.answerMessage(ui::ModalResult::Yes);
    window->btnExcluirPlaca->performClick();
    EXPECT_EQ(session.scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.PARAMETRO_PLACA_EPTA")).toInt(),
              3);
    EXPECT_EQ(plates().recordCount(), 3);

    for (int i = 0; i < 3; ++i) {
        desktop.answerMessage(ui::ModalResult::Yes);
        window->btnExcluirPlaca->performClick();
    }
    EXPECT_FALSE(window->btnAlterarPlaca->isEnabled());  // nothing left to change or delete
    EXPECT_FALSE(window->btnExcluirPlaca->isEnabled());
}
