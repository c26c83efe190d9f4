/*
 * Holds Oracle's month and day names for each supported date language and gives the width such a
 * list is padded to. dateNames builds its three tables on its first call, as function-local
 * statics, and returns a reference to one of them. The date reader and writer index these lists by
 * month from 1 and by weekday from Sunday. Each table must therefore keep its twelve months and
 * seven days in that order.
 */
#include "DateNames.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

const DateNames& dateNames(DateLanguage language) {
    static const DateNames american{
        {u"JANUARY"_s, u"FEBRUARY"_s, u"MARCH"_s, u"APRIL"_s, u"MAY"_s, u"JUNE"_s, u"JULY"_s, u"AUGUST"_s,
         u"SEPTEMBER"_s, u"OCTOBER"_s, u"NOVEMBER"_s, u"DECEMBER"_s},
        {u"JAN"_s, u"FEB"_s, u"MAR"_s, u"APR"_s, u"MAY"_s, u"JUN"_s, u"JUL"_s, u"AUG"_s, u"SEP"_s, u"OCT"_s,
         u"NOV"_s, u"DEC"_s},
        {u"SUNDAY"_s, u"MONDAY"_s, u"TUESDAY"_s, u"WEDNESDAY"_s, u"THURSDAY"_s, u"FRIDAY"_s, u"SATURDAY"_s},
        {u"SUN"_s, u"MON"_s, u"TUE"_s, u"WED"_s, u"THU"_s, u"FRI"_s, u"SAT"_s},
    };
    static const DateNames portuguese{
        {u"JANEIRO"_s, u"FEVEREIRO"_s, u"MARÇO"_s, u"ABRIL"_s, u"MAIO"_s, u"JUNHO"_s, u"JULHO"_s, u"AGOSTO"_s,
         u"SETEMBRO"_s, u"OUTUBRO"_s, u"NOVEMBRO"_s, u"DEZEMBRO"_s},
        {u"JAN"_s, u"FEV"_s, u"MAR"_s, u"ABR"_s, u"MAI"_s, u"JUN"_s, u"JUL"_s, u"AGO"_s, u"SET"_s, u"OUT"_s,
         u"NOV"_s, u"DEZ"_s},
        {u"DOMINGO"_s, u"SEGUNDA-FEIRA"_s, u"TERÇA-FEIRA"_s, u"QUARTA-FEIRA"_s, u"QUINTA-FEIRA"_s,
         u"SEXTA-FEIRA"_s, u"SÁBADO"_s},
        {u"DOM"_s, u"SEG"_s, u"TER"_s, u"QUA"_s, u"QUI"_s, u"SEX"_s, u"SÁB"_s},
    };
    static const DateNames spanish{
        {u"ENERO"_s, u"FEBRERO"_s, u"MARZO"_s, u"ABRIL"_s, u"MAYO"_s, u"JUNIO"_s, u"JULIO"_s, u"AGOSTO"_s,
         u"SEPTIEMBRE"_s, u"OCTUBRE"_s, u"NOVIEMBRE"_s, u"DICIEMBRE"_s},
        {u"ENE"_s, u"FEB"_s, u"MAR"_s, u"ABR"_s, u"MAY"_s, u"JUN"_s, u"JUL"_s, u"AGO"_s, u"SEP"_s, u"OCT"_s,
         u"NOV"_s, u"DIC"_s},
        {u"DOMINGO"_s, u"LUNES"_s, u"MARTES"_s, u"MIÉRCOLES"_s, u"JUEVES"_s, u"VIERNES"_s, u"SÁBADO"_s},
        {u"DOM"_s, u"LUN"_s, u"MAR"_s, u"MIÉ"_s, u"JUE"_s, u"VIE"_s, u"SÁB"_s},
    };
    // American breaks out of the switch, so the single return after it also covers any value
    // outside the listed enumerators.
    switch (language) {
        case DateLanguage::BrazilianPortuguese:
            return portuguese;
        case DateLanguage::Spanish:
            return spanish;
        case DateLanguage::American:
            break;
    }
    return american;
}

// The width is counted in QChar units. For the American months, SEPTEMBER gives 9. An empty list
// gives 0.
qsizetype longestName(const QStringList& names) {
    qsizetype longest = 0;
    for (const QString& name : names) longest = std::max(longest, name.size());
    return longest;
}

}  // namespace db::sqlite
