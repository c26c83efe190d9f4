/*
 * Draws the toolbar glyphs as vector shapes and turns each one into a multi-size QIcon. Each draw
 * function paints in a 16-unit space using shared pen and fill helpers. glyphIcon finds the draw
 * function for a Glyph in a fixed table and paints it into transparent pixmaps at five sizes, with
 * the painter scaled to fit. Every size therefore comes from the same shapes rather than from a
 * scaled bitmap, and a glyph with no table entry gives a null icon.
 */
#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <array>
#include <utility>

namespace ui {

namespace {

// Every glyph is drawn on a 16 × 16 grid; the icon scales it to the sizes it is asked for.
const QColor kOutline(0x40, 0x40, 0x40);
const QColor kNavy(0x1F, 0x3F, 0x8F);
const QColor kGreen(0x1E, 0x8C, 0x3C);
const QColor kRed(0xC8, 0x10, 0x10);

// Round caps and joins stop thin strokes from showing square corners when they are scaled down.
QPen outline(const QColor& colour = kOutline, qreal width = 1.0) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws an open polyline, which is never filled, so the brush left by earlier calls has no effect
// on it.
void stroke(QPainter& p, const QColor& colour, qreal width, std::initializer_list<QPointF> points) {
    p.setPen(outline(colour, width));
    p.drawPolyline(QPolygonF(points));
}

// The outline is a darker shade of the fill, which gives the head a visible edge.
void arrowHead(QPainter& p, const QColor& colour, std::initializer_list<QPointF> points) {
    p.setPen(outline(colour.darker(130)));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF(points));
}

// The page's top-right corner is cut back by `fold` units, and the fold is then drawn as a small L
// inside that corner.
void page(QPainter& p, const QRectF& r) {
    const qreal fold = 3;
    p.setPen(outline());
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right() - fold, r.top()),
                             QPointF(r.right(), r.top() + fold), r.bottomRight(), r.bottomLeft()}));
    p.drawPolyline(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                              QPointF(r.right(), r.top() + fold)}));
}

void drawNew(QPainter& p) {
    // The page runs from x 3 to 13 and y 1 to 15; the plus is centred at (8, 9.5).
    page(p, QRectF(3, 1, 10, 14));
    stroke(p, kGreen, 2.2, {{8, 7}, {8, 12}});
    stroke(p, kGreen, 2.2, {{5.5, 9.5}, {10.5, 9.5}});
}

void drawEdit(QPainter& p) {
    page(p, QRectF(1.5, 1, 9, 13));
    p.save();
    // The pencil is drawn along the x axis and then rotated -45 degrees about (10, 9), so its tip
    // at x -6 points to the lower left; restore undoes both transforms.
    p.translate(10, 9);
    p.rotate(-45);
    p.setPen(outline());
    p.setBrush(QColor(0xF0, 0xB4, 0x1E));
    p.drawRect(QRectF(-3, -1.6, 8, 3.2));
    p.setBrush(QColor(0xE8, 0x80, 0x90));
    p.drawRect(QRectF(5, -1.6, 1.8, 3.2));
    p.setBrush(QColor(0xF5, 0xDE, 0xB3));
    p.drawPolygon(QPolygonF({QPointF(-3, -1.6), QPointF(-6, 0), QPointF(-3, 1.6)}));
    p.restore();
}

void drawDelete(QPainter& p) {
    // Two 3-unit strokes from corner to corner form the cross.
    stroke(p, kRed, 3, {{3.5, 3.5}, {12.5, 12.5}});
    stroke(p, kRed, 3, {{12.5, 3.5}, {3.5, 12.5}});
}

void drawFind(QPainter& p) {
    // The handle is drawn first, so the lens covers its inner end.
    stroke(p, QColor(0x60, 0x40, 0x20), 3, {{10, 10}, {14, 14}});
    p.setPen(outline(kNavy, 1.6));
    p.setBrush(QColor(0xCF, 0xE6, 0xFF));
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
}

void drawFilter(QPainter& p) {
    p.setPen(outline(kNavy));
    p.setBrush(QColor(0x3A, 0x6E, 0xA5));
    // A funnel: a wide top edge narrows to a spout from y 8 to 14.
    p.drawPolygon(QPolygonF({{1.5, 2}, {14.5, 2}, {9.5, 8}, {9.5, 14}, {6.5, 12.5}, {6.5, 8}}));
}

