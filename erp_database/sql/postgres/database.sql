-- The database's settings and the application role. Statements run as the application role NUBRA_USER
-- (SET ROLE nubra_user, without a password: the administrator grants the role to each workstation user,
-- GRANT nubra_user TO <user>). The role is created here when it does not exist yet.

SET search_path = pg_catalog, oracle;

DO $$
BEGIN
    -- orafce's names before the server's own (DATE is orafce's, with its time), SYSDATE in the server's zone.
    EXECUTE format('ALTER DATABASE %I SET search_path = "$user", public, oracle, pg_catalog',
                   current_database());
    EXECUTE format('ALTER DATABASE %I SET orafce.timezone = %L', current_database(),
                   current_setting('TimeZone'));
    -- Roles belong to the whole server: another database's creation may make it at the same moment.
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'nubra_user') THEN
        BEGIN
            CREATE ROLE nubra_user NOLOGIN;
        EXCEPTION WHEN duplicate_object OR unique_violation THEN
            NULL;
        END;
    END IF;
END;
$$;

GRANT USAGE ON SCHEMA nubra, nubra_fis, nubra_ger, nubra_rh, nubra_ven, nubra_mat, nubra_fro, pkg_nubra, pkg_erro,
    pkg_inconsistencia_contabil, pkg_conta_contabil, pkg_importacao_dados_epta, oracle, dbms_pipe TO nubra_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA nubra, nubra_fis, nubra_ger, nubra_rh, nubra_ven,
    nubra_mat, nubra_fro TO nubra_user;
-- Every session's rows are reached only through the views of the session's own.
REVOKE ALL ON nubra.nubra_session_de_todas, nubra_fis.inconsistencia_contabilizacao_de_todas FROM nubra_user;
GRANT SELECT ON public.session_roles TO nubra_user;
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA nubra_fro TO nubra_user;
