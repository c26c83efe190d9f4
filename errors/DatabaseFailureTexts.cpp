/*
 * Turns a database exception into a fixed message for the user in one of three languages, without
 * asking the database anything. databaseErrorKind rethrows the captured exception to learn whether
 * it is a db::DatabaseError and, if so, its kind. databaseFailureText looks that kind up in
 * kFailures, a table of five kinds, each with a Portuguese, a Spanish and an English text. A kind
 * missing from the table, or an exception that is not a database error, gives none, and the caller
 * must then find the message some other way.
 */
#include "DatabaseFailureTexts.h"

#include <algorithm>

#include "platform/db/DatabaseError.h"
#include "platform/ui/i18n/TranslationTable.h"

namespace errors {

namespace {

// One row of the table: the texts are indexed by language - 1, so language 1 reads the first text,
// 2 the second and 3 the third.
struct FailureTexts {
    db::ErrorKind kind;
    ui::LanguageTexts texts;
};

// Row order carries no meaning, but find_if stops at the first match, so if a kind were listed
// twice only its first row would ever be shown.
const FailureTexts kFailures[] = {
    {db::ErrorKind::ConnectionLost,
     {"A conexão com o banco de dados foi perdida. Nada do que estava em andamento foi gravado. Feche a tela "
      "e "
      "abra-a novamente.",
      "Se perdió la conexión con la base de datos. No se grabó nada de lo que estaba en curso. Cierre la "
      "pantalla y ábrala de nuevo.",
      "The connection to the database was lost. Nothing of the work in progress was saved. Close the screen "
      "and open it again."}},
    {db::ErrorKind::Busy,
     {"O banco de dados está ocupado por outra operação. Tente novamente em instantes.",
      "La base de datos está ocupada por otra operación. Inténtelo de nuevo en unos instantes.",
      "The database is busy with another operation. Try again in a moment."}},
    {db::ErrorKind::ReadOnly,
     {"O banco de dados está aberto somente para leitura: nada pode ser gravado. Verifique as permissões do "
      "arquivo do banco de dados e da sua pasta.",
      "La base de datos está abierta solo para lectura: no se puede grabar nada. Verifique los permisos del "
      "archivo de la base de datos y de su carpeta.",
      "The database is open for reading only: nothing can be saved. Check the permissions of the database "
      "file and of its folder."}},
    {db::ErrorKind::Full,
     {"Não há espaço para gravar no banco de dados: o disco ou o banco de dados está cheio. Libere espaço e "
      "tente novamente.",
      "No hay espacio para grabar en la base de datos: el disco o la base de datos está lleno. Libere "
      "espacio e inténtelo de nuevo.",
      "There is no room to write to the database: the disk or the database is full. Free some space and try "
      "again."}},
    {db::ErrorKind::CannotOpen,
     {"O arquivo do banco de dados não existe ou não pode ser aberto. Verifique o caminho do banco de dados "
      "e as permissões do arquivo.",
      "El archivo de la base de datos no existe o no se puede abrir. Verifique la ruta de la base de datos y "
      "los permisos del archivo.",
      "The database file does not exist or cannot be opened. Check the database's path and the file's "
      "permissions."}},
};

}  // namespace

std::optional<db::ErrorKind> databaseErrorKind(const std::exception_ptr& error) {
    try {
        // An exception_ptr can only be inspected by rethrowing it; the catch clauses below turn
        // the result back into a value.
        std::rethrow_exception(error);
    } catch (const db::DatabaseError& databaseError) {
        return databaseError.kind();
    } catch (...) {
        // Any exception type other than db::DatabaseError ends here.
        return std::nullopt;
    }
}

std::optional<QString> databaseFailureText(const std::exception_ptr& error, int language) {
    const std::optional<db::ErrorKind> kind = databaseErrorKind(error);
    if (!kind) return std::nullopt;
    const auto* failure = std::find_if(std::begin(kFailures), std::end(kFailures),
                                       [&](const FailureTexts& entry) { return entry.kind == *kind; });
    // A DatabaseError whose kind has no row in kFailures also gives none.
    if (failure == std::end(kFailures)) return std::nullopt;
    // For example, language 3 reads index 2, the English text.
    return failure->texts.at(static_cast<size_t>(language - 1));
}

}  // namespace errors
