#include "RowValues.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace db {

namespace {

enum class Kind : quint8 { Null, Integer, Double, Text, Bytes, Boolean, Serialized };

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

constexpr qsizetype headerSize(qsizetype count) {
    return 4 + 5 * count;
}

constexpr qsizetype kMostRecordsPerBlock = 64;

qsizetype countOf(const char* packed) {
    return packed ? read<quint32>(packed) : 0;
}

}  // namespace

RowValues::Builder::Builder(qsizetype count)
    : m_count(count), m_buffer(headerSize(count), Qt::Uninitialized) {
    write<quint32>(m_buffer.data(), quint32(count));
}

void RowValues::Builder::addCell(quint8 kind, const void* bytes, qsizetype size) {
    Q_ASSERT(m_added < m_count);
    m_buffer.append(static_cast<const char*>(bytes), size);
    char* base = m_buffer.data();
    write<quint32>(base + 4 + 4 * m_added, quint32(m_buffer.size()));
    base[4 + 4 * m_count + m_added] = char(kind);
    ++m_added;
}

void RowValues::Builder::addNull() {
    addCell(quint8(Kind::Null), nullptr, 0);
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

void RowValues::Builder::addBytes(QByteArrayView bytes) {
    addCell(quint8(Kind::Bytes), bytes.data(), bytes.size());
}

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
            return addText(static_cast<const QString*>(value.constData())->toUtf8());
        case QMetaType::QByteArray:
            return addBytes(*static_cast<const QByteArray*>(value.constData()));
        case QMetaType::Bool: {
            const char flag = value.toBool() ? 1 : 0;
            return addCell(quint8(Kind::Boolean), &flag, 1);
        }
        default: {
            QByteArray serialized;
            QDataStream stream(&serialized, QIODevice::WriteOnly);
            stream << value;
            return addCell(quint8(Kind::Serialized), serialized.constData(), serialized.size());
        }
    }
}

RowValues RowValues::Builder::take() {
    Q_ASSERT(m_added == m_count);
    const qsizetype size = m_buffer.size();
    if (m_blockSize - m_blockUsed < size) {
        m_blockSize = size * m_recordsPerBlock;
        m_block = std::make_shared_for_overwrite<char[]>(size_t(m_blockSize));
        m_blockUsed = 0;
        m_recordsPerBlock = std::min(2 * m_recordsPerBlock, kMostRecordsPerBlock);
    }
    char* place = m_block.get() + m_blockUsed;
    std::memcpy(place, m_buffer.constData(), size_t(size));
    m_blockUsed += size;
    m_buffer.resize(headerSize(m_count));  // keeps the room for the next record
    m_added = 0;
    return RowValues(std::shared_ptr<const char>(m_block, place));
}

RowValues::RowValues(qsizetype count) : RowValues(QVariantList(count)) {}

RowValues::RowValues(const QVariantList& values) {
    Builder builder(values.size());
    for (const QVariant& value : values) builder.add(value);
    *this = builder.take();
}

RowValues::RowValues(const RowValues& other)
    : m_packed(other.m_packed),
      m_unpacked(other.m_unpacked ? std::make_unique<QVariantList>(*other.m_unpacked) : nullptr) {}

RowValues& RowValues::operator=(const RowValues& other) {
    if (this != &other) *this = RowValues(other);
    return *this;
}

RowValues::~RowValues() = default;

qsizetype RowValues::size() const {
    return m_unpacked ? m_unpacked->size() : countOf(m_packed.get());
}

// Where the last cell ends.
qsizetype RowValues::packedSize() const {
    const char* base = m_packed.get();
    const qsizetype count = countOf(base);
    return count == 0 ? headerSize(0) : read<quint32>(base + 4 + 4 * (count - 1));
}

std::pair<quint8, QByteArrayView> RowValues::packedCell(qsizetype column) const {
    const char* base = m_packed.get();
    const qsizetype count = countOf(base);
    const qsizetype begin = column == 0 ? headerSize(count) : read<quint32>(base + 4 + 4 * (column - 1));
    const qsizetype end = read<quint32>(base + 4 + 4 * column);
    return {quint8(base[4 + 4 * count + column]), QByteArrayView(base + begin, end - begin)};
}

QVariant RowValues::at(qsizetype column) const {
    Q_ASSERT(column >= 0 && column < size());
    if (m_unpacked) return m_unpacked->at(column);
    const auto [kind, bytes] = packedCell(column);
    const char* cell = bytes.data();
    switch (Kind(kind)) {
        case Kind::Null:
            return {};
        case Kind::Integer:
            return read<qint64>(cell);
        case Kind::Double:
            return read<double>(cell);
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

QVariant RowValues::bindableAt(qsizetype column) const {
    if (m_unpacked) return m_unpacked->at(column);
    const auto [kind, bytes] = packedCell(column);
    if (Kind(kind) != Kind::Text) return at(column);
    return QByteArray::fromRawData(bytes.data(), bytes.size());
}

void RowValues::set(qsizetype column, const QVariant& value) {
    if (!m_unpacked) {
        m_unpacked = std::make_unique<QVariantList>(toList());
        m_packed.reset();
    }
    (*m_unpacked)[column] = value;
}

void RowValues::squeeze() {
    if (!m_unpacked) return;
    *this = RowValues(*m_unpacked);
}

QVariantList RowValues::toList() const {
    if (m_unpacked) return *m_unpacked;
    QVariantList values;
    const qsizetype count = size();
    values.reserve(count);
    for (qsizetype i = 0; i < count; ++i) values.append(at(i));
    return values;
}

bool RowValues::sameAs(const RowValues& other) const {
    if (!m_unpacked && !other.m_unpacked) {
        if (m_packed == other.m_packed) return true;
        if (m_packed && other.m_packed && packedSize() == other.packedSize() &&
            std::memcmp(m_packed.get(), other.m_packed.get(), size_t(packedSize())) == 0)
            return true;
    }
    const qsizetype count = size();
    if (count != other.size()) return false;
    const bool bothPacked = !m_unpacked && !other.m_unpacked;
    for (qsizetype i = 0; i < count; ++i) {
        // Cells of the same kind and bytes are alike without being read; others as QVariants compare.
        if (bothPacked && packedCell(i) == other.packedCell(i)) continue;
        if (at(i) != other.at(i)) return false;
    }
    return true;
}

}  // namespace db
