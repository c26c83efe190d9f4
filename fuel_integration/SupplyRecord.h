#pragma once

#include <QStringView>
#include <QVariant>
#include <array>

#include "ImportLineColumns.h"

// One record of an EPTA supply file: fixed positions counted from 1, position 1 not read, 202 characters.
// Every field is cut out character for character, never trimmed, and handed to its column of
// NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM; a field the line ends before is empty.
namespace epta {

struct SupplyField {
    const char* column;
    int first;   // position of its first character, from 1
    int length;  // DATA_ABASTECIMENTO: the date's; the time follows it
    SupplyFieldKind kind;
};

inline constexpr int kSupplyRecordLength = 202;

// The layout, in the order of the positions (the columns of the import line table that a record holds).
const std::array<SupplyField, kSupplyFieldCount>& supplyLayout();

// The values of a record, in layout order: text, double, qint64 or QDateTime, null where the field is
// empty (the date never is: it holds at least the blank that joins it to the time). The date and time are
// the station's clock, without a zone: they come as a QDateTime in UTC, so that no local-time rule shifts,
// refuses or slows them (a local QDateTime asks the system's zone rules on every construction). A value its
// column cannot take, or a control character in the record, raises SupplyRefusal naming the field and what
// it holds.
std::array<QVariant, kSupplyFieldCount> readSupplyRecord(QStringView line);

// The custom identifier of a record as it stands (the progress log names a line by it).
QStringView customIdentifier(QStringView line);

}  // namespace epta
