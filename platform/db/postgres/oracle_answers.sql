-- Oracle's answers where the server with orafce answers otherwise: the functions the PostgreSQL driver's
-- translation calls by their qualified names (PostgresDialect, OracleCalls.h). Applied to every database
-- the ERP runs on (erp::createServerDatabase) and to the test server's template (tools/test-postgres.sh);
-- running it again replaces the functions.
--
-- Each function is one SQL expression without a FROM, neither STRICT nor of a volatility stricter than its
-- body, so the planner inlines it into the statement: a statement the import runs thousands of times pays
-- for an expression, never for a function call.

CREATE SCHEMA IF NOT EXISTS oracle_answers;
GRANT USAGE ON SCHEMA oracle_answers TO PUBLIC;

-- A value as Oracle writes it as text. A number without trailing zeros and without a zero before the point
-- (.5, -.5, 2.5, 100000000000000000000); a double as the 15 significant digits the server keeps of it when
-- it becomes a decimal; a date in the session's date format (orafce's nls_date_format); a text as it is.
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN value <> 0 AND abs(value) < 1 THEN replace(trim_scale(value)::text, '0.', '.')
                ELSE trim_scale(value)::text END
$$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value double precision) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT oracle_answers.to_char(value::numeric) $$;
-- Exact matches, so that a whole number never goes through the double the server prefers among numbers.
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value integer) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT value::text $$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value bigint) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT value::text $$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT value $$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value timestamp) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle.to_char(value) $$;

-- Oracle's ||: a null part is an empty text, and an empty result is null. STABLE as array_to_string is.
CREATE OR REPLACE FUNCTION oracle_answers.concat(VARIADIC parts text[]) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT nullif(array_to_string(parts, ''), '') $$;
