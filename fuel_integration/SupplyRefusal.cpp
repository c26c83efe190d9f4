/*
 * Holds the table of refusal strings and fills their templates. The constructor fills the
 * Portuguese template to make the LibraryError message, and it keeps the id and arguments. text
 * and inLanguage then fill another language's template with the same arguments.
 * supplyRefusalStrings lends the table to the screens' translation tables.
 */
#include "SupplyRefusal.h"

#include <algorithm>

namespace epta {

namespace {

// The texts come in Portuguese, Spanish, English order, each with the same %n placeholders. The
// ids are the ones that readSupplyFile, readSupplyRecord and their helpers pass to SupplyRefusal.
const RefusalString kRefusals[] = {
    {"IDS_ArquivoNaoEncontrado",
     {"O arquivo \"%1\" não foi encontrado.", "No se encontró el archivo \"%1\".",
      "The file \"%1\" was not found."}},
    {"IDS_NaoEArquivo", {"\"%1\" não é um arquivo.", "\"%1\" no es un archivo.", "\"%1\" is not a file."}},
    {"IDS_ArquivoGrandeDemais",
     {"O arquivo \"%1\" tem %2 MB; um arquivo de abastecimento pode ter até %3 MB.",
      "El archivo \"%1\" tiene %2 MB; un archivo de abastecimiento puede tener hasta %3 MB.",
      "The file \"%1\" is %2 MB; a supply file may be at most %3 MB."}},
    {"IDS_ArquivoIlegivel",
     {"Não foi possível ler o arquivo \"%1\": %2", "No fue posible leer el archivo \"%1\": %2",
      "The file \"%1\" could not be read: %2"}},
    {"IDS_CaractereDeControle",
     {"Posição %1: caractere de controle (código %2) no registro.",
      "Posición %1: carácter de control (código %2) en el registro.",
      "Position %1: control character (code %2) in the record."}},
    {"IDS_CampoNaoNumero",
     {"Posições %1-%2 (%3): \"%4\" não é um número.", "Posiciones %1-%2 (%3): \"%4\" no es un número.",
      "Positions %1-%2 (%3): \"%4\" is not a number."}},
    {"IDS_CampoNaoCodigo",
     {"Posições %1-%2 (%3): \"%4\" não é um código numérico de até 19 dígitos.",
      "Posiciones %1-%2 (%3): \"%4\" no es un código numérico de hasta 19 dígitos.",
      "Positions %1-%2 (%3): \"%4\" is not a numeric code of up to 19 digits."}},
    {"IDS_CampoNaoDataHora",
     {"Posições %1-%2 (%3): \"%4\" não é uma data e hora válida (dd/mm/aaaa hh:mm:ss).",
      "Posiciones %1-%2 (%3): \"%4\" no es una fecha y hora válida (dd/mm/aaaa hh:mm:ss).",
      "Positions %1-%2 (%3): \"%4\" is not a valid date and time (dd/mm/yyyy hh:mm:ss)."}},
};

QString portuguese(const char* stringId) {
    const auto found =
        std::find_if(std::begin(kRefusals), std::end(kRefusals),
                     [stringId](const RefusalString& string) { return qstrcmp(string.id, stringId) == 0; });
    // The id is compared by content with qstrcmp, not by pointer; texts[0] is the Portuguese
    // template.
    return QString::fromUtf8(found->texts[0]);
}

// The template with %1..%9 replaced by the arguments in one pass: an argument holding "%2" (a file name may)
// stays as it is.
QString filled(QStringView textTemplate, const QStringList& arguments) {
    QString text;
    for (qsizetype i = 0; i < textTemplate.size(); ++i) {
        // Only one digit after the '%' is read, so %10 would become %1 followed by '0'. A '%' at
        // the end, or one before a non-digit, gives -1 and is copied as it is.
        const int number =
            i + 1 < textTemplate.size() && textTemplate[i] == u'%' ? textTemplate[i + 1].digitValue() : -1;
        // A number past the argument count stays literal. Filling "Position %1: control character
        // (code %2) in the record." with {"5", "27"} gives position 5 and code 27, and an inserted
        // argument is never scanned again.
        if (number >= 1 && number <= arguments.size()) {
            text += arguments[number - 1];
            ++i;
        } else {
            text += textTemplate[i];
        }
    }
    return text;
}

}  // namespace

SupplyRefusal::SupplyRefusal(const char* stringId, QStringList arguments)
    : LibraryError(filled(portuguese(stringId), arguments)),
      m_stringId(stringId),
      m_arguments(std::move(arguments)) {}

QString SupplyRefusal::text(const std::function<QString(const char*)>& texto) const {
    return filled(texto(m_stringId), m_arguments);
}

std::span<const RefusalString> supplyRefusalStrings() {
    return kRefusals;
}

// Rethrowing is how the failure's type is tested. A SupplyRefusal becomes a plain LibraryError
// with the text from `texto`; any other failure comes back as the same pointer.
std::exception_ptr inLanguage(std::exception_ptr failure, const std::function<QString(const char*)>& texto) {
    try {
        std::rethrow_exception(failure);
    } catch (const SupplyRefusal& refusal) {
        return std::make_exception_ptr(LibraryError(refusal.text(texto)));
    } catch (...) {
        return failure;
    }
}

}  // namespace epta
