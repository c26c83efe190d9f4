#pragma once

#include <QAction>
#include <QSize>
#include <QToolButton>
#include <functional>

#include "platform/ui/look/Glyphs.h"

namespace ui {

inline constexpr QSize kSpeedButtonSize{65, 26};

// A toolbar button of the library's windows: flat, the glyph above a bold navy caption ("MS Sans Serif"
// 8 pt), or the glyph alone in the middle when it has no caption (the small buttons beside grids and edits);
// the hint as tooltip, never taking the focus (a click leaves the focused control where it is).
//
// Its click runs one replaceable handler. performClick() runs the handler the button has now, also when the
// button is hidden or disabled; QAbstractButton::click() would do nothing on a disabled button. A menu item
// that "clicks the button" is bound with bindToButton.
//
// A descendant window replaces a base handler by one that calls the base first:
//   auto base = B_Altera->handler();
//   B_Altera->setHandler([this, base] { base(); openEditor(); });
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit SpeedButton(const QString& name, QWidget* parent = nullptr);
    SpeedButton(const QString& name, const QString& caption, const QString& hint, Glyph glyph,
                QWidget* parent = nullptr);

    void setGlyph(Glyph glyph) { setIcon(glyphIcon(glyph)); }

    // The current handler; an empty handler (the default) does nothing.
    const Handler& handler() const { return m_handler; }
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // Runs the current handler now, whatever the button's state. Exceptions go to the caller (a user's click
    // runs it guarded).
    void performClick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Handler m_handler;
};

// Makes `item` run button.performClick() when triggered (guarded): the item runs exactly what a click on the
// button runs at that moment, also for a hidden button. The item's own enabled state still decides whether
// its shortcut fires. Add the item to the window too (QWidget::addAction) so its shortcut works while the
// menu is closed.
void bindToButton(QAction& item, SpeedButton& button);

}  // namespace ui
