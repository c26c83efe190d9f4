-- Objects private to one connection, created when it opens (the temp schema is searched before the file's).

-- The host's session parameters, so two workstations sharing one file never read or delete each other's rows.
CREATE TEMP TABLE IF NOT EXISTS "nubra.nubra_session" (
    name TEXT,
    c_value TEXT,
    n_value NUMBER
);

-- The roles this session enabled with SET ROLE.
CREATE TEMP TABLE IF NOT EXISTS SESSION_ROLES (
    ROLE VARCHAR2(30) NOT NULL
);

-- The inconsistencies of this session's last failed accounting operation, written by
-- PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA, read by the report and emptied after it.
CREATE TEMP TABLE IF NOT EXISTS "NUBRA_FIS.INCONSISTENCIA_CONTABILIZACAO" (
    CODIGO_EMPRESA NUMBER,
    DATA DATE,
    CHAVE NUMBER,
    ESPECIE VARCHAR2(60),
    DOCUMENTO VARCHAR2(60),
    DESCRICAO_ERRO CLOB
);
