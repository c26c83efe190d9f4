#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "../DateLanguage.h"

namespace db::sqlite {

// The format masks of the ERP's database, as TO_CHAR, TO_DATE, TO_NUMBER, ROUND and TRUNC read them
// (Oracle's format models). Each gives nothing (or the ERP's error) for a mask or a text it cannot read, and
// the caller raises the database's error.

// A day number (days since 30/12/1899, fraction = time of day) written with a date mask (DateMask.h): YYYY,
// RRRR, YY, RR, MM, MONTH, MON, DD, DDD, D, DAY, DY, HH24, HH12, HH, MI, SS, SSSSS, AM/PM, A.M./P.M., Q,
// WW, IW, W, J; punctuation, blanks and "quoted text" as they stand. Numbers are zero-padded and names
// blank-padded to the longest name of the language (MONTH, DAY) unless FM toggles fill mode; names are in
// `language` and in the case the mask spells them (MON, Mon, mon).
//   formatDayNumber(46053.5, "DD/MM/YYYY HH24:MI") == "31/01/2026 12:00"
//   formatDayNumber(46373, "DY DD MON YYYY", DateLanguage::Spanish) == "JUE 17 DIC 2026"
std::optional<QString> formatDayNumber(double days, const QString& mask,
                                       DateLanguage language = DateLanguage::American);

// A text read with a date mask, as TO_DATE reads it: numbers of fewer digits than their element where
// punctuation follows, any punctuation for the mask's, MM for a month's name too, names in `language` in any
// case, YY in this century and RR in the nearest (today's year), elements the text does not reach as
// Oracle's defaults (this year and month, the first day, midnight). `error` is the ERP's refusal (ORA-01843,
// ORA-01858, ORA-01830, ...), empty when the text was read.
struct DateReading {
    double days = 0;
    QString error;
};
DateReading readDayNumber(const QString& text, const QString& mask, DateLanguage language,
                          const QDate& today);

// ROUND(date, format) and TRUNC(date, format) of a day number: YYYY (and SYYYY, YEAR, YYY, YY, Y; rounding
// up on 1 July), Q (up on the 16th of the quarter's second month), MM (MONTH, MON, RM; up on the 16th), WW,
// IW, W (the week starting on the weekday of 1 January, of Monday, of the month's first day), DD (DDD, J;
// up at noon), D (DAY, DY; the week starting on Sunday, the BRAZIL territory's first day), HH (HH12, HH24)
// and MI; nothing for another format.
std::optional<double> roundDayNumber(double days, const QString& format, bool truncate);

// A number written with a numeric mask: 9 (a digit, blank when leading), 0 (a digit, zero when leading),
// "." or D (the decimal point), "," or G (group separator), $ (a dollar sign before the number), a leading
// or trailing S (the sign, + or -), a trailing MI (a minus after a negative number, a blank after another),
// a trailing EEEE (scientific notation, one digit before the point), a leading FM (no padding). Without FM
// the result is padded on the left to the mask's width, plus one place for the sign where neither S nor MI
// gives it one; a number too wide for the mask is all '#'.
//   formatNumber(1234.5, "FM9G990D00") == "1,234.50"   formatNumber(-12, "$999MI") == " $12-"
std::optional<QString> formatNumber(double number, const QString& mask);

// Whether a mask is a date mask rather than a numeric one (TO_CHAR takes either).
bool isDateMask(const QString& mask);

// A number in the ERP's database's literal form: blanks around it, an optional sign, digits with an
// optional decimal point, an optional exponent.
std::optional<double> parseNumber(const QString& text);

// A text read with a numeric mask, as TO_NUMBER(text, mask) reads it: no more digits before and after the
// point than the mask has places, group separators where the mask has them, a $ where it has one, the sign
// where S or MI puts it; nothing for a text the mask does not describe (and for a mask that is no numeric
// mask, isNumericMask).
std::optional<double> readNumber(const QString& text, const QString& mask);
bool isNumericMask(const QString& mask);

}  // namespace db::sqlite
