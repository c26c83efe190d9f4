-- The ERP's stored routines on the server, as PL/pgSQL: each Oracle package is a schema of its own, so
-- NUBRA.PKG_NUBRA.GET_EMPRESA is pkg_nubra.get_empresa. They behave as the embedded file's routines
-- (erp_database/Pkg*.cpp): the same refusals with the same texts, raised as Oracle's RAISE_APPLICATION_ERROR
-- raises them ("ORA-20001: text"). A refusal aborts the calling statement, so whatever the routine wrote
-- before it is undone with that statement, also inside a transaction the caller goes on with.
-- Every routine runs with the server's names first and orafce's next, whatever the session's search path.

SET search_path = pg_catalog, oracle;

CREATE SCHEMA pkg_nubra;
CREATE SCHEMA pkg_erro;
CREATE SCHEMA pkg_inconsistencia_contabil;
CREATE SCHEMA pkg_conta_contabil;
CREATE SCHEMA pkg_importacao_dados_epta;

-- Oracle's RAISE_APPLICATION_ERROR(-20001, text).
CREATE FUNCTION nubra.raise_application_error(code integer, message text) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, oracle AS $$
BEGIN
    RAISE EXCEPTION USING MESSAGE = 'ORA-' || abs(code) || ': ' || message;
END;
$$;

-- ---------------------------------------------------------------------------------------------------------
-- Session set-up

-- The pipe that holds the session's pending accounting inconsistencies (see PKG_INCONSISTENCIA_CONTABIL),
-- named by the server process: a pipe must outlive a rollback, which a session's mark may not.
CREATE FUNCTION nubra.pipe_inconsistencias(sessao integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT 'nubra_inconsistencia_' || sessao $$;

-- Whether a session mark is a live session's: the oid of a session's temporary nubra_sessao, not merely
-- of some relation, which an ended session's number may be by chance.
CREATE FUNCTION nubra.sessao_viva(sessao oid) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog AS $$
    SELECT EXISTS (SELECT 1 FROM pg_class c
                    WHERE c.oid = sessao AND c.relname = 'nubra_sessao' AND c.relpersistence = 't')
$$;

-- Forgets what sessions that ended left behind: their session rows (their mark is gone), and their pending
-- inconsistencies, in pipes named by server process, also those of an earlier session of this process.
-- Runs as the schema's owner, since the tables of every session's rows are not granted to the application
-- role.
CREATE FUNCTION nubra.limpa_sessoes_encerradas() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, oracle AS $$
DECLARE
    pipe text;
BEGIN
    DELETE FROM nubra.nubra_session_de_todas s WHERE NOT nubra.sessao_viva(s.sessao);
    DELETE FROM nubra_fis.inconsistencia_contabilizacao_de_todas s WHERE NOT nubra.sessao_viva(s.sessao);
    FOR pipe IN
        SELECT p.name FROM dbms_pipe.db_pipes p
         WHERE p.name LIKE 'nubra\_inconsistencia\_%'
           AND (p.name = nubra.pipe_inconsistencias(pg_backend_pid())
                OR NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                                WHERE nubra.pipe_inconsistencias(a.pid) = p.name))
    LOOP
        PERFORM dbms_pipe.purge(pipe);
    END LOOP;
END;
$$;

-- The session's language settings are those the ERP expects already (dates and numbers travel typed), so
-- there is nothing to set; as every connection runs it first, it clears what ended sessions left behind.
CREATE FUNCTION nubra.set_nls_parameters() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, oracle AS $$
BEGIN
    PERFORM nubra.limpa_sessoes_encerradas();
END;
$$;

-- ---------------------------------------------------------------------------------------------------------
-- NUBRA.PKG_NUBRA: the current company and the user's screen restrictions

-- The company is a setting of the session: null until SET_EMPRESA, never another session's.
CREATE FUNCTION pkg_nubra.set_empresa(codigo numeric) RETURNS void
LANGUAGE sql SET search_path = pg_catalog AS $$
    SELECT set_config('nubra.empresa', coalesce(codigo::text, ''), false);
$$;

CREATE FUNCTION pkg_nubra.get_empresa() RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog AS $$
    SELECT nullif(current_setting('nubra.empresa', true), '')::numeric;
$$;

-- The flag of the session's database user (named in any case); null when the user has no row.
CREATE FUNCTION pkg_nubra.restricao(coluna text) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, oracle AS $$
DECLARE
    flag numeric;
BEGIN
    EXECUTE format('SELECT %I FROM nubra.restricao_usuario WHERE upper(usuario) = upper(session_user)', coluna)
       INTO flag;
    RETURN flag;
