#include "BuiltinValues.h"

#include <cmath>

namespace db::sqlite {

QString textOf(sqlite3_value* value) {
    if (sqlite3_value_type(value) == SQLITE_FLOAT) {
        const double number = sqlite3_value_double(value);
        if (number == std::floor(number) && std::abs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 15);
    }
    return QString::fromUtf8(utf8TextOf(value));
}

QByteArray utf8TextOf(sqlite3_value* value) {
    if (sqlite3_value_type(value) == SQLITE_FLOAT) return textOf(value).toUtf8();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                   sqlite3_value_bytes(value));
}

void resultError(sqlite3_context* context, const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), static_cast<int>(utf8.size()));
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i])) return true;
    return false;
}

bool isNumeric(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

}  // namespace db::sqlite
