// The validation of the import's lines against the ERP's registers and the integration's parameters.
#include <QProgressBar>

#include "ImportTransaction.h"
#include "RunProgress.h"
#include "U_IntegracaoEPTA.h"
#include "U_IntegracaoEPTADetalhe.h"
#include "boundary/SharedRoutines.h"
#include "platform/db/FaultPoint.h"
#include "platform/db/GroupCommit.h"
#include "platform/ui/widgets/ProgressLog.h"

namespace {

// The text without blanks and control characters at either end.
QString semBrancosNasPontas(const QString& text) {
    // Trims every character whose code is 32 or lower, which means the space and all control
    // characters, from both ends. For example, "\r- A\r" gives "- A", and an all-blank or empty
    // text gives an empty slice of length 0.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32) ++begin;
    while (end > begin && text[end - 1].unicode() <= 32) --end;
    return text.sliced(begin, end - begin);
}

bool vazioOuZero(const QVariant& value) {
    return value.isNull() || value.toString().isEmpty() || value.toDouble() == 0;
}

}  // namespace

// Checks the current line of qryImportacaoItem against the registers read once by the caller and
// the main screen's parameters. Each failed check adds one message. The messages are written to
// MENSAGEM_ERRO and the line is posted. The result is true only when no check failed.
bool TF_IntegracaoEPTADetalhe::validarRegistro(const epta::LineRegisters& registros) {
    db::Query& linha = qryImportacaoItem;
    const auto campo = [&linha](const char* name) -> db::Field& {
        return linha.fieldByName(QLatin1String(name));
    };
    QStringList mensagens;

    // Companies are compared as numbers, so "1" and "1.0" match.
    if (campo("CODIGO_EMPRESA").asFloat() != header("CODIGO_EMPRESA").asFloat())
        mensagens << texto("IDS_EmpresaDiferente");

    // The plate is the seven characters from index 3 of the vehicle identification. For example,
    // "123ABC1D23" gives "ABC1D23".
    const QString placa =
        SubstituiTexto(campo("IDENTIFICACAO_VEICULO").asString().mid(3, 7), QStringLiteral(" "), {});
    const QString produto = campo("IDENTIFICADOR_PRODUTO").asString();
    const epta::LineRegisters::PlateParameter* parametro = registros.plateParameter(placa, produto);
    // The cost-object check runs only when a parameter was found for the plate and product.
    if (!parametro)
        mensagens << texto("IDS_PlacaSemParametro").arg(placa, produto);
    else if (parametro->needsCostObject && vazioOuZero(parametro->costObject))
        mensagens << texto("IDS_PlacaSemObjetoCusto").arg(placa);

    db::Query& mapeamento = m_principal.qryDeParaProdutos;
    // locate moves the main screen's mapping query onto the matching row. The next check reads
    // CODIGO_MATERIAL_PARA of that row, and the main screen's cursor stays there afterwards.
    if (!mapeamento.locate(QStringLiteral("CODIGO_MATERIAL_DE"), {produto}))
        mensagens << texto("IDS_SemMaterialDe").arg(produto);
    else if (mapeamento.fieldByName(QStringLiteral("CODIGO_MATERIAL_PARA")).asString().isEmpty())
        mensagens << texto("IDS_SemMaterialPara").arg(produto);

    // The parameter is global, so when it is unset every line gets this message.
    if (m_principal.qryParametros.fieldByName(QStringLiteral("CODIGO_TIPO_MOVIMENTACAO_REQ"))
            .asString()
            .isEmpty())
        mensagens << texto("IDS_SemTipoMovimentacao");

    // Read as a number: an empty code is 0.
    const QVariant frentista = campo("CODIGO_FRENTISTA").value();
    // A null code becomes "0", so the lookup and the message both use 0.
    const QString codigo = frentista.isNull() ? QStringLiteral("0") : campo("CODIGO_FRENTISTA").asString();
    if (!registros.isActiveEmployee(codigo)) mensagens << texto("IDS_FrentistaNaoCadastrado").arg(codigo);

    // edit is called only when the line is not already in edit mode.
    if (!linha.isEditing()) linha.edit();
    // An empty message list writes an empty text, which clears the error of an earlier run.
    campo("MENSAGEM_ERRO").setAsString(semBrancosNasPontas(mensagens.join(QChar(u'\r'))));
    linha.post();
    return mensagens.isEmpty();
}

