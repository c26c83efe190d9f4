/*
 * Drives the supply-file import detail window end to end over the main list, on a fresh demo
 * database. Each test queues the fake desktop's answers to file dialogs and confirmations before
 * the click that raises them. It then imports a sample or a written file, validates, processes or
 * undoes, and checks the detail's log, colours, buttons and situation, and the rows left in the
 * database. The situation moves P (lines with messages) to I (imported), R (processed) and C
 * (undone). The parameterised suite runs on both backends, and the file-only suite uses the
 * embedded file to fill its disk or open it for reading only.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include "IntegracaoEPTADetalheFixture.h"
#include "boundary/SharedRoutines.h"
#include "fuel_integration/LineMessageStrip.h"
#include "fuel_integration/U_IntegracaoEPTADetalhe.h"
#include "platform/ui/data/CellColours.h"
#include "platform/ui/widgets/ProgressLog.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

// A file that imports cleanly but whose processing fails in the database at its second line,
// leaving the import imported.
const QString kQuantidadeInvalida = QStringLiteral("abastecimentos_quantidade_invalida.txt");
// Shown whenever an import that is not pending would be changed: a re-import of an imported file,
// a validation of a processed or cancelled one, or a deletion from the list.
const QString kPendentes =
    QStringLiteral("Atenção! Não é pemitido alteração dos dados, pois os mesmos não estão pendentes!");
// The last log line of an import whose lines all pass, drawn in green.
const QString kSucesso = QStringLiteral(
    "Arquivo Importado Com Sucesso! Utilize o Botão processar para gerar os dados no sistema!");

}  // namespace

// Runs every TEST_P of the suite once per backend in kBothBackends, naming each instance with
// backendParamName.
INSTANTIATE_TEST_SUITE_P(Backends, IntegracaoEPTADetalheTest, ::testing::ValuesIn(kBothBackends),
                         backendParamName);

// What only the embedded file can be made to do: fill its disk, be opened for reading only.
class IntegracaoEPTADetalheFileTest : public IntegracaoEPTADetalheScreen {};

// The whole life of a good file: three lines imported (I), processed into three requisitions (R),
// then undone from the reopened window (C).
TEST_P(IntegracaoEPTADetalheTest, AValidFileIsImportedProcessedAndUndone) {
    show();
    importNew(sample(kValidos), [this](Detalhe& detalhe) {
        EXPECT_EQ(situacao(detalhe), QStringLiteral("I"));
        EXPECT_EQ(detalhe.qryImportacaoItem.recordCount(), 3);
        EXPECT_EQ(detalhe.grdDetalhe->tableModel().rowCount(), 3);
        EXPECT_EQ(detalhe.barraProgresso->value(), 3);
        const QStringList log = logOf(detalhe);
        // The log starts with a blank line and then the identification banner, which carries the
        // import's number padded to six digits.
        EXPECT_EQ(log.mid(0, 2),
                  (QStringList{QString(), QStringLiteral("----------- Importando Identificação - "
                                                         "EPTA-000001         ---------------")}));
        EXPECT_EQ(log.mid(log.size() - 2),
                  (QStringList{QStringLiteral("------------------------------------------"), kSucesso}));
        EXPECT_EQ(lastLogColour(detalhe), QColor(0, 128, 0));
        EXPECT_TRUE(detalhe.B_Importar->isEnabled());
        EXPECT_TRUE(detalhe.B_Processar->isEnabled());
        EXPECT_FALSE(detalhe.B_ValidarErros->isEnabled());
        // the station's date and time as the file gives them
        EXPECT_EQ(column(detalhe.qryImportacaoItem, "DATA_ABASTECIMENTO").first(),
                  QStringLiteral("04/03/2024 07:01:10"));
        // names shown in the grid, valid lines in black
        EXPECT_EQ(column(detalhe.qryImportacaoItem, "NOME_FRENTISTA").first(),
                  QStringLiteral("JOÃO DA SILVA"));
        EXPECT_EQ(column(detalhe.qryImportacaoItem, "NOME_MOTORISTA").first(),
                  QStringLiteral("CARLOS EDUARDO PEREIRA"));
        EXPECT_EQ(column(detalhe.qryImportacaoItem, "DESCRICAO_MATERIAL_DE").first(),
                  QStringLiteral("DIESEL S10"));
        EXPECT_EQ(detalhe.grdDetalhe->cellColours(0, 0, false).text, QColor(Qt::black));

        // The confirmation is modal, so its answer must be queued before the click that asks it.
        desktop.answerMessage(ui::ModalResult::Yes);
        detalhe.B_Processar->click();
        EXPECT_EQ(desktop.messages().back().text,
                  QStringLiteral("Deseja Processar os Registros Importados?"));
        EXPECT_EQ(logOf(detalhe), (QStringList{QStringLiteral("Iniciando Processo dos Registros Importados"),
                                               QStringLiteral("Registros Processados com Sucesso!")}));
        // Processing turns the Processar button into the undo command and closes the import to new
        // files.
        EXPECT_EQ(situacao(detalhe), QStringLiteral("R"));
        EXPECT_EQ(detalhe.B_Processar->text(), QStringLiteral("&Desfazer"));
        EXPECT_FALSE(detalhe.B_Importar->isEnabled());
        // Every line got a requisition number, so no row's number reads as empty text.
        EXPECT_FALSE(column(detalhe.qryImportacaoItem, "NUMERO_REQUISICAO").contains(QString()));
    });
    EXPECT_EQ(headerValue("NOME_ARQUIVO").toString(), QStringLiteral("abastecimentos_validos"));
    EXPECT_EQ(headerValue("EXTENSAO_ARQUIVO").toString(), QStringLiteral("txt"));
    // The header keeps the file's raw bytes read as Latin-1, next to its base name and extension.
    EXPECT_EQ(headerValue("ARQUIVO_IMPORTADO").toString(), QString::fromLatin1(sampleBytes(kValidos)));
    EXPECT_EQ(count(QStringLiteral("NUBRA_MAT.REQUISICAO WHERE DATA_CANCELAMENTO IS NULL")), 3);
    // the list was requeried
    EXPECT_EQ(column(window->MainTable, "DESCRICAO_SITUACAO"), QStringList{QStringLiteral("Processado")});
    EXPECT_EQ(column(window->MainTable, "QTDE_PROCESSADOS"), QStringList{QStringLiteral("3")});

    // openCurrent reopens the detail on the list's current row; the click now undoes, and the Yes
    // answers its confirmation.
    openCurrent([this](Detalhe& detalhe) {
        desktop.answerMessage(ui::ModalResult::Yes);
        detalhe.B_Processar->click();
        EXPECT_EQ(logOf(detalhe).last(), QStringLiteral("Registros Cancelado com Sucesso!"));
        EXPECT_EQ(situacao(detalhe), QStringLiteral("C"));
        EXPECT_EQ(detalhe.B_Processar->text(), QStringLiteral("&Desfazer"));
        // A cancelled import offers no further command: the undo button stays labelled but
        // disabled.
        EXPECT_FALSE(detalhe.B_Processar->isEnabled());
        EXPECT_FALSE(detalhe.B_Importar->isEnabled());
    });
    EXPECT_EQ(headerValue("SITUACAO").toString(), QStringLiteral("C"));
    // Undoing cancels all three requisitions and clears every line's number; NVL counts a null
    // number as zero.
    EXPECT_EQ(count(QStringLiteral("NUBRA_MAT.REQUISICAO WHERE DATA_CANCELAMENTO IS NULL")), 0);
    EXPECT_EQ(
        count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM WHERE NVL(NUMERO_REQUISICAO, 0) <> 0")),
        0);
    // Every queued answer was consumed, so no expected dialog was skipped.
    EXPECT_EQ(desktop.unusedAnswers(), 0u);
}

// The inserted entity's CPF pads to the first line's, so the driver join matches two register
// rows; the line must still appear once, and the name kept is the greater of the two.
TEST_P(IntegracaoEPTADetalheTest, EachLineIsShownOnceHoweverManyRegisterRowsMatchIt) {
    // A second entity whose number pads to the first line's CPF, and the two plates of its material: the
    // line is shown once, with the greatest of the names.
    session.exec(
        QStringLiteral("INSERT INTO NUBRA_VEN.ENTIDADE (CODIGO_ENTIDADE, NOME, CPF_CNPJ) "
                       "VALUES (9004, 'ZULMIRA DOS SANTOS', '012345678909')"));
    show();
    // Three lines in, three records out: no duplicate from the second entity or from the
    // material's two plates.
    importNew(sample(kValidos), [](Detalhe& detalhe) {
        EXPECT_EQ(detalhe.qryImportacaoItem.recordCount(), 3);
        EXPECT_EQ(column(detalhe.qryImportacaoItem, "NOME_MOTORISTA").first(),
                  QStringLiteral("ZULMIRA DOS SANTOS"));
        EXPECT_EQ(column(detalhe.qryImportacaoItem, "DESCRICAO_MATERIAL_DE").first(),
                  QStringLiteral("DIESEL S10"));
    });
}

// With no movement type among the parameters every line fails at least that check, so the import
// stays pending and only validation is offered.
TEST_P(IntegracaoEPTADetalheTest, InvalidLinesKeepTheirMessagesInOrderAndTheImportStaysPending) {
    session.exec(QStringLiteral("UPDATE NUBRA_FRO.PARAMETRO_EPTA SET CODIGO_TIPO_MOVIMENTACAO_REQ = NULL"));
    show();
    importNew(sample(kComErros), [this](Detalhe& detalhe) {
        EXPECT_EQ(situacao(detalhe), QStringLiteral("P"));
        EXPECT_EQ(detalhe.qryImportacaoItem.recordCount(), 8);
        EXPECT_TRUE(detalhe.B_ValidarErros->isEnabled());
        EXPECT_FALSE(detalhe.B_Processar->isEnabled());
        // Row 7, the last, has messages and is painted red; selected, its cell keeps the selection
        // background.
        EXPECT_EQ(detalhe.grdDetalhe->cellColours(7, 0, false).text, QColor(Qt::red));
        EXPECT_EQ(detalhe.grdDetalhe->cellColours(7, 0, true).background, QColor(10, 36, 106));
        EXPECT_EQ(lastLogColour(detalhe), QColor(255, 0, 0));
    });
    // One stored message per line, in the file's order.
    const QStringList messages = lineMessages();
    ASSERT_EQ(messages.size(), 8);
    const QString movimento =
        QStringLiteral("- Tipo Movimentação não informado na Aba Parâmetros da Tela Principal.");
    EXPECT_EQ(messages[0], movimento);  // valid but for the movement type
    // A line's checks are joined by carriage returns, each in the order the validation runs them,
    // the movement type last here.
    EXPECT_EQ(messages[3],
              QStringLiteral("- A Placa <GHI7J89> não está Parametrizada o Objeto de Custo na Aba "
                             "Parâmetros da Tela Principal.\r") +
                  movimento);
    // The last line fails five checks: company, plate and material, the material's counterpart,
    // movement type and attendant.
    EXPECT_EQ(
        messages[7].split(u'\r'),
        (QStringList{
            QStringLiteral("- ATENÇÃO! Abastecimento importado não pertence a Empresa Selecionada!"),
            QStringLiteral(
                "- A Placa <XYZ9A99> e Material <999>  não estão Parametrizados na Aba Parâmetros da "
                "Tela Principal."),
            QStringLiteral("- O Material < 999 > não possui um Material De correspondente configurado da Aba "
                           "Parâmetros da Tela Principal."),
            movimento,
            QStringLiteral(
                "- Atenção! Frentista informado no arquivo (703) não cadastrado como Funcionário."),
        }));
    // The list counts all eight lines as imported, valid or not.
    EXPECT_EQ(column(window->MainTable, "QTDE_IMPORTADOS"), QStringList{QStringLiteral("8")});
}

// The import is pending only because of the missing parameter; once it is set, validating again
// clears the messages and moves it to I.
TEST_P(IntegracaoEPTADetalheTest, ValidatingAfterTheParametersAreFixedMakesTheImportImported) {
    session.exec(QStringLiteral("UPDATE NUBRA_FRO.PARAMETRO_EPTA SET CODIGO_TIPO_MOVIMENTACAO_REQ = NULL"));
    show();
    importNew(sample(kValidos), [](Detalhe& detalhe) { EXPECT_EQ(situacao(detalhe), QStringLiteral("P")); });
    session.exec(QStringLiteral("UPDATE NUBRA_FRO.PARAMETRO_EPTA SET CODIGO_TIPO_MOVIMENTACAO_REQ = 2"));
    // Requeries the list so openCurrent opens the header with its current state.
    window->B_LocalizaClick();
    openCurrent([this](Detalhe& detalhe) {
        ASSERT_TRUE(detalhe.B_ValidarErros->isEnabled());
        detalhe.B_ValidarErros->click();
        // Validation logs a blank line before its start and before its result.
        EXPECT_EQ(logOf(detalhe),
                  (QStringList{QString(), QStringLiteral("Iniciando Validação dos Dados Informados."),
                               QString(), QStringLiteral("Dados Validados com Sucesso!")}));
        EXPECT_EQ(situacao(detalhe), QStringLiteral("I"));
        EXPECT_FALSE(detalhe.B_ValidarErros->isEnabled());
        EXPECT_TRUE(detalhe.B_Processar->isEnabled());
    });
    EXPECT_EQ(headerValue("SITUACAO").toString(), QStringLiteral("I"));
    // No line keeps a message after a successful validation.
    EXPECT_EQ(count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM WHERE MENSAGEM_ERRO IS NOT NULL")),
              0);
}

// Re-importing the same file over a pending import asks first: No keeps the lines, Yes replaces
// them with freshly keyed ones.
TEST_P(IntegracaoEPTADetalheTest, TheSameFileReplacesThePendingLinesAndIsRefusedOnceImported) {
    show();
    importNew(sample(kComErros));
    // The smallest line key of the first import, to tell replaced lines from kept ones.
    const int firstKey = session
                             .scalar(QStringLiteral("SELECT MIN(ID_IMPORTACAO_DADOS_EPTA_ITEM) FROM "
                                                    "NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM"))
                             .toInt();
    openCurrent([this](Detalhe& detalhe) {
        desktop.answerFileDialog(sample(kComErros));
        desktop.answerMessage(ui::ModalResult::No);
        detalhe.B_Importar->click();
        EXPECT_EQ(desktop.messages().back().text,
                  QStringLiteral("Atenção! Arquivo já importado! Desejá realmente sobrepor as informações?"));
        EXPECT_EQ(detalhe.qryImportacaoItem.recordCount(), 8);
        desktop.answerFileDialog(sample(kComErros));
        desktop.answerMessage(ui::ModalResult::Yes);
        detalhe.B_Importar->click();
        // Still eight lines: the replacement holds the same records, not twice as many.
        EXPECT_EQ(detalhe.qryImportacaoItem.recordCount(), 8);
    });
    EXPECT_EQ(count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM")), 8);
    // Fresh keys above the first import's minimum prove the old lines were deleted, not updated.
    EXPECT_GT(session
                  .scalar(QStringLiteral("SELECT MIN(ID_IMPORTACAO_DADOS_EPTA_ITEM) FROM "
                                         "NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM"))
                  .toInt(),
              firstKey);

    // Another file of that header: imported, its lines added; then itself again, refused as not pending.
    openCurrent([this](Detalhe& detalhe) {
        // With the lines deleted the header takes the valid file and becomes imported; importing
        // it again is refused because the import is no longer pending.
        session.exec(QStringLiteral("DELETE FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM"));
        desktop.answerFileDialog(sample(kValidos));
        detalhe.B_Importar->click();
        ASSERT_EQ(situacao(detalhe), QStringLiteral("I"));
        desktop.answerFileDialog(sample(kValidos));
        desktop.answerMessage(ui::ModalResult::Yes);
        detalhe.B_Importar->click();
        EXPECT_EQ(desktop.messages().back().text, kPendentes);
        EXPECT_EQ(situacao(detalhe), QStringLiteral("I"));
    });
    // Only the valid file's three lines remain under the header.
    EXPECT_EQ(count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM")), 3);
    EXPECT_EQ(headerValue("SITUACAO").toString(), QStringLiteral("I"));
}

TEST_P(IntegracaoEPTADetalheTest, AnImportStopsAtTheFirstLineItCannotStoreAndKeepsTheLinesBefore) {
    QTemporaryDir dir;
    const QByteArray valid = sampleBytes(kValidos);
    const QList<QByteArray> records = valid.split('\n');
    // Each case gives a file name, its bytes, how many lines must be stored before the stop, and
    // the start of the last log line. The short case cuts record 3 to 80 bytes, so its date at
    // positions 81-98 is missing and two lines are kept; the binary case puts control bytes at
    // position 5 of record 2; the date case holds 31 February.
    const struct {
        const char* name;
        QByteArray bytes;
        int stored;
        const char* lastLog;
    } cases[] = {
        {"curto.txt", records[0] + '\n' + records[1] + '\n' + records[2].left(80) + "\r\n" + records[2], 2,
         "Registro 3: Posições 81-98 (DATA_ABASTECIMENTO)"},
        {"binario.txt", records[0] + '\n' + QByteArray("1VEI\x00\x01\x02 lixo", 12) + '\n', 1,
         "Registro 2: Posição 5: caractere de controle (código 0)"},
        {"data.txt", sampleBytes(kDataInvalida), 1,
         "Registro 2: Posições 81-98 (DATA_ABASTECIMENTO): \"31/02/2024"},
    };
    show();
    // Each case is a new header in the same main window, so the count is filtered by that header's
    // key.
    for (const auto& c : cases) {
        const QString path = writeFile(dir, c.name, c.bytes);
        importNew(path, [&](Detalhe& detalhe) {
            EXPECT_EQ(situacao(detalhe), QStringLiteral("P")) << c.name;
            EXPECT_EQ(detalhe.qryImportacaoItem.recordCount(), c.stored) << c.name;
            EXPECT_TRUE(logOf(detalhe).last().startsWith(QString::fromUtf8(c.lastLog)))
                << c.name << ": " << logOf(detalhe).last().toStdString();
            EXPECT_EQ(lastLogColour(detalhe), QColor(255, 0, 0));
        });
        // completeBaseName drops only the last suffix, so curto.txt is stored as curto.
        EXPECT_EQ(headerValue("NOME_ARQUIVO").toString(), QFileInfo(path).completeBaseName()) << c.name;
        EXPECT_EQ(
            count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM WHERE ID_IMPORTACAO_DADOS_EPTA = %1")
                      .arg(headerValue("ID_IMPORTACAO_DADOS_EPTA").toInt())),
            c.stored)
            << c.name;
    }
}

// Three edge cases in one window: a file of blanks only, a file that is gone, and no import folder
// among the parameters.
TEST_P(IntegracaoEPTADetalheTest, EmptyMissingAndNoFolder) {
    QTemporaryDir dir;
    show();
    // blanks only: no line, imported, the text stored empty
    importNew(writeFile(dir, "vazio.txt", " \r\n\t\r\n"), [this](Detalhe& detalhe) {
        EXPECT_EQ(situacao(detalhe), QStringLiteral("I"));
        EXPECT_EQ(logOf(detalhe).last(), kSucesso);
    });
    EXPECT_TRUE(headerValue("ARQUIVO_IMPORTADO").isNull());

    // a file that went away: the error, the header as saved before
    importNew(dir.filePath(QStringLiteral("sumiu.txt")));
    EXPECT_TRUE(desktop.messages().back().text.contains(QStringLiteral("não foi encontrado")));
    EXPECT_EQ(headerValue("SITUACAO").toString(), QStringLiteral("P"));
    EXPECT_TRUE(headerValue("NOME_ARQUIVO").isNull());

    // no folder among the parameters: said before any dialog
    session.exec(QStringLiteral("UPDATE NUBRA_FRO.PARAMETRO_EPTA SET CAMINHO_ARQUIVO_EPTA = NULL"));
    window->B_LocalizaClick();
    // The file dialogs asked so far, to prove none is added.
    const size_t dialogs = desktop.fileDialogs().size();
    // The action runs on the detail that B_Adiciona opens next, clicking Importar there.
    inDetail([](Detalhe& detalhe) { detalhe.B_Importar->click(); });
    window->B_Adiciona->click();
    EXPECT_EQ(desktop.messages().back().text,
              QStringLiteral("É Necessário informar o caminho do arquivo na aba de Parâmetros!"));
    EXPECT_EQ(desktop.fileDialogs().size(), dialogs);
    // The new header was saved with no lines.
    EXPECT_EQ(column(window->MainTable, "QTDE_IMPORTADOS").last(), QStringLiteral("0"));
}

TEST_P(IntegracaoEPTADetalheTest, AProcessingErrorLeavesTheImportImportedWithTheErrorInRed) {
    show();
    // The file passes validation, so the import is imported and the failure comes only from
    // processing.
    importNew(sample(kQuantidadeInvalida), [this](Detalhe& detalhe) {
        ASSERT_EQ(situacao(detalhe), QStringLiteral("I"));
        desktop.answerMessage(ui::ModalResult::Yes);
        detalhe.B_Processar->click();
        // The log's last line carries the database's own error after a fixed prefix.
        EXPECT_TRUE(logOf(detalhe).last().startsWith(
            QStringLiteral("Falha no Processamento, Erro: ORA-20001: Linha 2")))
            << logOf(detalhe).last().toStdString();
        EXPECT_EQ(lastLogColour(detalhe), QColor(255, 0, 0));
        EXPECT_EQ(situacao(detalhe), QStringLiteral("I"));
        // The command keeps its processing label and stays enabled, so the user can try again.
        EXPECT_EQ(detalhe.B_Processar->text(), QStringLiteral("&Processar"));
        EXPECT_TRUE(detalhe.B_Processar->isEnabled());
    });
    EXPECT_EQ(headerValue("SITUACAO").toString(), QStringLiteral("I"));
    // The failed run leaves no requisition.
    EXPECT_EQ(count(QStringLiteral("NUBRA_MAT.REQUISICAO")), 0);
}

TEST_P(IntegracaoEPTADetalheTest, DeletingFromTheListTakesPendingImportsOnly) {
    // Noon keeps the second header, one minute earlier, on the same date, so both appear in the
    // list ordered 1 then 2.
    const QDateTime today(DataHoraServidor().date(), QTime(12, 0));  // a minute before stays on the day
    insertHeader(1, today, "P");
    insertLine(11, 1, {});
    insertHeader(2, today.addSecs(-60), "I");
    insertLine(21, 2, {});
    show();
    ASSERT_EQ(column(window->MainTable, "ID_IMPORTACAO_DADOS_EPTA"), (QStringList{"1", "2"}));

    // Row 1 is the imported header: the deletion is refused, both headers stay, and the list keeps
    // no unsaved deletion.
    window->MainTable.moveTo(1);
    desktop.answerMessage(ui::ModalResult::Yes);
    window->B_Excluir->click();
    EXPECT_EQ(desktop.messages().back().text, kPendentes);
    EXPECT_EQ(count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA")), 2);
    EXPECT_FALSE(window->MainTable.updatesPending());

    // Row 0 is pending: after confirmation it goes with its line, leaving header 2 and its one
    // line.
    window->MainTable.moveTo(0);
    desktop.answerMessage(ui::ModalResult::Yes);
    window->B_Excluir->click();
    EXPECT_EQ(desktop.messages().back().text, QStringLiteral("Deseja Excluir os Itens Importados?"));
    EXPECT_EQ(count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA")), 1);
    EXPECT_EQ(count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM")), 1);
    EXPECT_EQ(column(window->MainTable, "ID_IMPORTACAO_DADOS_EPTA"), QStringList{"2"});
}

TEST_P(IntegracaoEPTADetalheTest, ARunHoldsItsCommandsAndTheWindowUntilItEnds) {
    show();
    bool heldDuringRun = false;
    // The zero-delay timer fires when the validation first lets the window handle events; it
    // records the command states then and tries to close the window.
    importNew(sample(kComErros), [&](Detalhe& detalhe) {
        // What the user does while a validation runs: the window's messages are handled at its first step.
        QTimer::singleShot(0, &detalhe, [&] {
            heldDuringRun = !detalhe.B_Importar->isEnabled() && !detalhe.B_Sair->isEnabled() &&
                            !detalhe.B_ValidarErros->isEnabled();
            detalhe.close();
        });
        detalhe.B_ValidarErros->click();
        EXPECT_TRUE(heldDuringRun);
        // The close is refused with a wait message, and the commands come back once the run ends.
        EXPECT_TRUE(detalhe.isVisible());
        EXPECT_TRUE(desktop.messages().back().text.startsWith(QStringLiteral("Aguarde o término")));
        EXPECT_TRUE(detalhe.B_Sair->isEnabled());
        EXPECT_TRUE(detalhe.B_ValidarErros->isEnabled());
    });
}

// Another workstation processes the import while this window still shows it imported; validating
// must detect the change, show the new state and overwrite nothing.
TEST_P(IntegracaoEPTADetalheTest, AnotherWorkstationsChangeIsNeverTurnedBack) {
    show();
    importNew(sample(kValidos));
    const QVariant id = headerValue("ID_IMPORTACAO_DADOS_EPTA");
    // Old messages on the lines keep the validation command enabled after the requery.
    session.exec(QStringLiteral("UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM SET MENSAGEM_ERRO = 'velha'"));
    window->B_LocalizaClick();
    openCurrent([this](Detalhe& detalhe) {
        // Another workstation processes the import while this window shows it as imported.
        session.exec(QStringLiteral("UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA SET SITUACAO = 'R'"));
        session.exec(QStringLiteral("UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM SET NUMERO_REQUISICAO = 7"));
        ASSERT_TRUE(detalhe.B_ValidarErros->isEnabled());
        detalhe.B_ValidarErros->click();
        EXPECT_TRUE(desktop.messages().back().text.contains(QStringLiteral("alterada em outra estação")));
        EXPECT_EQ(situacao(detalhe), QStringLiteral("R"));
        EXPECT_EQ(detalhe.B_Processar->text(), QStringLiteral("&Desfazer"));
    });
    EXPECT_EQ(headerValue("SITUACAO").toString(), QStringLiteral("R"));
    // The other workstation's numbers survive on all three lines, and the header is the same row.
    EXPECT_EQ(count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM WHERE NUMERO_REQUISICAO = 7")), 3);
    EXPECT_EQ(headerValue("ID_IMPORTACAO_DADOS_EPTA"), id);
}

// The disk filling up in the middle of a large import: the log names the last line stored, which is exactly
// what the database holds, and the import keeps its file's name, so importing the file again replaces them.
TEST_F(IntegracaoEPTADetalheFileTest, AFullDiskStopsTheImportWithTheLogSayingWhichLinesAreStored) {
    QTemporaryDir dir;
    // The first record alone, repeated 3000 times, makes a file large enough to outgrow the page
    // limit.
    const QByteArray record = sampleBytes(kValidos).split('\n').first() + '\n';
    const QString path = writeFile(dir, "cheio.txt", record.repeated(3000));
    show();
    const int pages = session.scalar(QStringLiteral("PRAGMA page_count")).toInt();
    // Caps the database at thirty pages beyond its current size, so a write fails partway through
    // the import.
    session.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 30));
    QStringList log;
    importNew(path, [&](Detalhe& detalhe) { log = logOf(detalhe); });

    const int stored = count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM"));
    ASSERT_GT(stored, 0);
    ASSERT_LT(stored, 3000);
    // The log's count of the last line stored must equal the rows in the database, and its last
    // line names the next record, the one that failed.
    EXPECT_TRUE(log.contains(QStringLiteral("Último registro gravado: %1 de 3000.").arg(stored)))
        << log.join(u'\n').right(600).toStdString();
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("Registro %1: ").arg(stored + 1)))
        << log.last().toStdString();
    // The import stays pending under its file's name, so importing the same file again replaces
    // its lines.
    EXPECT_EQ(headerValue("SITUACAO").toString(), QStringLiteral("P"));
    EXPECT_EQ(headerValue("NOME_ARQUIVO").toString(), QStringLiteral("cheio"));
}

// A database open for reading only refuses the import's first write: the clerk is told that cause, never that
// another workstation changed the import, and the import stays as it was.
TEST_F(IntegracaoEPTADetalheFileTest, AnImportIntoADatabaseOpenForReadingOnlyIsToldItsRealCause) {
    show();
    importNew(sample(kComErros));
    const int lines = count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM"));
    // query_only makes the database refuse every write from here on.
    session.exec(QStringLiteral("PRAGMA query_only = ON"));
    desktop.answerFileDialog(sample(kValidos));
    openCurrent([](Detalhe& detalhe) { detalhe.B_Importar->click(); });

    const QStringList shown = shownTexts();
    EXPECT_FALSE(shown.join(u'\n').contains(QStringLiteral("outra estação")))
        << shown.join(u'\n').toStdString();
    // The cause may appear as the database's English text or as its translation.
    EXPECT_TRUE(shown.last().contains(QStringLiteral("readonly")) ||
                shown.last().contains(QStringLiteral("somente para leitura")))
        << shown.last().toStdString();
    session.exec(QStringLiteral("PRAGMA query_only = OFF"));
    EXPECT_EQ(headerValue("SITUACAO").toString(), QStringLiteral("P"));
    EXPECT_EQ(headerValue("NOME_ARQUIVO").toString(), QStringLiteral("abastecimentos_com_erros"));
    EXPECT_EQ(count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM")), lines);
}

// Validation moves an import only between pending and imported: a processed or cancelled one keeps its
// situation and its lines, whatever their messages say.
TEST_P(IntegracaoEPTADetalheTest, ValidationNeverMovesAProcessedOrCancelledImport) {
    show();
    // Shows cancelled imports in the list, so the header can still be opened after it is set to C.
    window->ckbCancelados->setChecked(true);
    importNew(sample(kValidos));
    // For each closed situation the lines get an old message, which keeps validation enabled, and
    // validation must then be refused without touching them.
    for (const char* situacao : {"R", "C"}) {
        session.exec(QStringLiteral("UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA SET SITUACAO = '%1'")
                         .arg(QLatin1String(situacao)));
        session.exec(
            QStringLiteral("UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM SET MENSAGEM_ERRO = 'velha'"));
        window->B_LocalizaClick();
        openCurrent([](Detalhe& detalhe) {
            ASSERT_TRUE(detalhe.B_ValidarErros->isEnabled());
            detalhe.B_ValidarErros->click();
        });
        EXPECT_EQ(desktop.messages().back().text, kPendentes) << situacao;
        EXPECT_EQ(headerValue("SITUACAO").toString(), QLatin1String(situacao));
        EXPECT_EQ(count(QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM WHERE MENSAGEM_ERRO = 'velha'")),
                  3)
            << situacao;
    }
}

TEST_P(IntegracaoEPTADetalheTest, TheCurrentLinesWholeMessageReadsUnderTheGridAsTheWindowGrows) {
    show();
    importNew(sample(kComErros), [this](Detalhe& detalhe) {
        EXPECT_TRUE(detalhe.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Column index of the stored message, read straight from the query's rows.
        const int mensagem = detalhe.qryImportacaoItem.fieldByName(QStringLiteral("MENSAGEM_ERRO")).index();
        // The last line fails five checks, the first none; the strip follows the row the user picks.
        for (int row : {7, 0, 3}) {
            SCOPED_TRACE(row);
            detalhe.grdDetalhe->setCurrentIndex(detalhe.grdDetalhe->tableModel().index(row, 0));
            // Lets the selection change reach the message strip before it is read.
            QCoreApplication::processEvents();
            const QString stored = detalhe.qryImportacaoItem.valueAt(row, mensagem).toString();
            // Each carriage return in the stored message becomes a line break in the strip.
            EXPECT_EQ(detalhe.txtMensagemErro->text().split(u'\n'), stored.split(u'\r'));
            // Whole: as tall as its wrapped text needs, inside the window.
            EXPECT_GE(detalhe.txtMensagemErro->height(),
                      detalhe.txtMensagemErro->heightForWidth(detalhe.txtMensagemErro->width()));
            EXPECT_LE(detalhe.txtMensagemErro->geometry().bottom(), detalhe.clientArea()->height());
        }
        // After the loop the strip holds row 3's message, the last one picked.
        EXPECT_EQ(detalhe.txtMensagemErro->text(),
                  detalhe.qryImportacaoItem.valueAt(3, mensagem).toString().replace(u'\r', u'\n'));

        // A larger window gives its height to the lines; the header panel keeps its own.
        const int gridHeight = detalhe.grdDetalhe->height();
        // Growing the window by 200 pixels in height gives all of it to the grid; the header panel
        // stays 141 pixels tall.
        detalhe.resize(detalhe.width() + 300, detalhe.height() + 200);
        QCoreApplication::processEvents();
        EXPECT_EQ(detalhe.grdDetalhe->height(), gridHeight + 200);
        EXPECT_EQ(detalhe.Panel1->height(), 141);
    });
}

TEST_P(IntegracaoEPTADetalheTest, TheProgressBarIsIdleWithoutLinesAndFullOnceProcessedOrUndone) {
    QTemporaryDir dir;
    show();
    // An idle bar has a real range and sits at its minimum.
    const auto idle = [](const Detalhe& detalhe) {
        // Qt animates a bar whose range is empty as busy.
        EXPECT_LT(detalhe.barraProgresso->minimum(), detalhe.barraProgresso->maximum());
        EXPECT_EQ(detalhe.barraProgresso->value(), detalhe.barraProgresso->minimum());
    };
    // An empty file leaves the bar idle both right after the import and when the import is
    // reopened.
    importNew(writeFile(dir, "vazio.txt", ""), idle);
    openCurrent(idle);

    const auto full = [](const Detalhe& detalhe) {
        EXPECT_EQ(detalhe.barraProgresso->value(), detalhe.barraProgresso->maximum());
    };
    importNew(sample(kValidos), [&](Detalhe& detalhe) {
        // The first click processes (R) and the second undoes (C); each leaves the bar full.
        for (const char* situacaoDepois : {"R", "C"}) {
            SCOPED_TRACE(situacaoDepois);
            desktop.answerMessage(ui::ModalResult::Yes);
            detalhe.B_Processar->click();
            EXPECT_EQ(situacao(detalhe), QLatin1String(situacaoDepois));
            full(detalhe);
        }
    });
}

// The lines' cells are wide enough for the values a supply file and the registers give them (quantities,
// names), and for their captions in every language; only the message column may run on.
TEST_P(IntegracaoEPTADetalheTest, EveryCellOfTheLinesShowsItsValueWhole) {
    show();
    importNew(sample(kComErros), [](Detalhe& detalhe) {
        const ui::GridBandedTableView& grid = *detalhe.grdDetalhe;
        const QFontMetrics metrics(grid.font());
        QStringList cut;
        for (const ui::GridColumn* column : grid.columns()) {
            // The message column is the only one allowed to run on.
            if (column == detalhe.grdDetalheColumnErro) continue;
            // For example, a column 100 pixels wide leaves 94 for its text.
            const int room = column->width() - 6;  // the cell's text keeps 3 pixels from either side
            for (int row = 0; row < grid.tableModel().rowCount(); ++row) {
                const QString shown = grid.tableModel().index(row, column->index()).data().toString();
                if (metrics.horizontalAdvance(shown) > room) cut << column->fieldName() + u' ' + shown;
            }
        }
        // More than five rows, so the width check has real values to measure.
        EXPECT_GT(grid.tableModel().rowCount(), 5);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    });
}
