-- Oracle's answers where the server with orafce answers otherwise: the functions the PostgreSQL driver's
-- translation calls by their qualified names (PostgresDialect, OracleCalls.h). Applied to every database
-- the ERP runs on (erp::createServerDatabase) and to the test server's template (tools/test-postgres.sh),
-- after oracle_masks.sql, whose functions those of masks call; running it again replaces the functions.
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
    -- The value named once, so an inlined expression computes it once: the zero dropped only at the start.
    SELECT substr(replace(replace('#' || trim_scale(value)::text, '#0.', '#.'), '#-0.', '#-.'), 2)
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
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value timestamptz) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle.to_char(value::timestamp) $$;

-- A value written by a mask. A number with a mask of places only (9 0 . , D G, FM) is the server's, too
-- wide for its mask as many # as the mask writes characters (the server writes # for the digits only, and
-- the sign beside them); with S, $, MI or EEEE it is format_number's; a text is read as a number first; a
-- date is format_date's, its names in the session's language or in the one the NLS parameter names.
CREATE OR REPLACE FUNCTION oracle_answers.overflowed(formatted text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN strpos(formatted, '#') = 0 THEN formatted ELSE repeat('#', length(formatted)) END
$$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value numeric, mask text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN mask ~* '^(FM)?[90,.DG]+$' THEN oracle_answers.overflowed(pg_catalog.to_char(value, mask))
                ELSE oracle_answers.format_number(value, mask) END
$$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value double precision, mask text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle_answers.to_char(value::numeric, mask) $$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value integer, mask text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle_answers.to_char(value::numeric, mask) $$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value bigint, mask text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle_answers.to_char(value::numeric, mask) $$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value text, mask text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle_answers.to_char(value::numeric, mask) $$;
-- A date mask of numbers and punctuation only, which the server writes as Oracle does, stays the server's
-- own to_char, inlined (SSSS is no element of Oracle's, so SS must not run into another S).
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value timestamp, mask text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN mask ~* '^(DD(?!D)|MM(?!M)|YYYY|YY|HH24|HH12|HH|MI|SS(?!S)|AM|PM|[-/:.,; ])*$'
                THEN pg_catalog.to_char(value, mask)
                ELSE oracle_answers.format_date(value, mask, oracle_answers.date_language()) END
$$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value timestamptz, mask text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle_answers.to_char(value::timestamp, mask) $$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value date, mask text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle_answers.to_char(value::timestamp, mask) $$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value timestamp, mask text, nls text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT oracle_answers.format_date(value, mask, oracle_answers.date_language_of(nls))
$$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value timestamptz, mask text, nls text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle_answers.to_char(value::timestamp, mask, nls) $$;
CREATE OR REPLACE FUNCTION oracle_answers.to_char(value date, mask text, nls text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle_answers.to_char(value::timestamp, mask, nls) $$;

-- TO_DATE(text, mask[, nls]) and TO_NUMBER(text, mask), read as Oracle reads them (read_date, read_number).
CREATE OR REPLACE FUNCTION oracle_answers.to_date(value text, mask text) RETURNS oracle.date
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT oracle_answers.read_date(value, mask, oracle_answers.date_language())
$$;
CREATE OR REPLACE FUNCTION oracle_answers.to_date(value text, mask text, nls text) RETURNS oracle.date
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT oracle_answers.read_date(value, mask, oracle_answers.date_language_of(nls))
$$;
CREATE OR REPLACE FUNCTION oracle_answers.to_number(value text, mask text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT oracle_answers.read_number(value, mask) $$;
CREATE OR REPLACE FUNCTION oracle_answers.to_number(value numeric, mask text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT oracle_answers.read_number(value::text, mask) $$;

-- ROUND(date, format) and TRUNC(date, format): orafce's, which rounds and truncates as Oracle does (the week
-- of D, DAY and DY starting on Sunday, as under the ERP's territory, BRAZIL), for the formats Oracle has.
CREATE OR REPLACE FUNCTION oracle_answers.round(value timestamp, format text) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle.round(value, oracle_answers.date_rounding(format)) $$;
CREATE OR REPLACE FUNCTION oracle_answers.trunc(value timestamp, format text) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT oracle.trunc(value, oracle_answers.date_rounding(format)) $$;

-- Oracle's ||: a null part is an empty text (the server's concat leaves nulls out), and an empty result is
-- null. STABLE as concat is.
CREATE OR REPLACE FUNCTION oracle_answers.concat(VARIADIC parts text[]) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT nullif(pg_catalog.concat(VARIADIC parts), '') $$;

-- Oracle's REPLACE: a null search leaves the text as it is, a null replacement removes what was found, and
-- an empty result is null.
CREATE OR REPLACE FUNCTION oracle_answers.replace(value text, search text, replacement text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN search IS NULL THEN value
                ELSE nullif(pg_catalog.replace(value, search, coalesce(replacement, '')), '') END
$$;
