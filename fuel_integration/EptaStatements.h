#pragma once

#include <QStringList>

// The integration screens' statements, in the ERP database's dialect, one place each. Lines rather than one
// text, as the screens keep them.
namespace epta::sql {

// Head companies: no branch of another company.
QStringList empresas();
// The imports of a company and period whose situation's flag is 1, with the count of lines and of processed
// lines: :CODIGO_EMPRESA, :DATA_INICIAL, :DATA_FINAL (the whole final day), :PENDENTE, :IMPORTADO,
// :PROCESSADO, :CANCELADO; DESCRICAO_SITUACAO is the text bound to :DESCRICAO_PENDENTE, :DESCRICAO_IMPORTADO,
// :DESCRICAO_PROCESSADO or :DESCRICAO_CANCELADO.
QStringList importacoes();
QStringList importacaoInsert();
QStringList importacaoModify();
QStringList importacaoDelete();
// The stored situation of one import (:ID_IMPORTACAO_DADOS_EPTA), and SEM_ARQUIVO 1 when it has a file name
// but no stored file: an import that was cut short before its last line.
QStringList situacaoImportacao();
// The same, locking the header's row until the writing transaction ends: another workstation's write of the
// import waits for it and then reads what it left.
QStringList situacaoParaGravar();
// Writes the stored file text: :ARQUIVO (large text), :ID_IMPORTACAO_DADOS_EPTA.
QStringList arquivoImportadoUpdate();
// The stored file of one import (:ID_IMPORTACAO_DADOS_EPTA): its name, extension and text.
QStringList arquivoImportado();

// The lines of one import (:ID_IMPORTACAO_DADOS_EPTA) with the product's, the attendant's and the driver's
// names.
QStringList importacaoItens();
QStringList importacaoItemInsert();
QStringList importacaoItemModify();
QStringList importacaoItemDelete();
// Deletes every line of an import (:ID_IMPORTACAO_DADOS_EPTA) while it is stored as pending; commits nothing.
QStringList apagarItens();
// A row when some line of the import (:ID_IMPORTACAO_DADOS_EPTA) has a validation message.
QStringList validaRegistrosErro();
// Every plate parameter: the plate without spaces, the product, whether its account needs a cost object, and
// the cost object; in the parameters' order.
QStringList parametrosDasPlacas();
// The codes of the active employees.
QStringList funcionariosAtivos();
// The block that runs PROCESSAR_IMPORTACAO or DESFAZER_IMPORTACAO for :ID_IMPORTACAO_DADOS_EPTA; it commits
// nothing.
QStringList pacoteImportacao(const char* procedure);
// LINHAS, the lines of an import (:ID_IMPORTACAO_DADOS_EPTA), and PROCESSADAS, those holding a requisition.
QStringList contagemLinhas();

QStringList parametros();
QStringList parametrosInsert();
QStringList parametrosModify();

QStringList deParaProdutos();
QStringList deParaProdutosModify();

QStringList parametroPlaca();
QStringList parametroPlacaInsert();
QStringList parametroPlacaModify();
QStringList parametroPlacaDelete();

// Lookups offered by the search dialog (first column the result, second the description).
QString tiposMovimentacao();
QString materiaisDisponiveis();
QString materiaisMapeados();
QString contasContabeis(qint64 codigoEmpresa);  // the company as a number literal
QString objetosCusto();

// Cell checks, each with the value typed as a parameter.
QStringList veiculoPorPlaca(bool includeWrittenOff);  // :NUMERO_PLACA without spaces
QStringList materialMapeado();                        // :CODIGO_MATERIAL
QStringList contaContabil();                          // :CODIGO_EMPRESA, :CONTA
QStringList objetoCustoAtivo();                       // :CODIGO_OBJETO_CUSTO

}  // namespace epta::sql