void drawPrint(QPainter& p) {
    p.setPen(outline());
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1, 8, 5));
    p.setBrush(QColor(0x4A, 0x6E, 0xA8));  // a coloured body: grey reads as a disabled button
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6.5), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 9.5, 8, 5.5));
    // Two short lines on the sheet coming out of the printer.
    stroke(p, kOutline, 0.8, {{5.5, 11.5}, {10.5, 11.5}});
    stroke(p, kOutline, 0.8, {{5.5, 13.2}, {9, 13.2}});
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(12.3, 7.6), 1.3, 1.3);
}

void drawExit(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0xA0, 0x60, 0x30));
    p.drawRect(QRectF(1.5, 1.5, 7.5, 13));
    p.setBrush(QColor(0xF0, 0xC0, 0x40));
    p.drawEllipse(QPointF(7.3, 8), 0.7, 0.7);
    // The green arrow starts at the door's knob and leaves through the door's right edge.
    stroke(p, kGreen, 2.2, {{7.5, 8}, {12, 8}});
    arrowHead(p, kGreen, {{11.5, 4.5}, {15, 8}, {11.5, 11.5}});
}

void drawSave(QPainter& p) {
    p.setPen(outline(kNavy.darker(150)));
    p.setBrush(kNavy);
    // The disk body; the white rectangle is the label and the grey one is the shutter.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.2, 1.2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5.5));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void drawAdd(QPainter& p) {
    // A thick plus, 3.5 units wide, spanning 2.5 to 13.5 on both axes.
    stroke(p, kGreen, 3.5, {{8, 2.5}, {8, 13.5}});
    stroke(p, kGreen, 3.5, {{2.5, 8}, {13.5, 8}});
}

void drawImport(QPainter& p) {
    // An open tray; the arrow above points down into it.
    stroke(p, kOutline, 1.6, {{2, 9.5}, {2, 14}, {14, 14}, {14, 9.5}});
    stroke(p, kGreen, 2.4, {{8, 1.5}, {8, 8}});
    arrowHead(p, kGreen, {{4.5, 7.5}, {11.5, 7.5}, {8, 11.5}});
}

void drawProcess(QPainter& p) {
    p.setPen(outline(kGreen.darker(140)));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({{4, 2}, {14, 8}, {4, 14}}));
}

void drawUndo(QPainter& p) {
    // The curve starts at the lower right and sweeps up and over to (4.5, 6.5), which is where the
    // arrow head at the left sits.
    QPainterPath path(QPointF(13, 13.5));
    path.cubicTo(QPointF(14.5, 6), QPointF(9, 3.5), QPointF(4.5, 6.5));
    p.setPen(outline(kNavy, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    arrowHead(p, kNavy, {{1.5, 8.5}, {3.5, 3}, {7.5, 8}});
}

void drawValidate(QPainter& p) {
    // A check mark: a short stroke down to (6.5, 12.5), then a long stroke up to the right.
    stroke(p, kGreen, 3, {{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
}

using Painter = void (*)(QPainter&);

// The size 13 must equal the number of entries; a Glyph value without an entry makes glyphIcon
// return a null icon.
constexpr std::array<std::pair<Glyph, Painter>, 13> kPainters{{
    {Glyph::New, drawNew},
    {Glyph::Edit, drawEdit},
    {Glyph::Delete, drawDelete},
    {Glyph::Find, drawFind},
    {Glyph::Filter, drawFilter},
    {Glyph::Print, drawPrint},
    {Glyph::Exit, drawExit},
    {Glyph::Save, drawSave},
    {Glyph::Add, drawAdd},
    {Glyph::Import, drawImport},
    {Glyph::Process, drawProcess},
    {Glyph::Undo, drawUndo},
    {Glyph::Validate, drawValidate},
}};

}  // namespace

QIcon glyphIcon(Glyph glyph) {
    Painter paint = nullptr;
    // A linear scan with no break, so if a glyph appeared twice the later entry would be used.
    for (const auto& [candidate, painter] : kPainters)
        if (candidate == glyph) paint = painter;
    if (!paint) return {};
    QIcon icon;
    // Each size gets its own pixmap, so QIcon can hand out the exact size requested instead of
    // scaling one bitmap.
    for (int size : {12, 14, 16, 24, 32}) {
        QPixmap pixmap(size, size);
        // Filled with transparency because a new QPixmap's contents are undefined.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the 16-unit grid onto the pixmap: at 24 pixels the factor is 24 / 16.0 = 1.5, so x
        // 8 lands on pixel 12.
        painter.scale(size / 16.0, size / 16.0);
        paint(painter);
        // Ends painting before the pixmap is handed to the icon, so the drawing is complete when
        // it is added.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace ui
