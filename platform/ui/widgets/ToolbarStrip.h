#pragma once

#include <QFrame>
#include <QHBoxLayout>

#include "SpeedButton.h"

namespace ui {

// The white toolbar strip every window of the library carries at its top: `Panel_ToolBar` (37 px, white, no
// bevel) holding `Panel_TopToolBar` (5 px), `ToolBar1` (30 px) with the buttons from the left, and
// `Bevel_Panel`, the single line along the bottom. The strip is Panel_ToolBar itself; put it first in the
// window's vertical layout:
//   auto* strip = new ui::ToolbarStrip(this);
//   layout->addWidget(strip);
//   B_Novo = strip->addButton("B_Novo", "&Novo", "Cria um novo registro", ui::Glyph::New);
//   strip->addDivider("Template_Separator2", 8);
// Buttons are placed left to right in the order added; hiding a button closes its gap.
class ToolbarStrip : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 37;

    explicit ToolbarStrip(QWidget* parent = nullptr, QSize buttonSize = kSpeedButtonSize);

    QWidget* toolBar() const { return m_toolBar; }

    SpeedButton* addButton(const QString& name, const QString& caption, const QString& hint, Glyph glyph);
    // An empty gap `width` pixels wide (a toolbar separator or a spacer panel).
    QWidget* addSeparator(const QString& name, int width);
    // A gap with a thin vertical line in its middle (a toolbar divider).
    QWidget* addDivider(const QString& name, int width);

private:
    QWidget* addToToolBar(QWidget* widget);

    QWidget* m_toolBar;
    QHBoxLayout* m_toolBarLayout;
    QSize m_buttonSize;
};

}  // namespace ui
