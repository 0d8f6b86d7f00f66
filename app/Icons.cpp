/*
 * Draws the program's icons at run time with QPainter, without image files. categoryIcon picks one
 * of eight small painter functions by category index and runs it on a transparent 32-pixel canvas
 * with antialiasing. Each painter draws only in that 32-unit space. applicationIcon draws a colour
 * wheel with a wing path across it in a 64-unit space, scaled to each of five pixmap sizes
 * collected in one QIcon.
 */
#include "app/Icons.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace kestrova {
namespace {

// Side of each category icon in pixels. The painter functions below use coordinates from 0 to this
// size.
constexpr int kSize = 32;

QPixmap canvas() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Plus composition adds the colours where the discs overlap: red and green give yellow, and all
// three give white.
void colourAdjustment(QPainter& p) {  // three overlapping primaries
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.setBrush(QColor(0, 255, 0));
    p.drawEllipse(QPointF(20, 12), 9, 9);
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(QPointF(16, 20), 9, 9);
}

void spatial(QPainter& p) {  // a sharp dot beside a blurred one
    // The gradient fades from opaque at the centre to transparent at radius 10, which gives the
    // blurred edge.
    QRadialGradient soft(QPointF(21, 16), 10);
    soft.setColorAt(0, QColor(40, 90, 200));
    soft.setColorAt(1, QColor(40, 90, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(soft);
    p.drawEllipse(QPointF(21, 16), 10, 10);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QPointF(9, 16), 6, 6);
}

void distort(QPainter& p) {  // a grid bent by a wave
    p.setPen(QPen(QColor(30, 120, 60), 1.6));
    for (int i = 0; i < 5; ++i) {
        QPainterPath across, down;
        for (int t = 0; t <= 28; ++t) {
            // Over t from 0 to 28 the angle runs 0 to 2π, one full sine period, shifting each line
            // by up to 2.5 pixels.
            const double bend = 2.5 * std::sin(t * std::numbers::pi / 14);
            const QPointF h(2 + t, 4 + i * 6 + bend), v(4 + i * 6 + bend, 2 + t);
            // The first point starts each path and the rest extend it.
            t == 0 ? across.moveTo(h) : across.lineTo(h);
            t == 0 ? down.moveTo(v) : down.lineTo(v);
        }
        p.drawPath(across);
        p.drawPath(down);
    }
}

void transmission(QPainter& p) {  // a checkerboard seen through a glass square
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) p.fillRect(x * 8, y * 8, 8, 8, (x + y) % 2 ? QColor(150, 150, 150) : Qt::white);
    p.setPen(QPen(QColor(200, 60, 30), 1.5));
    // An alpha of 120 lets the checkerboard show through the square.
    p.setBrush(QColor(230, 80, 40, 120));
    p.drawRoundedRect(QRectF(7, 7, 18, 18), 3, 3);
}

void phenomenon(QPainter& p) {  // a flash of light
    p.setPen(QPen(QColor(250, 180, 0), 2));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays at 30° steps run from radius 6 to 14 around the centre.
        const double angle = i * std::numbers::pi / 6;
        p.drawLine(QPointF(16 + 6 * std::cos(angle), 16 + 6 * std::sin(angle)),
                   QPointF(16 + 14 * std::cos(angle), 16 + 14 * std::sin(angle)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(QPointF(16, 16), 6, 6);
}

void artistic(QPainter& p) {  // a palette with paint
    p.setPen(QPen(QColor(120, 80, 40), 1.5));
    p.setBrush(QColor(225, 190, 140));
    p.drawEllipse(QRectF(2, 5, 28, 22));
    const QColor paints[] = {Qt::red, QColor(0, 160, 0), Qt::blue, QColor(250, 200, 0)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(paints[i]);
        // Four dabs 5 pixels apart, with every other one 3 pixels lower.
        p.drawEllipse(QPointF(9 + i * 5, 11 + (i % 2) * 3), 2.6, 2.6);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20, 21), 3, 3);
}

void pattern(QPainter& p) {  // a tiling of diamonds
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            QPolygonF diamond;
            const double cx = 4 + x * 8, cy = 4 + y * 8;
            diamond << QPointF(cx, cy - 4) << QPointF(cx + 4, cy) << QPointF(cx, cy + 4) << QPointF(cx - 4, cy);
            p.setBrush((x + y) % 2 ? QColor(130, 60, 170) : QColor(60, 170, 190));
            p.drawPolygon(diamond);
        }
}

void other(QPainter& p) {  // a star
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between outer radius 14 and inner radius 6 at 36° steps, starting
        // straight up. That traces a five-pointed star centred at (16, 17).
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5, radius = i % 2 ? 6 : 14;
        star << QPointF(16 + radius * std::cos(angle), 17 + radius * std::sin(angle));
    }
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.setBrush(QColor(120, 140, 230));
    p.drawPolygon(star);
}

}  // namespace

QIcon categoryIcon(int32_t category) {
    // The array position is the category index. Tab i of the category bar gets painter i.
    static void (*const painters[])(QPainter&) = {colourAdjustment, spatial, distort, transmission,
                                                   phenomenon, artistic, pattern, other};
    QPixmap pixmap = canvas();
    // Any index outside 0..7 gets the blank transparent canvas.
    if (category >= 0 && category < 8) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painters[category](painter);
    }
    return QIcon(pixmap);
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing below uses a 64-unit space. The scale maps it to each size, for example 0.25
        // for the 16-pixel pixmap.
        painter.scale(size / 64.0, size / 64.0);
        QConicalGradient wheel(32, 32, 90);
        // Seven stops at hues 0, 60 … 300 and (6*60)%360 = 0, so the wheel closes on the same red
        // where it started.
        for (int i = 0; i <= 6; ++i) wheel.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 200, 240));
        painter.setPen(Qt::NoPen);
        painter.setBrush(wheel);
        painter.drawEllipse(QRectF(2, 2, 60, 60));
        // A falcon's wing swept across the wheel.
        QPainterPath wing;
        wing.moveTo(10, 40);
        wing.cubicTo(24, 18, 44, 12, 58, 14);
        wing.cubicTo(46, 22, 40, 30, 36, 44);
        wing.cubicTo(28, 38, 18, 38, 10, 40);
        painter.setBrush(QColor(110, 60, 30));
        painter.setPen(QPen(QColor(40, 20, 10), 2));
        painter.drawPath(wing);
        // All five sizes go into one icon, so each use can take the closest size.
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace kestrova
