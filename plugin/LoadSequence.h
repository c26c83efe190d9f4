#pragma once

namespace ui {
class LibraryApplication;
}

namespace plugin {

// What happens when the host loads the library and when it unloads it. The shared library runs these from
// its load and unload; tests run them in-process.
//
// Load: the SOAP bindings' registrations, the bank-slip field maps and the JSON constants, the application
// object (on the host's QApplication), then F_PesquisaGlobal5, F_PesquisaGlobal2, F_PesquisaGlobal, F_Erro
// and DataModule_Library in that order, each owned by the application object and not shown, then the short
// date format "dd/mm/yyyy".
// Unload: the field maps and the JSON constants freed, then the application object, which destroys what is
// still alive (windows left open, or everything when LibExit never ran).
void loadLibrary();
void unloadLibrary();

// The library's application object between load and unload; throws std::logic_error outside that time.
ui::LibraryApplication& libraryApplication();

}  // namespace plugin
