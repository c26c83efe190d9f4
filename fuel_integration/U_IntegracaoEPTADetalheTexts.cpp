// The texts of the import's detail screen in the dispatcher's three languages.
#include <algorithm>

#include "EptaTranslations.h"
#include "EptaWidgets.h"
#include "ImportLineGrid.h"
#include "SupplyRefusal.h"
#include "U_IntegracaoEPTADetalhe.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace {

using epta::ScreenText;
using ui::TextProperty;

// Each entry names a component by its object name, one property, and its text in Portuguese,
// Spanish and English, in that order. The names must match the names given in the layout code,
// such as "Label1" or "B_Importar", or the entry reaches no control. B_Processar has only a hint
// here, because its caption is one of IDS_Processar or IDS_Desfazer.
const ScreenText kTexts[] = {
    {"F_IntegracaoEPTADetalhe",
     TextProperty::Caption,
     {"Detalhes Integração EPTA-VRK", "Detalles Integración EPTA-VRK", "EPTA-VRK Integration Details"}},
    {"B_ValidarErros", TextProperty::Caption, {"&Validar Erros", "&Validar Errores", "&Validate Errors"}},
    {"B_ValidarErros",
     TextProperty::Hint,
     {"Validar se os erros já foram corrigidos", "Validar si los errores ya fueron corregidos",
      "Check whether the errors have been corrected"}},
    {"B_Processar",
     TextProperty::Hint,
     {"Processar Dados Importados", "Procesar Datos Importados", "Process Imported Data"}},
    {"B_Importar", TextProperty::Caption, {"&Importar", "&Importar", "&Import"}},
    {"B_Importar", TextProperty::Hint, {"Importar Arquivo", "Importar Archivo", "Import File"}},
    {"Label1", TextProperty::Caption, {"ID Importação", "ID Importación", "Import ID"}},
    {"Label2", TextProperty::Caption, {"Data", "Fecha", "Date"}},
    {"Label3", TextProperty::Caption, {"Arquivo", "Archivo", "File"}},
    {"GroupBoxProgresso", TextProperty::Caption, {"Progresso", "Progreso", "Progress"}},
};

