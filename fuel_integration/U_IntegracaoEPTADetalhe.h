#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>

#include "ImportTransaction.h"
#include "LineKeys.h"
#include "LineRegisters.h"
#include "Situacao.h"
#include "SupplyFile.h"
#include "SupplyRecord.h"
#include "framework/editor/C_DetailGrid5.h"
#include "framework/editor/DetailGrid5Lock.h"
#include "platform/db/DataSource.h"
#include "platform/db/UpdateSql.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class TF_IntegracaoEPTA;

namespace ui {
class DataLabel;
class GridBandedTableView;
class GridColumn;
class ProgressLog;
struct CustomDrawCell;
}  // namespace ui

namespace epta {
class LineMessageStrip;
class RunProgress;
}  // namespace epta

// "Detalhes Integração EPTA-VRK": one import of the main screen (always the current row of its MainTable)
// with its lines. It imports a supply file into the import, validates the lines against the ERP's registers
// and the integration's parameters, processes a valid import into stock requisitions and undoes a processed
// one; a progress log and bar report each run. The main screen creates it once and opens it through the
// record editor:
//   F_IntegracaoEPTADetalhe = CreateForm<TF_IntegracaoEPTADetalhe>(*this);
//   F_IntegracaoEPTADetalhe->AlteraRegistro(MainTable);
//
// A run (import, validation, processing, undo) holds every command and the closing of the window until it
// ends. Each run leaves the header saved and in editing. The rules of each run's writes live in plain classes
// (ImportTransaction, processImport); the window asks, shows and logs. Every write checks, in its own
// transaction, that the stored situation is still the one this window read; when another workstation changed
// it, the window reloads the import and says so. After any failed write the header shows what is stored.
class TF_IntegracaoEPTADetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoEPTADetalhe(TF_IntegracaoEPTA& principal);
    ~TF_IntegracaoEPTADetalhe() override;

    ui::SpeedButton* B_ValidarErros;
    ui::SpeedButton* B_Processar;
    ui::SpeedButton* B_Importar;

    QWidget* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    ui::DataLabel* txtID;
    ui::DataLabel* txtData;
    ui::DataLabel* txtArquivo;
    QGroupBox* GroupBoxProgresso;
    ui::ProgressLog* richProgresso;
    QProgressBar* barraProgresso;
    ui::GridBandedTableView* grdDetalhe;
    ui::GridColumn* grdDetalheColumnErro;
    epta::LineMessageStrip* txtMensagemErro;  // the current line's whole message, under the grid

    db::UpdateSql updImportacaoItem;
    db::Query qryImportacaoItem;  // the header's lines; each posted line is applied at once
    db::DataSource dsImportacaoItem;
    db::Query qryValidaRegistrosErro;
    ui::TranslationTable* siLang_F_IntegracaoEPTADetalhe;

    void FormShow() override;
    // Refused, with the reason, while a run is going on.
    void FormClose(CloseAction& Action) override;

    virtual void B_ImportarClick();
    virtual void B_ValidarErrosClick();
    virtual void B_ProcessarClick();

    // Reads a supply file chosen by the user into the header's lines.
    void importarArquivo();
    // Validates the current line of qryImportacaoItem, stores its messages and saves it; true when valid.
    bool validarRegistro(const epta::LineRegisters& registros);
    // Processes the import or undoes it, as B_Processar offers ("&Processar" or "&Desfazer").
    void processarDesfazer();
    // Deletes every line of the header, refused unless the header is pending; false when the database
    // refused. Commits nothing: the caller's save makes it final.
    bool apagarRegistrosImportados();
    void atualizarBotoes();
    // One line of the log, in plain text, bold unless black.
    void adicionarProgresso(const QString& texto, QColor cor);
    // What the screens say when another workstation changed an import under them, or is writing it.
    QString mensagemImportacaoAlterada(const epta::ImportChanged& alteracao) const;

    virtual void qryImportacaoItemAfterInsert(db::Query& DataSet);
    virtual void qryImportacaoItemAfterPost(db::Query& DataSet);
    virtual void grdDetalheCustomDrawCell(ui::CustomDrawCell& ACell);

private:
    void buildToolbar();
    void buildHeaderPanel();
    void buildGrid();
    void buildMessageStrip();
    void buildTranslations();
    // What no table row can name: the band captions and the caption of B_Processar.
    void applyLanguage();
    void prepareQueries();

    db::Field& header(const char* field) const;
    QVariant headerKey() const;
    void reopenLines();
    // Puts the header into editing when it is not, sets its situation and saves it with Grava.
    void gravarSituacao(epta::Situacao situacao);
    // The situation as this window read it from the database (before any unsaved change).
    epta::Situacao situacaoLida() const;
    // qrySituacao, reopened for the header.
    void lerSituacaoGravada();
    // An import whose file was named but whose lines never all came in says so in the log.
    void avisarImportacaoIncompleta();
    // Runs one of the screen's runs with every command held and the window kept open until it ends.
    void executar(const std::function<void()>& run);
    // True when the stored situation is still the one read; otherwise reloads the header, says so and
    // returns false.
    bool situacaoConfere();
    enum class Recarga {
        Alterada,    // another workstation changed it: reloaded and said
        Ocupada,     // another workstation is writing it: reloaded, and said so
        Removida,    // another workstation deleted it: said, and the window closes after the run
        Silenciosa,  // a write failed and was undone: reloaded, the error says the rest
    };
    static Recarga recargaPor(epta::ImportChanged::Reason motivo);
    // Shows the header and its lines as stored now.
    void recarregarImportacao(Recarga motivo);
    QString texto(const char* stringId) const;
    // What B_Processar does, shown as its caption in the active language.
    enum class Acao { Processar, Desfazer };
    void mostrarAcao(Acao acao);
    // Refuses, with its warning, a header that is not pending, ending the user's action.
    void exigirPendente();
    // Deletes the header's lines; a database error goes on to the caller.
    void apagarLinhas();

    // The import's steps.
    // The file the user chose in the parameters' folder; none when there is no folder or the user cancelled.
    std::optional<QString> escolherArquivo();
    // The line query's fields a record fills, in the layout's order: found once per import, not per line.
    using CamposDoRegistro = std::array<db::Field*, epta::kSupplyFieldCount>;
    CamposDoRegistro camposDoRegistro();
    // Saves the header pending with the chosen file's name and no stored text (replacing its lines when
    // `substituir`), so an import cut short is known as that file's, in one write.
    void iniciarImportacao(const epta::SupplyFileName& nome, bool substituir);
    struct LinhasGravadas {
        int gravadas = 0;  // the lines stored, from the first
        bool invalidas = false;
        std::exception_ptr falha;  // what stopped the import at the line after the stored ones
    };
    // Stores and validates the lines in groups, each group checking that the import is still pending.
    LinhasGravadas gravarLinhas(const QList<QByteArrayView>& linhas, const epta::LineRegisters& registros);
    // Reads, stores and validates one record; true when the line is valid.
    bool importarLinha(QStringView linha, const CamposDoRegistro& campos,
                       const epta::LineRegisters& registros);

    TF_IntegracaoEPTA& m_principal;
    db::Query qrySituacao;
    Acao m_acao = Acao::Processar;
    epta::RunProgress* m_progress = nullptr;  // the run's, while one is going on
    TSavedObjects m_runLock;
    std::optional<QByteArray> m_arquivoAGravar;          // UTF-8, written with the header's next save
    std::optional<epta::LineKeys> m_chavesDaImportacao;  // while an import appends its lines
    bool m_importacaoRemovida = false;  // gone from the list: the window closes after the run
};
