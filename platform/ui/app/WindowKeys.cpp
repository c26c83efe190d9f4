#include "WindowKeys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include "Guard.h"
#include "ModalResult.h"

namespace ui {

namespace {

class EscapeFilter : public QObject {
public:
    EscapeFilter(QDialog& dialog, EscapeKey escape) : QObject(&dialog), m_dialog(dialog), m_escape(escape) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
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

bool isKeyEvent(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

class KeyPreviewFilter : public QObject {
public:
    KeyPreviewFilter(QWidget& window, std::function<bool(QKeyEvent&)> handler)
        : QObject(&window), m_window(window), m_handler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any other key event (the next press, this key's release) ends the travel of the key previewed last.
        if (isKeyEvent(event->type()) && (event != m_previewed || event->type() != QEvent::KeyPress))
            m_previewed = nullptr;
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A key press travels from the focused control up to its window; preview it once, at the first step,
        // also when the handler moved the focus to a parent the key is still to reach.
        if (m_previewed && m_previewedAt && widget->isAncestorOf(m_previewedAt)) return false;
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &m_window;
        if (widget != target || target->window() != &m_window) return false;
        m_previewed = event;
        m_previewedAt = widget;
        bool swallow = true;
        guarded([&] { swallow = m_handler(*static_cast<QKeyEvent*>(event)); });
        return swallow;
    }

private:
    QWidget& m_window;
    std::function<bool(QKeyEvent&)> m_handler;
    const QEvent* m_previewed = nullptr;
    QPointer<QWidget> m_previewedAt;
};

}  // namespace

void prepareDialogKeys(QDialog& dialog, EscapeKey escape) {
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
