#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "DbExport.h"
#include "ValueTypes.h"

namespace db {

// The values of one record, held compactly: each cell's kind and bytes (texts as UTF-8, numbers as the
// database gives them, a date-time as the platform's day number tagged as a date-time) in one run of bytes,
// shared between copies until one of them changes. A cell becomes a QVariant only when it is read (a
// date-time cell a QDateTime), and the records of a query are written one after another into shared blocks
// straight from the database's values (Builder), so a query of a hundred thousand records costs a fraction
// of what a list of QVariants would, without an allocation per record. Values of other types (rare: what a
// screen writes into a field of another kind) are kept serialized. A record being edited keeps the cells
// written to it as QVariants beside its packed cells until squeeze() packs it again, so writing its fields
// one by one costs one packing, not one per field, and the cells left alone are never decoded.
class NUBRA_DB_EXPORT RowValues {
public:
    class Builder;

    RowValues() = default;
    explicit RowValues(qsizetype count);  // every cell null
    explicit RowValues(const QVariantList& values);
    RowValues(const RowValues& other);
    RowValues& operator=(const RowValues& other);
    RowValues(RowValues&&) noexcept = default;
    RowValues& operator=(RowValues&&) noexcept = default;
    ~RowValues();

    qsizetype size() const;
    QVariant at(qsizetype column) const;
    // Read as the list of QVariants it stands for.
    QVariant operator[](qsizetype column) const { return at(column); }
    QVariant first() const { return at(0); }
    QVariant value(qsizetype column) const {
        return column >= 0 && column < size() ? at(column) : QVariant();
    }
    // Changes one cell; the record is packed again by squeeze().
    void set(qsizetype column, const QVariant& value);
    // Packs the cells written since the last packing with the others (the record's edit is over): into a
    // block of its own, or into the builder's blocks (a query packs the records it edits one after another).
    void squeeze();
    void squeeze(Builder& builder);
    QVariantList toList() const;
    // The cell as a statement binds it to a parameter of that type: as at() gives it, but a text as its UTF-8
    // read in place (a QByteArray valid while this record is), which the driver binds as it is, and a
    // date-time cell as its day number bound as a number, so that the database compares exactly what it
    // stored.
    BoundValue boundAt(qsizetype column, const QString& name, ParamType type) const;

    // Cell by cell as QVariants compare (1 and 1.0 are the same value).
    friend bool operator==(const RowValues& a, const RowValues& b) { return a.sameAs(b); }
    friend bool operator!=(const RowValues& a, const RowValues& b) { return !a.sameAs(b); }
    friend bool operator==(const RowValues& a, const QVariantList& b) { return a.toList() == b; }

private:
    // The cells written while the record is edited, by column; empty where the packed cell still holds.
    using WrittenCells = std::vector<std::optional<QVariant>>;

    explicit RowValues(std::shared_ptr<const char> packed) : m_packed(std::move(packed)) {}
    const QVariant* written(qsizetype column) const;
    qsizetype packedSize() const;
    // A packed cell's kind and bytes.
    std::pair<quint8, QByteArrayView> packedCell(qsizetype column) const;
    bool sameAs(const RowValues& other) const;

    // [count: u32][where each cell's bytes end, from the record's start: u16 x count under 64 KiB (the
    // count's top bit set), u32 x count otherwise][kind of each cell: u8 x count][cells]; it keeps the block
    // it lies in alive. Null for a record of no cells.
    std::shared_ptr<const char> m_packed;
    // None most of the time, so a held record pays one pointer for it.
    std::unique_ptr<WrittenCells> m_written;
};

// Writes the cells of one record after another, left to right, then the record into a block shared with
// the records before it: a query's rows are made without a QVariant or a QString per cell, nor an
// allocation per record. Blocks grow from one record's size to some sixty records', so a result of one
// record wastes nothing.
class NUBRA_DB_EXPORT RowValues::Builder {
public:
    explicit Builder(qsizetype count);

    void addNull();
    void addInteger(qint64 value);
    void addDouble(double value);
    void addText(QByteArrayView utf8);
    void addText(QStringView text);  // written as UTF-8 straight into the record
    void addBytes(QByteArrayView bytes);
    void addDateTime(double dayNumber);  // the platform's day number (DayNumber.h), read as a QDateTime
    void add(const QVariant& value);     // any value, by its type (a QDateTime as a date-time cell)
    // The record of the cells added since the last one; every cell must have been added.
    RowValues take();
    // Drops the cells added so far; the next record has this many cells.
    void restart(qsizetype count);

private:
    friend class RowValues;
    void addCell(quint8 kind, const void* bytes, qsizetype size);
    void endCell(quint8 kind);

    qsizetype m_count;
    qsizetype m_added = 0;
    QByteArray m_buffer;  // the record being written
    std::shared_ptr<char[]> m_block;
    qsizetype m_blockUsed = 0;
    qsizetype m_blockSize = 0;
    qsizetype m_recordsPerBlock = 1;
};

}  // namespace db
