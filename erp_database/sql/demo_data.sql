-- Demo registers for the fuel-supply integration. Every validation outcome of the sample supply files
-- (folder epta/ beside the database) rests on these rows; see SampleSupplyFiles.cpp for which line meets
-- which rule. The logos, the role password and the supply-file folder are written by the program.

-- Two head companies and a branch of the first (the first is also listed as its own branch).
INSERT INTO "NUBRA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL) VALUES
    (1, 'TRANSPORTADORA NUBRA LTDA', '12.345.678/0001-95', '110.042.490.114'),
    (2, 'Logística Serra Azul S.A.', '98.765.432/0001-98', '244.871.330.119'),
    (3, 'TRANSPORTADORA NUBRA LTDA - FILIAL CAMPINAS', '12.345.678/0002-76', '244.113.020.117');

INSERT INTO "NUBRA_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES
    (1, 1),
    (1, 3);

-- Account trees: 3 > 3.1 > leaves. 3.1.01 needs a cost object, 3.1.02 does not, 3.1.03 is inactive.
INSERT INTO "NUBRA_FIS.CONTA_CONTABIL"
    (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO, DESCRICAO, POSSUI_CENTRO_CUSTO, ATIVA,
     CODIGO_CONTA_CONTABIL_PAI) VALUES
    (100, 1, '3', '3', 'DESPESAS', 0, 1, NULL),
    (110, 1, '31', '3.1', 'DESPESAS OPERACIONAIS', 0, 1, 100),
    (111, 1, '3101', '3.1.01', 'COMBUSTÍVEIS E LUBRIFICANTES', 1, 1, 110),
    (112, 1, '3102', '3.1.02', 'MANUTENÇÃO DE FROTA', 0, 1, 110),
    (113, 1, '3103', '3.1.03', 'CONSUMO ADMINISTRATIVO (DESATIVADA)', 0, 0, 110),
    (200, 2, '3', '3', 'DESPESAS', 0, 1, NULL),
    (201, 2, '3101', '3.1.01', 'COMBUSTÍVEIS', 1, 1, 200);

INSERT INTO "NUBRA_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES
    (10, 'FROTA PESADA', 1),
    (20, 'FROTA LEVE', 1),
    (30, 'ADMINISTRATIVO', 1),
    (90, 'FROTA DESMOBILIZADA', 0);

-- Vehicles; plates stored with and without the space. JKL 0M12 is written off.
INSERT INTO "NUBRA_FRO.EQUIPAMENTO" (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, CODIGO_OBJETO_CUSTO, DATA_BAIXA)
VALUES
    (1001, 'CAVALO MECÂNICO VOLVO FH 540', 'ABC 1D23', 10, NULL),
    (1002, 'CAMINHÃO TOCO VW 13.190', 'DEF4G56', 10, NULL),
    (1003, 'UTILITÁRIO FIAT STRADA', 'GHI 7J89', 20, NULL),
    (1004, 'CAMINHÃO MB 1620 (BAIXADO)', 'JKL 0M12', 90,
        julianday('2023-06-30') - julianday('1899-12-30')),
    (1005, 'SEMIRREBOQUE GRANELEIRO', 'PQR 6S78', 10, NULL),
    (1006, 'CARRO DE APOIO', 'XYZ 9A99', 30, NULL);

-- Materials: available ('D') and unavailable ('I'); one name holds an apostrophe.
INSERT INTO "NUBRA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, SITUACAO) VALUES
    (5001, 'ÓLEO DIESEL S10', 'D'),
    (5002, 'ÓLEO DIESEL S500', 'D'),
    (5003, 'ARLA 32', 'D'),
    (5004, 'GASOLINA COMUM', 'I'),
    (5005, 'ÓLEO D''ÁGUA BIODEGRADÁVEL', 'D'),
    (5006, 'ETANOL HIDRATADO', 'D');

INSERT INTO "NUBRA_MAT.TIPO_MOVIMENTACAO" (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO) VALUES
    (1, 'ENTRADA POR COMPRA'),
    (2, 'REQUISIÇÃO DE CONSUMO - FROTA'),
    (3, 'TRANSFERÊNCIA ENTRE ALMOXARIFADOS'),
    (4, 'DEVOLUÇÃO AO ESTOQUE');

-- Pump attendants: 701 and 702 active, 703 dismissed.
INSERT INTO "NUBRA_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, NOME, CPF, DATA_DEMISSAO) VALUES
    (701, 'JOÃO DA SILVA', '11122233396', NULL),
    (702, 'MARIA APARECIDA OLIVEIRA', '22233344405', NULL),
    (703, 'PEDRO HENRIQUE SANTOS', '33344455514', julianday('2023-12-15') - julianday('1899-12-30'));

-- Drivers: the CPFs are stored with 11 digits, the supply files carry them zero-padded to 14.
INSERT INTO "NUBRA_VEN.ENTIDADE" (CODIGO_ENTIDADE, NOME, CPF_CNPJ) VALUES
    (9001, 'CARLOS EDUARDO PEREIRA', '12345678909'),
    (9002, 'ANA LÚCIA SOUZA', '98765432100'),
    (9003, 'POSTO ESTRELA DA ESTRADA LTDA', '45678912000134');

