/*
 * Holds the built-in message-box texts for three languages and one process-wide current set that
 * message boxes read. Lookups by language number fall back to the first entry, and setting the
 * current set copies the given captions over it.
 */
#include "DialogCaptions.h"

#include <array>

namespace ui {

namespace {

// Built on the first call; an entry's position is its language number minus one.
const std::array<DialogCaptions, 3>& standardCaptions() {
    static const std::array<DialogCaptions, 3> captions{{
        {"&Sim", "&Não", "OK", "&Cancelar", "&Abortar", "&Repetir", "&Ignorar", "Aviso", "Erro", "Informação",
         "Confirmação"},
        {"&Sí", "&No", "OK", "&Cancelar", "&Abortar", "&Reintentar", "&Ignorar", "Advertencia", "Error",
         "Información", "Confirmación"},
        {"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "Warning", "Error", "Information",
         "Confirm"},
    }};
    return captions;
}

DialogCaptions& current() {
    // A function-local static, so it exists on first use and starts as a copy of the first
    // standard entry.
    static DialogCaptions captions = standardCaptions()[0];
    return captions;
}

}  // namespace

QString DialogCaptions::button(ModalResult result) const {
    switch (result) {
        case ModalResult::Yes:
            return yes;
        case ModalResult::No:
            return no;
        case ModalResult::Ok:
            return ok;
        case ModalResult::Cancel:
            return cancel;
        case ModalResult::Abort:
            return abort;
        case ModalResult::Retry:
            return retry;
        case ModalResult::Ignore:
            return ignore;
        case ModalResult::None:
            break;
    }
    // None, and any value the switch does not list, gives an empty caption.
    return {};
}

const DialogCaptions& standardDialogCaptions(int language) {
    // Language 2 maps to index 1; 0, negative numbers or 4 fall back to index 0.
    const bool known = language >= 1 && language <= static_cast<int>(standardCaptions().size());
    return standardCaptions()[known ? static_cast<size_t>(language - 1) : 0];
}

const DialogCaptions& currentDialogCaptions() {
    return current();
}

void setCurrentDialogCaptions(const DialogCaptions& captions) {
    current() = captions;
}

}  // namespace ui
