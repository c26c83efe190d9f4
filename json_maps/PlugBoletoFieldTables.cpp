/*
 * Holds the PlugBoleto field tables as constexpr arrays, one row per map entry in list order, and
 * hands each out as a span. The spans cover static storage, so they stay valid for the whole run
 * and can be read any number of times. The slip and print-type rows name a dataset column, an API
 * field and a type. The beneficiary, account and agreement rows name only the API field and its
 * type.
 */
#include "json_maps/PlugBoletoFieldTables.h"

namespace json_maps {

using enum TJSONTipoCampo;

namespace {

// The slip (title) with its payer; dates and rates other than the slip value travel as strings.
constexpr ColumnFieldRow kTitulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
};

// A single row: the print-type column feeds TipoImpressao as an integer, so its list has one entry
// keyed by that column.
constexpr ColumnFieldRow kTipoImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

// The beneficiary.
constexpr ApiFieldRow kCedente[] = {
    {"CedenteRazaoSocial", tpString},
    {"CedenteNomeFantasia", tpString},
    {"CedenteCPFCNPJ", tpString},
    {"CedenteEnderecoLogradouro", tpString},
    {"CedenteEnderecoNumero", tpString},
    {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString},
    {"CedenteEnderecoCEP", tpString},
    {"CedenteEnderecoCidadeIBGE", tpString},
    {"CedenteTelefone", tpString},
    {"CedenteEmail", tpString},
};

// The beneficiary's bank account.
constexpr ApiFieldRow kConta[] = {
    {"ContaCodigoBanco", tpString},        {"ContaAgencia", tpString},
    {"ContaAgenciaDV", tpString},          {"ContaNumero", tpString},
    {"ContaNumeroDV", tpString},           {"ContaTipo", tpString},
    {"ContaCodigoBeneficiario", tpString}, {"ContaCodigoEmpresa", tpString},
    {"ContaValidacaoAtiva", tpBoolean},    {"ContaImpressaoAtualizada", tpBoolean},
};

// The collection agreement with the bank. The Api* fields name the agreement's credentials; their
// values are supplied only at run time by the payload builder and never live here.
constexpr ApiFieldRow kConvenio[] = {
    {"ConvenioNumero", tpString},
    {"ConvenioDescricao", tpString},
    {"ConvenioCarteira", tpString},
    {"ConvenioEspecie", tpString},
    {"ConvenioPadraoCNAB", tpString},
    {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString},
    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},
    {"ConvenioDensidaDeRemessa", tpInteger},  // the API's own spelling
    {"ConvenioApiId", tpString},
    {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString},
    {"ConvenioEstacao", tpString},
    {"ConvenioNossoNumeroBanco", tpBoolean},
};

}  // namespace

// The list built from these rows is keyed by column, so every row with an empty column gets an
// empty key, and indexOf on an empty key stops at the first of them, TituloCodDesconto. Rows whose
// column repeats the API field name, such as SacadoTelefone, still match a column returned in
// upper case, because keys compare without case. VALOR is the only row typed as money.
std::span<const ColumnFieldRow> camposTitulo() {
    return kTitulo;
}
// Read by keyedByColumn, like camposTitulo, so the print type is looked up by its dataset column.
std::span<const ColumnFieldRow> camposTipoImpressao() {
    return kTipoImpressao;
}
// Each row becomes an entry keyed by the field name, whose mapping holds empty names and the type;
// every beneficiary field is a string.
std::span<const ApiFieldRow> camposCedente() {
    return kCedente;
}
// Keyed by field name like the beneficiary; ContaValidacaoAtiva and ContaImpressaoAtualizada are
// the Boolean rows, and the rest are strings.
std::span<const ApiFieldRow> camposConta() {
    return kConta;
}
// Besides strings, this list mixes Boolean flags with two integers, Conta and
// ConvenioDensidaDeRemessa; each keeps the API's field name as its key.
std::span<const ApiFieldRow> camposConvenio() {
    return kConvenio;
}

}  // namespace json_maps