END;
$$;

CREATE FUNCTION pkg_nubra.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT pkg_nubra.restricao('no_insert') $$;
CREATE FUNCTION pkg_nubra.get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT pkg_nubra.restricao('no_update') $$;
CREATE FUNCTION pkg_nubra.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT pkg_nubra.restricao('no_delete') $$;

-- ---------------------------------------------------------------------------------------------------------
-- NUBRA.PKG_ERRO: the message the user reads for a raw error text
-- 1. A registered text contained in the raw text gives its message; the longest (most specific) wins.
-- 2. An application error (ORA-20000 to ORA-20999) is already written for the user: its own text, without
--    the code.
-- 3. Anything else is shown as it came.

CREATE FUNCTION pkg_erro.mensagem_erro(texto text) RETURNS text
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, oracle AS $$
DECLARE
    mensagem text;
BEGIN
    IF texto IS NULL THEN
        RETURN NULL;
    END IF;
    SELECT t.mensagem_usuario INTO mensagem
      FROM nubra.traducao_erro t
     WHERE strpos(texto, t.texto_original) > 0
     ORDER BY length(t.texto_original) DESC, t.id_traducao_erro
     LIMIT 1;
    IF FOUND THEN
        RETURN mensagem;
    END IF;
    IF texto ~ 'ORA-20\d{3}:' THEN
        RETURN substring(texto FROM 'ORA-20\d{3}: *([^\r\n]*)');
    END IF;
    RETURN texto;
END;
$$;

-- ---------------------------------------------------------------------------------------------------------
-- NUBRA_FIS.PKG_INCONSISTENCIA_CONTABIL
--
-- An accounting operation that finds inconsistencies adds them with ADICIONA_INCONSISTENCIA and then fails.
-- On Oracle the list is package state and survives the rollback of that failure; a server's table rows and
-- settings do not. So the list is kept in an orafce pipe of the session (dbms_pipe, Oracle's own
-- inter-session messages): a message sent stays sent whatever becomes of the transaction, needs no second
-- connection, and is private to the session by its name. GRAVA_INCONSISTENCIA writes the list into
-- INCONSISTENCIA_CONTABILIZACAO and keeps it; ZERA_INCONSISTENCIA empties it.

CREATE FUNCTION pkg_inconsistencia_contabil.adiciona_inconsistencia(
    codigo_empresa numeric, data oracle.date, chave numeric, especie text, documento text,
    descricao_erro text) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, oracle AS $$
BEGIN
    PERFORM dbms_pipe.pack_message(json_build_object(
        'codigo_empresa', codigo_empresa, 'data', data::text, 'chave', chave, 'especie', especie,
        'documento', documento, 'descricao_erro', descricao_erro)::text);
    IF dbms_pipe.send_message(nubra.pipe_inconsistencias(pg_backend_pid()), 0) <> 0 THEN
        PERFORM nubra.raise_application_error(-20002, 'Não foi possível guardar a inconsistência contábil.');
    END IF;
END;
$$;

CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, oracle AS $$
DECLARE
    pipe constant text := nubra.pipe_inconsistencias(pg_backend_pid());
    pendentes text[] := '{}';
    pendente text;
BEGIN
    WHILE dbms_pipe.receive_message(pipe, 0) = 0 LOOP
        pendentes := pendentes || dbms_pipe.unpack_message_text();
    END LOOP;
    -- Put back first: the list stays as it was whatever happens to the inserts.
    FOREACH pendente IN ARRAY pendentes LOOP
        PERFORM dbms_pipe.pack_message(pendente);
        PERFORM dbms_pipe.send_message(pipe, 0);
    END LOOP;
    INSERT INTO nubra_fis.inconsistencia_contabilizacao
        (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT (j->>'codigo_empresa')::numeric, (j->>'data')::oracle.date, (j->>'chave')::numeric,
           j->>'especie', j->>'documento', j->>'descricao_erro'
      FROM unnest(pendentes) WITH ORDINALITY AS p(texto, ordem), json(p.texto) AS j
     ORDER BY p.ordem;
END;
$$;

CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, oracle AS $$
BEGIN
    PERFORM dbms_pipe.purge(nubra.pipe_inconsistencias(pg_backend_pid()));
END;
$$;

-- ---------------------------------------------------------------------------------------------------------
-- NUBRA_FIS.PKG_CONTA_CONTABIL

-- 1 when some account names the given one as its parent, else 0 (a leaf, or an unknown code).
CREATE FUNCTION pkg_conta_contabil.possui_filhos(codigo numeric) RETURNS integer
LANGUAGE sql STABLE SET search_path = pg_catalog AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM nubra_fis.conta_contabil c WHERE c.codigo_conta_contabil_pai = codigo)
                THEN 1 ELSE 0 END;
