/*
 * Keeps role passwords in SYS.ROLES as a random 16-byte salt and the hex SHA-256 of the salt
 * followed by the UTF-8 password, both stored as hex text. storeRolePassword writes that pair, and
 * setRole reads it back, recomputes the hash from the offered password and compares the two. On
 * success, setRole makes that role the single row of temp.SESSION_ROLES. Both paths upper-case the
 * role name, so any spelling of a role finds the same row.
 */
#include "RolePassword.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include "Routine.h"
#include "SqlStatement.h"
#include "platform/db/DatabaseError.h"

namespace erp {

namespace {

QByteArray hashOf(const QByteArray& salt, const QString& password) {
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Compares without stopping at the first difference, so timing tells nothing about the hash.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

void storeRolePassword(sqlite3* connection, const QString& role, const QString& password) {
    if (password.isEmpty())
        throw db::DatabaseError(
            QStringLiteral("A senha do papel %1 não pode ser vazia.").arg(role.toUpper()));
    QByteArray salt(16, Qt::Uninitialized);
    // fillRange writes whole 32-bit words, so 16 / 4 = 4 words fill the salt exactly; the salt
    // size must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    execute(connection,
            QStringLiteral("INSERT OR REPLACE INTO \"SYS.ROLES\" (ROLE, PASSWORD_SALT, PASSWORD_HASH) "
                           "VALUES (?, ?, ?)"),
            {role.toUpper(), QString::fromLatin1(salt.toHex()), QString::fromLatin1(hashOf(salt, password))});
}

QString generateRolePassword() {
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString password;
    // Each of the 29 characters is one of 36 symbols, about 5.17 bits each, for roughly 150 bits
    // in all.
    for (int i = 0; i < 29; ++i)
        password += alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return password;
}

QVariant setRole(RoutineCall& call) {
    const QString role = call.arguments[0].toString().toUpper();
    const QString password = call.arguments[1].toString();
    SqlStatement stored(
        call.connection,
        QStringLiteral("SELECT PASSWORD_SALT, PASSWORD_HASH FROM \"SYS.ROLES\" WHERE ROLE = ?"), {role});
    if (!stored.next())
        throw db::DatabaseError(QStringLiteral("ORA-01919: role '%1' does not exist").arg(role));
    // The salt was stored as hex, so it is decoded back to the raw bytes that hashOf saw when the
    // password was stored.
    const QByteArray salt = QByteArray::fromHex(stored.value(0).toString().toLatin1());
    // Both sides are 64 hex characters: hashOf's hex output against the stored hex text.
    if (!sameBytes(hashOf(salt, password), stored.value(1).toString().toLatin1()))
        throw db::DatabaseError(
            QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(role));
    // The old rows are cleared first, so the new role replaces any earlier one instead of adding
    // to it.
    execute(call.connection, QStringLiteral("DELETE FROM temp.SESSION_ROLES"));
    execute(call.connection, QStringLiteral("INSERT INTO temp.SESSION_ROLES (ROLE) VALUES (?)"), {role});
    return {};
}

}  // namespace erp
