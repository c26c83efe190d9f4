#pragma once

#include <QString>
#include <optional>

namespace db::sqlite {

// The format masks of the ERP's database, as TO_CHAR and TO_NUMBER read them. Each gives nothing for a
// mask or a text it cannot read, and the caller raises the database's error.

// A day number (days since 30/12/1899, fraction = time of day) written with a date mask: DD, MM, YYYY, YY,
// HH24, HH (12-hour), MI, SS, AM/PM, any case; punctuation, blanks and "quoted text" as they stand.
//   formatDayNumber(46054.5, "DD/MM/YYYY HH24:MI") == "31/01/2026 12:00"
std::optional<QString> formatDayNumber(double days, const QString& mask);

// A number written with a numeric mask: 9 (a digit, blank when leading), 0 (a digit, zero when leading),
// "." or D (the decimal point), "," or G (group separator), a leading FM (no padding). Without FM the result
// is padded on the left to the mask's width plus one place for the sign; a number too wide for the mask
// is all '#'.
//   formatNumber(1234.5, "FM9G990D00") == "1,234.50"
std::optional<QString> formatNumber(double number, const QString& mask);

// Whether a mask is a date mask rather than a numeric one (TO_CHAR takes either).
bool isDateMask(const QString& mask);

// A number in the ERP's database's literal form: blanks around it, an optional sign, digits with an
// optional decimal point, an optional exponent.
std::optional<double> parseNumber(const QString& text);

}  // namespace db::sqlite
