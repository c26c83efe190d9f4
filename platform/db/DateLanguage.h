#pragma once

#include <QString>
#include <optional>

#include "DbExport.h"

namespace db {

// The language of a session's month and day names, as Oracle's NLS_DATE_LANGUAGE: the three the workstations
// run in. A new session speaks American, Oracle's default.
enum class DateLanguage { American, BrazilianPortuguese, Spanish };

// The language of one of Oracle's names for it, in any case: AMERICAN or ENGLISH, BRAZILIAN PORTUGUESE or
// PORTUGUESE, SPANISH, LATIN AMERICAN SPANISH or MEXICAN SPANISH; nothing for another.
NUBRA_DB_EXPORT std::optional<DateLanguage> dateLanguageNamed(const QString& name);

// The language a TO_CHAR or TO_DATE parameter text names: 'NLS_DATE_LANGUAGE = SPANISH' (blanks and quotes
// around the name as Oracle allows them); nothing for another text.
NUBRA_DB_EXPORT std::optional<DateLanguage> dateLanguageOfParameter(const QString& parameter);

// The name the dialects pass on to their database: AMERICAN, BRAZILIAN PORTUGUESE or SPANISH.
NUBRA_DB_EXPORT QString dateLanguageName(DateLanguage language);

// Oracle's refusal of a language it does not have.
inline const QString kUnknownDateLanguage =
    QStringLiteral("ORA-12705: Cannot access NLS data files or invalid environment specified");

}  // namespace db