-- The integration's parameters; the supply-file folder is set when the demo is created.
INSERT INTO "NUBRA_FRO.PARAMETRO_EPTA" (ID_PARAMETRO_EPTA, CODIGO_TIPO_MOVIMENTACAO_REQ, CAMINHO_ARQUIVO_EPTA)
VALUES (1, 2, NULL);

-- EPTA products: 001-003 mapped, 004 without a target material.
INSERT INTO "NUBRA_FRO.MATERIAL_DE_PARA_EPTA"
    (ID_MATERIAL_DE_PARA_EPTA, CODIGO_MATERIAL_DE, DESCRICAO_MATERIAL_DE, CODIGO_MATERIAL_PARA) VALUES
    (1, '001', 'DIESEL S10', 5001),
    (2, '002', 'DIESEL S500', 5002),
    (3, '003', 'ARLA 32', 5003),
    (4, '004', 'ADITIVO DE COMBUSTÍVEL', NULL);

-- Plate parameters: ABC 1D23 takes diesel S10 (account needing a cost object, given) and ARLA;
-- DEF 4G56 takes diesel S500 booked to the trailer PQR 6S78; GHI 7J89 lacks the cost object its account
-- needs. XYZ 9A99 has no parameter at all.
INSERT INTO "NUBRA_FRO.PARAMETRO_PLACA_EPTA"
    (ID_PARAMETRO_PLACA_EPTA, PLACA, CODIGO_MATERIAL, CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO,
     CODIGO_EQUIPAMENTO, PLACA_PARA, CODIGO_EQUIPAMENTO_PARA) VALUES
    (1, 'ABC 1D23', 5001, 111, 10, 1001, NULL, NULL),
    (2, 'DEF 4G56', 5002, 112, NULL, 1002, 'PQR 6S78', 1005),
    (3, 'GHI 7J89', 5001, 111, NULL, 1003, NULL, NULL),
    (4, 'ABC 1D23', 5003, 112, 10, 1001, NULL, NULL);

UPDATE "SYS.SEQUENCES" SET LAST_NUMBER = 1 WHERE SEQUENCE_NAME = 'NUBRA_FRO.SQ_PARAMETRO_EPTA';
UPDATE "SYS.SEQUENCES" SET LAST_NUMBER = 4 WHERE SEQUENCE_NAME = 'NUBRA_FRO.SQ_PARAMETRO_PLACA_EPTA';

-- The user CONSULTA may only look.
INSERT INTO "NUBRA.RESTRICAO_USUARIO" (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES
    ('CONSULTA', 1, 1, 1);

-- User messages for the raw texts of the database (Oracle codes and their SQLite and PostgreSQL counterparts).
INSERT INTO "NUBRA.TRADUCAO_ERRO" (ID_TRADUCAO_ERRO, TEXTO_ORIGINAL, MENSAGEM_USUARIO) VALUES
    (1, 'ORA-00001', 'Registro já cadastrado. Verifique os dados informados.'),
    (2, 'UNIQUE constraint failed', 'Registro já cadastrado. Verifique os dados informados.'),
    (3, 'ORA-01400', 'Campo obrigatório não informado. Verifique os dados informados.'),
    (4, 'NOT NULL constraint failed', 'Campo obrigatório não informado. Verifique os dados informados.'),
    (5, 'ORA-02291', 'Registro relacionado não encontrado. Verifique os dados informados.'),
    (6, 'ORA-02292', 'Não é permitido excluir o registro: existem outros registros que dependem dele.'),
    (7, 'FOREIGN KEY constraint failed',
        'Operação não permitida: o registro está relacionado a outros registros. Verifique os dados informados.'),
    (8, 'ORA-01979', 'Senha do papel de acesso ao banco de dados inválida. Verifique a configuração da instalação.'),
    (9, 'ORA-01722', 'Número inválido. Verifique os dados informados.'),
    (10, 'database is locked', 'O banco de dados está ocupado por outra operação. Tente novamente em instantes.'),
    -- (11 stays free for the error dialog's tests' own row)
    (12, 'ORA-01476', 'Divisão por zero. Verifique os dados informados.'),
    -- and PostgreSQL's (the driver reports a division by zero and a text that is no number with Oracle's codes)
    (101, 'duplicate key value violates unique constraint', 'Registro já cadastrado. Verifique os dados informados.'),
    (102, 'violates not-null constraint', 'Campo obrigatório não informado. Verifique os dados informados.'),
    (103, 'insert or update on table', 'Registro relacionado não encontrado. Verifique os dados informados.'),
    (104, 'update or delete on table',
        'Não é permitido excluir o registro: existem outros registros que dependem dele.'),
    (106, 'canceling statement due to lock timeout',
        'O banco de dados está ocupado por outra operação. Tente novamente em instantes.');
