#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;

namespace erp {

struct RoutineCall;

// The role every statement of the library runs under.
inline constexpr const char* kLibraryRole = "NUBRA_USER";

// Stores, or replaces, the password of a role as a salted SHA-256 hash (never the password itself).
void storeRolePassword(sqlite3* connection, const QString& role, const QString& password);

// A new random role password: 29 upper-case letters and digits from the system's secure generator.
QString generateRolePassword();

// ORA_SET_ROLE(role, password), Oracle's SET ROLE role IDENTIFIED BY password: checks the password against
// the stored hash and makes the role the session's only enabled role (table SESSION_ROLES).
QVariant setRole(RoutineCall& call);

}  // namespace erp
