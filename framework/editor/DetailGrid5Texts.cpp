/*
 * Fills a translation table with the record editor's command captions, its numbered strings and
 * the dialog captions. Each caption is written once, together with every component that shows it,
 * and is then expanded into one row per component. The refusal strings are keyed by the header's
 * constants, so code that names a constant finds its texts here. Each text is given in three
 * languages, the Portuguese one first.
 */
#include "DetailGrid5Texts.h"

#include <initializer_list>

#include "boundary/U_Datamodule_Library.h"
#include "platform/ui/i18n/TranslationTable.h"

namespace forms {

void addDetailGrid5Texts(ui::TranslationTable& siLang) {
    struct Caption {
        std::initializer_list<const char*> components;
        ui::LanguageTexts texts;
    };
    // An empty text keeps the Portuguese one.
    const Caption captions[] = {
        {{"B_Novo", "Novo1"}, {"&Novo", "&Nuevo", "&New"}},
        {{"B_Grava", "Grava1"}, {"&Grava", "&Graba", "&Save"}},
        {{"B_Sair", "Sair1"}, {"&Sair", "&Salir", "E&xit"}},
        {{"Adiciona1"}, {"&Adiciona", "&Añade", "&Adds"}},
        {{"Modifica1"}, {"&Modifica", "&Modifica", "&Modify"}},
        {{"Exclui1"}, {"&Exclui", "&Borra", "&Delete"}},
    };
    // Expansion example: the first entry yields two rows, B_Novo and Novo1, which carry the same
    // three texts; six entries give nine rows in all.
    std::vector<ui::TranslationRow> rows;
    for (const Caption& caption : captions)
        for (const char* component : caption.components)
            rows.push_back({QLatin1String(component), ui::TextProperty::Caption, caption.texts});
    siLang.addRows(rows);
    // The three refusal keys come from kNoInsertString, kNoUpdateString and kNoDeleteString rather
    // than literals, so the key written here and the key a caller asks for cannot drift apart.
    siLang.addStrings({
        {QStringLiteral("IDS_0"),
         {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"}},
        {QStringLiteral("IDS_1"),
         {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"}},
        {QLatin1String(kNoInsertString),
         {"Usuário sem permissão para incluir registros.", "Usuario sin permiso para incluir registros.",
          "User not allowed to insert records."}},
        {QLatin1String(kNoUpdateString),
         {"Usuário sem permissão para alterar registros.", "Usuario sin permiso para modificar registros.",
          "User not allowed to change records."}},
        {QLatin1String(kNoDeleteString),
         {"Usuário sem permissão para excluir registros.", "Usuario sin permiso para borrar registros.",
          "User not allowed to delete records."}},
    });
    siLang.setDialogCaptions(
        {ui::standardDialogCaptions(1), ui::standardDialogCaptions(2), ui::standardDialogCaptions(3)});
}

// DataModule_Library is checked first, so a caller made before the data module exists gets null
// rather than a member of a missing object.
ui::LanguageDispatcher* libraryLanguageDispatcher() {
    return DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr;
}

}  // namespace forms
