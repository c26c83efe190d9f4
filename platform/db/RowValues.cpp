/*
 * Packs one record's values into a single run of bytes: a count word, an end offset per cell, a
 * kind byte per cell, then the cells' bytes. A Builder assembles each record in a reusable buffer
 * with 32-bit ends. take() then copies the record into a block that many records share, narrowing
 * the ends to 16 bits when they fit. The returned RowValues shares ownership of that block. Values
 * set later go into a side table that overrides the packed cells until squeeze repacks them.
 */
#include "RowValues.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cstring>

#include "DayNumber.h"
#include "Utf8.h"

namespace db {

namespace {

// Each enumerator's value is the byte stored per cell, so reordering them changes how already
// packed records decode.
enum class Kind : quint8 { Null, Integer, Double, Text, Bytes, Boolean, Serialized, DateTime };

// Ends and cells sit at arbitrary byte offsets, so values are copied through memcpy rather than
// read through a cast pointer.
template <class T>
T read(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void write(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

// The layout RowValues.h describes. The builder writes the cell ends as 32 bits; a record under 64 KiB,
// nearly every one, keeps them as 16 bits (a fifth less memory for a row of twenty-five columns), which the
// count's top bit says.
constexpr quint32 kNarrowEnds = 0x8000'0000u;

// Offsets inside a record, measured from its start. For three columns with wide ends, the ends sit
// at 4, 8 and 12, the kinds at 16 and the cells at 19. With narrow ends, the ends sit at 4, 6 and
// 8, the kinds at 10 and the cells at 13.
struct Layout {
    qsizetype count = 0;
    qsizetype endWidth = 4;
    qsizetype endAt(qsizetype column) const { return 4 + endWidth * column; }
    qsizetype kindsAt() const { return endAt(count); }
    qsizetype cellsAt() const { return kindsAt() + count; }
};

// A record with no bytes reads as zero columns. A word of 0x80000003 gives three columns with
// 2-byte ends.
Layout layoutOf(const char* packed) {
    if (!packed) return {};
    const quint32 word = read<quint32>(packed);
    return {qsizetype(word & ~kNarrowEnds), word & kNarrowEnds ? 2 : 4};
}

// Each end is the offset just past its cell, counted from the record's start.
qsizetype endOf(const char* packed, const Layout& layout, qsizetype column) {
    const char* at = packed + layout.endAt(column);
    return layout.endWidth == 2 ? qsizetype(read<quint16>(at)) : qsizetype(read<quint32>(at));
}

constexpr qsizetype kMostRecordsPerBlock = 64;
constexpr qsizetype kLargestSharedBlock = 64 * 1024;

}  // namespace

RowValues::Builder::Builder(qsizetype count) : m_count(count) {
    restart(count);
}

// The count is written without the narrow bit, since the buffer always uses 4-byte ends; endCell
// fills in each end and kind.
void RowValues::Builder::restart(qsizetype count) {
    m_count = count;
    m_added = 0;
    m_buffer.resize(Layout{count}.cellsAt());  // keeps the room of the records before
    write<quint32>(m_buffer.data(), quint32(count));
}

void RowValues::Builder::addCell(quint8 kind, const void* bytes, qsizetype size) {
    m_buffer.append(static_cast<const char*>(bytes), size);
    endCell(kind);
}

// The cell's bytes are in place: its end and its kind go into the header.
void RowValues::Builder::endCell(quint8 kind) {
    Q_ASSERT(m_added < m_count);
    const Layout layout{m_count};
    char* base = m_buffer.data();
    // The buffer's size at this point is the offset just past this cell's bytes.
    write<quint32>(base + layout.endAt(m_added), quint32(m_buffer.size()));
    base[layout.kindsAt() + m_added] = char(kind);
    ++m_added;
}

void RowValues::Builder::addNull() {
    endCell(quint8(Kind::Null));
}

void RowValues::Builder::addInteger(qint64 value) {
    addCell(quint8(Kind::Integer), &value, sizeof value);
}

void RowValues::Builder::addDouble(double value) {
    addCell(quint8(Kind::Double), &value, sizeof value);
}

void RowValues::Builder::addText(QByteArrayView utf8) {
    addCell(quint8(Kind::Text), utf8.data(), utf8.size());
}

// The UTF-8 is encoded straight into the buffer after growing it by the exact encoded size, with
// no temporary array.
void RowValues::Builder::addText(QStringView text) {
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + utf8Size(text));
    writeUtf8(m_buffer.data() + start, text);
    endCell(quint8(Kind::Text));
}

void RowValues::Builder::addBytes(QByteArrayView bytes) {
    addCell(quint8(Kind::Bytes), bytes.data(), bytes.size());
}

void RowValues::Builder::addDateTime(double dayNumber) {
    addCell(quint8(Kind::DateTime), &dayNumber, sizeof dayNumber);
}

// Int, UInt and LongLong all become qint64, so they read back as LongLong. A QDateTime without a
// valid date, and any type not listed, is stored through QDataStream as a serialized cell.
void RowValues::Builder::add(const QVariant& value) {
    if (value.isNull()) return addNull();
    switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
            return addInteger(value.toLongLong());
        case QMetaType::Double:
            return addDouble(value.toDouble());
        case QMetaType::QString:
            return addText(QStringView(*static_cast<const QString*>(value.constData())));
        case QMetaType::QByteArray:
            return addBytes(*static_cast<const QByteArray*>(value.constData()));
        case QMetaType::QDateTime: {
            // One without a date (a cleared date edit's) has no day number: it is kept as it is.
            const auto* dateTime = static_cast<const QDateTime*>(value.constData());
            if (dateTime->date().isValid()) return addDateTime(toDayNumber(*dateTime));
            break;
        }
        case QMetaType::Bool: {
            const char flag = value.toBool() ? 1 : 0;
            return addCell(quint8(Kind::Boolean), &flag, 1);
        }
        default:
            break;
    }
    QByteArray serialized;
    QDataStream stream(&serialized, QIODevice::WriteOnly);
    stream << value;
    addCell(quint8(Kind::Serialized), serialized.constData(), serialized.size());
}

RowValues RowValues::Builder::take() {
    Q_ASSERT(m_added == m_count);
    const Layout wide{m_count}, narrowed{m_count, 2};
    const qsizetype built = m_buffer.size();
    // Narrowing saves two bytes per column, and every cell moves forward by that amount. For 25
    // columns, the header shrinks from 129 to 79 bytes. A 1000-byte record becomes 950 bytes,
    // which fits in 16-bit ends.
    const qsizetype narrowing = wide.kindsAt() - narrowed.kindsAt();
    const bool narrow = built - narrowing <= 0xFFFF;
    const qsizetype size = narrow ? built - narrowing : built;
    // When the current block lacks room, a new one is sized for several records up to 64 KiB, but
    // never smaller than this record. For example, a 200-byte record with eight records per block
    // gets min(1600, 65536), so 1600 bytes. The records-per-block figure then doubles, up to 64.
    // The old block lives on for as long as any record points into it.
    if (m_blockSize - m_blockUsed < size) {
        // A record larger than a shared block (a stored file's text) gets a block of its own size.
        m_blockSize = std::max(size, std::min(size * m_recordsPerBlock, kLargestSharedBlock));
        m_block = std::make_shared_for_overwrite<char[]>(size_t(m_blockSize));
        m_blockUsed = 0;
        m_recordsPerBlock = std::min(2 * m_recordsPerBlock, kMostRecordsPerBlock);
    }
    char* place = m_block.get() + m_blockUsed;
    const char* from = m_buffer.constData();
    // The count is written with the narrow bit, and each end is shifted back by the narrowing. The
    // kinds and cells are contiguous, so a single copy moves them.
    if (narrow) {
        write<quint32>(place, quint32(m_count) | kNarrowEnds);
        for (qsizetype i = 0; i < m_count; ++i)
            write<quint16>(place + narrowed.endAt(i),
                           quint16(read<quint32>(from + wide.endAt(i)) - narrowing));
        std::memcpy(place + narrowed.kindsAt(), from + wide.kindsAt(), size_t(built - wide.kindsAt()));
    } else {
        std::memcpy(place, from, size_t(size));
    }
    m_blockUsed += size;
    if (built > kLargestSharedBlock) m_buffer = QByteArray();  // the room of a large record is not kept
    restart(m_count);
    // The aliasing shared_ptr owns the whole block while pointing at this record's start.
    return RowValues(std::shared_ptr<const char>(m_block, place));
}

// Builds a record of count null cells.
RowValues::RowValues(qsizetype count) {
    Builder builder(count);
    for (qsizetype i = 0; i < count; ++i) builder.addNull();
    *this = builder.take();
}

RowValues::RowValues(const QVariantList& values) {
    Builder builder(values.size());
    for (const QVariant& value : values) builder.add(value);
    *this = builder.take();
}

// The packed bytes are shared, while the written cells are copied so each copy can be set on its
// own.
RowValues::RowValues(const RowValues& other)
    : m_packed(other.m_packed),
      m_written(other.m_written ? std::make_unique<WrittenCells>(*other.m_written) : nullptr) {}

// Assigns from a temporary copy, so the written table is copied before the old one is released.
RowValues& RowValues::operator=(const RowValues& other) {
    if (this != &other) *this = RowValues(other);
    return *this;
}

RowValues::~RowValues() = default;

qsizetype RowValues::size() const {
    return layoutOf(m_packed.get()).count;
}

// Returns the value set for this column, or null when the packed cell still applies.
const QVariant* RowValues::written(qsizetype column) const {
    if (!m_written) return nullptr;
    const std::optional<QVariant>& cell = (*m_written)[size_t(column)];
    return cell ? &*cell : nullptr;
}

// Where the last cell ends.
qsizetype RowValues::packedSize() const {
    // With zero columns, the result is the header's size.
    const char* base = m_packed.get();
    const Layout layout = layoutOf(base);
    return layout.count == 0 ? layout.cellsAt() : endOf(base, layout, layout.count - 1);
}

std::pair<quint8, QByteArrayView> RowValues::packedCell(qsizetype column) const {
    const char* base = m_packed.get();
    const Layout layout = layoutOf(base);
    // A cell starts where the previous one ends; the first starts right after the kind bytes.
    const qsizetype begin = column == 0 ? layout.cellsAt() : endOf(base, layout, column - 1);
    const qsizetype end = endOf(base, layout, column);
    return {quint8(base[layout.kindsAt() + column]), QByteArrayView(base + begin, end - begin)};
}

QVariant RowValues::at(qsizetype column) const {
    Q_ASSERT(column >= 0 && column < size());
    // A value set with set() takes precedence over the packed cell.
    if (const QVariant* value = written(column)) return *value;
    const auto [kind, bytes] = packedCell(column);
    const char* cell = bytes.data();
    switch (Kind(kind)) {
        case Kind::Null:
            return {};
        case Kind::Integer:
            return read<qint64>(cell);
        case Kind::Double:
            return read<double>(cell);
        case Kind::DateTime:
            return fromDayNumber(read<double>(cell));
        case Kind::Boolean:
            return *cell != 0;
        case Kind::Text:
            return QString::fromUtf8(bytes);
        case Kind::Bytes:
            return bytes.toByteArray();
        case Kind::Serialized: {
            QDataStream stream(QByteArray::fromRawData(cell, bytes.size()));
            QVariant value;
            stream >> value;
            return value;
        }
    }
    return {};
}

// Text is bound as raw UTF-8 that refers to the packed bytes without copying them. A date-time is
// bound as its day number, with ParamType::Number in place of the given type.
BoundValue RowValues::boundAt(qsizetype column, const QString& name, ParamType type) const {
    if (const QVariant* value = written(column)) return {name, *value, type};
    const auto [kind, bytes] = packedCell(column);
    switch (Kind(kind)) {
        case Kind::Text:
            return {name, QByteArray::fromRawData(bytes.data(), bytes.size()), type};
        case Kind::DateTime:
            return {name, read<double>(bytes.data()), ParamType::Number};
        default:
            return {name, at(column), type};
    }
}

void RowValues::set(qsizetype column, const QVariant& value) {
    Q_ASSERT(column >= 0 && column < size());
    // The first set() allocates one empty slot per column. The packed bytes are left unchanged.
    if (!m_written) m_written = std::make_unique<WrittenCells>(size_t(size()));
    (*m_written)[size_t(column)] = value;
}

void RowValues::squeeze() {
    Builder builder(size());
    squeeze(builder);
}

// Does nothing when no cell was set. Unchanged cells are copied byte for byte with their kind, and
// set cells are encoded again. A caller-supplied builder lets many rows pack into shared blocks.
void RowValues::squeeze(Builder& builder) {
    if (!m_written) return;
    const qsizetype count = size();
    builder.restart(count);
    for (qsizetype column = 0; column < count; ++column) {
        if (const QVariant* value = written(column)) {
            builder.add(*value);
        } else {
            const auto [kind, bytes] = packedCell(column);
            builder.addCell(kind, bytes.data(), bytes.size());
        }
    }
    m_packed = std::move(builder.take().m_packed);
    m_written.reset();
}

QVariantList RowValues::toList() const {
    QVariantList values;
    const qsizetype count = size();
    values.reserve(count);
    for (qsizetype i = 0; i < count; ++i) values.append(at(i));
    return values;
}

bool RowValues::sameAs(const RowValues& other) const {
    // Fast path when neither side has set cells: the same block pointer, or identical packed
    // bytes, settles it.
    if (!m_written && !other.m_written) {
        if (m_packed == other.m_packed) return true;
        if (m_packed && other.m_packed && packedSize() == other.packedSize() &&
            std::memcmp(m_packed.get(), other.m_packed.get(), size_t(packedSize())) == 0)
            return true;
    }
    const qsizetype count = size();
    if (count != other.size()) return false;
    for (qsizetype i = 0; i < count; ++i) {
        // Cells of the same kind and bytes are alike without being read; others as QVariants compare.
        if (!written(i) && !other.written(i) && packedCell(i) == other.packedCell(i)) continue;
        if (at(i) != other.at(i)) return false;
    }
    return true;
}

}  // namespace db
