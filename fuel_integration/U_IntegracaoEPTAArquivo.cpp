// The stored text of an import, shown with the desktop's viewer.
#include <QDateTime>

#include "EptaStatements.h"
#include "StoredSupplyFile.h"
#include "U_IntegracaoEPTA.h"
#include "boundary/U_Datamodule_Library.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/MessageBox.h"
#include "platform/ui/app/SilentAbort.h"
#include "platform/ui/i18n/FormatSettings.h"

// Opens the stored file of the main grid's current import. It does nothing when the table is
// closed or has no rows, so a click on an empty grid neither asks the database nor shows an error.
void TF_IntegracaoEPTA::cxGridImportacoesDBBandedTableView1NOME_ARQUIVOPropertiesButtonClick() {
    if (MainTable.isActive() && !MainTable.isEmpty())
        abrirArquivoImportado(MainTable.fieldByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA")).asFloat());
}

// Reads the import's stored name, extension and text by its key, writes the text to a file in the
// desktop's temporary folder and opens that file with the shell. A key with no row returns
// quietly. A std::exception from naming, writing or opening, or a shell that reports failure,
// shows IDS_FalhaAbrirArquivo and ends the user's action with SilentAbort.
void TF_IntegracaoEPTA::abrirArquivoImportado(double ID_IMPORTACAO_DADOS_EPTA) {
    db::Query query;
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(epta::sql::arquivoImportado());
    query.paramByName(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA")).setAsFloat(ID_IMPORTACAO_DADOS_EPTA);
    query.open();
    if (query.isEmpty()) return;

    bool opened = false;
    try {
        QString fileName =
            epta::storedFileName(query.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(),
                                 query.fieldByName(QStringLiteral("EXTENSAO_ARQUIVO")).asString());
        // A stored name that yields no file name still gets a name, so the text can always be
        // written.
        if (fileName.isEmpty()) fileName = gerarNomeArquivo(ID_IMPORTACAO_DADOS_EPTA);
        const QString path =
            epta::writePrivateFile(ui::desktop().temporaryFolder(), fileName,
                                   query.fieldByName(QStringLiteral("ARQUIVO_IMPORTADO")).asString());
        opened = ui::desktop().openWithShell(path);
    } catch (const std::exception&) {
        opened = false;
    }
    if (!opened) {
        ui::messageDlg(texto("IDS_FalhaAbrirArquivo"), ui::MessageKind::Error);
        throw ui::SilentAbort();
    }
}

// For key 42 the name starts "ImportacaoEPTA-VRK42", because the key is printed with no decimals,
// then the digits of now, then ".txt"; the digit count follows the workstation's format.
QString TF_IntegracaoEPTA::gerarNomeArquivo(double ID_IMPORTACAO_DADOS_EPTA) const {
    // The date and time as the workstation shows them (the library's short date format), digits only.
    QString digits = ui::dateTimeToStr(QDateTime::currentDateTime());
    // Drops the separators that the short format may contain, such as '/' and ':', which a file
    // name cannot hold.
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    return QStringLiteral("ImportacaoEPTA-VRK") + QString::number(ID_IMPORTACAO_DADOS_EPTA, 'f', 0) + digits +
           QStringLiteral(".txt");
}
