#include "OpeningFailure.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/i18n/TranslationTable.h"

namespace {

// %1 the database, %2 what the database said.
const ui::LanguageTexts kUserRefused = {
    "O usuário desta estação não pode usar o banco de dados %1: o servidor o recusou, ou ele não tem "
    "permissão sobre as tabelas do ERP. Peça ao administrador do banco de dados que conceda o acesso ao "
    "usuário. O servidor disse: %2",
    "El usuario de esta estación no puede usar la base de datos %1: el servidor lo rechazó, o no tiene "
    "permiso sobre las tablas del ERP. Pida al administrador de la base de datos que conceda el acceso al "
    "usuario. El servidor dijo: %2",
    "This workstation's user may not use the database %1: the server refused it, or it has no rights on the "
    "ERP's tables. Ask the database administrator to grant the user access. The server said: %2",
};

const ui::LanguageTexts kCannotOpen = {
    "Não foi possível abrir o banco de dados %1: %2",
    "No se pudo abrir la base de datos %1: %2",
    "The database %1 could not be opened: %2",
};

// The server refused the connection (08004: it answered, and would not let this user in), its login (class
// 28), or the user's first statement on the ERP's schemas (42501: the role was not granted).
bool userRefused(const db::DatabaseError& error) {
    const QString& state = error.sqlState();
    return state == u"08004" || state.startsWith(u"28") || state == u"42501";
}

}  // namespace

QString openingFailureText(const db::DatabaseError& error, const QString& shownDatabase, int language) {
    const bool refused = userRefused(error);
    const QString said = refused && !error.databaseText().isEmpty() ? error.databaseText() : error.message();
    const size_t index = language >= 1 && language <= 3 ? size_t(language - 1) : 0;
    return (refused ? kUserRefused : kCannotOpen).at(index).arg(shownDatabase, said);
}
