/*
 * Builds the white strip at the top of a window: a frame whose zero-margin vertical layout stacks
 * a 5 px top panel, a 30 px toolbar row and a 2 px etched bevel. The add functions create buttons,
 * gaps and dividers as children of the toolbar row. Each is inserted before the row's trailing
 * stretch, so they line up from the left in call order. EtchedLine draws the shadow-and-highlight
 * pair used both for the bevel and for dividers.
 */
#include "ToolbarStrip.h"

#include <QPainter>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kTopPanelHeight = 5;
constexpr int kToolBarHeight = 30;
constexpr int kBevelHeight = 2;  // the strip's 37 px: 5 + 30 + the two lines of the bevel
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kHighlight(0xFF, 0xFF, 0xFF);

// Child widgets do not fill their background by default, so without autoFillBackground the white
// palette would not show.
void makeWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// An etched line, shadow then highlight: horizontal along the bottom of the strip, vertical in a divider.
class EtchedLine : public QWidget {
public:
    EtchedLine(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), m_orientation(orientation) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (m_orientation == Qt::Horizontal) {
            // The two lines take the last two pixel rows, which for the 2 px bevel is its whole
            // height.
            const int y = height() - 2;
            painter.setPen(kShadow);
            painter.drawLine(0, y, width(), y);
            painter.setPen(kHighlight);
            painter.drawLine(0, y + 1, width(), y + 1);
        } else {
            // A centred pair: in an 8 px wide divider the lines fall at x 3 and 4, and they stop 2
            // px short of each end.
            const int x = width() / 2 - 1;
            painter.setPen(kShadow);
            painter.drawLine(x, 2, x, height() - 3);
            painter.setPen(kHighlight);
            painter.drawLine(x + 1, 2, x + 1, height() - 3);
        }
    }

private:
    Qt::Orientation m_orientation;
};

}  // namespace

ToolbarStrip::ToolbarStrip(QWidget* parent, QSize buttonSize) : QFrame(parent), m_buttonSize(buttonSize) {
    setObjectName(QStringLiteral("Panel_ToolBar"));
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(kHeight);
    makeWhite(this);

    auto* topPanel = new QWidget(this);
    topPanel->setObjectName(QStringLiteral("Panel_TopToolBar"));
    topPanel->setFixedHeight(kTopPanelHeight);
    makeWhite(topPanel);

    m_toolBar = new QWidget(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setFixedHeight(kToolBarHeight);
    makeWhite(m_toolBar);
    m_toolBarLayout = new QHBoxLayout(m_toolBar);
    m_toolBarLayout->setContentsMargins(0, 0, 0, 0);
    m_toolBarLayout->setSpacing(0);
    m_toolBarLayout->addStretch();

    auto* bevel = new EtchedLine(Qt::Horizontal, this);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFixedHeight(kBevelHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topPanel);
    layout->addWidget(m_toolBar);
    layout->addWidget(bevel);
}

QWidget* ToolbarStrip::addToToolBar(QWidget* widget) {
    // Before the trailing stretch, so the buttons stay packed to the left.
    m_toolBarLayout->insertWidget(m_toolBarLayout->count() - 1, widget, 0, Qt::AlignTop);
    return widget;
}

SpeedButton* ToolbarStrip::addButton(const QString& name, const QString& caption, const QString& hint,
                                     Glyph glyph) {
    auto* button = new SpeedButton(name, caption, hint, glyph, m_toolBar);
    // Overrides the button's own fixed size with the strip's button size.
    button->setFixedSize(m_buttonSize);
    addToToolBar(button);
    return button;
}

QWidget* ToolbarStrip::addSeparator(const QString& name, int width) {
    auto* gap = new QWidget(m_toolBar);
    gap->setObjectName(name);
    // As tall as a button, so gaps and buttons share one top edge.
    gap->setFixedSize(width, m_buttonSize.height());
    return addToToolBar(gap);
}

QWidget* ToolbarStrip::addDivider(const QString& name, int width) {
    auto* divider = new EtchedLine(Qt::Vertical, m_toolBar);
    divider->setObjectName(name);
    divider->setFixedSize(width, m_buttonSize.height());
    return addToToolBar(divider);
}

}  // namespace ui
