/*
 * Turns button flags, a kind and translated captions into a fully resolved MessageBox, then hands
 * it to the current desktop. kButtonOrder fixes both the left-to-right order of the buttons and
 * the result each returns.
 */
#include "MessageBox.h"

#include <array>
#include <utility>

#include "Desktop.h"

namespace ui {

namespace {

constexpr std::array<std::pair<MessageButton, ModalResult>, 7> kButtonOrder{{
    {MessageButton::Yes, ModalResult::Yes},
    {MessageButton::No, ModalResult::No},
    {MessageButton::Ok, ModalResult::Ok},
    {MessageButton::Cancel, ModalResult::Cancel},
    {MessageButton::Abort, ModalResult::Abort},
    {MessageButton::Retry, ModalResult::Retry},
    {MessageButton::Ignore, ModalResult::Ignore},
}};

QString kindTitle(MessageKind kind, const DialogCaptions& captions) {
    switch (kind) {
        case MessageKind::Warning:
            return captions.warning;
        case MessageKind::Error:
            return captions.error;
        case MessageKind::Information:
            return captions.information;
        case MessageKind::Confirmation:
            return captions.confirmation;
    }
    // A kind outside the enum gives an empty title.
    return {};
}

// Returns the result of the first preferred button present in buttons, else otherwise.
ModalResult firstPresent(MessageButtons buttons, std::initializer_list<MessageButton> preference,
                         ModalResult otherwise) {
    for (MessageButton button : preference)
        if (buttons.testFlag(button))
            for (const auto& [flag, result] : kButtonOrder)
                if (flag == button) return result;
    return otherwise;
}

}  // namespace

MessageBox makeMessageBox(const QString& text, MessageKind kind, MessageButtons buttons,
                          const DialogCaptions& captions, const QString& title) {
    // Defaulting to OK keeps box.buttons non-empty, which front() and back() below need.
    if (!buttons) buttons = MessageButton::Ok;
    MessageBox box;
    box.kind = kind;
    box.title = title.isEmpty() ? kindTitle(kind, captions) : title;
    box.text = text;
    for (const auto& [flag, result] : kButtonOrder)
        if (buttons.testFlag(flag)) box.buttons.push_back({result, captions.button(result)});
    // Example: Yes|No gives buttons Yes, No, default Yes and Esc No; Abort|Retry|Ignore has no
    // preferred button, so Enter answers Abort, the first, and Esc Ignore, the last.
    box.defaultResult =
        firstPresent(buttons, {MessageButton::Ok, MessageButton::Yes}, box.buttons.front().result);
    box.escapeResult = firstPresent(buttons, {MessageButton::Cancel, MessageButton::No, MessageButton::Ok},
                                    box.buttons.back().result);
    return box;
}

ModalResult messageDlg(const QString& text, MessageKind kind, MessageButtons buttons, const QString& title) {
    // Captions come from currentDialogCaptions at the moment of the call.
    return desktop().showMessage(makeMessageBox(text, kind, buttons, currentDialogCaptions(), title));
}

}  // namespace ui
