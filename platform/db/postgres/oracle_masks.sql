-- Oracle's date and number masks (its format models) on the server: what oracle_answers.to_char, to_date,
-- to_number, round and trunc (oracle_answers.sql) hand the work to, and the same answers the SQLite driver
-- gives (platform/db/sqlite/OracleFormat_p.h). Run before oracle_answers.sql, whose inlined functions call
-- these; running it again replaces them. PL/pgSQL, never inlined: a mask is read element by element.
--
-- Errors are Oracle's messages under the server's codes: 22007 for a date or a mask Oracle refuses, 22023
-- for an NLS parameter, 22P02 for a text that is no number (the driver reports it as ORA-01722).
--
-- The session's language of month and day names is the setting oracle_answers.nls_date_language, which the
-- dialect sets for ALTER SESSION SET NLS_DATE_LANGUAGE: AMERICAN (the default), BRAZILIAN PORTUGUESE or
-- SPANISH.

CREATE SCHEMA IF NOT EXISTS oracle_answers;
GRANT USAGE ON SCHEMA oracle_answers TO PUBLIC;

-- The language one of Oracle's names for it stands for, as the functions below take it; null for another.
CREATE OR REPLACE FUNCTION oracle_answers.date_language_named(name text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE upper(regexp_replace(btrim(name), '\s+', ' ', 'g'))
        WHEN 'AMERICAN' THEN 'AMERICAN' WHEN 'ENGLISH' THEN 'AMERICAN'
        WHEN 'BRAZILIAN PORTUGUESE' THEN 'BRAZILIAN PORTUGUESE' WHEN 'PORTUGUESE' THEN 'BRAZILIAN PORTUGUESE'
        WHEN 'SPANISH' THEN 'SPANISH' WHEN 'LATIN AMERICAN SPANISH' THEN 'SPANISH'
        WHEN 'MEXICAN SPANISH' THEN 'SPANISH' END
$$;

CREATE OR REPLACE FUNCTION oracle_answers.date_language() RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT coalesce(oracle_answers.date_language_named(
                        current_setting('oracle_answers.nls_date_language', true)), 'AMERICAN')
$$;

-- The language of a call's NLS parameter, 'NLS_DATE_LANGUAGE = SPANISH'.
CREATE OR REPLACE FUNCTION oracle_answers.date_language_of(parameter text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    language text := oracle_answers.date_language_named(
        (regexp_match(parameter, '^\s*NLS_DATE_LANGUAGE\s*=\s*([''"]?)([A-Za-z ]+)\1\s*$', 'i'))[2]);
BEGIN
    IF language IS NULL THEN
        RAISE EXCEPTION 'ORA-12702: invalid NLS parameter string used in SQL function' USING ERRCODE = '22023';
    END IF;
    RETURN language;
END
$$;

-- Oracle's names in a language, in capitals: kind MONTH, MON, DAY or DY; days from Sunday.
CREATE OR REPLACE FUNCTION oracle_answers.date_names(language text, kind text) RETURNS text[]
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE language || ' ' || kind
        WHEN 'BRAZILIAN PORTUGUESE MONTH' THEN ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO',
            'JULHO', 'AGOSTO', 'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO']
        WHEN 'BRAZILIAN PORTUGUESE MON' THEN ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN', 'JUL', 'AGO', 'SET',
            'OUT', 'NOV', 'DEZ']
        WHEN 'BRAZILIAN PORTUGUESE DAY' THEN ARRAY['DOMINGO', 'SEGUNDA-FEIRA', 'TERÇA-FEIRA', 'QUARTA-FEIRA',
            'QUINTA-FEIRA', 'SEXTA-FEIRA', 'SÁBADO']
        WHEN 'BRAZILIAN PORTUGUESE DY' THEN ARRAY['DOM', 'SEG', 'TER', 'QUA', 'QUI', 'SEX', 'SÁB']
        WHEN 'SPANISH MONTH' THEN ARRAY['ENERO', 'FEBRERO', 'MARZO', 'ABRIL', 'MAYO', 'JUNIO', 'JULIO', 'AGOSTO',
            'SEPTIEMBRE', 'OCTUBRE', 'NOVIEMBRE', 'DICIEMBRE']
        WHEN 'SPANISH MON' THEN ARRAY['ENE', 'FEB', 'MAR', 'ABR', 'MAY', 'JUN', 'JUL', 'AGO', 'SEP', 'OCT', 'NOV',
            'DIC']
        WHEN 'SPANISH DAY' THEN ARRAY['DOMINGO', 'LUNES', 'MARTES', 'MIÉRCOLES', 'JUEVES', 'VIERNES', 'SÁBADO']
        WHEN 'SPANISH DY' THEN ARRAY['DOM', 'LUN', 'MAR', 'MIÉ', 'JUE', 'VIE', 'SÁB']
        WHEN 'AMERICAN MONTH' THEN ARRAY['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY', 'AUGUST',
            'SEPTEMBER', 'OCTOBER', 'NOVEMBER', 'DECEMBER']
        WHEN 'AMERICAN MON' THEN ARRAY['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP', 'OCT', 'NOV',
            'DEC']
        WHEN 'AMERICAN DAY' THEN ARRAY['SUNDAY', 'MONDAY', 'TUESDAY', 'WEDNESDAY', 'THURSDAY', 'FRIDAY',
            'SATURDAY']
        WHEN 'AMERICAN DY' THEN ARRAY['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'] END
