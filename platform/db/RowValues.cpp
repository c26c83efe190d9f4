#include "RowValues.h"

#include <QDataStream>
#include <QIODevice>
#include <QVarLengthArray>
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

Kind kindOf(const QVariant& value) {
    if (value.isNull()) return Kind::Null;
    switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
            return Kind::Integer;
        case QMetaType::Double:
            return Kind::Double;
        case QMetaType::QString:
            return Kind::Text;
        case QMetaType::QByteArray:
            return Kind::Bytes;
        case QMetaType::Bool:
            return Kind::Boolean;
        default:
            return Kind::Serialized;
    }
}

QByteArray serialized(const QVariant& value) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// The bytes a cell takes and, for a text, how they are written.
qsizetype cellSize(Kind kind, const QVariant& value, QByteArray& scratch) {
    switch (kind) {
        case Kind::Null:
            return 0;
        case Kind::Integer:
        case Kind::Double:
            return 8;
        case Kind::Boolean:
            return 1;
        case Kind::Text:
            return value.toString().size() * 2;
        case Kind::Bytes:
            return value.toByteArray().size();
        case Kind::Serialized:
            scratch = serialized(value);
            return scratch.size();
    }
    return 0;
}

constexpr qsizetype headerSize(qsizetype count) {
    const qsizetype size = 4 + 5 * count;
    return size + (size & 1);
}

QByteArray encode(const QVariantList& values) {
    const qsizetype count = values.size();
    QVarLengthArray<Kind, 32> kinds(count);
    QVarLengthArray<qsizetype, 32> sizes(count);
    QList<QByteArray> serializedCells(count);
    qsizetype total = headerSize(count);
    for (qsizetype i = 0; i < count; ++i) {
        kinds[i] = kindOf(values[i]);
        sizes[i] = cellSize(kinds[i], values[i], serializedCells[i]);
        total += sizes[i] + (sizes[i] & 1);  // the next cell starts even
    }
    QByteArray data(total, Qt::Uninitialized);
    char* base = data.data();
    write<quint32>(base, quint32(count));
    char* cell = base + headerSize(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QVariant& value = values[i];
        switch (kinds[i]) {
            case Kind::Null:
                break;
            case Kind::Integer:
                write<qint64>(cell, value.toLongLong());
                break;
            case Kind::Double:
                write<double>(cell, value.toDouble());
                break;
            case Kind::Boolean:
                *cell = value.toBool() ? 1 : 0;
                break;
            case Kind::Text:
                std::memcpy(cell, value.toString().constData(), size_t(sizes[i]));
                break;
            case Kind::Bytes:
                std::memcpy(cell, value.toByteArray().constData(), size_t(sizes[i]));
                break;
            case Kind::Serialized:
                std::memcpy(cell, serializedCells[i].constData(), size_t(sizes[i]));
                break;
        }
        write<quint32>(base + 4 + 4 * i, quint32(cell - base + sizes[i]));
        base[4 + 4 * count + i] = char(kinds[i]);
        if (sizes[i] & 1) cell[sizes[i]] = 0;
        cell += sizes[i] + (sizes[i] & 1);
    }
    return data;
}

}  // namespace

RowValues::RowValues(qsizetype count) : RowValues(QVariantList(count)) {}

RowValues::RowValues(const QVariantList& values) : m_data(encode(values)) {}

qsizetype RowValues::size() const {
    if (!m_unpacked.isEmpty()) return m_unpacked.size();
    return m_data.isEmpty() ? 0 : read<quint32>(m_data.constData());
}

QVariant RowValues::at(qsizetype column) const {
    Q_ASSERT(column >= 0 && column < size());
    if (!m_unpacked.isEmpty()) return m_unpacked.at(column);
    const char* base = m_data.constData();
    const qsizetype count = size();
    const qsizetype previousEnd =
        column == 0 ? headerSize(count) : read<quint32>(base + 4 + 4 * (column - 1));
    const qsizetype begin = previousEnd + (previousEnd & 1);
    const qsizetype end = read<quint32>(base + 4 + 4 * column);
    const char* cell = base + begin;
    switch (Kind(base[4 + 4 * count + column])) {
        case Kind::Null:
            return {};
        case Kind::Integer:
            return read<qint64>(cell);
        case Kind::Double:
            return read<double>(cell);
        case Kind::Boolean:
            return *cell != 0;
        case Kind::Text: {
            QString text((end - begin) / 2, Qt::Uninitialized);
            std::memcpy(text.data(), cell, size_t(end - begin));
            return text;
        }
        case Kind::Bytes:
            return QByteArray(cell, end - begin);
        case Kind::Serialized: {
            QDataStream stream(QByteArray::fromRawData(cell, end - begin));
            QVariant value;
            stream >> value;
            return value;
        }
    }
    return {};
}

void RowValues::set(qsizetype column, const QVariant& value) {
    if (m_unpacked.isEmpty()) {
        m_unpacked = toList();
        m_data = QByteArray();
    }
    m_unpacked[column] = value;
}

void RowValues::squeeze() {
    if (m_unpacked.isEmpty()) return;
    m_data = encode(m_unpacked);
    m_unpacked = QVariantList();  // clear() would keep the cells' storage
}

QVariantList RowValues::toList() const {
    if (!m_unpacked.isEmpty()) return m_unpacked;
    QVariantList values;
    const qsizetype count = size();
    values.reserve(count);
    for (qsizetype i = 0; i < count; ++i) values.append(at(i));
    return values;
}

bool RowValues::sameAs(const RowValues& other) const {
    if (m_unpacked.isEmpty() && other.m_unpacked.isEmpty() && m_data == other.m_data) return true;
    const qsizetype count = size();
    if (count != other.size()) return false;
    for (qsizetype i = 0; i < count; ++i)
        if (at(i) != other.at(i)) return false;
    return true;
}

}  // namespace db