void TF_IntegracaoEPTADetalhe::B_ValidarErrosClick() {
    executar([this] {
        // A processed or cancelled import keeps its situation: validation only moves between P and I.
        const epta::Situacao lida = situacaoLida();
        if (lida == epta::Situacao::Processado || lida == epta::Situacao::Cancelado) exigirPendente();
        bool erro = false;
        barraProgresso->setValue(0);
        richProgresso->clear();
        // An empty entry goes first, ahead of this run's messages.
        adicionarProgresso(QString(), ui::ProgressLog::kGreen);
        adicionarProgresso(texto("IDS_IniciandoValidacao"), ui::ProgressLog::kGreen);
        std::exception_ptr falha;
        try {
            reopenLines();
            // The progress bar's range becomes the line count, and each line then steps it once.
            m_progress->restart(qryImportacaoItem.recordCount());
            // Every group writes only while the import is still where this window read it. The first
            // failure ends the validation, so a line's failing write may as well take its group with it.
            db::Database& database = MainTable->database();
            const QVariant key = headerKey();
            db::GroupCommit grupo(
                database, db::GroupCommit::kDefaultInterval,
                [&database, key, lida] { epta::ImportTransaction::requireSituation(database, key, lida); },
                db::GroupCommit::LostGroup::Fail, db::GroupCommit::UnitFailure::MayLoseGroup);
            // The registers are read once, and every line is checked against the same snapshot.
            const epta::LineRegisters registros = epta::LineRegisters::read(database);
            for (qryImportacaoItem.first(); !qryImportacaoItem.eof(); qryImportacaoItem.next()) {
                grupo.run([&] { erro = !validarRegistro(registros) || erro; });
                m_progress->step();
            }
            grupo.finish();
        } catch (const epta::ImportChanged&) {
            // A changed import is passed on as it is: no situation is written and no failure is
            // logged here.
            throw;
        } catch (...) {
            // An error counts as a line left unvalidated; it is shown once the header says so.
            erro = true;
            falha = std::current_exception();
            // Drops the line's unposted edit and any cached updates, so nothing half-written stays
            // in the query.
            if (qryImportacaoItem.isEditing()) qryImportacaoItem.cancel();
            qryImportacaoItem.cancelUpdates();
        }
        // The header has to be in edit mode before gravarSituacao writes the situation.
        if (!MainTable->isEditing()) Altera();
        adicionarProgresso(QString(), erro ? ui::ProgressLog::kRed : ui::ProgressLog::kGreen);
        if (erro)
            adicionarProgresso(texto("IDS_NaoValidados"), ui::ProgressLog::kRed);
        else
            adicionarProgresso(texto("IDS_Validados"), ui::ProgressLog::kGreen);
        {
            // The situation is written in its own transaction keyed by the import and by the
            // situation read at the start. commit is only reached when every earlier step of the
            // block succeeded.
            epta::ImportTransaction fim(MainTable->database(), headerKey(), lida);
            // Any failed line, or any caught error, leaves the import Pendente. Only a clean run
            // makes it Importado.
            gravarSituacao(erro ? epta::Situacao::Pendente : epta::Situacao::Importado);
            db::faultPoint("validation-written");
            fim.commit();
        }
        // The saved failure is rethrown only after the situation is stored, so the caller still
        // sees the original error.
        if (falha) std::rethrow_exception(falha);
    });
    // Runs after executar returns, so the buttons reflect the situation just written.
    atualizarBotoes();
}
