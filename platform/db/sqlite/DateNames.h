#pragma once

#include <QStringList>

#include "../DateLanguage.h"

namespace db::sqlite {

// Oracle's month and day names in one NLS_DATE_LANGUAGE, in capitals as Oracle keeps them; days from Sunday.
struct DateNames {
    QStringList months;
    QStringList monthAbbreviations;
    QStringList days;
    QStringList dayAbbreviations;
};

const DateNames& dateNames(DateLanguage language);

// The width Oracle pads a name to without FM: that of the longest name of the list.
qsizetype longestName(const QStringList& names);

}  // namespace db::sqlite
