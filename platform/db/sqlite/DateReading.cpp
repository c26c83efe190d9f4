// TO_DATE: readDayNumber (OracleFormat_p.h).
#include "../DayNumber.h"
#include "DateMask.h"
#include "DateNames.h"
#include "OracleFormat_p.h"

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

// The ERP's database's refusals of a text as a date.
const QString kNotNumeric = u"ORA-01858: a non-numeric character was found where a numeric was expected"_s;
// Also returned by dateOf when a month number read falls outside 1 to 12.
const QString kNotMonth = u"ORA-01843: not a valid month"_s;
const QString kNotDayName = u"ORA-01846: not a valid day of the week"_s;
const QString kNoMeridian = u"ORA-01855: AM/A.M. or PM/P.M. required"_s;
const QString kTextLeft = u"ORA-01830: date format picture ends before converting entire input string"_s;
// Quarter and week elements can be written but never read back.
const QString kNotForInput = u"ORA-01820: format code cannot appear in date input format"_s;

// The fields a text gives; what it does not give is the ERP's default: this year and month, the first day,
// midnight.
struct Fields {
    // Each field stays empty until its element is read. This lets dateOf tell a value that was not
    // given from a zero, and apply defaults only to the empty fields.
    std::optional<int> year, yearOfCentury, roundYearOfCentury, month, day, dayOfYear, hour24, hour12, minute,
        second, secondOfDay;
    // Read as an int of up to 7 digits, then widened.
    std::optional<qint64> julian;
    // Only consulted when a 12-hour value was read; if it is missing, the hour is taken as AM.
    std::optional<bool> afternoon;
};

// A cursor over the trimmed text. Each reading method moves m_at past what it consumed, and leaves
// m_at unchanged when it finds nothing.
class Reader {
public:
    // m_names is a reference, so the DateNames given must outlive the Reader. readDayNumber passes
    // one of dateNames' static tables.
    Reader(const QString& text, const DateNames& names) : m_text(text), m_names(names) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    QString rest() const { return m_text.mid(m_at); }

    void skipPunctuation() {
        while (!atEnd() && !m_text[m_at].isLetterOrNumber()) ++m_at;
    }
    // A literal the text does not hold is not refused here; only punctuation is skipped. Any
    // letters left over then fail the next element or the final end check.
    void skipText(const QString& text) {
        if (QStringView(m_text).mid(m_at).startsWith(text, Qt::CaseInsensitive))
            m_at += text.size();
        else
            skipPunctuation();
    }
    // Up to `width` digits, at least one.
    std::optional<int> number(int width) {
        // Reads greedily up to the width: with width 2 over "123" it takes 12 and leaves "3". This
        // is how "20260105" splits under YYYYMMDD.
        qsizetype end = m_at;
        while (end < m_text.size() && end - m_at < width && m_text[end].isDigit()) ++end;
        if (end == m_at) return std::nullopt;
        const int value = m_text.mid(m_at, end - m_at).toInt();
        m_at = end;
        return value;
    }
    // The place (from 1) of the longest name of the lists that the text starts with, in any case.
    std::optional<int> name(std::initializer_list<const QStringList*> lists) {
        // The longest match wins across both lists. In Portuguese, "SETEMBRO" matches both "SET"
        // and "SETEMBRO". It consumes all 8 letters instead of leaving "EMBRO", and both matches
        // give place 9.
        int found = 0;
        qsizetype length = 0;
        const QStringView rest = QStringView(m_text).mid(m_at);
        for (const QStringList* list : lists) {
            for (int i = 0; i < list->size(); ++i) {
                const QString& candidate = (*list)[i];
                // The comparison is strictly greater, so a later candidate of equal length never
                // replaces an earlier one.
                if (candidate.size() > length && rest.startsWith(candidate, Qt::CaseInsensitive)) {
                    found = i + 1;
                    length = candidate.size();
                }
            }
        }
        if (found == 0) return std::nullopt;
        m_at += length;
        return found;
    }
    std::optional<int> monthName() { return name({&m_names.months, &m_names.monthAbbreviations}); }
    std::optional<int> dayName() { return name({&m_names.days, &m_names.dayAbbreviations}); }
    std::optional<bool> afternoon() {
        for (const auto& [spelling, pm] : {std::pair(u"A.M."_s, false), std::pair(u"P.M."_s, true),
                                           std::pair(u"AM"_s, false), std::pair(u"PM"_s, true)}) {
            // Case is ignored, and the first spelling in the list that matches is taken.
            if (QStringView(m_text).mid(m_at).startsWith(spelling, Qt::CaseInsensitive)) {
                m_at += spelling.size();
                return pm;
            }
        }
        return std::nullopt;
    }

private:
    QString m_text;
    const DateNames& m_names;
    qsizetype m_at = 0;
};

