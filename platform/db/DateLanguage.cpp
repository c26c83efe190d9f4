/*
 * Maps Oracle's date-language names, in any case and with blanks collapsed, to the three
 * DateLanguage values, and maps each value back to one name. dateLanguageOfParameter uses a
 * regular expression to pull the name out of a parameter text, then hands it to dateLanguageNamed.
 */
#include "DateLanguage.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace db {

std::optional<DateLanguage> dateLanguageNamed(const QString& name) {
    // simplified() trims the ends and collapses inner runs of blanks, so "brazilian   portuguese"
    // matches.
    const QString upper = name.simplified().toUpper();
    if (upper == u"AMERICAN" || upper == u"ENGLISH") return DateLanguage::American;
    if (upper == u"BRAZILIAN PORTUGUESE" || upper == u"PORTUGUESE") return DateLanguage::BrazilianPortuguese;
    if (upper == u"SPANISH" || upper == u"LATIN AMERICAN SPANISH" || upper == u"MEXICAN SPANISH")
        return DateLanguage::Spanish;
    return std::nullopt;
}

std::optional<DateLanguage> dateLanguageOfParameter(const QString& parameter) {
    // The back-reference requires the same quote at both ends, or none:
    // "nls_date_language='Spanish'" gives Spanish, while "NLS_DATE_LANGUAGE='SPANISH" with one
    // quote does not match.
    static const QRegularExpression form(u"^\\s*NLS_DATE_LANGUAGE\\s*=\\s*(['\"]?)([A-Za-z ]+)\\1\\s*$"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(parameter);
    return match.hasMatch() ? dateLanguageNamed(match.captured(2)) : std::nullopt;
}

QString dateLanguageName(DateLanguage language) {
    switch (language) {
        case DateLanguage::BrazilianPortuguese:
            return u"BRAZILIAN PORTUGUESE"_s;
        case DateLanguage::Spanish:
            return u"SPANISH"_s;
        case DateLanguage::American:
            break;
    }
    // American, and any value outside the enum, ends up here.
    return u"AMERICAN"_s;
}

}  // namespace db
