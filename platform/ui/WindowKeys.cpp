/*
 * Installs key handling through Qt event filters. A dialog filter consumes plain Esc and, in one
 * mode, closes with Cancel. An application-wide filter lets a window see each key press meant for
 * it before its controls do. Each filter is parented to its window, so it is destroyed with it.
 */
#include "platform/ui/WindowKeys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/ui/Guard.h"
#include "platform/ui/ModalResult.h"

namespace ui {

namespace {

class EscapeFilter : public QObject {
public:
    EscapeFilter(QDialog& dialog, EscapeKey escape) : QObject(&dialog), m_dialog(dialog), m_escape(escape) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true for a plain Esc keeps QDialog's own Esc handling from running, so in the
        // other mode Esc does nothing.
        if (watched != &m_dialog || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        if (m_escape == EscapeKey::ClosesWithCancel) m_dialog.done(toInt(ModalResult::Cancel));
        return true;
    }

private:
    QDialog& m_dialog;
    EscapeKey m_escape;
};

class KeyPreviewFilter : public QObject {
public:
    KeyPreviewFilter(QWidget& window, std::function<bool(QKeyEvent&)> handler)
        : QObject(&window), m_window(window), m_handler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        // A key press travels from the focused control up to its window; preview it once, at the first step.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &m_window;
        if (watched != target || target->window() != &m_window) return false;
        bool swallow = true;
        // If the handler throws, the exception is reported and swallow stays true, so the key is
        // consumed.
        guarded([&] { swallow = m_handler(*static_cast<QKeyEvent*>(event)); });
        return swallow;
    }

private:
    QWidget& m_window;
    std::function<bool(QKeyEvent&)> m_handler;
};

}  // namespace

void prepareDialogKeys(QDialog& dialog, EscapeKey escape) {
    // Clearing default and auto-default keeps Enter from pressing any button of the dialog.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    dialog.installEventFilter(new EscapeFilter(dialog, escape));
}

void installKeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> handler) {
    qApp->installEventFilter(new KeyPreviewFilter(window, std::move(handler)));
}

}  // namespace ui
