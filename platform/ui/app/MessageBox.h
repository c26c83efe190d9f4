#pragma once

#include <QFlags>
#include <QString>
#include <vector>

#include "ModalResult.h"
#include "platform/ui/i18n/DialogCaptions.h"

namespace ui {

// The kind of a message box: it chooses the icon and the title.
enum class MessageKind { Warning, Error, Information, Confirmation };

// The buttons a message box may carry. A box shows them in this order, whatever order they are named in.
enum class MessageButton {
    Yes = 0x01,
    No = 0x02,
    Ok = 0x04,
    Cancel = 0x08,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

struct MessageBoxButton {
    ModalResult result;
    QString caption;
};

// A message box with every text resolved, as a desktop shows it: title, text, the buttons left to right with
// their translated captions, the button Enter presses and the result of Esc or of closing the box.
struct MessageBox {
    MessageKind kind = MessageKind::Information;
    QString title;
    QString text;
    std::vector<MessageBoxButton> buttons;
    ModalResult defaultResult = ModalResult::Ok;
    ModalResult escapeResult = ModalResult::Ok;
};

// Builds the box: captions and the title come from `captions` (the title of the kind unless `title` is
// given). The default button is OK if present, else Yes, else the first button; Esc answers Cancel if
// present, else No, else OK, else the last button. No buttons at all means OK alone.
MessageBox makeMessageBox(const QString& text, MessageKind kind, MessageButtons buttons,
                          const DialogCaptions& captions, const QString& title = {});

// Shows a message box through the current desktop with the current captions and returns the pressed button's
// result. This is how every screen shows a message or asks a question:
//   if (ui::messageDlg("Confirma exclusão da placa?", ui::MessageKind::Confirmation,
//                      ui::MessageButton::Yes | ui::MessageButton::No) == ui::ModalResult::Yes) ...
ModalResult messageDlg(const QString& text, MessageKind kind, MessageButtons buttons = MessageButton::Ok,
                       const QString& title = {});

}  // namespace ui
