-- The ERP database on a PostgreSQL server with orafce. Every Oracle schema is a server schema and every
-- table, view, key and index is the one of the embedded file (sql/schema.sql; tests/erp_database keeps the
-- two from drifting apart). Types are the server's own: VARCHAR2(n) is orafce's NVARCHAR2(n), n characters
-- as on the embedded file (orafce's VARCHAR2 counts bytes, and an accented letter is two of them in UTF-8),
-- DATE orafce's date with its time of day, NUMBER numeric, CLOB text and BLOB bytea. Names are written unquoted: the server folds them as
-- Oracle does, and the library's statements name them the same way.

CREATE EXTENSION IF NOT EXISTS orafce;
-- Whatever the database's own search path: the server's names first, then orafce's (NVARCHAR2).
SET search_path = pg_catalog, oracle;

CREATE SCHEMA nubra;
CREATE SCHEMA nubra_fis;
CREATE SCHEMA nubra_ger;
CREATE SCHEMA nubra_rh;
CREATE SCHEMA nubra_ven;
CREATE SCHEMA nubra_mat;
CREATE SCHEMA nubra_fro;

-- ---------------------------------------------------------------------------------------------------------
-- NUBRA: the ERP's own services

-- Per database user, what the screens may not do (1 = forbidden; no row or any other value = allowed).
-- Users are named without regard to case, as on Oracle.
CREATE TABLE nubra.restricao_usuario (
    usuario nvarchar2(30) NOT NULL PRIMARY KEY,
    no_insert numeric,
    no_update numeric,
    no_delete numeric
);
CREATE UNIQUE INDEX restricao_usuario_usuario ON nubra.restricao_usuario (upper(usuario));

-- User messages for raw error texts: a raw text that contains TEXTO_ORIGINAL (case-sensitive) is shown as
-- MENSAGEM_USUARIO; the longest matching TEXTO_ORIGINAL wins.
CREATE TABLE nubra.traducao_erro (
    id_traducao_erro numeric NOT NULL PRIMARY KEY,
    texto_original nvarchar2(200) NOT NULL UNIQUE,
    mensagem_usuario nvarchar2(2000) NOT NULL
);

-- ---------------------------------------------------------------------------------------------------------
-- NUBRA_FIS: companies and accounting

CREATE TABLE nubra_fis.empresa (
    codigo_empresa numeric NOT NULL PRIMARY KEY,
    razao_social nvarchar2(100) NOT NULL,
    cgc nvarchar2(18),
    inscricao_estadual nvarchar2(20),
    logotipo bytea -- a BMP image
);

-- A head company (CODIGO_EMPRESA) and one of its branches (CODIGO_EMPRESA_FILIAL); a head company may also
-- be listed as its own branch.
CREATE TABLE nubra_fis.filial (
    codigo_empresa numeric NOT NULL REFERENCES nubra_fis.empresa (codigo_empresa),
    codigo_empresa_filial numeric NOT NULL REFERENCES nubra_fis.empresa (codigo_empresa),
    PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);

-- Accounts form a tree through CODIGO_CONTA_CONTABIL_PAI; only leaves take postings.
CREATE TABLE nubra_fis.conta_contabil (
    codigo_conta_contabil numeric NOT NULL PRIMARY KEY,
    codigo_empresa numeric NOT NULL REFERENCES nubra_fis.empresa (codigo_empresa),
    conta nvarchar2(20) NOT NULL,
    classificacao nvarchar2(30) NOT NULL,
    descricao nvarchar2(100) NOT NULL,
    possui_centro_custo numeric NOT NULL DEFAULT 0, -- 1: postings need a cost object
    ativa numeric NOT NULL DEFAULT 1,
    codigo_conta_contabil_pai numeric REFERENCES nubra_fis.conta_contabil (codigo_conta_contabil)
);
CREATE INDEX conta_contabil_pai ON nubra_fis.conta_contabil (codigo_conta_contabil_pai);

-- ---------------------------------------------------------------------------------------------------------
-- NUBRA_GER, NUBRA_RH, NUBRA_VEN: registers the integration reads

CREATE TABLE nubra_ger.objeto_custo (
    codigo_objeto_custo numeric NOT NULL PRIMARY KEY,
    descricao nvarchar2(100) NOT NULL,
    ativo numeric NOT NULL DEFAULT 1
);

CREATE TABLE nubra_rh.funcionario (
    codigo_funcionario numeric NOT NULL PRIMARY KEY,
    nome nvarchar2(100) NOT NULL,
    cpf nvarchar2(14),
    data_demissao oracle.date -- set for a former employee
);

CREATE VIEW nubra_rh.v_funcionario_ativo AS
SELECT codigo_funcionario, nome, cpf
  FROM nubra_rh.funcionario
 WHERE data_demissao IS NULL;

-- Customers, suppliers and drivers; CPF_CNPJ holds the digits as registered, not always 14 of them.
CREATE TABLE nubra_ven.entidade (
    codigo_entidade numeric NOT NULL PRIMARY KEY,
    nome nvarchar2(100) NOT NULL,
    cpf_cnpj nvarchar2(14)
);

-- ---------------------------------------------------------------------------------------------------------
-- NUBRA_MAT: materials, movement types and stock requisitions

CREATE TABLE nubra_mat.material (
    codigo_material numeric NOT NULL PRIMARY KEY,
    nome nvarchar2(100) NOT NULL,
    situacao char(1) NOT NULL DEFAULT 'D' -- 'D' available, 'I' unavailable
);

CREATE TABLE nubra_mat.tipo_movimentacao (
    codigo_tipo_movimentacao numeric NOT NULL PRIMARY KEY,
    descricao nvarchar2(100) NOT NULL
);

-- A stock requisition, numbered per year. Cancelling keeps the row (SITUACAO 'C'), so a number is never
-- handed out twice.
CREATE TABLE nubra_mat.requisicao (
    ano_requisicao numeric NOT NULL,
    numero_requisicao numeric NOT NULL,
    codigo_empresa numeric NOT NULL REFERENCES nubra_fis.empresa (codigo_empresa),
    codigo_tipo_movimentacao numeric NOT NULL
        REFERENCES nubra_mat.tipo_movimentacao (codigo_tipo_movimentacao),
    data_requisicao oracle.date NOT NULL,
    situacao char(1) NOT NULL DEFAULT 'A', -- 'A' active, 'C' cancelled
    origem nvarchar2(20) NOT NULL, -- 'EPTA' for requisitions of the fuel-supply integration
    id_importacao_dados_epta_item numeric, -- the supply line it came from; kept after cancelling
    usuario_inclusao nvarchar2(30) NOT NULL,
    data_inclusao oracle.date NOT NULL,
    usuario_cancelamento nvarchar2(30),
    data_cancelamento oracle.date,
    PRIMARY KEY (ano_requisicao, numero_requisicao)
);

-- ---------------------------------------------------------------------------------------------------------
-- NUBRA_FRO: fleet and the fuel-supply integration

CREATE TABLE nubra_fro.equipamento (
    codigo_equipamento numeric NOT NULL PRIMARY KEY,
    descricao nvarchar2(100) NOT NULL,
    numero_placa nvarchar2(8), -- with or without the space after the third character
    codigo_objeto_custo numeric REFERENCES nubra_ger.objeto_custo (codigo_objeto_custo),
    data_baixa oracle.date -- set for a written-off vehicle
);

CREATE TABLE nubra_mat.requisicao_item (
    ano_requisicao numeric NOT NULL,
    numero_requisicao numeric NOT NULL,
    sequencia numeric NOT NULL,
    codigo_material numeric NOT NULL REFERENCES nubra_mat.material (codigo_material),
    quantidade numeric NOT NULL,
    codigo_conta_contabil numeric NOT NULL REFERENCES nubra_fis.conta_contabil (codigo_conta_contabil),
    codigo_objeto_custo numeric REFERENCES nubra_ger.objeto_custo (codigo_objeto_custo),
    codigo_equipamento numeric REFERENCES nubra_fro.equipamento (codigo_equipamento), -- vehicle supplied
    PRIMARY KEY (ano_requisicao, numero_requisicao, sequencia),
    FOREIGN KEY (ano_requisicao, numero_requisicao)
        REFERENCES nubra_mat.requisicao (ano_requisicao, numero_requisicao)
);

-- Import header: one supply file. SITUACAO: 'P' pending, 'I' imported, 'R' processed, 'C' cancelled.
CREATE TABLE nubra_fro.importacao_dados_epta (
    id_importacao_dados_epta numeric NOT NULL PRIMARY KEY,
    codigo_empresa numeric NOT NULL,
    usuario_importacao nvarchar2(30),
    data_importacao oracle.date,
    nome_arquivo nvarchar2(255),
    extensao_arquivo nvarchar2(20),
    situacao char(1) NOT NULL,
    arquivo_importado text
);

-- Import line: one refuelling record of the supply file. The slices the import only passes through are
-- kept as the text of their slice; ANO/NUMERO_REQUISICAO are set by processing and cleared by undo.
-- A header cannot be deleted while it has lines.
CREATE TABLE nubra_fro.importacao_dados_epta_item (
    id_importacao_dados_epta_item numeric NOT NULL PRIMARY KEY,
    id_importacao_dados_epta numeric NOT NULL
        REFERENCES nubra_fro.importacao_dados_epta (id_importacao_dados_epta),
    identificacao_veiculo nvarchar2(10),
    hodometro nvarchar2(10),
    horimetro nvarchar2(10),
    identificador_customizado nvarchar2(20),
    codigo_empresa numeric,
    codigo_filial nvarchar2(3),
    numero_posto nvarchar2(5),
    numero_tanque nvarchar2(5),
    numero_bomba nvarchar2(5),
    numero_bico nvarchar2(5),
    identificador_produto nvarchar2(3),
    data_abastecimento oracle.date,
    codigo_frentista numeric,
    quantidade nvarchar2(11),
    cpf_cnpj_frentista nvarchar2(14),
    cpf_cnpj_motorista nvarchar2(14),
    valor_unitario nvarchar2(6),
    valor_total_abastecimento nvarchar2(10),
    numero_cupom nvarchar2(10),
    encerrante_bomba nvarchar2(20),
    ano_requisicao numeric,
    numero_requisicao numeric,
    mensagem_erro text
);
CREATE INDEX importacao_dados_epta_item_importacao
    ON nubra_fro.importacao_dados_epta_item (id_importacao_dados_epta);

-- The integration's parameters: one row. The movement type is not a foreign key: the screen may save a
-- code that does not exist, and processing reports it.
CREATE TABLE nubra_fro.parametro_epta (
    id_parametro_epta numeric NOT NULL PRIMARY KEY,
    codigo_tipo_movimentacao_req numeric,
    caminho_arquivo_epta nvarchar2(500)
);

-- EPTA product code to ERP material.
CREATE TABLE nubra_fro.material_de_para_epta (
    id_material_de_para_epta numeric NOT NULL PRIMARY KEY,
    codigo_material_de nvarchar2(3) NOT NULL,
    descricao_material_de nvarchar2(100),
    codigo_material_para numeric
);

-- Per vehicle plate: material, account, cost object, vehicle and target vehicle.
CREATE TABLE nubra_fro.parametro_placa_epta (
    id_parametro_placa_epta numeric NOT NULL PRIMARY KEY,
    placa nvarchar2(8),
    codigo_material numeric,
    codigo_conta_contabil numeric,
    codigo_objeto_custo numeric,
    codigo_equipamento numeric,
    placa_para nvarchar2(8),
    codigo_equipamento_para numeric
);
-- The view below joins the plates to the product mappings on the material, and the import, the validation
-- and the processing look a plate up in it once per line by its plate without spaces. Indexed by both, a
-- lookup reads one entry; by the material alone, it would read the whole fleet that uses the material.
CREATE INDEX parametro_placa_epta_material
    ON nubra_fro.parametro_placa_epta (codigo_material, replace(placa, ' ', ''));

-- One row per plate parameter and product mapping whose target material is the plate's material.
CREATE VIEW nubra_fro.v_material_de_para_epta_placa AS
SELECT ppe.id_parametro_placa_epta,
       ppe.placa,
       replace(ppe.placa, ' ', '') AS placa_sem_espaco,
       mdp.id_material_de_para_epta,
       mdp.codigo_material_de,
       mdp.descricao_material_de,
       mdp.codigo_material_para,
       ppe.codigo_conta_contabil,
       cc.possui_centro_custo,
       ppe.codigo_objeto_custo,
       ppe.codigo_equipamento,
       ppe.codigo_equipamento_para
  FROM nubra_fro.parametro_placa_epta ppe
  JOIN nubra_fro.material_de_para_epta mdp ON mdp.codigo_material_para = ppe.codigo_material
  LEFT JOIN nubra_fis.conta_contabil cc ON cc.codigo_conta_contabil = ppe.codigo_conta_contabil;

-- The values the embedded file's SYS.SEQUENCES hands out first.
CREATE SEQUENCE nubra_fro.sq_importacao_dados_epta START WITH 1;
CREATE SEQUENCE nubra_fro.sq_importacao_dados_epta_item START WITH 1;
CREATE SEQUENCE nubra_fro.sq_parametro_epta START WITH 1;
CREATE SEQUENCE nubra_fro.sq_parametro_placa_epta START WITH 1;

-- ---------------------------------------------------------------------------------------------------------
-- Objects private to one session.
--
-- Oracle names them by schema (NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO is a global temporary table), but a
-- server's temporary table lives in the session's own pg_temp schema and cannot be reached as
-- nubra_fis.<name>. So each is a view of the current session's rows over an unlogged table of every
-- session's rows: the library's statements read, insert and delete through the view by its Oracle name and
-- never see another workstation's rows. The tables are unlogged because a session's rows die with it.
--
-- A session is told apart by a temporary table of its own, nubra_sessao, made when it first writes a row:
-- its number is never another live session's, and, unlike a server process number, is not handed to the
-- next session that happens to get the same process. A session that has written nothing sees nothing, so
-- rows an ended session left behind are never read; NUBRA.SET_NLS_PARAMETERS (packages.sql), which every
-- connection of the library runs right after connecting, deletes them. Only the views are granted to the
-- application role.

-- The session's number; null until it writes its first row.
CREATE FUNCTION nubra.sessao_atual() RETURNS oid
LANGUAGE sql STABLE SET search_path = pg_catalog AS $$ SELECT to_regclass('pg_temp.nubra_sessao')::oid $$;

-- Marks a new row with the session that writes it.
CREATE FUNCTION nubra.marca_sessao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog AS $$
BEGIN
    IF nubra.sessao_atual() IS NULL THEN
        CREATE TEMPORARY TABLE nubra_sessao ();
    END IF;
    NEW.sessao := nubra.sessao_atual();
    RETURN NEW;
END;
$$;

-- The host's session parameters, so two workstations never read or delete each other's rows.
CREATE UNLOGGED TABLE nubra.nubra_session_de_todas (
    sessao oid NOT NULL,
    name text,
    c_value text,
    n_value numeric
);
CREATE INDEX nubra_session_de_todas_sessao ON nubra.nubra_session_de_todas (sessao);
CREATE TRIGGER marca_sessao BEFORE INSERT ON nubra.nubra_session_de_todas
    FOR EACH ROW EXECUTE FUNCTION nubra.marca_sessao();
CREATE VIEW nubra.nubra_session AS
SELECT name, c_value, n_value FROM nubra.nubra_session_de_todas WHERE sessao = nubra.sessao_atual();

-- The inconsistencies of this session's last failed accounting operation, written by
-- PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA, read by the report and emptied after it.
CREATE UNLOGGED TABLE nubra_fis.inconsistencia_contabilizacao_de_todas (
    sessao oid NOT NULL,
    codigo_empresa numeric,
    data oracle.date,
    chave numeric,
    especie nvarchar2(60),
    documento nvarchar2(60),
    descricao_erro text
);
CREATE INDEX inconsistencia_contabilizacao_de_todas_sessao
    ON nubra_fis.inconsistencia_contabilizacao_de_todas (sessao);
CREATE TRIGGER marca_sessao BEFORE INSERT ON nubra_fis.inconsistencia_contabilizacao_de_todas
    FOR EACH ROW EXECUTE FUNCTION nubra.marca_sessao();
CREATE VIEW nubra_fis.inconsistencia_contabilizacao AS
SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
  FROM nubra_fis.inconsistencia_contabilizacao_de_todas
 WHERE sessao = nubra.sessao_atual();

-- Oracle's SESSION_ROLES: the role this session enabled with SET ROLE, none before it.
CREATE VIEW public.session_roles AS
SELECT upper(current_user::text)::nvarchar2(30) AS role WHERE current_user <> session_user;
