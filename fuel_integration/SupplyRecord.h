#pragma once

#include <QStringView>
#include <QVariant>
#include <array>

// One record of an EPTA supply file: fixed positions counted from 1, position 1 not read, 202 characters.
// Every field is cut out character for character, never trimmed, and handed to its column of
// NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM; a field the line ends before is empty.
namespace epta {

enum class SupplyFieldKind {
    Text,      // stored as the slice
    Number,    // a decimal number, ',' or '.' as its separator, blanks around it ignored
    Integer,   // digits only, up to 19 of them, read as a 64-bit integer
    DateTime,  // dd/mm/yyyy, one space, hh:mm:ss (the date slice and the time slice joined)
};

struct SupplyField {
    const char* column;
    int first;   // position of its first character, from 1
    int length;  // DATA_ABASTECIMENTO: the date's; the time follows it
    SupplyFieldKind kind;
};

inline constexpr int kSupplyRecordLength = 202;
inline constexpr int kSupplyFieldCount = 20;

// The layout, in the order the columns are assigned.
const std::array<SupplyField, kSupplyFieldCount>& supplyLayout();

// The values of a record, in layout order: text, double, qint64 or QDateTime, null where the field is
// empty (the date never is: it holds at least the blank that joins it to the time). The date and time are
// the station's clock, without a zone: they come as a QDateTime in UTC, so that no local-time rule shifts,
// refuses or slows them (a local QDateTime asks the system's zone rules on every construction). A value its
// column cannot take, or a control character in the record, raises LibraryError naming the field and what
// it holds.
std::array<QVariant, kSupplyFieldCount> readSupplyRecord(QStringView line);

// Positions 32-51 of a record as they stand (the progress log names a line by them).
QStringView customIdentifier(QStringView line);

}  // namespace epta
