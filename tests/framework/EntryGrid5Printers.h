#pragma once

#include <QString>
#include <ostream>

// Failure messages show texts as texts (QStringList prints through this too).
inline void PrintTo(const QString& value, std::ostream* out) {
    *out << '"' << value.toStdString() << '"';
}
