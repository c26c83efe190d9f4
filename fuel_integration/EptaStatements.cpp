/*
 * Supplies the SQL text of the fuel-import screens: the import header and its lines, the general
 * and per-plate parameters, the product mappings, the checks run on an import, and the search
 * lookups. The write statements are built from column lists by insertInto, updateByOldKey and
 * deleteByOldKey. These bind each column as :NAME and find the row by :OLD_ plus the key, which is
 * the first column of each list. Several add a condition on the import's situation, so a window
 * read earlier cannot undo another workstation's work. Lookups come back as one string, the others
 * as lists of lines with named parameters.
 */
#include "EptaStatements.h"

#include "ImportLineColumns.h"
#include "Situacao.h"

namespace epta::sql {

namespace {

// The header columns every save writes, in the table's order (the stored file is written by the import only).
const QStringList kHeaderColumns{
    QStringLiteral("ID_IMPORTACAO_DADOS_EPTA"),
    QStringLiteral("CODIGO_EMPRESA"),
    QStringLiteral("USUARIO_IMPORTACAO"),
    QStringLiteral("DATA_IMPORTACAO"),
    QStringLiteral("NOME_ARQUIVO"),
    QStringLiteral("EXTENSAO_ARQUIVO"),
    QStringLiteral("SITUACAO"),
};

// The line columns every save writes: the import line's columns that are the table's.
const QStringList kLineColumns = [] {
    QStringList columns;
    // A column with a joined expression is shown by importacaoItens but belongs to another table,
    // so no save writes it; the first unjoined column serves as the key of the line statements.
    for (const ImportLineColumn& column : kImportLineColumns)
        if (!column.joined) columns << QLatin1String(column.name);
    return columns;
}();

const QStringList kParameterColumns{QStringLiteral("ID_PARAMETRO_EPTA"),
                                    QStringLiteral("CODIGO_TIPO_MOVIMENTACAO_REQ"),
                                    QStringLiteral("CAMINHO_ARQUIVO_EPTA")};

const QStringList kPlateColumns{
    QStringLiteral("ID_PARAMETRO_PLACA_EPTA"),
    QStringLiteral("PLACA"),
    QStringLiteral("CODIGO_MATERIAL"),
    QStringLiteral("CODIGO_CONTA_CONTABIL"),
    QStringLiteral("CODIGO_OBJETO_CUSTO"),
    QStringLiteral("CODIGO_EQUIPAMENTO"),
    QStringLiteral("PLACA_PARA"),
    QStringLiteral("CODIGO_EQUIPAMENTO_PARA"),
};

QStringList withPrefix(const QStringList& columns, const QString& prefix) {
    QStringList prefixed;
    // Example: the prefix ":" turns PLACA into :PLACA.
    for (const QString& column : columns) prefixed << prefix + column;
    return prefixed;
}

// INSERT INTO table (columns) VALUES (:columns), as an update-statement set writes it.
QStringList insertInto(const QString& table, const QStringList& columns) {
    // Example: table T with columns A and B gives "INSERT INTO T", "  (A, B)", "VALUES", "  (:A,
    // :B)".
    return {
        QStringLiteral("INSERT INTO %1").arg(table),
        QStringLiteral("  (%1)").arg(columns.join(QStringLiteral(", "))), QStringLiteral("VALUES"),
        QStringLiteral("  (%1)").arg(withPrefix(columns, QStringLiteral(":")).join(QStringLiteral(", ")))};
}

// UPDATE table SET column = :column, ... WHERE key = :OLD_key
QStringList updateByOldKey(const QString& table, const QStringList& columns, const QString& key) {
    // The key is matched against :OLD_ plus its name, which holds the value as read, so a row
    // whose key was edited is still found.
    QStringList assignments;
    // Both %1 take the column, so PLACA gives "  PLACA = :PLACA".
    for (const QString& column : columns) assignments << QStringLiteral("  %1 = :%1").arg(column);
    // Joining with ",\n" and splitting again leaves one assignment per line, each but the last
    // ending in a comma, so callers can append AND lines after the WHERE line.
    return QStringList{QStringLiteral("UPDATE %1").arg(table), QStringLiteral("SET")}
           << assignments.join(QStringLiteral(",\n")).split(QLatin1Char('\n'))
           << QStringLiteral("WHERE %1 = :OLD_%1").arg(key);
}

QStringList deleteByOldKey(const QString& table, const QString& key) {
    return {QStringLiteral("DELETE FROM %1").arg(table), QStringLiteral("WHERE %1 = :OLD_%1").arg(key)};
}

// The tables that the generated write statements work on.
const QString kImportacao = QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA");
const QString kImportacaoItem = QStringLiteral("NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM");
const QString kParametro = QStringLiteral("NUBRA_FRO.PARAMETRO_EPTA");
const QString kParametroPlaca = QStringLiteral("NUBRA_FRO.PARAMETRO_PLACA_EPTA");

// Available materials that some product mapping books to.
const QString kMateriaisMapeados = QStringLiteral(
    "SELECT M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\"\n"
    "FROM NUBRA_MAT.MATERIAL M\n"
    "WHERE M.SITUACAO = 'D'\n"
    "  AND EXISTS (SELECT 1 FROM NUBRA_FRO.MATERIAL_DE_PARA_EPTA MDP\n"
    "              WHERE MDP.CODIGO_MATERIAL_PARA = M.CODIGO_MATERIAL)");

// The accounts a company may book to: its own or its head company's, active, without child accounts.
const QString kContasDaEmpresa = QStringLiteral(
    "FROM NUBRA_FIS.CONTA_CONTABIL CC\n"
    "WHERE (CC.CODIGO_EMPRESA = %1\n"
    "       OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NUBRA_FIS.FILIAL F\n"
    "                                WHERE F.CODIGO_EMPRESA_FILIAL = %1))\n"
    "  AND CC.ATIVA = 1\n"
    "  AND NUBRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0");

}  // namespace

// Lists companies that are not a branch of another company; a FILIAL row whose two codes are equal
// excludes nothing. EMPRESA joins code and name, so 1 and X give "1-X", and the list is ordered by
// it.
QStringList empresas() {
    return {
        QStringLiteral("SELECT E.CODIGO_EMPRESA,"),
        QStringLiteral("       E.RAZAO_SOCIAL,"),
        QStringLiteral("       E.CODIGO_EMPRESA || '-' || E.RAZAO_SOCIAL EMPRESA,"),
        QStringLiteral("       E.CGC,"),
        QStringLiteral("       E.INSCRICAO_ESTADUAL"),
        QStringLiteral("FROM NUBRA_FIS.EMPRESA E"),
        QStringLiteral("WHERE E.CODIGO_EMPRESA NOT IN (SELECT F.CODIGO_EMPRESA_FILIAL"),
        QStringLiteral("                               FROM NUBRA_FIS.FILIAL F"),
        QStringLiteral("                               WHERE F.CODIGO_EMPRESA <> F.CODIGO_EMPRESA_FILIAL)"),
        QStringLiteral("ORDER BY EMPRESA"),
    };
}

// Lists a company's imports in a date range, with line counts. DECODE turns the situation into the
// description bound for it, and any situation other than the three named gets
// :DESCRICAO_CANCELADO. Adding 0.99999 of a day to :DATA_FINAL takes in imports made late on the
// last day. Each situation is listed only when its flag parameter is 1. The LEFT JOIN keeps
// imports without lines: COUNT gives 0, and the SUM also gives 0 because NVL turns the null
// requisition into 0.
QStringList importacoes() {
    return {
        QStringLiteral("SELECT IDE.ID_IMPORTACAO_DADOS_EPTA,"),
        QStringLiteral("       IDE.CODIGO_EMPRESA,"),
        QStringLiteral("       IDE.USUARIO_IMPORTACAO,"),
        QStringLiteral("       IDE.DATA_IMPORTACAO,"),
        QStringLiteral("       IDE.NOME_ARQUIVO,"),
        QStringLiteral("       IDE.EXTENSAO_ARQUIVO,"),
        QStringLiteral("       IDE.SITUACAO,"),
        QStringLiteral("       DECODE(IDE.SITUACAO, %1, :DESCRICAO_PENDENTE, %2, :DESCRICAO_IMPORTADO,")
            .arg(literal(Situacao::Pendente), literal(Situacao::Importado)),
        QStringLiteral("              %1, :DESCRICAO_PROCESSADO, :DESCRICAO_CANCELADO) DESCRICAO_SITUACAO,")
            .arg(literal(Situacao::Processado)),
        QStringLiteral("       COUNT(IDEI.ID_IMPORTACAO_DADOS_EPTA_ITEM) QTDE_IMPORTADOS,"),
        QStringLiteral(
            "       SUM(CASE WHEN NVL(IDEI.NUMERO_REQUISICAO, 0) <> 0 THEN 1 ELSE 0 END) QTDE_PROCESSADOS"),
        QStringLiteral("FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA IDE"),
        QStringLiteral("LEFT JOIN NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM IDEI"),
        QStringLiteral("       ON IDEI.ID_IMPORTACAO_DADOS_EPTA = IDE.ID_IMPORTACAO_DADOS_EPTA"),
        QStringLiteral("WHERE IDE.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("  AND IDE.DATA_IMPORTACAO BETWEEN :DATA_INICIAL AND :DATA_FINAL + 0.99999"),
        QStringLiteral("  AND ((IDE.SITUACAO = %1 AND :PENDENTE = 1)").arg(literal(Situacao::Pendente)),
        QStringLiteral("    OR (IDE.SITUACAO = %1 AND :IMPORTADO = 1)").arg(literal(Situacao::Importado)),
        QStringLiteral("    OR (IDE.SITUACAO = %1 AND :PROCESSADO = 1)").arg(literal(Situacao::Processado)),
        QStringLiteral("    OR (IDE.SITUACAO = %1 AND :CANCELADO = 1))").arg(literal(Situacao::Cancelado)),
        QStringLiteral("GROUP BY IDE.ID_IMPORTACAO_DADOS_EPTA, IDE.CODIGO_EMPRESA, IDE.USUARIO_IMPORTACAO,"),
        QStringLiteral("         IDE.DATA_IMPORTACAO, IDE.NOME_ARQUIVO, IDE.EXTENSAO_ARQUIVO, IDE.SITUACAO"),
        QStringLiteral("ORDER BY IDE.DATA_IMPORTACAO DESC"),
    };
}

// Binds :ID_IMPORTACAO_DADOS_EPTA and the six other header columns.
QStringList importacaoInsert() {
    return insertInto(kImportacao, kHeaderColumns);
}

// When the situation has changed meanwhile, no row matches, and the update changes nothing rather
// than failing.
QStringList importacaoModify() {
    // Only while the situation is still the one this workstation read: a window opened before another
    // workstation processed the import must not turn it back.
    return updateByOldKey(kImportacao, kHeaderColumns, kHeaderColumns.first())
           << QStringLiteral("  AND SITUACAO = :OLD_SITUACAO");
}

// SEM_ARQUIVO is 1 when a file name is recorded but its content is not stored, and 0 otherwise;
// there is no row when the import is gone.
QStringList situacaoImportacao() {
    return {
        QStringLiteral("SELECT SITUACAO,"),
        QStringLiteral("       CASE WHEN NOME_ARQUIVO IS NOT NULL AND ARQUIVO_IMPORTADO IS NULL"),
        QStringLiteral("            THEN 1 ELSE 0 END SEM_ARQUIVO"),
        QStringLiteral("FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA"),
        QStringLiteral("WHERE ID_IMPORTACAO_DADOS_EPTA = :ID_IMPORTACAO_DADOS_EPTA"),
    };
}

// FOR UPDATE locks the header row until the transaction ends, so the situation read stays true
// while the caller writes.
QStringList situacaoParaGravar() {
    return situacaoImportacao() << QStringLiteral("FOR UPDATE");
}

// Stores the file's content on its own, apart from the header saves.
QStringList arquivoImportadoUpdate() {
    return {
        QStringLiteral("UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA"),
        QStringLiteral("SET ARQUIVO_IMPORTADO = :ARQUIVO"),
        QStringLiteral("WHERE ID_IMPORTACAO_DADOS_EPTA = :ID_IMPORTACAO_DADOS_EPTA"),
    };
}

// The names shown beside each line come from registers that may hold thousands of rows (the plates of a
// fleet, every customer and supplier): each register is grouped by its key once per opening and joined to
// the lines, rather than searched again for every line (the entities, by a padded number no index has, were
// read whole for every line). The padded number is cast to text so that SQLite can index the grouped rows
// for the join, as it does by itself for a text column.
QStringList importacaoItens() {
    // Every column of the table, then the names shown beside a line, each from its join below.
    QStringList lines{QStringLiteral("SELECT IDEI.*")};
    // Each joined column adds a comma to the line before it and a line of its own, "<expression>
    // <name>"; with no joined columns the statement starts with SELECT IDEI.* alone.
    for (const ImportLineColumn& column : kImportLineColumns)
        if (column.joined) {
            lines.last() += QLatin1Char(',');
            lines << QStringLiteral("       %1 %2")
                         .arg(QLatin1String(column.joined), QLatin1String(column.name));
        }
    // Grouping by key with MAX keeps one row per product code and per padded document number, so
    // duplicates in a register cannot repeat a line.
    return lines << QStringList{
               QStringLiteral("FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM IDEI"),
               QStringLiteral("LEFT JOIN (SELECT V.CODIGO_MATERIAL_DE, MAX(V.DESCRICAO_MATERIAL_DE) "
                              "DESCRICAO_MATERIAL_DE"),
               QStringLiteral("             FROM NUBRA_FRO.V_MATERIAL_DE_PARA_EPTA_PLACA V"),
               QStringLiteral("            GROUP BY V.CODIGO_MATERIAL_DE) DM"),
               QStringLiteral("       ON DM.CODIGO_MATERIAL_DE = IDEI.IDENTIFICADOR_PRODUTO"),
               QStringLiteral(
                   "LEFT JOIN NUBRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = IDEI.CODIGO_FRENTISTA"),
               QStringLiteral("LEFT JOIN (SELECT CAST(LPAD(E.CPF_CNPJ, 14, '0') AS VARCHAR2(14)) CPF_CNPJ, "
                              "MAX(E.NOME) NOME"),
               QStringLiteral("             FROM NUBRA_VEN.ENTIDADE E"),
               QStringLiteral("            GROUP BY LPAD(E.CPF_CNPJ, 14, '0')) M"),
               QStringLiteral("       ON M.CPF_CNPJ = IDEI.CPF_CNPJ_MOTORISTA"),
               QStringLiteral("WHERE IDEI.ID_IMPORTACAO_DADOS_EPTA = :ID_IMPORTACAO_DADOS_EPTA"),
               // The file's order on any database: a server returns rows a validation rewrote elsewhere.
               QStringLiteral("ORDER BY IDEI.ID_IMPORTACAO_DADOS_EPTA_ITEM"),
           };
}

// Writes the unjoined line columns only, each bound by its own name.
QStringList importacaoItemInsert() {
    return insertInto(kImportacaoItem, kLineColumns);
}

// The EXISTS checks the import the line was read under, through :OLD_ID_IMPORTACAO_DADOS_EPTA.
QStringList importacaoItemModify() {
    // Lines change only while their import is pending or imported: a window opened before another
    // workstation processed it must not write back requisitions it read empty.
    return updateByOldKey(kImportacaoItem, kLineColumns, kLineColumns.first()) << QStringList{
               QStringLiteral("  AND EXISTS (SELECT 1 FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA IDE"),
               QStringLiteral(
                   "              WHERE IDE.ID_IMPORTACAO_DADOS_EPTA = :OLD_ID_IMPORTACAO_DADOS_EPTA"),
               QStringLiteral("                AND IDE.SITUACAO IN (%1, %2))")
                   .arg(literal(Situacao::Pendente), literal(Situacao::Importado)),
           };
}

// Deletes one line by its key as read, with no check on the import's situation.
QStringList importacaoItemDelete() {
    return deleteByOldKey(kImportacaoItem, kLineColumns.first());
}

// Deletes every line of an import only while its header is pending; otherwise the block deletes
// nothing and raises no error.
QStringList apagarItens() {
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  DELETE FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM"),
        QStringLiteral("  WHERE ID_IMPORTACAO_DADOS_EPTA = :ID_IMPORTACAO_DADOS_EPTA"),
        QStringLiteral("    AND EXISTS (SELECT 1 FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA IDE"),
        QStringLiteral("                WHERE IDE.ID_IMPORTACAO_DADOS_EPTA = :ID_IMPORTACAO_DADOS_EPTA"),
        QStringLiteral("                  AND IDE.SITUACAO = %1);").arg(literal(Situacao::Pendente)),
        QStringLiteral("END;"),
    };
}

// Returns one row per line with an error message; no row means the import has no errors.
QStringList validaRegistrosErro() {
    return {
        QStringLiteral("SELECT 1 POSSUI_ERROS"),
        QStringLiteral("FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM"),
        QStringLiteral("WHERE ID_IMPORTACAO_DADOS_EPTA = :ID_IMPORTACAO_DADOS_EPTA"),
        QStringLiteral("  AND MENSAGEM_ERRO IS NOT NULL"),
    };
}

// Every row of the plate view, in parameter order.
QStringList parametrosDasPlacas() {
    return {
        QStringLiteral(
            "SELECT PLACA_SEM_ESPACO, CODIGO_MATERIAL_DE, POSSUI_CENTRO_CUSTO, CODIGO_OBJETO_CUSTO"),
        QStringLiteral("FROM NUBRA_FRO.V_MATERIAL_DE_PARA_EPTA_PLACA"),
        QStringLiteral("ORDER BY ID_PARAMETRO_PLACA_EPTA"),
    };
}

QStringList funcionariosAtivos() {
    return {QStringLiteral("SELECT CODIGO_FUNCIONARIO FROM NUBRA_RH.V_FUNCIONARIO_ATIVO")};
}

// No commit of its own: the caller commits the package's work together with the import's new situation.
QStringList pacoteImportacao(const char* procedure) {
    // The procedure name goes into the call exactly as given; only the import id is bound.
    return {
        QStringLiteral("begin"),
        QStringLiteral(" NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA.%1(:ID_IMPORTACAO_DADOS_EPTA);")
            .arg(QLatin1String(procedure)),
        QStringLiteral("end ;"),
    };
}

// LINHAS counts every line and PROCESSADAS counts those with a nonzero requisition; with no lines,
// COUNT gives 0 but SUM gives null.
QStringList contagemLinhas() {
    return {
        QStringLiteral("SELECT COUNT(*) LINHAS,"),
        QStringLiteral("       SUM(CASE WHEN NVL(NUMERO_REQUISICAO, 0) <> 0 THEN 1 ELSE 0 END) PROCESSADAS"),
        QStringLiteral("FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM"),
        QStringLiteral("WHERE ID_IMPORTACAO_DADOS_EPTA = :ID_IMPORTACAO_DADOS_EPTA"),
    };
}

QStringList importacaoDelete() {
    // Only a pending import is deleted, also when another workstation moved it on meanwhile.
    return deleteByOldKey(kImportacao, kHeaderColumns.first())
           << QStringLiteral("  AND SITUACAO = %1").arg(literal(Situacao::Pendente));
}

// The stored file together with its recorded name and extension.
QStringList arquivoImportado() {
    return {
        QStringLiteral("SELECT NOME_ARQUIVO, EXTENSAO_ARQUIVO, ARQUIVO_IMPORTADO"),
        QStringLiteral("FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA"),
        QStringLiteral("WHERE ID_IMPORTACAO_DADOS_EPTA = :ID_IMPORTACAO_DADOS_EPTA"),
    };
}

// The LEFT JOIN keeps a parameter row whose movement type is empty or unknown, with a null
// description.
QStringList parametros() {
    return {
        QStringLiteral("SELECT PE.ID_PARAMETRO_EPTA,"),
        QStringLiteral("       PE.CODIGO_TIPO_MOVIMENTACAO_REQ,"),
        QStringLiteral("       PE.CAMINHO_ARQUIVO_EPTA,"),
        QStringLiteral("       TM.DESCRICAO DESCRICAO_TIPO_MOVIMENTACAO"),
        QStringLiteral("FROM NUBRA_FRO.PARAMETRO_EPTA PE"),
        QStringLiteral("LEFT JOIN NUBRA_MAT.TIPO_MOVIMENTACAO TM"),
        QStringLiteral("       ON TM.CODIGO_TIPO_MOVIMENTACAO = PE.CODIGO_TIPO_MOVIMENTACAO_REQ"),
    };
}

QStringList parametrosInsert() {
    return insertInto(kParametro, kParameterColumns);
}

// The general parameters are found by ID_PARAMETRO_EPTA, the first of kParameterColumns.
QStringList parametrosModify() {
    return updateByOldKey(kParametro, kParameterColumns, kParameterColumns.first());
}

QStringList deParaProdutos() {
    return {
        QStringLiteral("SELECT MDP.ID_MATERIAL_DE_PARA_EPTA,"),
        QStringLiteral("       MDP.CODIGO_MATERIAL_DE,"),
        QStringLiteral("       MDP.DESCRICAO_MATERIAL_DE,"),
        QStringLiteral("       MDP.CODIGO_MATERIAL_PARA,"),
        QStringLiteral("       M.NOME DESCRICAO_MATERIAL_PARA"),
        QStringLiteral("FROM NUBRA_FRO.MATERIAL_DE_PARA_EPTA MDP"),
        QStringLiteral("LEFT JOIN NUBRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MDP.CODIGO_MATERIAL_PARA"),
    };
}

// Only the target material is written; the source code and its description stay as stored.
QStringList deParaProdutosModify() {
    return updateByOldKey(QStringLiteral("NUBRA_FRO.MATERIAL_DE_PARA_EPTA"),
                          {QStringLiteral("CODIGO_MATERIAL_PARA")},
                          QStringLiteral("ID_MATERIAL_DE_PARA_EPTA"));
}

// Every plate parameter with the names of its material, account, cost objects and vehicle;
// CODIGO_OBJETO_CUSTO_VEICULO is the vehicle's own cost object, shown beside the one chosen for
// the plate.
QStringList parametroPlaca() {
    return {
        QStringLiteral("SELECT PPE.ID_PARAMETRO_PLACA_EPTA,"),
        QStringLiteral("       PPE.PLACA,"),
        QStringLiteral("       PPE.CODIGO_MATERIAL,"),
        QStringLiteral("       PPE.CODIGO_CONTA_CONTABIL,"),
        QStringLiteral("       PPE.CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("       PPE.CODIGO_EQUIPAMENTO,"),
        QStringLiteral("       PPE.PLACA_PARA,"),
        QStringLiteral("       PPE.CODIGO_EQUIPAMENTO_PARA,"),
        QStringLiteral("       EQ.CODIGO_OBJETO_CUSTO CODIGO_OBJETO_CUSTO_VEICULO,"),
        QStringLiteral("       OCV.DESCRICAO DESC_OBJETO_CUSTO_VEICULO,"),
        QStringLiteral("       CC.CONTA CONTA_CONTABIL,"),
        QStringLiteral("       CC.POSSUI_CENTRO_CUSTO,"),
        QStringLiteral("       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL,"),
        QStringLiteral("       OC.DESCRICAO DESC_OBJETO_CUSTO,"),
        QStringLiteral("       M.NOME"),
        QStringLiteral("FROM NUBRA_FRO.PARAMETRO_PLACA_EPTA PPE"),
        QStringLiteral(
            "LEFT JOIN NUBRA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = PPE.CODIGO_EQUIPAMENTO"),
        QStringLiteral(
            "LEFT JOIN NUBRA_GER.OBJETO_CUSTO OCV ON OCV.CODIGO_OBJETO_CUSTO = EQ.CODIGO_OBJETO_CUSTO"),
        QStringLiteral(
            "LEFT JOIN NUBRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = PPE.CODIGO_CONTA_CONTABIL"),
        QStringLiteral(
            "LEFT JOIN NUBRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = PPE.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("LEFT JOIN NUBRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PPE.CODIGO_MATERIAL"),
    };
}

// Inserts a plate parameter with all eight plate columns.
QStringList parametroPlacaInsert() {
    return insertInto(kParametroPlaca, kPlateColumns);
}

// Plate parameters are found by ID_PARAMETRO_PLACA_EPTA, the first of kPlateColumns.
QStringList parametroPlacaModify() {
    return updateByOldKey(kParametroPlaca, kPlateColumns, kPlateColumns.first());
}

QStringList parametroPlacaDelete() {
    return deleteByOldKey(kParametroPlaca, kPlateColumns.first());
}

// Lookup statements come back as one string, with the columns titled "Código" and "Descrição" for
// the search grid.
QString tiposMovimentacao() {
    return QStringLiteral(
        "SELECT CODIGO_TIPO_MOVIMENTACAO \"Código\", DESCRICAO \"Descrição\"\n"
        "FROM NUBRA_MAT.TIPO_MOVIMENTACAO\n"
        "ORDER BY DESCRICAO");
}

// Only materials with SITUACAO 'D', the same filter kMateriaisMapeados applies.
QString materiaisDisponiveis() {
    return QStringLiteral(
        "SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\"\n"
        "FROM NUBRA_MAT.MATERIAL\n"
        "WHERE SITUACAO = 'D'\n"
        "ORDER BY NOME");
}

QString materiaisMapeados() {
    // kMateriaisMapeados ends before any order, so this function adds one, while materialMapeado
    // adds a condition instead.
    return kMateriaisMapeados + QStringLiteral("\nORDER BY M.NOME");
}

// The company code goes into both %1 as a number, not as a bound parameter.
QString contasContabeis(qint64 codigoEmpresa) {
    return QStringLiteral(
               "SELECT CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO "
               "\"Descrição\"\n") +
           kContasDaEmpresa.arg(codigoEmpresa) + QStringLiteral("\nORDER BY CC.CLASSIFICACAO");
}

// Active cost objects only, titled for the search grid.
QString objetosCusto() {
    return QStringLiteral(
        "SELECT codigo_objeto_custo \"Código\", descricao \"Descrição\"\n"
        "FROM nubra_ger.objeto_custo\n"
        "WHERE ativo = 1\n"
        "ORDER BY descricao");
}

// Blanks are removed from the stored plate only, so :NUMERO_PLACA must come without blanks: "ABC
// 1234" is found by "ABC1234". Without includeWrittenOff, vehicles with a write-off date are left
// out.
QStringList veiculoPorPlaca(bool includeWrittenOff) {
    QStringList lines{
        QStringLiteral(
            "SELECT EQ.CODIGO_EQUIPAMENTO, EQ.CODIGO_OBJETO_CUSTO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO"),
        QStringLiteral("FROM NUBRA_FRO.EQUIPAMENTO EQ"),
        QStringLiteral(
            "LEFT JOIN NUBRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = EQ.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("WHERE REPLACE(EQ.NUMERO_PLACA, ' ', '') = :NUMERO_PLACA"),
    };
    if (!includeWrittenOff) lines << QStringLiteral("  AND EQ.DATA_BAIXA IS NULL");
    return lines;
}

// The added AND follows the EXISTS at the outer level; the text is then split at each line break
// into lines.
QStringList materialMapeado() {
    return (kMateriaisMapeados + QStringLiteral("\n  AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL"))
        .split(QLatin1Char('\n'));
}

// Here both %1 become the text :CODIGO_EMPRESA, so the same clause takes the company as a bound
// parameter.
QStringList contaContabil() {
    return (QStringLiteral("SELECT CC.CODIGO_CONTA_CONTABIL, CC.CONTA, CC.CLASSIFICACAO, CC.DESCRICAO, "
                           "CC.POSSUI_CENTRO_CUSTO\n") +
            kContasDaEmpresa.arg(QStringLiteral(":CODIGO_EMPRESA")) +
            QStringLiteral("\n  AND CC.CONTA = :CONTA"))
        .split(QLatin1Char('\n'));
}

// No row when the cost object is inactive or unknown.
QStringList objetoCustoAtivo() {
    return {
        QStringLiteral("SELECT CODIGO_OBJETO_CUSTO, DESCRICAO"),
        QStringLiteral("FROM NUBRA_GER.OBJETO_CUSTO"),
        QStringLiteral("WHERE ATIVO = 1"),
        QStringLiteral("  AND CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"),
    };
}

}  // namespace epta::sql
