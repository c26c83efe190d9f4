#pragma once

namespace ui {
class LibraryApplication;
}

namespace forms {

// The three shared search dialogs live from load to unload. The load sequence calls CriaPesquisasGlobais
// right after the grid platform's start-up and before the error dialog and the data module: it creates
// F_PesquisaGlobal5, F_PesquisaGlobal2 and F_PesquisaGlobal, in this order, owned by the library's
// application object and not shown (their queries find "Data_Base" only when they open). LibExit calls
// LiberaPesquisasGlobais first: for each dialog in the same order it clears the global reference and then
// destroys the dialog. Both are safe to call again; a
// dialog the application object frees by itself clears its global reference too.
void CriaPesquisasGlobais(ui::LibraryApplication& application);
void LiberaPesquisasGlobais();

}  // namespace forms
