/*
 * Draws the library's flat toolbar button and routes every click through one replaceable handler.
 * The constructor fixes size, font and focus behaviour and connects clicked, through guard, to
 * performClick; the fuller constructor adds caption, tooltip and glyph. paintEvent lets the style
 * draw only the button's panel, then paints the glyph and caption itself. bindToButton makes a
 * menu action call the same performClick.
 */
#include "SpeedButton.h"

#include <QPointer>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "platform/ui/app/Guard.h"
#include "platform/ui/look/Fonts.h"

namespace ui {

namespace {

const QColor kCaptionColour(0x00, 0x00, 0x80);  // navy
const QColor kDisabledCaptionColour(0x80, 0x80, 0x80);
constexpr int kLargestGlyph = 16;

}  // namespace

SpeedButton::SpeedButton(const QString& name, QWidget* parent) : QToolButton(parent) {
    setObjectName(name);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFixedSize(kSpeedButtonSize);
    setFont(screenFont(QStringLiteral("MS Sans Serif"), 8, true));
    connect(this, &QToolButton::clicked, this, guard([this] { performClick(); }));
}

SpeedButton::SpeedButton(const QString& name, const QString& caption, const QString& hint, Glyph glyph,
                         QWidget* parent)
    : SpeedButton(name, parent) {
    setText(caption);
    setToolTip(hint);
    setGlyph(glyph);
}

void SpeedButton::performClick() {
    // A copy: the handler may replace itself (or the button's handler) while it runs.
    if (Handler handler = m_handler) handler();
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // With text and icon cleared, the style draws only the raised or sunken panel; the glyph and
    // caption are painted below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    // One pixel in from each edge, shifted one pixel down and right while pressed.
    const QRect area = rect().adjusted(1, 1, -1, -1).translated(isDown() ? QPoint(1, 1) : QPoint());
    // The caption sits on the bottom edge; the glyph takes the rest of the height, down into the blank the
    // font keeps above its capitals.
    if (text().isEmpty()) {  // a glyph-only button: the glyph in the middle
        QRect glyphRect(0, 0, kLargestGlyph, kLargestGlyph);
        glyphRect.moveCenter(area.center());
        icon().paint(&painter, glyphRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        return;
    }
    const QFontMetrics metrics = fontMetrics();
    const int textHeight = metrics.height();
    const int blankAboveCapitals = qMax(0, metrics.ascent() - metrics.capHeight() - 1);
    // Clamped to 0..16: a 26 px button gives a 24 px area, and with text 13 px high and a 2 px
    // blank above capitals the glyph is 13 px.
    const int glyphSize = qBound(0, area.height() - textHeight + blankAboveCapitals, kLargestGlyph);
    const QRect glyphRect(area.center().x() - glyphSize / 2 + 1, area.top(), glyphSize, glyphSize);
    icon().paint(&painter, glyphRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);

    const QRect textRect(area.left(), area.bottom() - textHeight + 1, area.width(), textHeight);
    painter.setPen(isEnabled() ? kCaptionColour : kDisabledCaptionColour);
    // TextShowMnemonic underlines the character after '&', as in "&Novo".
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
}

void bindToButton(QAction& item, SpeedButton& button) {
    // The connection ends with the button, and the QPointer check skips the click if the button is
    // gone when the guarded call runs.
    QPointer<SpeedButton> target(&button);
    QObject::connect(&item, &QAction::triggered, &button, guard([target] {
        if (target) target->performClick();
    }));
}

}  // namespace ui
