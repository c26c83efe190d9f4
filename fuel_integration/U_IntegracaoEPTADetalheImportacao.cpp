// The import of a supply file into the current import header.
#include "RunProgress.h"
#include "SupplyFile.h"
#include "SupplyRecord.h"
#include "U_IntegracaoEPTA.h"
#include "U_IntegracaoEPTADetalhe.h"
#include "platform/db/GroupCommit.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ExceptionHandling.h"
#include "platform/ui/ProgressLog.h"
#include "platform/ui/SilentAbort.h"

namespace {

const QString kSeparador = QStringLiteral("------------------------------------------");

}  // namespace

void TF_IntegracaoEPTADetalhe::importarArquivo() {
    // A new header is stored before any of its lines.
    if (MainTable->isEditing() || MainTable->updatesPending()) Grava();
    if (!MainTable->isEditing()) Altera();

    richProgresso->clear();
    const std::optional<QString> caminho = escolherArquivo();
    if (!caminho) return;

    // The text as it is stored is the only copy of the file held while its lines come in: the lines are read
    // from it, and the bytes and the decoded text are gone before the first line.
    const QByteArray armazenado = epta::storedSupplyText(
        epta::supplyLines(epta::trimSupplyText(epta::decodeSupplyText(epta::readSupplyFile(*caminho)))));
    const QList<QByteArrayView> linhas = epta::storedSupplyLines(armazenado);
    m_progress->restart(int(linhas.size()));
    const epta::SupplyFileName nome = epta::supplyFileName(*caminho);

    bool substituir = false;
    if (nome.nome == header("NOME_ARQUIVO").asString()) {
        if (ui::messageDlg(
                QStringLiteral("Atenção! Arquivo já importado! Desejá realmente sobrepor as informações?"),
                ui::MessageKind::Confirmation,
                ui::MessageButton::Yes | ui::MessageButton::No) != ui::ModalResult::Yes)
            return;
        exigirPendente();
        substituir = true;
    }

    // Pending while its lines come in: an import cut short (a process killed midway) never stays imported
    // with lines that were not all read and validated.
    if (header("SITUACAO").asString() != QStringLiteral("P")) gravarSituacao(QStringLiteral("P"));

    bool erro = false;
    QString mensagem;
    {
        db::GroupCommit grupo(MainTable->database());
        // Old and new lines of one file never mix: a deletion that fails stops the import with nothing
        // changed.
        if (substituir) grupo.run([this] { apagarLinhas(); });
        const CamposDoRegistro campos = camposDoRegistro();
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const QString linha = epta::storedSupplyLine(linhas[i]);
            adicionarProgresso(QString(), ui::ProgressLog::kGreen);
            adicionarProgresso(QStringLiteral("----------- Importando Identificação - ") +
                                   epta::customIdentifier(linha).toString() +
                                   QStringLiteral("---------------"),
                               ui::ProgressLog::kGreen);
            try {
                grupo.run([&] { importarLinha(linha, campos, erro); });
            } catch (...) {
                // The line left nothing behind, neither in the database nor in the lines shown.
                if (qryImportacaoItem.isEditing()) qryImportacaoItem.cancel();
                qryImportacaoItem.cancelUpdates();
                erro = true;
                mensagem =
                    QStringLiteral("Registro %1: ").arg(i + 1) + ui::exceptionText(std::current_exception());
                break;
            }
            m_progress->step();
        }
        grupo.finish();
    }

    if (erro) {
        adicionarProgresso(QString(), ui::ProgressLog::kRed);
        adicionarProgresso(mensagem, ui::ProgressLog::kRed);
    } else {
        adicionarProgresso(kSeparador, ui::ProgressLog::kGreen);
        adicionarProgresso(
            QStringLiteral(
                "Arquivo Importado Com Sucesso! Utilize o Botão processar para gerar os dados no sistema!"),
            ui::ProgressLog::kGreen);
    }
    header("SITUACAO").setAsString(erro ? QStringLiteral("P") : QStringLiteral("I"));
    header("NOME_ARQUIVO").setAsString(nome.nome);
    header("EXTENSAO_ARQUIVO").setAsString(nome.extensao);
    m_arquivoAGravar = armazenado;
    Grava();
    m_arquivoAGravar.reset();
    Altera();
    reopenLines();
}

std::optional<QString> TF_IntegracaoEPTADetalhe::escolherArquivo() {
    const ui::FileDialogRequest pedido{
        QStringLiteral("Arquivo de Abastecimento"),
        m_principal.qryParametros.fieldByName(QStringLiteral("CAMINHO_ARQUIVO_EPTA")).asString(),
        QStringLiteral("Arquivo de Abastecimento (*.txt)"),
    };
    if (pedido.folder.isEmpty()) {
        ui::messageDlg(QStringLiteral("É Necessário informar o caminho do arquivo na aba de Parâmetros!"),
                       ui::MessageKind::Warning);
        return std::nullopt;
    }
    const QString caminho = ui::desktop().getOpenFileName(pedido);
    if (caminho.isEmpty()) return std::nullopt;
    return caminho;
}

TF_IntegracaoEPTADetalhe::CamposDoRegistro TF_IntegracaoEPTADetalhe::camposDoRegistro() {
    CamposDoRegistro campos;
    const auto& layout = epta::supplyLayout();
    for (size_t i = 0; i < layout.size(); ++i)
        campos[i] = &qryImportacaoItem.fieldByName(QLatin1String(layout[i].column));
    return campos;
}

void TF_IntegracaoEPTADetalhe::importarLinha(QStringView linha, const CamposDoRegistro& campos, bool& erro) {
    const auto valores = epta::readSupplyRecord(linha);
    qryImportacaoItem.append();
    for (size_t i = 0; i < campos.size(); ++i) campos[i]->setValue(valores[i]);
    if (validarRegistro()) return;
    erro = true;
    adicionarProgresso(QString(), ui::ProgressLog::kRed);
    adicionarProgresso(qryImportacaoItem.fieldByName(QStringLiteral("MENSAGEM_ERRO")).asString(),
                       ui::ProgressLog::kRed);
}