// Numbered strings are looked up by id, with the same three-language order as kTexts. Texts with
// %1 and %2 are filled by QString::arg. For example, validarRegistro fills IDS_PlacaSemParametro
// with arg(placa, produto), so %1 gets the plate and %2 the product. The validation messages start
// with "- " so that joined lines read as a list.
const std::vector<ui::NumberedString> kStrings = {
    {QStringLiteral("IDS_Processar"), {"&Processar", "&Procesar", "&Process"}},
    {QStringLiteral("IDS_Desfazer"), {"&Desfazer", "&Deshacer", "&Undo"}},
    {QStringLiteral("IDS_PerguntaProcessar"),
     {"Deseja Processar os Registros Importados?", "¿Desea Procesar los Registros Importados?",
      "Do you want to process the imported records?"}},
    {QStringLiteral("IDS_PerguntaDesfazer"),
     {"Deseja Cancelar os Registros Processados?", "¿Desea Cancelar los Registros Procesados?",
      "Do you want to cancel the processed records?"}},
    {QStringLiteral("IDS_IniciandoProcesso"),
     {"Iniciando Processo dos Registros Importados", "Iniciando Proceso de los Registros Importados",
      "Starting to process the imported records"}},
    {QStringLiteral("IDS_IniciandoCancelamento"),
     {"Iniciando Cancelamento dos registros processados", "Iniciando Cancelación de los registros procesados",
      "Starting to cancel the processed records"}},
    {QStringLiteral("IDS_FalhaProcessamento"),
     {"Falha no Processamento, Erro: ", "Falla en el Procesamiento, Error: ", "Processing failed, error: "}},
    {QStringLiteral("IDS_FalhaCancelamento"),
     {"Falha no Cancelamento, Erro: ", "Falla en la Cancelación, Error: ", "Cancelling failed, error: "}},
    {QStringLiteral("IDS_Processados"),
     {"Registros Processados com Sucesso!", "¡Registros Procesados con Éxito!",
      "Records processed successfully!"}},
    {QStringLiteral("IDS_Cancelados"),
     {"Registros Cancelado com Sucesso!", "¡Registros Cancelados con Éxito!",
      "Records cancelled successfully!"}},
    {QStringLiteral("IDS_NaoPendente"),
     {"Atenção! Não é pemitido alteração dos dados, pois os mesmos não estão pendentes!",
      "¡Atención! No se permite modificar los datos, pues no están pendientes.",
      "Attention! The data cannot be changed, as it is not pending!"}},
    {QStringLiteral("IDS_ArquivoJaImportado"),
     {"Atenção! Arquivo já importado! Desejá realmente sobrepor as informações?",
      "¡Atención! ¡Archivo ya importado! ¿Desea realmente sobrescribir la información?",
      "Attention! File already imported! Do you really want to overwrite its data?"}},
    {QStringLiteral("IDS_TituloArquivo"),
     {"Arquivo de Abastecimento", "Archivo de Abastecimiento", "Supply File"}},
    {QStringLiteral("IDS_FiltroArquivo"),
     {"Arquivo de Abastecimento (*.txt)", "Archivo de Abastecimiento (*.txt)", "Supply File (*.txt)"}},
    {QStringLiteral("IDS_CaminhoNaoInformado"),
     {"É Necessário informar o caminho do arquivo na aba de Parâmetros!",
      "¡Es Necesario informar la ruta del archivo en la pestaña de Parámetros!",
      "The file folder must be set on the Parameters tab!"}},
    {QStringLiteral("IDS_ImportandoLinha"),
     {"----------- Importando Identificação - %1---------------",
      "----------- Importando Identificación - %1---------------",
      "----------- Importing Identification - %1---------------"}},
    {QStringLiteral("IDS_FalhaRegistro"), {"Registro %1: ", "Registro %1: ", "Record %1: "}},
    {QStringLiteral("IDS_ArquivoImportado"),
     {"Arquivo Importado Com Sucesso! Utilize o Botão processar para gerar os dados no sistema!",
      "¡Archivo Importado Con Éxito! Utilice el Botón procesar para generar los datos en el sistema.",
      "File imported successfully! Use the Process button to create the data in the system!"}},
    {QStringLiteral("IDS_IniciandoValidacao"),
     {"Iniciando Validação dos Dados Informados.", "Iniciando Validación de los Datos Informados.",
      "Starting to validate the data."}},
    {QStringLiteral("IDS_NaoValidados"),
     {"Possuem Registros que não foram validados!", "¡Hay Registros que no fueron validados!",
      "Some records were not validated!"}},
    {QStringLiteral("IDS_Validados"),
     {"Dados Validados com Sucesso!", "¡Datos Validados con Éxito!", "Data validated successfully!"}},
    // The validation's messages, stored with the line in the language of the workstation that validated it.
    {QStringLiteral("IDS_EmpresaDiferente"),
     {"- ATENÇÃO! Abastecimento importado não pertence a Empresa Selecionada!",
      "- ¡ATENCIÓN! ¡El Abastecimiento importado no pertenece a la Empresa Seleccionada!",
      "- ATTENTION! The imported refuelling does not belong to the selected company!"}},
    {QStringLiteral("IDS_PlacaSemParametro"),
     {"- A Placa <%1> e Material <%2>  não estão Parametrizados na Aba Parâmetros da Tela Principal.",
      "- La Placa <%1> y el Material <%2> no están Parametrizados en la Pestaña Parámetros de la Pantalla "
      "Principal.",
      "- Plate <%1> and material <%2> are not set up on the Parameters tab of the main window."}},
    {QStringLiteral("IDS_PlacaSemObjetoCusto"),
     {"- A Placa <%1> não está Parametrizada o Objeto de Custo na Aba Parâmetros da Tela Principal.",
      "- La Placa <%1> no tiene Parametrizado el Objeto de Costo en la Pestaña Parámetros de la Pantalla "
      "Principal.",
      "- Plate <%1> has no cost object set up on the Parameters tab of the main window."}},
    {QStringLiteral("IDS_SemMaterialDe"),
     {"- O Material < %1 > não possui um Material De correspondente configurado da Aba Parâmetros da Tela "
      "Principal.",
      "- El Material < %1 > no tiene un Material De correspondiente configurado en la Pestaña Parámetros de "
      "la Pantalla Principal.",
      "- Material < %1 > has no From material set up on the Parameters tab of the main window."}},
    {QStringLiteral("IDS_SemMaterialPara"),
     {"- O Material < %1 > não possui um Material Para correspondente configurado da Aba Parâmetros da Tela "
      "Principal.",
      "- El Material < %1 > no tiene un Material Para correspondiente configurado en la Pestaña Parámetros "
      "de la Pantalla Principal.",
      "- Material < %1 > has no To material set up on the Parameters tab of the main window."}},
    {QStringLiteral("IDS_SemTipoMovimentacao"),
     {"- Tipo Movimentação não informado na Aba Parâmetros da Tela Principal.",
      "- Tipo Movimiento no informado en la Pestaña Parámetros de la Pantalla Principal.",
      "- No movement type set on the Parameters tab of the main window."}},
    {QStringLiteral("IDS_FrentistaNaoCadastrado"),
     {"- Atenção! Frentista informado no arquivo (%1) não cadastrado como Funcionário.",
      "- ¡Atención! Playero informado en el archivo (%1) no registrado como Empleado.",
      "- Attention! The attendant given in the file (%1) is not registered as an employee."}},
    {QStringLiteral("IDS_ExecucaoEmAndamento"),
     {"Aguarde o término da operação em andamento (importação, validação ou processamento) para fechar a "
      "tela.",
      "Espere el término de la operación en curso (importación, validación o procesamiento) para cerrar la "
      "pantalla.",
      "Wait for the running operation (import, validation or processing) to finish before closing the "
      "window."}},
    {QStringLiteral("IDS_ImportacaoAlterada"),
     {"A situação desta importação foi alterada em outra estação. A importação foi recarregada; confira-a e "
      "repita a operação se ainda for o caso.",
      "La situación de esta importación fue modificada en otra estación. La importación fue recargada; "
      "verifíquela y repita la operación si todavía corresponde.",
      "This import's status was changed on another workstation. The import has been reloaded; check it and "
      "repeat the operation if it still applies."}},
    {QStringLiteral("IDS_ImportacaoOcupada"),
     {"Esta importação está sendo gravada em outra estação neste momento. Nada foi alterado; aguarde o "
      "término e repita a operação.",
      "Esta importación está siendo grabada en otra estación en este momento. No se modificó nada; espere el "
      "término y repita la operación.",
      "This import is being written on another workstation right now. Nothing was changed; wait for it to "
      "finish and repeat the operation."}},
    {QStringLiteral("IDS_ImportacaoIncompleta"),
     {"A importação do arquivo %1 foi interrompida antes do fim: nem todas as linhas do arquivo estão "
      "gravadas. Importe o arquivo novamente para substituir as linhas.",
      "La importación del archivo %1 fue interrumpida antes del fin: no todas las líneas del archivo están "
      "grabadas. Importe el archivo nuevamente para sustituir las líneas.",
      "The import of file %1 was interrupted before its end: not every line of the file is stored. Import "
      "the file again to replace the lines."}},
    {QStringLiteral("IDS_UltimoRegistroGravado"),
     {"Último registro gravado: %1 de %2.", "Último registro grabado: %1 de %2.",
      "Last record stored: %1 of %2."}},
    {QStringLiteral("IDS_ProcessamentoCorrigido"),
     {"Todos os registros já possuíam requisição de um processamento interrompido: apenas a situação da "
      "importação foi corrigida para Processado.",
      "Todos los registros ya tenían requisición de un procesamiento interrumpido: solo la situación de la "
      "importación fue corregida a Procesado.",
      "Every record already had a requisition from an interrupted processing: only the import's status was "
      "set to Processed."}},
    {QStringLiteral("IDS_CancelamentoCorrigido"),
     {"Nenhum registro possuía requisição após um cancelamento interrompido: apenas a situação da "
      "importação foi corrigida para Cancelado.",
      "Ningún registro tenía requisición después de una cancelación interrumpida: solo la situación de la "
      "importación fue corregida a Cancelado.",
      "No record had a requisition left after an interrupted undo: only the import's status was set to "
      "Cancelled."}},
    {QStringLiteral("IDS_ImportacaoRemovida"),
     {"Esta importação foi alterada ou excluída em outra estação e não está mais na lista. A tela será "
      "fechada.",
      "Esta importación fue modificada o borrada en otra estación y ya no está en la lista. La pantalla se "
      "cerrará.",
      "This import was changed or deleted on another workstation and is no longer listed. The window will "
      "close."}},
};

}  // namespace

