// The texts of the import's detail screen in the dispatcher's three languages.
#include "EptaTranslations.h"
#include "U_IntegracaoEPTADetalhe.h"
#include "platform/ui/data/GridViews.h"

namespace {

using epta::ScreenText;
using ui::TextProperty;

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
    {"grdDetalheCODIGO_EMPRESA", TextProperty::Caption, {"Empresa", "Empresa", "Company"}},
    {"grdDetalheCODIGO_FILIAL", TextProperty::Caption, {"Filial", "Sucursal", "Branch"}},
    {"grdDetalheNUMERO_POSTO", TextProperty::Caption, {"Número Posto", "Número Estación", "Station"}},
    {"grdDetalheNUMERO_TANQUE", TextProperty::Caption, {"Tanque", "Tanque", "Tank"}},
    {"grdDetalheNUMERO_BOMBA", TextProperty::Caption, {"Bomba", "Bomba", "Pump"}},
    {"grdDetalheNUMERO_BICO", TextProperty::Caption, {"Bico", "Pico", "Nozzle"}},
    {"grdDetalheIDENTIFICADOR_PRODUTO",
     TextProperty::Caption,
     {"Identificador", "Identificador", "Identifier"}},
    {"grdDetalheDESCRICAO_MATERIAL_DE", TextProperty::Caption, {"Produto", "Producto", "Product"}},
    {"grdDetalheDATA_ABASTECIMENTO", TextProperty::Caption, {"Data e Hora", "Fecha y Hora", "Date and Time"}},
    {"grdDetalheNOME_FRENTISTA", TextProperty::Caption, {"Frentista", "Playero", "Attendant"}},
    {"grdDetalheQUANTIDADE", TextProperty::Caption, {"Quantidade", "Cantidad", "Quantity"}},
    {"grdDetalheVALOR_UNITARIO", TextProperty::Caption, {"Valor Unitário", "Valor Unitario", "Unit Price"}},
    {"grdDetalheVALOR_TOTAL_ABASTECIMENTO", TextProperty::Caption, {"Valor Total", "Valor Total", "Total"}},
    {"grdDetalheNUMERO_CUPOM", TextProperty::Caption, {"Cupom", "Cupón", "Receipt"}},
    {"grdDetalheENCERRANTE_BOMBA",
     TextProperty::Caption,
     {"Encerrante Bomba", "Totalizador Bomba", "Pump Totaliser"}},
    {"grdDetalheIDENTIFICACAO_VEICULO", TextProperty::Caption, {"Placa", "Placa", "Plate"}},
    {"grdDetalheCPF_CNPJ_MOTORISTA", TextProperty::Caption, {"Motorista", "Conductor", "Driver"}},
    {"grdDetalheNOME_MOTORISTA",
     TextProperty::Caption,
     {"Nome Motorista", "Nombre Conductor", "Driver Name"}},
    {"grdDetalheHODOMETRO", TextProperty::Caption, {"Hodômetro", "Odómetro", "Odometer"}},
    {"grdDetalheHORIMETRO", TextProperty::Caption, {"Horímetro", "Horómetro", "Hour Meter"}},
    {"grdDetalheANO_REQUISICAO", TextProperty::Caption, {"Ano", "Año", "Year"}},
    {"grdDetalheNUMERO_REQUISICAO", TextProperty::Caption, {"Número", "Número", "Number"}},
    {"grdDetalheMENSAGEM_ERRO", TextProperty::Caption, {"Mensagem", "Mensaje", "Message"}},
};

// Band captions live in numbered strings: bands are no components a table row could name.
const char* const kBandStrings[] = {nullptr, "IDS_BandaAbastecimento", "IDS_BandaVeiculo",
                                    "IDS_BandaRequisicao", "IDS_BandaErro"};

const std::vector<ui::NumberedString> kStrings = {
    {QStringLiteral("IDS_BandaAbastecimento"),
     {"Informações Abastecimento", "Informaciones Abastecimiento", "Refuelling"}},
    {QStringLiteral("IDS_BandaVeiculo"), {"Informações do Veículo", "Informaciones del Vehículo", "Vehicle"}},
    {QStringLiteral("IDS_BandaRequisicao"), {"Requisição", "Requisición", "Requisition"}},
    {QStringLiteral("IDS_BandaErro"), {"Erro", "Error", "Error"}},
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

void TF_IntegracaoEPTADetalhe::buildTranslations() {
    const auto applyBands = [this] {
        for (int band = 0; band < int(std::size(kBandStrings)); ++band)
            if (kBandStrings[band])
                grdDetalhe->setBandCaption(
                    band, siLang_F_IntegracaoEPTADetalhe->string(QLatin1String(kBandStrings[band])));
    };
    siLang_F_IntegracaoEPTADetalhe =
        epta::translationTable(*this, "siLang_F_IntegracaoEPTADetalhe", kTexts, kStrings, applyBands);
    applyBands();
}
