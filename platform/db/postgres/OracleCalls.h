#pragma once

#include <QList>
#include <QString>

#include "../SqlTokenizer.h"

namespace db::postgres {

// The server's schema of the functions that give Oracle's answers where orafce gives others
// (oracle_answers.sql); the translation calls them by their qualified names, whatever the search path.
inline const QString kAnswersSchema = QStringLiteral("oracle_answers");

// The ERP's built-ins and literals that the server with orafce reads otherwise than Oracle, rewritten
// before the operators are read (each form's arguments rewritten too):
// - '' is NULL, as Oracle reads it: LENGTH('') is null, not 0;
// - NVL(a, b) to COALESCE(a, b): orafce's NVL cannot tell the type of two untyped literals (NVL(NULL, 7));
// - TO_CHAR(x[, mask[, nls]]) to oracle_answers.to_char: a number written as Oracle writes it (.5, 2.5, no
//   trailing zeros), a number too wide for its mask as #s across the whole mask, S, $, MI and EEEE as
//   Oracle places them; a date with Oracle's date masks, its names in the session's language;
// - TO_DATE(s, mask[, nls]) and TO_NUMBER(s, mask) to oracle_answers.to_date and to_number, which read the
//   text as Oracle reads it with that mask (names in the session's language, YY, RR, AM/PM; the mask's
//   width, S, MI and $);
// - ROUND(d, 'fmt') and TRUNC(d, 'fmt') of a date format (a text literal that is no number) to
//   oracle_answers.round and trunc: orafce's, with Oracle's ORA-01821 for a format Oracle does not have;
// - REPLACE(s, a[, b]) to oracle_answers.replace, where a null search leaves s and a null replacement
//   removes; a literal replaced by a literal or by nothing stays the server's REPLACE(s, 'a', '');
// - CONCAT(a, b) to (a || b), which the operators then write as Oracle's concatenation;
// - UPPER(x) and LOWER(x) of anything but a text literal to UPPER(oracle_answers.to_char(x)): Oracle takes a
//   number as its text (a search's Upper("Código") of a numeric code), the server has no UPPER(numeric);
//   for a text the call is the text itself, inlined;
// - ROUND and TRUNC of a text literal or NULL read it as a number (orafce's date overloads leave the server
//   unable to choose): ROUND(CAST('2.5' AS NUMERIC));
// - DECODE(e, s1, r1, ..., [default]) to CASE WHEN e = s1 THEN r1 ... [ELSE default] END, a null search
//   value matching a null e. e is compared as the first search value's type, as Oracle converts: as a text
//   when that is a text literal (CAST(e AS TEXT), a mere relabelling for a text column), as a number when it
//   is a number literal and e a parameter or a text literal; a column or an expression is compared as it is
//   (the server compares numbers of any type without a cast, and a text column against a number fails
//   rather than being converted).
// A qualified name (pkg.NVL) is never taken for a built-in. Comes back unchanged when nothing is rewritten,
// else as the tokens of the rewritten text.
QList<SqlToken> rewriteOracleCalls(const QList<SqlToken>& tokens);

}  // namespace db::postgres
