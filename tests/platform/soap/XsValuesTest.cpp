/*
 * Checks the XML Schema value types and their text forms. TXSDecimal keeps the exact text of a
 * valid decimal and refuses any other text; TXSDateTime writes back the text it read, reads the
 * zone and milliseconds, turns 24:00 into the next midnight and refuses impossible dates.
 * parseLexical and lexicalForm read and write each builtin kind through a type registry,
 * normalising some forms and throwing SoapError on text out of range.
 */
#include <gtest/gtest.h>

#include "QStringPrinter.h"

#include <cmath>

#include "platform/soap/LexicalForms.h"
#include "platform/soap/TXSDateTime.h"
#include "platform/soap/TXSDecimal.h"

using namespace soap;

TEST(TXSDecimal, KeepsTheExactTextOfAValidDecimal) {
    // Trailing zeros, a sign, a bare leading or trailing dot and digits beyond double precision
    // all survive as written.
    for (const char* text : {"0", "0.10", "-1500.250", "+7", ".5", "5.", "12345678901234567890.1234567890"}) {
        EXPECT_EQ(TXSDecimal(QString::fromLatin1(text)).DecimalString(), QString::fromLatin1(text)) << text;
    }
    // Surrounding whitespace is dropped.
    EXPECT_EQ(TXSDecimal(QStringLiteral("  3.25\n")).NativeToXS(), QStringLiteral("3.25"));
    EXPECT_EQ(TXSDecimal().DecimalString(), QStringLiteral("0"));
}

TEST(TXSDecimal, RefusesWhatIsNoDecimal) {
    // Refused: empty, lone dot or sign, exponents, commas, a second dot, NaN and INF, hex and
    // inner spaces.
    for (const char* text : {"", ".", "-", "1e5", "1,5", "1.2.3", "NaN", "INF", "0x10", "1 2"}) {
        EXPECT_THROW(TXSDecimal(QString::fromLatin1(text)), SoapError) << text;
    }
}

TEST(TXSDateTime, WritesBackTheTextItRead) {
    for (const char* text :
         {"2024-02-29T13:45:00", "2024-02-29T13:45:00Z", "2024-02-29T13:45:00.1234567-03:00",
          "0001-01-01T00:00:00+14:00", "9999-12-31T23:59:59.5"}) {
        TXSDateTime value(QString::fromLatin1(text));
        EXPECT_EQ(value.NativeToXS(), QString::fromLatin1(text)) << text;
    }
}

TEST(TXSDateTime, ReadsTheZoneAndTheMilliseconds) {
    const TXSDateTime value(QStringLiteral("2024-02-29T13:45:00.1234567-03:00"));
    const QDateTime native = value.AsDateTime();
    // -03:00 is -10800 seconds from UTC.
    EXPECT_EQ(native.offsetFromUtc(), -3 * 3600);
    // Of .1234567 only the 123 milliseconds reach the QDateTime; 13:45 at -03:00 is 16:45 UTC.
    EXPECT_EQ(native.time(), QTime(13, 45, 0, 123));
    EXPECT_EQ(native.toUTC().time(), QTime(16, 45, 0, 123));
    // A text without zone reads as local time.
    EXPECT_EQ(TXSDateTime(QStringLiteral("2024-01-01T10:00:00")).AsDateTime().timeSpec(), Qt::LocalTime);
}

TEST(TXSDateTime, TakesTheEndOfTheDayAsTheNextMidnight) {
    // The day after 31 December rolls the year as well.
    EXPECT_EQ(TXSDateTime(QStringLiteral("2023-12-31T24:00:00")).NativeToXS(),
              QStringLiteral("2024-01-01T00:00:00"));
}

TEST(TXSDateTime, RefusesWhatIsNoDateTime) {
    // Refused: 30 February, 29 February in a non-leap year, a date alone, hour 25, 24:00 with
    // seconds, minute 60, year 0000, a five-digit year, an offset past 14 hours or with minute 60,
    // a one-digit month and a space as separator.
    for (const char* text : {"", "2024-02-30T00:00:00", "2023-02-29T00:00:00", "2024-01-01",
                             "2024-01-01T25:00:00", "2024-01-01T24:00:01", "2024-01-01T10:60:00",
                             "0000-01-01T00:00:00", "12024-01-01T00:00:00", "2024-01-01T10:00:00+15:00",
                             "2024-01-01T10:00:00+03:60", "2024-1-01T10:00:00", "2024-01-01 10:00:00"}) {
        EXPECT_THROW(TXSDateTime(QString::fromLatin1(text)), SoapError) << text;
    }
}

