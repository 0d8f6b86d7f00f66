/*
 * Paints a fixed 640 x 480 scene into an ARGB image with QPainter and converts it to a DIB.
 * drawSamplePicture turns antialiasing on and calls the helpers in a fixed order, so each later
 * layer covers what it overlaps: sky, ground, building, foliage, fine detail, colour chart, face.
 * Cloud and leaf positions come from Sequence, which each helper restarts from the same state, so
 * every call yields the same pixels. Helpers that clip, transform or change render hints save and
 * restore the painter around that change.
 */
#include "app/SamplePicture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

#include "picture/ImageConversion.h"

namespace kestrova {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kHorizon = 250;

// A fixed random sequence, so the sample is the same on every start.
class Sequence {
public:
    double next() {  // 0 <= value < 1
        // A 64-bit multiply-add step that wraps modulo 2^64. The top 53 bits divided by 2^53 give
        // a double below 1 with no rounding.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(state_ >> 11) / double(1ULL << 53);
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    // Every Sequence starts here, so each helper draws the same stream. Changing the order of the
    // calls that draw values changes the picture.
    uint64_t state_ = 168;
};

void drawSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, QColor(18, 52, 128));
    sky.setColorAt(0.6, QColor(92, 150, 214));
    sky.setColorAt(1.0, QColor(236, 206, 170));
    p.fillRect(0, 0, kWidth, kHorizon, sky);
    QRadialGradient glow(QPointF(150, 120), 90);
    glow.setColorAt(0, QColor(255, 250, 225));
    glow.setColorAt(0.25, QColor(255, 236, 160, 220));
    glow.setColorAt(1, QColor(255, 220, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(150, 120), 90, 90);
    // Soft clouds.
    Sequence random;
    for (int i = 0; i < 40; ++i) {
        const QPointF centre(random.between(260, 620), random.between(40, 110));
        QRadialGradient puff(centre, random.between(14, 30));
        puff.setColorAt(0, QColor(255, 255, 255, 170));
        puff.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(puff);
        // Across, the ellipse is 1.6 times the gradient's radius. Past that radius, Qt's default
        // pad spread keeps the last, fully transparent stop.
        p.drawEllipse(centre, puff.radius() * 1.6, puff.radius());
    }
}

void drawFoliage(QPainter& p) {
    QPainterPath hill;
    hill.moveTo(0, 230);
    hill.cubicTo(120, 170, 260, 210, 380, 250);
    hill.lineTo(380, kHeight);
    hill.lineTo(0, kHeight);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 70, 28));
    p.drawPath(hill);
    p.save();
    // Leaves are clipped to the hill. The save above lets the final restore drop the clip.
    p.setClipPath(hill);
    // Thousands of small leaves in many greens: texture for every filter.
    Sequence random;
    for (int i = 0; i < 6000; ++i) {
        // The hill's curve stays within its control points, no higher than y 170. Starting at 160
        // lets leaves reach its top edge, and the clip trims the rest.
        const double x = random.between(0, 380), y = random.between(160, kHeight);
        const int shade = int(random.between(-40, 40));
        // shade shifts all three channels and green gains y / 8, so lower leaves are greener:
        // shade -40 at y 480 gives (20, 140, 20).
        p.setBrush(QColor(std::clamp(60 + shade, 0, 255), std::clamp(120 + shade + int(y / 8), 0, 255),
                          std::clamp(40 + shade / 2, 0, 255)));
        // Each leaf is drawn at the origin after translate and rotate, so it turns about its own
        // centre. The restore returns to the clipped state.
        p.save();
        p.translate(x, y);
        p.rotate(random.between(0, 180));
        p.drawEllipse(QPointF(0, 0), random.between(2, 6), random.between(1, 2.5));
        p.restore();
    }
    p.restore();
}

void drawBuilding(QPainter& p) {  // hard edges: a white house with dark windows
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(396, 150, 112, 110);
    QPolygonF roof;
    roof << QPointF(388, 152) << QPointF(452, 100) << QPointF(516, 152);
    p.setBrush(QColor(170, 40, 30));
    p.drawPolygon(roof);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 28, 40));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) p.drawRect(408 + column * 34, 166 + row * 40, 20, 26);
    p.fillRect(508, 170, 124, 90, QColor(60, 60, 66));  // a wall in shadow
    p.fillRect(516, 180, 108, 4, Qt::white);
}

