// The import of a supply file into the current import header.
#include <QScopeGuard>

#include "ImportTransaction.h"
#include "RunProgress.h"
#include "SupplyFile.h"
#include "SupplyRecord.h"
#include "SupplyRefusal.h"
#include "U_IntegracaoEPTA.h"
#include "U_IntegracaoEPTADetalhe.h"
#include "platform/db/FaultPoint.h"
#include "platform/db/GroupCommit.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/ExceptionHandling.h"
#include "platform/ui/app/SilentAbort.h"
#include "platform/ui/widgets/ProgressLog.h"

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
    QByteArray armazenado;
    try {
        armazenado = epta::storedSupplyText(
            epta::supplyLines(epta::trimSupplyText(epta::decodeSupplyText(epta::readSupplyFile(*caminho)))));
    } catch (const epta::SupplyRefusal& recusa) {
        throw LibraryError(recusa.text([this](const char* id) { return texto(id); }));
    }
    const QList<QByteArrayView> linhas = epta::storedSupplyLines(armazenado);
    m_progress->restart(int(linhas.size()));
    const epta::SupplyFileName nome = epta::supplyFileName(*caminho);

    bool substituir = false;
    if (nome.nome == header("NOME_ARQUIVO").asString()) {
        if (ui::messageDlg(texto("IDS_ArquivoJaImportado"), ui::MessageKind::Confirmation,
                           ui::MessageButton::Yes | ui::MessageButton::No) != ui::ModalResult::Yes)
            return;
        exigirPendente();
        substituir = true;
    }

    // Read before anything is written: a failure here leaves the import as it was.
    const epta::LineRegisters registros = epta::LineRegisters::read(MainTable->database());
    iniciarImportacao(nome, substituir);
    const LinhasGravadas resultado = gravarLinhas(linhas, registros);

    const bool erro = resultado.invalidas || resultado.falha;
    if (erro) {
        adicionarProgresso(QString(), ui::ProgressLog::kRed);
        if (resultado.falha)
            adicionarProgresso(texto("IDS_UltimoRegistroGravado").arg(resultado.gravadas).arg(linhas.size()),
                               ui::ProgressLog::kRed);
        adicionarProgresso(resultado.falha ? texto("IDS_FalhaRegistro").arg(resultado.gravadas + 1) +
                                                 ui::exceptionText(resultado.falha)
                                           : QString(),
                           ui::ProgressLog::kRed);
    } else {
        adicionarProgresso(kSeparador, ui::ProgressLog::kGreen);
        adicionarProgresso(texto("IDS_ArquivoImportado"), ui::ProgressLog::kGreen);
    }
    // The file's text with the import's situation, while the import is still the one this run started.
    {
        epta::ImportTransaction fim(MainTable->database(), headerKey(), epta::Situacao::Pendente);
        m_arquivoAGravar = armazenado;
        gravarSituacao(erro ? epta::Situacao::Pendente : epta::Situacao::Importado);
        m_arquivoAGravar.reset();
        db::faultPoint("import-finished-written");
        fim.commit();
    }
    reopenLines();
}

void TF_IntegracaoEPTADetalhe::iniciarImportacao(const epta::SupplyFileName& nome, bool substituir) {
    epta::ImportTransaction inicio(MainTable->database(), headerKey(), situacaoLida());
    // Old and new lines of one file never mix: a deletion that fails stops the import with nothing changed.
    if (substituir) apagarLinhas();
    header("NOME_ARQUIVO").setAsString(nome.nome);
    header("EXTENSAO_ARQUIVO").setAsString(nome.extensao);
    m_arquivoAGravar = QByteArray();  // no text until the last line is in
    gravarSituacao(epta::Situacao::Pendente);
    m_arquivoAGravar.reset();
    db::faultPoint("import-started-written");
    inicio.commit();
    db::faultPoint("import-started");
    if (substituir) reopenLines();  // the old lines leave the grid as they leave the database
}

TF_IntegracaoEPTADetalhe::LinhasGravadas TF_IntegracaoEPTADetalhe::gravarLinhas(
    const QList<QByteArrayView>& linhas, const epta::LineRegisters& registros) {
    db::Database& database = MainTable->database();
    const QVariant key = headerKey();
    const CamposDoRegistro campos = camposDoRegistro();
    LinhasGravadas resultado;
    // A group lost whole (a disk filling up) is stored again a line at a time: each unit starts its line
    // from the stored text, so running it twice stores it once.
    db::GroupCommit grupo(
        database, db::GroupCommit::kDefaultInterval,
        [&database, key] {
            epta::ImportTransaction::requireSituation(database, key, epta::Situacao::Pendente);
        },
        db::GroupCommit::LostGroup::RunUnitsAlone);
    m_chavesDaImportacao.emplace();
    const auto semChaves = qScopeGuard([this] { m_chavesDaImportacao.reset(); });
    // Declared before the units that write it: a unit may run again after its own loop step is over.
    bool valida = true;
    const QString importando = texto("IDS_ImportandoLinha");
    try {
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            adicionarProgresso(QString(), ui::ProgressLog::kGreen);
            adicionarProgresso(
                importando.arg(epta::customIdentifier(epta::storedSupplyLine(linhas[i])).toString()),
                ui::ProgressLog::kGreen);
            grupo.run([this, &linhas, &campos, &registros, &valida, i] {
                valida = importarLinha(epta::storedSupplyLine(linhas[i]), campos, registros);
            });
            if (!valida) {
                resultado.invalidas = true;
                adicionarProgresso(QString(), ui::ProgressLog::kRed);
                adicionarProgresso(qryImportacaoItem.fieldByName(QStringLiteral("MENSAGEM_ERRO")).asString(),
                                   ui::ProgressLog::kRed);
            }
            m_progress->step();
            db::faultPoint("import-line-stored");
        }
    } catch (const epta::ImportChanged&) {
        throw;
    } catch (...) {
        resultado.falha = std::current_exception();
    }
    try {
        grupo.finish();
    } catch (const epta::ImportChanged&) {
        throw;
    } catch (...) {
        if (!resultado.falha) resultado.falha = std::current_exception();
    }
    resultado.gravadas = grupo.storedUnits();
    if (resultado.falha)
        resultado.falha = epta::inLanguage(resultado.falha, [this](const char* id) { return texto(id); });
    return resultado;
}
std::optional<QString> TF_IntegracaoEPTADetalhe::escolherArquivo() {
    const ui::FileDialogRequest pedido{
        texto("IDS_TituloArquivo"),
        m_principal.qryParametros.fieldByName(QStringLiteral("CAMINHO_ARQUIVO_EPTA")).asString(),
        texto("IDS_FiltroArquivo"),
    };
    if (pedido.folder.isEmpty()) {
        ui::messageDlg(texto("IDS_CaminhoNaoInformado"), ui::MessageKind::Warning);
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

bool TF_IntegracaoEPTADetalhe::importarLinha(QStringView linha, const CamposDoRegistro& campos,
                                             const epta::LineRegisters& registros) {
    const auto valores = epta::readSupplyRecord(linha);
    qryImportacaoItem.append();
    // A line that fails leaves nothing behind in the lines shown either, so it can be run again.
    auto desfazer = qScopeGuard([this] {
        if (qryImportacaoItem.isEditing()) qryImportacaoItem.cancel();
        qryImportacaoItem.cancelUpdates();
    });
    for (size_t i = 0; i < campos.size(); ++i) campos[i]->setValue(valores[i]);
    const bool valida = validarRegistro(registros);
    desfazer.dismiss();
    return valida;
}
