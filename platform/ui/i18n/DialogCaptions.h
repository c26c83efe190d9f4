#pragma once

#include <QString>

#include "platform/ui/app/ModalResult.h"

namespace ui {

// The texts of the standard message box in one language: its buttons and its title per message kind.
struct DialogCaptions {
    QString yes, no, ok, cancel, abort, retry, ignore;
    QString warning, error, information, confirmation;

    // The caption of the button that ends the box with `result` (empty for None).
    QString button(ModalResult result) const;
};

// The built-in captions of language 1 (Portuguese), 2 (Spanish) or 3 (English); any other number gives
// Portuguese.
const DialogCaptions& standardDialogCaptions(int language);

// The captions every message box takes its texts from. They start Portuguese; the language dispatcher sets
// its language's captions on every switch, and a translation table that carries captions of its own
// overrides them when it is applied (the last one applied wins, as all windows share one message box).
const DialogCaptions& currentDialogCaptions();
void setCurrentDialogCaptions(const DialogCaptions& captions);

}  // namespace ui