void drawFace(QPainter& p) {  // skin tones: a face in soft light
    const QPointF centre(300, 350);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 36, 20));
    // The hair sits 20 pixels up and is larger than the face drawn over it, so it shows as a rim
    // above and beside it.
    p.drawEllipse(centre + QPointF(0, -20), 66, 76);  // hair
    QRadialGradient skin(centre + QPointF(-18, -22), 90);
    skin.setColorAt(0, QColor(250, 214, 186));
    skin.setColorAt(0.6, QColor(224, 170, 136));
    skin.setColorAt(1, QColor(160, 104, 76));
    p.setBrush(skin);
    p.drawEllipse(centre, 54, 68);
    p.setBrush(QColor(240, 150, 140, 90));
    p.drawEllipse(centre + QPointF(-28, 16), 14, 9);
    p.drawEllipse(centre + QPointF(28, 16), 14, 9);
    p.setBrush(Qt::white);
    p.drawEllipse(centre + QPointF(-20, -8), 9, 5);
    p.drawEllipse(centre + QPointF(20, -8), 9, 5);
    p.setBrush(QColor(70, 110, 60));
    p.drawEllipse(centre + QPointF(-20, -8), 4, 4);
    p.drawEllipse(centre + QPointF(20, -8), 4, 4);
    p.setPen(QPen(QColor(150, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are sixteenths of a degree. Going from 200 to 340 degrees passes through the
    // bottom, which makes a smile.
    p.drawArc(QRectF(centre.x() - 18, centre.y() + 18, 36, 18), 200 * 16, 140 * 16);
}

void drawFineDetail(QPainter& p) {  // converging lines and fine stripes
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);  // one-pixel lines stay crisp
    p.fillRect(396, 270, 112, 100, Qt::white);
    p.setPen(QPen(Qt::black, 1));
    // 25 lines start from points 4 pixels apart on the left edge (y 274 to 370) and all meet at
    // (504, 322).
    for (int i = 0; i <= 24; ++i) p.drawLine(QPointF(400, 274 + i * 4), QPointF(504, 322));
    for (int i = 0; i < 26; ++i) p.drawLine(QPointF(400 + i * 2, 330), QPointF(400 + i * 2, 366));
    p.setFont(QFont("DejaVu Sans", 6));
    p.drawText(QRectF(454, 330, 52, 36), Qt::AlignCenter | Qt::TextWordWrap, "Kestrova 168");
    p.restore();
}

void drawColourChart(QPainter& p) {  // 24 patches: tones, skin, primaries, greys
    static const QRgb patches[24] = {
        0x735244, 0xC29682, 0x627A9D, 0x576C43, 0x8580B1, 0x67BDAA, 0xD67E2C, 0x505BA6,
        0xC15A63, 0x5E3C6C, 0x9DBC40, 0xE0A32E, 0x383D96, 0x469449, 0xAF363C, 0xE7C71F,
        0xBB5695, 0x0885A1, 0xF3F3F2, 0xC8C8C8, 0xA0A0A0, 0x7A7A79, 0x555555, 0x343434,
    };
    p.fillRect(516, 270, 120, 82, QColor(24, 24, 24));
    // Six columns by four rows of 17-pixel squares at a 19-pixel pitch, with a 4-pixel margin of
    // backing: patch 7 lands at (539, 293). QColor takes each entry as opaque.
    for (int i = 0; i < 24; ++i) p.fillRect(520 + (i % 6) * 19, 274 + (i / 6) * 19, 17, 17, QColor(patches[i]));
}

}  // namespace

DibPtr drawSamplePicture() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return nullptr;
    image.fill(QColor(200, 190, 170));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSky(painter);
    painter.fillRect(0, kHorizon, kWidth, kHeight - kHorizon, QColor(196, 178, 140));  // a sandy ground
    drawBuilding(painter);
    drawFoliage(painter);
    drawFineDetail(painter);
    drawColourChart(painter);
    // The face comes last so it lies over the foliage it overlaps.
    drawFace(painter);
    painter.end();
    return dibFromImage(image);
}

std::string samplePictureName() {
    char name[32];
    std::snprintf(name, sizeof name, "Res%u.bmp", 168u);
    return name;
}

}  // namespace kestrova
