#pragma once

#include <QtGlobal>

namespace db {

// What the engine hands a program for a connection it opened; a plug-in attaches to it. A token, never
// reused within the process, so a closed handle can never pass for a later connection.
enum class DatabaseHandle : quintptr { None = 0 };

}  // namespace db
