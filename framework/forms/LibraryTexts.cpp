/*
 * Keeps the framework's Portuguese, Spanish and English words in one static table and uses it in
 * two ways: libraryText looks up one Portuguese text for the library's active language, and
 * translateWithGlossary hands the whole table to a new translation table. Both depend on the
 * library's language dispatcher, and while it is null libraryText returns its argument and no
 * table is made. The glossary is built once, on first use, and every caller gets the same vector.
 */
#include "LibraryTexts.h"

#include "framework/editor/DetailGrid5Texts.h"

namespace forms {

// Each entry lists Portuguese, Spanish and English in that order, and the Portuguese text is the
// lookup key, so it must match exactly, ampersand and trailing blank included.
const std::vector<ui::LanguageTexts>& libraryGlossary() {
    // An entry whose texts are equal says the word is the same in that language.
    static const std::vector<ui::LanguageTexts> glossary{
        // Window titles.
        {"Pesquisa ", "Búsqueda ", "Search "},
        {"Filtro", "Filtro", "Filter"},
        // Commands.
        {"&OK", "&OK", "&OK"},
        {"OK", "OK", "OK"},
        {"&Cancela", "&Cancela", "&Cancel"},
        {"Cancela", "Cancela", "Cancel"},
        {"&Localizar", "&Localizar", "&Find"},
        {"Localizar", "Localizar", "Find"},
        {"&Pesquisar", "&Consultar", "&Search"},
        {"&Pesquisa", "&Consulta", "&Search"},
        // The search's case modes, operators and modes.
        {"&Maiúsculas", "&Mayúsculas", "&Upper case"},
        {"Mi&núsculas", "Mi&núsculas", "&Lower case"},
        {"&Idêntico", "&Idéntico", "&Exact"},
        {"Contendo", "Contiene", "Contains"},
        {"Iniciado", "Empieza", "Starts"},
        {"Finalizado", "Termina", "Ends"},
        {"Modo de Pesquisa:", "Modo de Búsqueda:", "Search Mode:"},
        {"Conteúdo", "Contenido", "Content"},
        {"Iniciado por", "Empieza por", "Starts with"},
        {"Finalizado por", "Termina por", "Ends with"},
        {"Considera o conteúdo do campo para executar a pesquisa",
         "Considera el contenido del campo para ejecutar la búsqueda", "Searches anywhere in the field"},
        {"Considera o início do campo para executar a pesquisa",
         "Considera el inicio del campo para ejecutar la búsqueda", "Searches the start of the field"},
        {"Considera o final do campo para executar a pesquisa",
         "Considera el final del campo para ejecutar la búsqueda", "Searches the end of the field"},
        // The columns the library's callers name in their search statements.
        {"Código", "Código", "Code"},
        {"Descrição", "Descripción", "Description"},
        {"Conta", "Cuenta", "Account"},
        {"Classificação", "Clasificación", "Classification"},
        // The filter dialog.
        {"Critério de Seleção", "Criterio de Selección", "Selection Criteria"},
        {"Campo", "Campo", "Field"},
        {"Operador", "Operador", "Operator"},
        {"Valor", "Valor", "Value"},
        {"Incluir critério", "Incluir criterio", "Add criterion"},
        {"Excluir critério", "Borrar criterio", "Delete criterion"},
        // Toolbar hints.
        {"Cria um novo registro", "Crea un nuevo registro", "Creates a new record"},
        {"Altera o registro corrente", "Modifica el registro actual", "Changes the current record"},
        {"Exclui o registro corrente", "Borra el registro actual", "Deletes the current record"},
        {"Localiza um registro", "Localiza un registro", "Finds a record"},
        {"Filtra os dados", "Filtra los datos", "Filters the data"},
        {"Imprime relatório de conferência", "Imprime el informe de conferencia",
         "Prints the checking report"},
        {"Fechar a janela", "Cierra la ventana", "Closes the window"},
        {"Gravar e inserir um registro", "Graba e inserta un registro", "Saves and inserts a record"},
        {"Gravar e fechar a tela", "Graba y cierra la pantalla", "Saves and closes the screen"},
        // Messages.
        {"Erro no filtro!", "¡Error en el filtro!", "Error in the filter!"},
        {"Data Inválida!\n\rFormato válido : DD/MM/AAAA", "¡Fecha Inválida!\n\rFormato válido : DD/MM/AAAA",
         "Invalid Date!\n\rValid format : DD/MM/YYYY"},
        {"Erro no Critério de Seleção!", "¡Error en el Criterio de Selección!",
         "Error in the Selection Criteria!"},
    };
    return glossary;
}

QString libraryText(const QString& portuguese) {
    const ui::LanguageDispatcher* dispatcher = libraryLanguageDispatcher();
    if (!dispatcher) return portuguese;
    // This is a linear search in which the first entry whose Portuguese text matches wins, so a
    // later entry with the same key would never be reached.
    for (const ui::LanguageTexts& texts : libraryGlossary())
        if (texts[0] == portuguese) {
            // activeLanguage is taken as counting from 1: 1 picks the Portuguese column and 3 the
            // English one, so "&Cancela" becomes "&Cancel".
            const QString& text = texts[static_cast<size_t>(dispatcher->activeLanguage() - 1)];
            // An empty translation falls back to the Portuguese text rather than showing nothing.
            return text.isEmpty() ? portuguese : text;
        }
    // Texts missing from the glossary come back unchanged.
    return portuguese;
}

ui::TranslationTable* translateWithGlossary(QWidget& window, const QString& tableName) {
    ui::LanguageDispatcher* dispatcher = libraryLanguageDispatcher();
    if (!dispatcher) return nullptr;
    auto* table = new ui::TranslationTable(tableName, window, dispatcher);
    table->addGlossary(libraryGlossary());
    return table;
}

}  // namespace forms
