#pragma once

#include <QString>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& value, std::ostream* out) {
    *out << '"' << value.toStdString() << '"';
}