// Reads one element into `fields`; the refusal when the text does not hold it.
QString readElement(DateElement element, Reader& reader, Fields& fields) {
    // Stores the number read, or an empty value, into the field, and refuses with kNotNumeric when
    // no digit is at the cursor.
    const auto numeric = [&](std::optional<int>& field, int width) {
        field = reader.number(width);
        return field ? QString() : kNotNumeric;
    };
    switch (element) {
        case DateElement::Year:
            return numeric(fields.year, 4);
        case DateElement::RoundYear:
        case DateElement::RoundYearOfCentury: {
            // RR and RRRR take a year of four digits as it is, one of two as the nearest century does
            const QString rest = reader.rest();
            qsizetype digits = 0;
            while (digits < rest.size() && digits < 4 && rest[digits].isDigit()) ++digits;
            // Digits are counted ahead without moving the cursor. "2049" (4 digits) is kept as the
            // year, and "123" (3 digits) is also read as a full year, 123. "49" (2 digits) goes to
            // roundYearOfCentury for fullYear to place.
            return numeric(digits > 2 ? fields.year : fields.roundYearOfCentury, digits > 2 ? 4 : 2);
        }
        case DateElement::YearOfCentury:
            return numeric(fields.yearOfCentury, 2);
        case DateElement::Month:  // MM takes a month's name too
            // A letter at the cursor means MM holds a name such as "JAN".
            if (!reader.atEnd() && reader.rest()[0].isLetter()) {
                fields.month = reader.monthName();
                return fields.month ? QString() : kNotMonth;
            }
            return numeric(fields.month, 2);
        case DateElement::MonthName:
        case DateElement::MonthAbbreviation:
            fields.month = reader.monthName();
            return fields.month ? QString() : kNotMonth;
        case DateElement::DayOfMonth:
            return numeric(fields.day, 2);
        case DateElement::DayOfYear:
            return numeric(fields.dayOfYear, 3);
        case DateElement::DayOfWeek: {
            // The digit must be present, but its value never affects the date.
            std::optional<int> ignored;
            return numeric(ignored, 1);
        }
        case DateElement::DayName:
        case DateElement::DayAbbreviation:
            // The day name is checked, then discarded.
            return reader.dayName() ? QString() : kNotDayName;
        case DateElement::Hour24:
            return numeric(fields.hour24, 2);
        case DateElement::Hour12:
            return numeric(fields.hour12, 2);
        case DateElement::Minute:
            return numeric(fields.minute, 2);
        case DateElement::Second:
            return numeric(fields.second, 2);
        case DateElement::SecondOfDay:
            return numeric(fields.secondOfDay, 5);
        case DateElement::Meridian:
        case DateElement::MeridianWithDots:
            fields.afternoon = reader.afternoon();
            return fields.afternoon ? QString() : kNoMeridian;
        case DateElement::Julian: {
            std::optional<int> julian;
            const QString refusal = numeric(julian, 7);
            if (julian) fields.julian = *julian;
            return refusal;
        }
        case DateElement::Quarter:
        case DateElement::WeekOfYear:
        case DateElement::IsoWeek:
        case DateElement::WeekOfMonth:
            // These elements refuse only when text is still left to read, because readDayNumber
            // stops before them once the text ends.
            return kNotForInput;
        case DateElement::Text:
        case DateElement::FillMode:
            break;
    }
    // Text and FillMode are handled by readDayNumber; an empty result means no refusal.
    return {};
}

// The year a two-digit year stands for: YY in this century; RR in the century nearest this year, so that in
// 2026 RR reads 95 as 1995 and 49 as 2049.
int fullYear(const Fields& fields, int thisYear) {
    // For 2026 this gives 2000.
    const int century = thisYear / 100 * 100;
    // A YY value wins over RR and YYYY when more than one was read.
    if (fields.yearOfCentury) return century + *fields.yearOfCentury;
    // When neither two-digit form was read, the year is the four-digit one, or else this year.
    if (!fields.roundYearOfCentury) return fields.year.value_or(thisYear);
    const int given = *fields.roundYearOfCentury;
    // In 2070, the second half of the century, RR reads 49 as 2000 + 49 + 100 = 2149 and 95 as
    // 2095.
    const bool thisInFirstHalf = thisYear % 100 < 50;
    if (given < 50) return century + given + (thisInFirstHalf ? 0 : 100);
    return century + given - (thisInFirstHalf ? 100 : 0);
}

