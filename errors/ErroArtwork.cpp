/*
 * Paints the two pictures of the error dialog in code with QPainter, from one shared palette of
 * blues. The background has the size it is asked for: a white field, a shaded band at the left
 * with the name centred in it, and a frame. The exclamation glyph always has the same size, with a
 * radially shaded disc under a white bar and dot.
 */
#include "ErroArtwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/look/Fonts.h"

namespace errors {

namespace {

const QColor kBandBlue(0x1C, 0x3F, 0x94);
const QColor kBandLight(0x2E, 0x5C, 0xC0);
const QColor kDiscBlue(0x0B, 0x24, 0x6B);
constexpr int kBandWidth = 150;
constexpr int kFrameWidth = 2;

}  // namespace

QPixmap errorDialogBackground(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRect band(0, 0, kBandWidth, size.height());
    // The gradient runs diagonally, from the lighter blue at the top left to the darker blue at
    // the bottom right.
    QLinearGradient shade(band.topLeft(), band.bottomRight());
    shade.setColorAt(0, kBandLight);
    shade.setColorAt(1, kBandBlue);
    painter.fillRect(band, shade);

    QFont name = ui::screenFont(QStringLiteral("Verdana"), 22, true);
    name.setItalic(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(name);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("NUBRA"));

    painter.setPen(QPen(kBandBlue, kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen strokes along the middle of its path, so the frame is moved in by half its width (1
    // px) on each side to keep the whole stroke inside the pixmap.
    painter.drawRect(
        QRectF(picture.rect())
            .adjusted(kFrameWidth / 2.0, kFrameWidth / 2.0, -kFrameWidth / 2.0, -kFrameWidth / 2.0));
    return picture;
}

QPixmap exclamationGlyph() {
    QPixmap picture(48, 49);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // The gradient's centre sits up and to the left of the disc's centre (24, 24.5), which gives a
    // highlight; a radius of 34 reaches past the far edge.
    QRadialGradient disc(QPointF(18, 16), 34);
    disc.setColorAt(0, kBandLight);
    disc.setColorAt(1, kDiscBlue);
    painter.setPen(QPen(kDiscBlue.darker(130), 1));
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(1.5, 2, 45, 45));

    // The mark: a bar narrowing towards its foot, then the dot.
    QPainterPath bar;
    // Both the top edge (20.5 to 27.5) and the foot (22.2 to 25.8) are centred on x = 24, the
    // disc's centre; the dot below, from y 34 to 41, is centred there too.
    bar.moveTo(20.5, 10);
    bar.lineTo(27.5, 10);
    bar.lineTo(25.8, 31);
    bar.lineTo(22.2, 31);
    bar.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(bar);
    painter.drawEllipse(QRectF(20.5, 34, 7, 7));
    return picture;
}

}  // namespace errors