$$;

-- The date-mask element `rest` starts with, in capitals, longest first (HH24 before HH, DDD before DD
-- before D); null when it starts with none.
CREATE OR REPLACE FUNCTION oracle_answers.date_element(rest text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT element FROM unnest(ARRAY['SSSSS', 'MONTH', 'YYYY', 'RRRR', 'HH24', 'HH12', 'A.M.', 'P.M.', 'MON',
                                     'DDD', 'DAY', 'YY', 'RR', 'MM', 'DD', 'DY', 'HH', 'MI', 'SS', 'AM', 'PM',
                                     'FM', 'WW', 'IW', 'D', 'Q', 'W', 'J'])
        WITH ORDINALITY AS elements(element, place)
    WHERE starts_with(upper(rest), element) ORDER BY place LIMIT 1
$$;

CREATE OR REPLACE FUNCTION oracle_answers.unrecognized_date_format() RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    RAISE EXCEPTION 'ORA-01821: date format not recognized' USING ERRCODE = '22007';
END
$$;

-- A date written with a date mask: numbers zero-padded and names blank-padded to the longest name of the
-- language (MONTH, DAY) unless FM toggles fill mode; names in the case the mask spells them (MON, Mon, mon);
-- D counts from Sunday, as under the ERP's territory, BRAZIL.
CREATE OR REPLACE FUNCTION oracle_answers.format_date(value timestamp, mask text, language text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    result text := '';
    i int := 1;
    fill boolean := false;
    element text;
    written text;
    figure bigint;
    width int;
    label text;
    names text[];
    closing int;
    hour_of_day int := extract(hour FROM value);
BEGIN
    WHILE i <= length(mask) LOOP
        IF substr(mask, i, 1) = '"' THEN
            closing := strpos(substr(mask, i + 1), '"');
            IF closing = 0 THEN PERFORM oracle_answers.unrecognized_date_format(); END IF;
            result := result || substr(mask, i + 1, closing - 1);
            i := i + closing + 1;
            CONTINUE;
        END IF;
        IF substr(mask, i, 1) !~ '^[[:alnum:]]$' THEN
            result := result || substr(mask, i, 1);
            i := i + 1;
            CONTINUE;
        END IF;
        element := oracle_answers.date_element(substr(mask, i));
        IF element IS NULL THEN PERFORM oracle_answers.unrecognized_date_format(); END IF;
        written := substr(mask, i, length(element));
        i := i + length(element);
        label := NULL;
        names := NULL;
        CASE element
            WHEN 'FM' THEN fill := NOT fill; CONTINUE;
            WHEN 'YYYY', 'RRRR' THEN figure := extract(year FROM value); width := 4;
            WHEN 'YY', 'RR' THEN figure := extract(year FROM value)::int % 100; width := 2;
            WHEN 'MM' THEN figure := extract(month FROM value); width := 2;
            WHEN 'DD' THEN figure := extract(day FROM value); width := 2;
            WHEN 'DDD' THEN figure := extract(doy FROM value); width := 3;
            WHEN 'D' THEN figure := extract(dow FROM value) + 1; width := 1;
            WHEN 'HH24' THEN figure := hour_of_day; width := 2;
            WHEN 'HH', 'HH12' THEN figure := (hour_of_day + 11) % 12 + 1; width := 2;
            WHEN 'MI' THEN figure := extract(minute FROM value); width := 2;
            WHEN 'SS' THEN figure := floor(extract(second FROM value)); width := 2;
            WHEN 'SSSSS' THEN figure := floor(extract(epoch FROM value::time)); width := 5;
            WHEN 'Q' THEN figure := extract(quarter FROM value); width := 1;
            WHEN 'WW' THEN figure := (extract(doy FROM value)::int + 6) / 7; width := 2;
            WHEN 'IW' THEN figure := extract(week FROM value); width := 2;
            WHEN 'W' THEN figure := (extract(day FROM value)::int + 6) / 7; width := 1;
            WHEN 'J' THEN figure := pg_catalog.to_char(value, 'J')::bigint; width := 7;
            WHEN 'MONTH', 'MON' THEN
                names := oracle_answers.date_names(language, element);
                label := names[extract(month FROM value)];
            WHEN 'DAY', 'DY' THEN
                names := oracle_answers.date_names(language, element);
                label := names[extract(dow FROM value) + 1];
            WHEN 'AM', 'PM' THEN
                names := ARRAY['AM'];
                label := CASE WHEN hour_of_day < 12 THEN 'AM' ELSE 'PM' END;
            ELSE  -- A.M., P.M.
                names := ARRAY['A.M.'];
                label := CASE WHEN hour_of_day < 12 THEN 'A.M.' ELSE 'P.M.' END;
        END CASE;
        IF label IS NULL THEN
            result := result || CASE WHEN fill OR length(figure::text) >= width THEN figure::text
                               ELSE lpad(figure::text, width, '0') END;
        ELSE
            label := CASE WHEN substr(written, 1, 1) ~ '[[:lower:]]' THEN lower(label)
                         WHEN substr(written, 2, 1) ~ '[[:lower:]]' THEN left(label, 1) || lower(substr(label, 2))
                         ELSE label END;
            result := result || CASE WHEN fill THEN label
                               ELSE rpad(label, (SELECT max(length(n)) FROM unnest(names) AS n)) END;
        END IF;
    END LOOP;
    RETURN result;
END
$$;

-- The place (from 1) in its half of `names` (two lists of one length, full names and abbreviations) of the
-- longest name that `subject` holds at `start_at`, in any case, and its size; nulls when it holds none.
CREATE OR REPLACE FUNCTION oracle_answers.name_at(subject text, start_at int, names text[], OUT place int,
                                                  OUT size int)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT (n::int - 1) % (cardinality(names) / 2) + 1, length(listed.name)
    FROM unnest(names) WITH ORDINALITY AS listed(name, n)
    WHERE upper(substr(subject, start_at, length(listed.name))) = listed.name
    ORDER BY length(listed.name) DESC LIMIT 1
$$;

-- A text read with a date mask, as TO_DATE reads it: numbers of fewer digits than their element where
-- punctuation follows, any punctuation for the mask's, MM for a month's name too, names in `language` in any
-- case, YY in this century and RR in the nearest, the elements the text does not reach as Oracle's defaults
-- (this year and month, the first day, midnight).
CREATE OR REPLACE FUNCTION oracle_answers.read_date(value text, mask text, language text) RETURNS oracle.date
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
DECLARE
    t text := btrim(value, E' \t\r\n');
    pos int := 1;
    i int := 1;
    element text;
    part text;
    closing int;
    digits text;
    width int;
    match record;
    this_year int := extract(year FROM current_date);
    century int := this_year / 100 * 100;
    given_year int; year_of_century int; round_year int; given_month int; given_day int; day_of_year int;
    hour24 int; hour12 int; given_minute int; given_second int; second_of_day int; julian int;
    afternoon boolean;
    result date;
BEGIN
    WHILE i <= length(mask) LOOP
        IF substr(mask, i, 1) = '"' OR substr(mask, i, 1) !~ '^[[:alnum:]]$' THEN
            IF substr(mask, i, 1) = '"' THEN
                closing := strpos(substr(mask, i + 1), '"');
                IF closing = 0 THEN PERFORM oracle_answers.unrecognized_date_format(); END IF;
                part := substr(mask, i + 1, closing - 1);
                i := i + closing + 1;
            ELSE
                part := substr(mask, i, 1);
                i := i + 1;
            END IF;
            IF upper(substr(t, pos, length(part))) = upper(part) THEN
                pos := pos + length(part);
            ELSE
                pos := pos + length(substring(substr(t, pos) FROM '^[^[:alnum:]]*'));
            END IF;
            CONTINUE;
        END IF;
        element := oracle_answers.date_element(substr(mask, i));
        IF element IS NULL THEN PERFORM oracle_answers.unrecognized_date_format(); END IF;
        i := i + length(element);
        CONTINUE WHEN element = 'FM';
        pos := pos + length(substring(substr(t, pos) FROM '^[^[:alnum:]]*'));
        CONTINUE WHEN pos > length(t);  -- the elements the text does not reach keep their defaults
        IF element IN ('Q', 'WW', 'IW', 'W') THEN
            RAISE EXCEPTION 'ORA-01820: format code cannot appear in date input format' USING ERRCODE = '22007';
        ELSIF element IN ('MONTH', 'MON') OR (element = 'MM' AND substr(t, pos, 1) ~ '[[:alpha:]]') THEN
            SELECT * INTO match FROM oracle_answers.name_at(t, pos, oracle_answers.date_names(language, 'MONTH') ||
                                                   oracle_answers.date_names(language, 'MON'));
            IF match.place IS NULL THEN
                RAISE EXCEPTION 'ORA-01843: not a valid month' USING ERRCODE = '22007';
            END IF;
            given_month := match.place;
            pos := pos + match.size;
        ELSIF element IN ('DAY', 'DY') THEN
            SELECT * INTO match FROM oracle_answers.name_at(t, pos, oracle_answers.date_names(language, 'DAY') ||
                                                   oracle_answers.date_names(language, 'DY'));
            IF match.place IS NULL THEN
                RAISE EXCEPTION 'ORA-01846: not a valid day of the week' USING ERRCODE = '22007';
            END IF;
            pos := pos + match.size;
        ELSIF element IN ('AM', 'PM', 'A.M.', 'P.M.') THEN
            part := substring(upper(substr(t, pos)) FROM '^(A\.M\.|P\.M\.|AM|PM)');
            IF part IS NULL THEN
                RAISE EXCEPTION 'ORA-01855: AM/A.M. or PM/P.M. required' USING ERRCODE = '22007';
            END IF;
            afternoon := left(part, 1) = 'P';
            pos := pos + length(part);
        ELSE
            width := CASE element WHEN 'YYYY' THEN 4 WHEN 'RRRR' THEN 4 WHEN 'DDD' THEN 3 WHEN 'D' THEN 1
                                  WHEN 'SSSSS' THEN 5 WHEN 'J' THEN 7 ELSE 2 END;
            -- RR and RRRR take a year of four digits as it is, one of two as the nearest century does
            IF element IN ('RR', 'RRRR') THEN
                width := CASE WHEN length(substring(substr(t, pos) FROM '^[0-9]{1,4}')) > 2 THEN 4 ELSE 2 END;
            END IF;
            digits := substring(substr(t, pos) FROM '^[0-9]{1,' || width || '}');
            IF digits IS NULL THEN
                RAISE EXCEPTION 'ORA-01858: a non-numeric character was found where a numeric was expected'
                    USING ERRCODE = '22007';
            END IF;
            pos := pos + length(digits);
            CASE element
                WHEN 'YYYY' THEN given_year := digits;
                WHEN 'RRRR', 'RR' THEN IF width = 4 THEN given_year := digits; ELSE round_year := digits; END IF;
                WHEN 'YY' THEN year_of_century := digits;
                WHEN 'MM' THEN given_month := digits;
                WHEN 'DD' THEN given_day := digits;
                WHEN 'DDD' THEN day_of_year := digits;
                WHEN 'HH24' THEN hour24 := digits;
                WHEN 'HH', 'HH12' THEN hour12 := digits;
                WHEN 'MI' THEN given_minute := digits;
                WHEN 'SS' THEN given_second := digits;
                WHEN 'SSSSS' THEN second_of_day := digits;
                WHEN 'J' THEN julian := digits;
                ELSE NULL;  -- D, the day of the week, is read and left
            END CASE;
        END IF;
    END LOOP;
    IF pos <= length(t) AND substr(t, pos) ~ '[[:alnum:]]' THEN
        RAISE EXCEPTION 'ORA-01830: date format picture ends before converting entire input string'
            USING ERRCODE = '22007';
    END IF;

    IF year_of_century IS NOT NULL THEN
        given_year := century + year_of_century;
    ELSIF round_year IS NOT NULL THEN
        given_year := century + round_year + CASE WHEN round_year < 50 AND this_year % 100 >= 50 THEN 100
                                            WHEN round_year >= 50 AND this_year % 100 < 50 THEN -100
                                            ELSE 0 END;
    END IF;
    given_year := coalesce(given_year, this_year);
    IF given_year < 1 OR given_year > 9999 THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0'
            USING ERRCODE = '22008';
    END IF;
    IF julian IS NOT NULL THEN
        IF julian < 1721424 OR julian > 5373484 THEN  -- 1 January of year 1 to 31 December 9999
            RAISE EXCEPTION 'ORA-01854: julian date must be between 1 and 5373484' USING ERRCODE = '22008';
        END IF;
        result := pg_catalog.to_date(julian::text, 'J');
    ELSIF day_of_year IS NOT NULL THEN
        IF day_of_year < 1 OR day_of_year > extract(doy FROM make_date(given_year, 12, 31)) THEN
            RAISE EXCEPTION 'ORA-01848: day of year must be between 1 and 365 (366 for leap year)'
                USING ERRCODE = '22008';
        END IF;
        result := make_date(given_year, 1, 1) + (day_of_year - 1);
    ELSE
        given_month := coalesce(given_month, extract(month FROM current_date)::int);
        given_day := coalesce(given_day, 1);
        IF given_month < 1 OR given_month > 12 THEN
            RAISE EXCEPTION 'ORA-01843: not a valid month' USING ERRCODE = '22008';
        ELSIF given_day < 1 OR given_day > 31 THEN
            RAISE EXCEPTION 'ORA-01847: day of month must be between 1 and last day of month'
                USING ERRCODE = '22008';
        ELSIF given_day > extract(day FROM make_date(given_year, given_month, 1) + interval '1 month' - interval '1 day') THEN
            RAISE EXCEPTION 'ORA-01839: date not valid for month specified' USING ERRCODE = '22008';
        END IF;
        result := make_date(given_year, given_month, given_day);
    END IF;
    IF hour24 > 23 THEN
        RAISE EXCEPTION 'ORA-01850: hour must be between 0 and 23' USING ERRCODE = '22008';
    ELSIF hour12 < 1 OR hour12 > 12 THEN
        RAISE EXCEPTION 'ORA-01849: hour must be between 1 and 12' USING ERRCODE = '22008';
    ELSIF given_minute > 59 THEN
        RAISE EXCEPTION 'ORA-01851: minutes must be between 0 and 59' USING ERRCODE = '22008';
    ELSIF given_second > 59 THEN
        RAISE EXCEPTION 'ORA-01852: seconds must be between 0 and 59' USING ERRCODE = '22008';
    ELSIF second_of_day > 86399 THEN
        RAISE EXCEPTION 'ORA-01853: seconds in day must be between 0 and 86399' USING ERRCODE = '22008';
    END IF;
    IF second_of_day IS NOT NULL THEN
        RETURN result + make_interval(secs => second_of_day);
    END IF;
    RETURN result + make_interval(hours => coalesce(hour24, hour12 % 12 + CASE WHEN afternoon THEN 12 ELSE 0 END, 0),
                                  mins => coalesce(given_minute, 0), secs => coalesce(given_second, 0));
END
$$;

-- ROUND(date, format) and TRUNC(date, format): the format, when it is one of Oracle's that the driver
-- takes (the SQLite driver's list: roundDayNumber).
CREATE OR REPLACE FUNCTION oracle_answers.date_rounding(format text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF upper(btrim(format)) IN ('SYYYY', 'YYYY', 'YEAR', 'SYEAR', 'YYY', 'YY', 'Y', 'Q', 'MONTH', 'MON', 'MM',
                                'RM', 'WW', 'IW', 'W', 'DDD', 'DD', 'J', 'DAY', 'DY', 'D', 'HH', 'HH12', 'HH24',
                                'MI') THEN
        RETURN upper(btrim(format));
    END IF;
    RETURN oracle_answers.unrecognized_date_format();
END
$$;

-- A numeric mask read into its parts: the places (9 0 . , with D and G as . and ,) and what stands around
-- them; nulls for a mask that is none. `width` is what a number is padded to without FM.
CREATE OR REPLACE FUNCTION oracle_answers.number_mask(mask text, OUT fill boolean, OUT dollar boolean,
    OUT leading_sign boolean, OUT trailing_sign boolean, OUT trailing_minus boolean, OUT scientific boolean,
    OUT places text, OUT width int)
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    body text := upper(mask);
    written int;
BEGIN
    fill := starts_with(body, 'FM');
    IF fill THEN body := substr(body, 3); END IF;
    written := length(body);
    leading_sign := starts_with(body, 'S');
    trailing_sign := NOT leading_sign AND right(body, 1) = 'S';
    trailing_minus := NOT leading_sign AND NOT trailing_sign AND right(body, 2) = 'MI';
    body := CASE WHEN leading_sign THEN substr(body, 2)
                 WHEN trailing_sign THEN left(body, -1)
                 WHEN trailing_minus THEN left(body, -2) ELSE body END;
    scientific := right(body, 4) = 'EEEE';
    IF scientific THEN body := left(body, -4); END IF;
    dollar := length(body) - length(replace(body, '$', '')) = 1;
    body := translate(replace(body, '$', CASE WHEN dollar THEN '' ELSE '$' END), 'DG', '.,');
    IF body ~ '^[90,]*(\.[90]*)?$' AND body ~ '[90]' THEN
        places := body;
        width := written - CASE WHEN trailing_minus THEN 1 ELSE 0 END
                 + CASE WHEN leading_sign OR trailing_sign OR trailing_minus THEN 0 ELSE 1 END;
    END IF;
END
$$;

-- A number written with a numeric mask that has S, $, MI or EEEE (and one of places only): the digits as the
-- server writes them in the mask's places (scientific notation worked out here: the server writes 9.99 with
-- 9.9EEEE as 10.0e+00), then the $ before them and the sign where S or MI puts it; too wide for its mask,
-- as many # as the mask writes characters.
CREATE OR REPLACE FUNCTION oracle_answers.format_number(value numeric, mask text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    m record;
    magnitude numeric := abs(value);
    decimals int;
    exponent int := 0;
    mantissa numeric;
    digits text;
    negative boolean;
    sign text;
    result text;
BEGIN
    SELECT * INTO m FROM oracle_answers.number_mask(mask);
    IF m.places IS NULL THEN
        RAISE EXCEPTION 'ORA-01481: invalid number format model' USING ERRCODE = '22023';
    END IF;
    IF m.scientific THEN
        decimals := length(substring(m.places FROM '\.([90]*)$'));
        IF magnitude > 0 THEN exponent := floor(log(magnitude)); END IF;
        mantissa := round(magnitude / power(10::numeric, exponent), coalesce(decimals, 0));
        IF mantissa >= 10 THEN
            exponent := exponent + 1;
            mantissa := round(magnitude / power(10::numeric, exponent), coalesce(decimals, 0));
        END IF;
        digits := pg_catalog.to_char(mantissa, 'FM0' || CASE WHEN decimals > 0 THEN '.' || repeat('0', decimals)
                                                         ELSE '' END)
                  || 'E' || CASE WHEN exponent < 0 THEN '-' ELSE '+' END || lpad(abs(exponent)::text, 2, '0');
    ELSE
        digits := btrim(pg_catalog.to_char(magnitude, CASE WHEN m.fill THEN 'FM' ELSE '' END || m.places));
    END IF;
    IF strpos(digits, '#') > 0 THEN
        RETURN repeat('#', m.width);
    END IF;
    negative := value < 0 AND digits ~ '[1-9]';
    sign := CASE WHEN negative THEN '-' WHEN m.leading_sign OR m.trailing_sign THEN '+' ELSE '' END;
    digits := CASE WHEN m.dollar THEN '$' ELSE '' END || digits;
    result := CASE WHEN m.trailing_sign THEN digits || sign
                WHEN m.trailing_minus THEN digits || CASE WHEN negative THEN '-' WHEN m.fill THEN '' ELSE ' ' END
                ELSE sign || digits END;
    RETURN CASE WHEN m.fill THEN result ELSE lpad(result, m.width) END;
END
$$;

-- A text read with a numeric mask, as TO_NUMBER(text, mask) reads it: no more digits before and after the
-- point than the mask has places (leading zeros fill none), group separators where the mask has them, a $
-- where it has one, the sign where S or MI puts it.
CREATE OR REPLACE FUNCTION oracle_answers.read_number(value text, mask text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    m record;
    rest text := btrim(value, E' \t\r\n');
    negative boolean := false;
    integer_digits text;
    fraction_digits text;
    point int;
BEGIN
    SELECT * INTO m FROM oracle_answers.number_mask(mask);
    IF m.places IS NULL THEN
        RAISE EXCEPTION 'ORA-01481: invalid number format model' USING ERRCODE = '22023';
    END IF;
    IF m.trailing_sign OR m.trailing_minus THEN
        IF right(rest, 1) = '-' OR (m.trailing_sign AND right(rest, 1) = '+') THEN
            negative := right(rest, 1) = '-';
            rest := left(rest, -1);
        END IF;
    ELSIF left(rest, 1) IN ('-', '+') THEN
        negative := left(rest, 1) = '-';
        rest := substr(rest, 2);
    END IF;
    IF m.dollar AND left(rest, 1) = '$' THEN rest := substr(rest, 2); END IF;
    IF m.scientific THEN
        IF rest !~ '^(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$' THEN
            RAISE EXCEPTION 'ORA-01722: invalid number' USING ERRCODE = '22P02';
        END IF;
        RETURN CASE WHEN negative THEN -rest::numeric ELSE rest::numeric END;
    END IF;
    point := strpos(rest, '.');
    integer_digits := CASE WHEN point = 0 THEN rest ELSE left(rest, point - 1) END;
    fraction_digits := CASE WHEN point = 0 THEN '' ELSE substr(rest, point + 1) END;
    IF strpos(m.places, ',') > 0 THEN integer_digits := replace(integer_digits, ',', ''); END IF;
    integer_digits := regexp_replace(integer_digits, '^0+(?=\d)', '');
    IF integer_digits !~ '^\d*$' OR fraction_digits !~ '^\d*$' OR integer_digits || fraction_digits = ''
       OR (point > 0 AND strpos(m.places, '.') = 0)
       OR length(integer_digits) > length(regexp_replace(split_part(m.places, '.', 1), '[^90]', '', 'g'))
       OR length(fraction_digits) > length(split_part(m.places, '.', 2)) THEN
        RAISE EXCEPTION 'ORA-01722: invalid number' USING ERRCODE = '22P02';
    END IF;
    RETURN CASE WHEN negative THEN -1 ELSE 1 END * (coalesce(nullif(integer_digits, ''), '0') || '.' ||
                                                    coalesce(nullif(fraction_digits, ''), '0'))::numeric;
END
$$;