// The date and time of the fields read, or the ERP's refusal of them.
DateReading dateOf(const Fields& fields, const QDate& today) {
    const int year = fullYear(fields, today.year());
    // The year is checked before any QDate is built from it.
    if (year < 1 || year > 9999)
        return {0, u"ORA-01841: (full) year must be between -4713 and +9999, and not be 0"_s};
    QDate date;
    if (fields.julian) {
        // kJulianDayOfDayZero shifts the Julian number onto a count of days from 1899-12-30. The
        // resulting date is then checked with isShowableDate.
        date = QDate(1899, 12, 30).addDays(*fields.julian - kJulianDayOfDayZero);
        if (!isShowableDate(date)) return {0, u"ORA-01854: julian date must be between 1 and 5373484"_s};
    } else if (fields.dayOfYear) {
        // daysInYear is 365 or 366, so 366 is refused in 2025 but accepted in 2024.
        if (*fields.dayOfYear < 1 || *fields.dayOfYear > QDate(year, 1, 1).daysInYear())
            return {0, u"ORA-01848: day of year must be between 1 and 365 (366 for leap year)"_s};
        date = QDate(year, 1, 1).addDays(*fields.dayOfYear - 1);
    } else {
        // Defaults apply: "2026" read with YYYY alone gives the first day of the current month in
        // 2026.
        const int month = fields.month.value_or(today.month());
        if (month < 1 || month > 12) return {0, kNotMonth};
        const int day = fields.day.value_or(1);
        // The 1 to 31 range is checked before QDate. So day 32 gets ORA-01847, while 30 February
        // passes this check and gets ORA-01839 below.
        if (day < 1 || day > 31)
            return {0, u"ORA-01847: day of month must be between 1 and last day of month"_s};
        date = QDate(year, month, day);
        if (!date.isValid()) return {0, u"ORA-01839: date not valid for month specified"_s};
    }
    int hour = fields.hour24.value_or(0);
    if (fields.hour24 && hour > 23) return {0, u"ORA-01850: hour must be between 0 and 23"_s};
    if (fields.hour12) {
        if (*fields.hour12 < 1 || *fields.hour12 > 12)
            return {0, u"ORA-01849: hour must be between 1 and 12"_s};
        // A 12-hour value overrides HH24. 12 AM gives 0, 12 PM gives 12, and 3 PM gives 15.
        hour = *fields.hour12 % 12 + (fields.afternoon.value_or(false) ? 12 : 0);
    }
    if (fields.minute.value_or(0) > 59) return {0, u"ORA-01851: minutes must be between 0 and 59"_s};
    if (fields.second.value_or(0) > 59) return {0, u"ORA-01852: seconds must be between 0 and 59"_s};
    QTime time(hour, fields.minute.value_or(0), fields.second.value_or(0));
    if (fields.secondOfDay) {
        if (*fields.secondOfDay > 86399)
            return {0, u"ORA-01853: seconds in day must be between 0 and 86399"_s};
        // SSSSS replaces the whole time, overriding any hours, minutes and seconds read. For
        // example, 3661 gives 01:01:01.
        time = QTime(0, 0).addSecs(*fields.secondOfDay);
    }
    return {toDayNumber(date, time), {}};
}

}  // namespace

DateReading readDayNumber(const QString& text, const QString& mask, DateLanguage language,
                          const QDate& today) {
    // An unparsable mask is refused before any text is read.
    const std::optional<QList<DateMaskPart>> parts = dateMaskParts(mask);
    if (!parts) return {0, u"ORA-01821: date format not recognized"_s};
    Reader reader(text.trimmed(), dateNames(language));
    Fields fields;
    for (const DateMaskPart& part : *parts) {
        if (part.element == DateElement::Text) {
            reader.skipText(part.text);
            continue;
        }
        // Fill mode means nothing on input.
        if (part.element == DateElement::FillMode) continue;
        // Any non-alphanumeric run between elements is skipped. So "05/01/2026" and "05-01-2026"
        // both read under DD/MM/YYYY.
        reader.skipPunctuation();
        // Running out of text is not an error: "2026" read with YYYY-MM-DD keeps the default month
        // and day.
        if (reader.atEnd()) break;  // the elements the text does not reach keep their defaults
        if (const QString refusal = readElement(part.element, reader, fields); !refusal.isEmpty())
            return {0, refusal};
    }
    // Trailing punctuation is allowed; any other leftover text is refused.
    reader.skipPunctuation();
    if (!reader.atEnd()) return {0, kTextLeft};
    return dateOf(fields, today);
}

}  // namespace db::sqlite