$$;

-- ---------------------------------------------------------------------------------------------------------
-- NUBRA_FRO.PKG_IMPORTACAO_DADOS_EPTA: turns the lines of an imported supply file into stock requisitions
-- (one requisition with one item per line) and cancels them again. Neither changes the import's situation;
-- the screen does that after a successful call. Processing refuses lines that already carry a requisition
-- and undo refuses lines that carry none, so a retried call never books a supply twice or cancels what was
-- not booked. Both lock the import's header first, so two sessions working on one import take turns and the
-- second finds the first one's work.

CREATE FUNCTION pkg_importacao_dados_epta.nome_situacao(codigo text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE codigo WHEN 'P' THEN 'Pendente' WHEN 'I' THEN 'Importado' WHEN 'R' THEN 'Processado'
                       WHEN 'C' THEN 'Cancelado' ELSE codigo END;
$$;

-- The import's company, refused unless the import is in the one situation the operation starts from.
CREATE FUNCTION pkg_importacao_dados_epta.importacao_na_situacao(id numeric, esperada text, operacao text)
RETURNS numeric
LANGUAGE plpgsql SET search_path = pg_catalog, oracle AS $$
DECLARE
    cabecalho record;
BEGIN
    IF id IS NULL THEN
        PERFORM nubra.raise_application_error(-20001, 'Importação não informada.');
    END IF;
    SELECT i.codigo_empresa, i.situacao::text AS situacao INTO cabecalho
      FROM nubra_fro.importacao_dados_epta i WHERE i.id_importacao_dados_epta = id
       FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM nubra.raise_application_error(-20001, format('Importação %s não encontrada.', id));
    END IF;
    IF cabecalho.situacao IS DISTINCT FROM esperada THEN
        PERFORM nubra.raise_application_error(-20001, format(
            'A importação %s não pode ser %s: sua situação é %s e deveria ser %s.', id, operacao,
            pkg_importacao_dados_epta.nome_situacao(cabecalho.situacao),
            pkg_importacao_dados_epta.nome_situacao(esperada)));
    END IF;
    RETURN cabecalho.codigo_empresa;
END;
$$;

-- The lines of an import in file order: position, the plate (characters 4 to 10 of the vehicle
-- identification, without spaces) and what processing and undo read.
CREATE FUNCTION pkg_importacao_dados_epta.linhas(importacao numeric)
RETURNS TABLE (id numeric, posicao bigint, placa text, produto text, quantidade text, data oracle.date,
               ano_requisicao numeric, numero_requisicao numeric, mensagem_validacao text)
LANGUAGE sql STABLE SET search_path = pg_catalog, oracle AS $$
    SELECT i.id_importacao_dados_epta_item,
           row_number() OVER (ORDER BY i.id_importacao_dados_epta_item),
           replace(coalesce(pg_catalog.substr(i.identificacao_veiculo::text, 4, 7), ''), ' ', ''),
           coalesce(i.identificador_produto::text, ''),
           coalesce(i.quantidade::text, ''),
           i.data_abastecimento, i.ano_requisicao, i.numero_requisicao,
           btrim(coalesce(i.mensagem_erro, ''), E' \t\r\n')
      FROM nubra_fro.importacao_dados_epta_item i
     WHERE i.id_importacao_dados_epta = importacao
     ORDER BY i.id_importacao_dados_epta_item;
$$;

CREATE FUNCTION pkg_importacao_dados_epta.recusa_linha(posicao bigint, placa text, motivo text) RETURNS void
LANGUAGE sql AS $$
    SELECT nubra.raise_application_error(-20001, format('Linha %s (placa %s): %s', posicao, placa, motivo));
$$;

CREATE FUNCTION pkg_importacao_dados_epta.tipo_movimentacao_requisicao() RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, oracle AS $$
DECLARE
    parametro record;
BEGIN
    SELECT p.codigo_tipo_movimentacao_req AS informado, t.codigo_tipo_movimentacao AS cadastrado
      INTO parametro
      FROM nubra_fro.parametro_epta p
      LEFT JOIN nubra_mat.tipo_movimentacao t ON t.codigo_tipo_movimentacao = p.codigo_tipo_movimentacao_req
     ORDER BY p.id_parametro_epta
     LIMIT 1;
    IF NOT FOUND OR parametro.informado IS NULL THEN
        PERFORM nubra.raise_application_error(-20001,
            'Tipo de movimentação das requisições não informado nos parâmetros da integração.');
    END IF;
    IF parametro.cadastrado IS NULL THEN
        PERFORM nubra.raise_application_error(-20001, format(
            'O tipo de movimentação %s dos parâmetros da integração não está cadastrado.', parametro.informado));
    END IF;
    RETURN parametro.cadastrado;
END;
$$;

-- Books one line: a requisition numbered after the last of its year, its item from the plate parameter of
-- the line's plate and product, and the requisition's number on the line. ultimo_ano and ultimo_numero
-- carry the last requisition the processing made, so that the next one of the same year is numbered without
-- searching the year's requisitions again (a search per line grows with every requisition booked).
CREATE FUNCTION pkg_importacao_dados_epta.processa_linha(
    linha record, empresa numeric, tipo_movimentacao numeric,
    INOUT ultimo_ano numeric, INOUT ultimo_numero numeric)
LANGUAGE plpgsql SET search_path = pg_catalog, oracle AS $$
DECLARE
    material_para numeric;
    parametro record;
    quantidade_texto constant text := btrim(linha.quantidade, E' \t\r\n');
    quantidade numeric;
    ano numeric;
    numero numeric;
BEGIN
    IF coalesce(linha.numero_requisicao, 0) <> 0 THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa, format(
            'já possui a requisição %s/%s; a importação não é processada de novo.',
            linha.ano_requisicao, linha.numero_requisicao));
    END IF;
    IF linha.mensagem_validacao <> '' THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa,
            'possui erros de validação; valide a importação antes de processá-la.');
    END IF;

    SELECT m.codigo_material_para INTO material_para
      FROM nubra_fro.material_de_para_epta m
     WHERE m.codigo_material_de = linha.produto
     ORDER BY m.id_material_de_para_epta LIMIT 1;
    IF NOT FOUND THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa,
            format('o produto %s não possui Material De configurado.', linha.produto));
    END IF;
    IF material_para IS NULL THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa,
            format('o produto %s não possui Material Para configurado.', linha.produto));
    END IF;

    SELECT v.codigo_material_para AS material, v.codigo_conta_contabil AS conta,
           v.possui_centro_custo, nullif(v.codigo_objeto_custo, 0) AS objeto_custo,
           coalesce(nullif(v.codigo_equipamento_para, 0), nullif(v.codigo_equipamento, 0)) AS equipamento
      INTO parametro
      FROM nubra_fro.v_material_de_para_epta_placa v
     WHERE v.placa_sem_espaco = linha.placa AND v.codigo_material_de = linha.produto
     ORDER BY v.id_parametro_placa_epta LIMIT 1;
    IF NOT FOUND THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa,
            format('a placa e o produto %s não estão parametrizados.', linha.produto));
    END IF;
    IF parametro.possui_centro_custo = 1 AND parametro.objeto_custo IS NULL THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa,
            'a conta contábil da placa exige um objeto de custo, que não foi informado.');
    END IF;

    -- As EPTA writes it: digits with an optional decimal comma or point.
    IF quantidade_texto ~ '^\d+([.,]\d+)?$' THEN
        quantidade := replace(quantidade_texto, ',', '.')::numeric;
    END IF;
    IF quantidade IS NULL OR quantidade <= 0 THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa,
            format('a quantidade "%s" não é um número maior que zero.', quantidade_texto));
    END IF;
    IF linha.data IS NULL THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa,
            'a data do abastecimento não foi informada.');
    END IF;

    ano := extract(year FROM linha.data);
    IF ano IS DISTINCT FROM ultimo_ano THEN
        SELECT coalesce(max(r.numero_requisicao), 0) INTO ultimo_numero
          FROM nubra_mat.requisicao r WHERE r.ano_requisicao = ano;
        ultimo_ano := ano;
    END IF;
    numero := ultimo_numero + 1;
    INSERT INTO nubra_mat.requisicao (ano_requisicao, numero_requisicao, codigo_empresa,
        codigo_tipo_movimentacao, data_requisicao, situacao, origem, id_importacao_dados_epta_item,
        usuario_inclusao, data_inclusao)
    VALUES (ano, numero, empresa, tipo_movimentacao, linha.data, 'A', 'EPTA', linha.id, upper(session_user),
            oracle.sysdate());
    INSERT INTO nubra_mat.requisicao_item (ano_requisicao, numero_requisicao, sequencia, codigo_material,
        quantidade, codigo_conta_contabil, codigo_objeto_custo, codigo_equipamento)
    VALUES (ano, numero, 1, parametro.material, quantidade, parametro.conta, parametro.objeto_custo,
            parametro.equipamento);
    UPDATE nubra_fro.importacao_dados_epta_item
       SET ano_requisicao = ano, numero_requisicao = numero
     WHERE id_importacao_dados_epta_item = linha.id;
    ultimo_numero := numero;