namespace {

// Every language's text of a component's caption or of a numbered string.
QStringList captions(const char* name) {
    // Collects the texts of both tables under one name. Caption entries of kTexts for a component
    // count, and hint entries are skipped. Every entry of kStrings with that id also counts. So
    // captions("B_Importar") gives "&Importar", "&Importar", "&Import", and a name found in
    // neither table gives an empty list.
    QStringList all;
    // Appends each language's text of one entry to all, in the tables' language order.
    const auto add = [&all](const ui::LanguageTexts& texts) {
        for (const QString& text : texts) all << text;
    };
    // Component names are C strings, so they are compared by content with qstrcmp, not by pointer.
    for (const ScreenText& text : kTexts)
        if (text.property == TextProperty::Caption && qstrcmp(text.component, name) == 0) add(text.texts);
    // The id is a QString, so the C string is wrapped in QLatin1String for the comparison.
    for (const ui::NumberedString& string : kStrings)
        if (string.id == QLatin1String(name)) add(string.texts);
    // Repeated texts are kept. fitCaptions only needs the widest one.
    return all;
}

}  // namespace

void TF_IntegracaoEPTADetalhe::buildTranslations() {
    // The table is built from both tables above, with applyLanguage as its callback. That callback
    // reapplies the texts this table cannot set directly.
    siLang_F_IntegracaoEPTADetalhe = epta::translationTable(*this, "siLang_F_IntegracaoEPTADetalhe", kTexts,
                                                            kStrings, [this] { applyLanguage(); });
    // Adds the captions of the grid's line columns. It needs grdDetalhe, so buildGrid must have
    // run.
    siLang_F_IntegracaoEPTADetalhe->addRows(epta::importLineCaptions(*grdDetalhe));
    siLang_F_IntegracaoEPTADetalhe->addStrings(epta::importLineBandStrings());
    // The refusal texts arrive as UTF-8 C strings. They are turned into numbered strings before
    // the table takes them.
    std::vector<ui::NumberedString> refusals;
    for (const epta::RefusalString& refusal : epta::supplyRefusalStrings()) {
        // emplace_back returns a reference to the new entry, so the entry is filled in place.
        ui::NumberedString& string = refusals.emplace_back();
        string.id = QLatin1String(refusal.id);
        // Copies slot by slot into the entry's texts, converting each from UTF-8. The language
        // order stays the same as in the source.
        std::transform(refusal.texts.cbegin(), refusal.texts.cend(), string.texts.begin(),
                       [](const char* text) { return QString::fromUtf8(text); });
    }
    siLang_F_IntegracaoEPTADetalhe->addStrings(refusals);
    // Wide enough for the caption of every language, whichever of its two the process button shows.
    epta::fitCaptions(*B_ValidarErros, captions("B_ValidarErros"));
    epta::fitCaptions(*B_Importar, captions("B_Importar"));
    epta::fitCaptions(*B_Processar, captions("IDS_Processar") + captions("IDS_Desfazer"));
    // Runs once now so the bands and the process button show the current language without waiting
    // for a change.
    applyLanguage();
}

void TF_IntegracaoEPTADetalhe::applyLanguage() {
    // Grid bands are translated through the table itself.
    epta::translateImportLineBands(*grdDetalhe, *siLang_F_IntegracaoEPTADetalhe);
    // mostrarAcao gets the current m_acao again, so whatever it shows for that action is redone in
    // the new language.
    mostrarAcao(m_acao);
}