TEST(TXSDateTime, KeepsALocalTimeWithoutZoneAndAUtcTimeWithItsZone) {
    const QDateTime local(QDate(2024, 5, 1), QTime(8, 30, 15, 250));
    // A local time is written without zone, keeping its milliseconds as .250.
    EXPECT_EQ(TXSDateTime(local).NativeToXS(), QStringLiteral("2024-05-01T08:30:15.250"));
    // A UTC time gets Z, and no fraction when its milliseconds are zero.
    EXPECT_EQ(TXSDateTime(QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC)).NativeToXS(),
              QStringLiteral("2024-05-01T08:30:00Z"));
}

TEST(LexicalForms, ReadsEveryBuiltinAndRefusesWhatIsOutOfItsRange) {
    using Kind = TypeRef::Kind;
    TRemotableTypeRegistry types;
    struct Case {
        Kind kind;
        const char* text;
        bool valid;
        // Each case says whether the text is valid and, if it is, the form written back.
        const char* written;  // the lexical form written back; nullptr: the text itself
    };
    const Case cases[] = {
        {Kind::Int, "2147483647", true, nullptr},
        {Kind::Int, "2147483648", false, nullptr},
        {Kind::Int, "+12", true, "12"},
        {Kind::Int, " 12 ", true, "12"},
        {Kind::Int, "1.0", false, nullptr},
        {Kind::Int, "", false, nullptr},
        {Kind::Long, "-9223372036854775808", true, nullptr},
        {Kind::Short, "32768", false, nullptr},
        {Kind::Short, "-32768", true, nullptr},
        {Kind::UnsignedByte, "255", true, nullptr},
        {Kind::UnsignedByte, "-1", false, nullptr},
        {Kind::UnsignedByte, "256", false, nullptr},
        {Kind::Boolean, "true", true, nullptr},
        {Kind::Boolean, "1", true, "true"},
        {Kind::Boolean, "0", true, "false"},
        {Kind::Boolean, "True", false, nullptr},
        {Kind::Double, "0.1", true, nullptr},
        {Kind::Double, "1E3", true, "1000"},
        {Kind::Double, "INF", true, nullptr},
        {Kind::Double, "-INF", true, nullptr},
        {Kind::Double, "NaN", true, nullptr},
        {Kind::Double, "inf", false, nullptr},
        {Kind::Double, "nan", false, nullptr},
        {Kind::Double, "1,5", false, nullptr},
        {Kind::Decimal, "-0.50", true, nullptr},
        {Kind::Decimal, "1e2", false, nullptr},
        {Kind::DateTime, "2024-01-01T00:00:00Z", true, nullptr},
        {Kind::String, " keeps  spaces ", true, nullptr},
        {Kind::Base64Binary, "TnVicmE=", true, nullptr},
        {Kind::Base64Binary, "TnVi\ncmE=", true, "TnVicmE="},
        {Kind::Base64Binary, "", true, nullptr},
        {Kind::Base64Binary, "TnVicmE", false, nullptr},
        {Kind::Base64Binary, "TnV*cmE=", false, nullptr},
    };
    for (const auto& c : cases) {
        const TypeRef type = TypeRef::builtin(c.kind);
        const QString text = QString::fromLatin1(c.text);
        if (!c.valid) {
            EXPECT_THROW((void)parseLexical(text, type, types), SoapError) << c.text;
            continue;
        }
        OwnedValue value(parseLexical(text, type, types));
        EXPECT_EQ(lexicalForm(value.get(), type, types), c.written ? QString::fromLatin1(c.written) : text)
            << c.text;
    }
}

TEST(LexicalForms, WritesDoublesInTheirShortestExactForm) {
    TRemotableTypeRegistry types;
    const TypeRef type = TypeRef::builtin(TypeRef::Kind::Double);
    for (const double number : {0.1, 1.0 / 3.0, -2.5e-300, 123456789.0}) {
        // Writing and reading back gives the same double, down to the last bit.
        OwnedValue back(parseLexical(lexicalForm(number, type, types), type, types));
        EXPECT_EQ(std::get<double>(back.get()), number);
    }
    // The written form is the shortest that reads back exactly, so 0.1 and not its longer binary
    // expansion.
    EXPECT_EQ(lexicalForm(0.1, type, types), QStringLiteral("0.1"));
}