END;
$$;

-- Cancels the requisition of one line and frees the line.
CREATE FUNCTION pkg_importacao_dados_epta.desfaz_linha(linha record) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, oracle AS $$
DECLARE
    requisicao constant text := linha.ano_requisicao || '/' || linha.numero_requisicao;
    situacao text;
BEGIN
    IF coalesce(linha.numero_requisicao, 0) = 0 THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa,
            'não possui requisição a desfazer.');
    END IF;
    SELECT r.situacao INTO situacao FROM nubra_mat.requisicao r
     WHERE r.ano_requisicao = linha.ano_requisicao AND r.numero_requisicao = linha.numero_requisicao;
    IF situacao IS NULL THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa,
            format('a requisição %s não existe.', requisicao));
    END IF;
    IF situacao <> 'A' THEN
        PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa,
            format('a requisição %s já está cancelada.', requisicao));
    END IF;
    UPDATE nubra_mat.requisicao
       SET situacao = 'C', usuario_cancelamento = upper(session_user), data_cancelamento = oracle.sysdate()
     WHERE ano_requisicao = linha.ano_requisicao AND numero_requisicao = linha.numero_requisicao;
    UPDATE nubra_fro.importacao_dados_epta_item
       SET ano_requisicao = NULL, numero_requisicao = NULL
     WHERE id_importacao_dados_epta_item = linha.id;
