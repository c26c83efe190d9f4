#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVariantList>

#include "DbExport.h"

namespace db {

// The values of one record, held compactly: one buffer per record with each cell's kind and bytes (texts as
// UTF-16, numbers as SQLite gives them), shared between copies until one of them changes. A cell becomes a
// QVariant only when it is read, so a query of a hundred thousand records costs about a third of what a
// list of QVariants would. Values of other types (rare: what a screen writes into a field of another kind)
// are kept serialized. A record being edited is unpacked into QVariants until squeeze() packs it again, so
// writing its fields one by one costs one packing, not one per field.
class NUBRA_DB_EXPORT RowValues {
public:
    RowValues() = default;
    explicit RowValues(qsizetype count);  // every cell null
    explicit RowValues(const QVariantList& values);

    qsizetype size() const;
    QVariant at(qsizetype column) const;
    // Read as the list of QVariants it stands for.
    QVariant operator[](qsizetype column) const { return at(column); }
    QVariant first() const { return at(0); }
    QVariant value(qsizetype column) const {
        return column >= 0 && column < size() ? at(column) : QVariant();
    }
    // Changes one cell, unpacking the record first if it is packed.
    void set(qsizetype column, const QVariant& value);
    // Packs an unpacked record again (its edit is over).
    void squeeze();
    QVariantList toList() const;

    // Cell by cell as QVariants compare (1 and 1.0 are the same value).
    friend bool operator==(const RowValues& a, const RowValues& b) { return a.sameAs(b); }
    friend bool operator!=(const RowValues& a, const RowValues& b) { return !a.sameAs(b); }
    friend bool operator==(const RowValues& a, const QVariantList& b) { return a.toList() == b; }

private:
    bool sameAs(const RowValues& other) const;

    // [count: u32][where each cell's bytes end: u32 x count][kind of each cell: u8 x count][cells], each cell
    // starting at an even offset so that a text's UTF-16 is copied out whole.
    QByteArray m_data;
    // The cells while the record is being edited; m_data is then empty.
    QVariantList m_unpacked;
};

}  // namespace db
