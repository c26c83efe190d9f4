#include <gtest/gtest.h>

#include <QDateTime>
#include <limits>

#include "platform/db/RowValues.h"

using namespace db;

namespace {

// Every kind of value a record holds, read back as it was written.
const QVariantList kValues = {
    QVariant(),
    qlonglong(42),
    std::numeric_limits<qlonglong>::min(),
    3.25,
    QStringLiteral("DIESEL S10"),
    QStringLiteral("Ação — 12 ℓ"),
    QStringLiteral(""),
    QByteArray("\0\x01\xff", 3),
    true,
    QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)),
};

TEST(RowValuesTest, ReadsBackEveryKindOfValue) {
    const RowValues record(kValues);
    ASSERT_EQ(record.size(), kValues.size());
    for (qsizetype i = 0; i < kValues.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(record.at(i), kValues[i]);
        EXPECT_EQ(record.at(i).typeId(), kValues[i].typeId());
    }
    EXPECT_TRUE(record.at(0).isNull());
    EXPECT_FALSE(record.at(6).toString().isNull());  // an empty text stays a text
}

TEST(RowValuesTest, ABuilderMakesRecordAfterRecordFromStoredValues) {
    RowValues::Builder builder(4);
    builder.addInteger(7);
    builder.addText("PLACA ÁÉ");
    builder.addNull();
    builder.addDouble(0.5);
    const RowValues first = builder.take();
    builder.addInteger(8);
    builder.addText("");
    builder.addBytes(QByteArray("xy"));
    builder.add(QStringLiteral("texto"));
    const RowValues second = builder.take();

    EXPECT_EQ(first, (QVariantList{qlonglong(7), QStringLiteral("PLACA ÁÉ"), QVariant(), 0.5}));
    EXPECT_EQ(second,
              (QVariantList{qlonglong(8), QStringLiteral(""), QByteArray("xy"), QStringLiteral("texto")}));
    EXPECT_EQ(first, RowValues(first.toList()));
}

TEST(RowValuesTest, AnEditedRecordIsItsOwnUntilPackedAgain) {
    RowValues record(kValues);
    const RowValues asRead = record;
    record.set(4, QStringLiteral("GASOLINA"));
    RowValues copyWhileEdited = record;
    copyWhileEdited.set(4, QStringLiteral("ETANOL"));
    record.squeeze();

    EXPECT_EQ(record.at(4), QStringLiteral("GASOLINA"));
    EXPECT_EQ(copyWhileEdited.at(4), QStringLiteral("ETANOL"));
    EXPECT_EQ(asRead.at(4), QStringLiteral("DIESEL S10"));
    EXPECT_NE(record, asRead);
    record.set(4, QStringLiteral("DIESEL S10"));
    record.squeeze();
    EXPECT_EQ(record, asRead);
    // The cells never written keep what they held, every kind of them.
    for (qsizetype i = 0; i < kValues.size(); ++i) EXPECT_EQ(record.at(i), kValues[i]) << i;
}

// A date-time cell holds its day number: read as a QDateTime, bound as that number, and a date written back
// as it was read packs into the same cell.
TEST(RowValuesTest, ADateTimeCellIsItsDayNumberTaggedAsADate) {
    RowValues::Builder builder(2);
    builder.addDateTime(46000.5);
    builder.addDouble(46000.5);
    const RowValues asRead = builder.take();
    const QDateTime noon(QDate(2025, 12, 9), QTime(12, 0));
    EXPECT_EQ(asRead.at(0), QVariant(noon));
    EXPECT_EQ(asRead.at(1), QVariant(46000.5));
    const BoundValue bound = asRead.boundAt(0, QStringLiteral("DATA"), ParamType::DateTime);
    EXPECT_EQ(bound.type, ParamType::Number);
    EXPECT_EQ(bound.value, QVariant(46000.5));

    RowValues written = asRead;
    written.set(0, noon);
    EXPECT_EQ(written.boundAt(0, QStringLiteral("DATA"), ParamType::DateTime).type, ParamType::DateTime);
    written.squeeze();
    EXPECT_EQ(written, asRead);
    EXPECT_EQ(written.boundAt(0, QStringLiteral("DATA"), ParamType::DateTime).value, QVariant(46000.5));
}

TEST(RowValuesTest, TextsAreStoredAsTheUtf8TheDatabaseKeeps) {
    // A lone surrogate (half a character) cannot be UTF-8: it is kept as the replacement character, at the
    // end of a text as well as inside it.
    const QString loneHigh = QStringLiteral("AB") + QChar(0xD800);
    const QString loneLow = QChar(0xDC00) + QStringLiteral("AB");
    const QString emoji = QStringLiteral("⛽ \U0001F69A");
    const RowValues record(QVariantList{loneHigh, loneLow, emoji});
    EXPECT_EQ(record.at(0), QStringLiteral("AB\uFFFD"));
    EXPECT_EQ(record.at(1), QStringLiteral("\uFFFDAB"));
    EXPECT_EQ(record.at(2), emoji);
    EXPECT_EQ(record.boundAt(2, QStringLiteral("TEXTO"), ParamType::Text).value.toByteArray(),
              emoji.toUtf8());
}

TEST(RowValuesTest, LargeRecordsAfterSmallOnesKeepTheirValues) {
    // Many small records fill shared blocks; a large one (a stored file's text) comes after them.
    RowValues::Builder builder(2);
    QList<RowValues> records;
    for (int i = 0; i < 200; ++i) {
        builder.addInteger(i);
        builder.addText(i % 50 == 49 ? QString(300000, QChar(u'A' + i % 26)) : QString::number(i));
        records.append(builder.take());
    }
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].at(0), qlonglong(i));
        EXPECT_EQ(records[i].at(1).toString().size(), i % 50 == 49 ? 300000 : QString::number(i).size());
    }
    // Either side of 64 KiB, where a record's cell ends stop fitting 16 bits (10 bytes of header, 8 of the
    // number).
    for (const qsizetype textSize : {65535 - 18, 65536 - 18}) {
        SCOPED_TRACE(textSize);
        const QString text(textSize, u'z');
        builder.addInteger(textSize);
        builder.addText(text);
        const RowValues record = builder.take();
        EXPECT_EQ(record.at(0), qlonglong(textSize));
        EXPECT_EQ(record.at(1), text);
        EXPECT_EQ(record, RowValues(record.toList()));
    }
}

}  // namespace