END;
$$;

-- Names the line in a database failure of its work that is not already a message of ours.
CREATE FUNCTION pkg_importacao_dados_epta.trata_linha(linha record, mensagem text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF mensagem LIKE 'ORA-20%' THEN
        RAISE EXCEPTION USING MESSAGE = mensagem;
    END IF;
    PERFORM pkg_importacao_dados_epta.recusa_linha(linha.posicao, linha.placa, mensagem);
END;
$$;

CREATE FUNCTION pkg_importacao_dados_epta.processar_importacao(id_importacao_dados_epta numeric) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, oracle AS $$
DECLARE
    empresa numeric;
    tipo_movimentacao numeric;
    linha record;
    ultimo_ano numeric;
    ultimo_numero numeric;
BEGIN
    empresa := pkg_importacao_dados_epta.importacao_na_situacao(id_importacao_dados_epta, 'I', 'processada');
    tipo_movimentacao := pkg_importacao_dados_epta.tipo_movimentacao_requisicao();
    -- Requisitions are numbered per year after the last one: two sessions processing at once take turns,
    -- until the end of the transaction, so neither hands out a number the other has taken. Readers go on.
    LOCK TABLE nubra_mat.requisicao IN SHARE ROW EXCLUSIVE MODE;
    FOR linha IN SELECT * FROM pkg_importacao_dados_epta.linhas(id_importacao_dados_epta) LOOP
        BEGIN
            SELECT p.ultimo_ano, p.ultimo_numero INTO ultimo_ano, ultimo_numero
              FROM pkg_importacao_dados_epta.processa_linha(linha, empresa, tipo_movimentacao, ultimo_ano,
                                                            ultimo_numero) p;
        EXCEPTION WHEN OTHERS THEN
            PERFORM pkg_importacao_dados_epta.trata_linha(linha, SQLERRM);
        END;
    END LOOP;
END;
$$;

CREATE FUNCTION pkg_importacao_dados_epta.desfazer_importacao(id_importacao_dados_epta numeric) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, oracle AS $$
DECLARE
    linha record;
BEGIN
    PERFORM pkg_importacao_dados_epta.importacao_na_situacao(id_importacao_dados_epta, 'R', 'desfeita');
    FOR linha IN SELECT * FROM pkg_importacao_dados_epta.linhas(id_importacao_dados_epta) LOOP
        BEGIN
            PERFORM pkg_importacao_dados_epta.desfaz_linha(linha);
        EXCEPTION WHEN OTHERS THEN
            PERFORM pkg_importacao_dados_epta.trata_linha(linha, SQLERRM);
        END;
    END LOOP;
END;
$$;
