/*
 * Draws a fan of equal ring-shaped ellipses, each turned by its own angle and coloured by its own
 * hue, keeping the brightest value per channel where they overlap. RenderRingFanTables builds the
 * rings once on the step's first line and run state keeps them. RingFanLine then fills each line,
 * visiting each ring only over the stretches its band crosses, while RingFanPixel computes the
 * same value for a single pixel. Alpha comes from the input line.
 */
#include "engine/primitives/phenomenon/RenderRingFan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RingArcBand.h"

namespace kestrova {
namespace {

constexpr int32_t kHueBase = 360 << 16;  // a packed colour value's hue field holds hue + 360

}  // namespace

RingFanTables RenderRingFanTables(ImageEngine& engine, double halfMin, int32_t sizePercent, int32_t ratioPercent,
                                  int32_t angle, int32_t spread, int32_t rings, int32_t colourValue, int32_t random) {
    RingFanTables t{};
    // Rings of radius 0 (size 0, a picture one pixel high) cover no pixel.
    t.radius = std::max(halfMin * sizePercent * 0.01, 0.0);
    // Ratio 0 would flatten the ellipses to a line: held at 1 percent.
    t.squeeze = 100.0 / std::max(ratioPercent, 1);
    // A negative ring count means no rings. u keeps a single ring from dividing by zero, so that
    // ring sits at -spread / 2.
    const int32_t n = std::max(rings, 0);
    const int32_t u = std::max(n, 2) - 1;
    for (int32_t i = 0; i < n; ++i) {
        FanRing ring{};
        // For example, 5 rings over spread 60 fan to -30, -15, 0, 15 and 30 degrees.
        const double fan = (double(i) / u - 0.5) * spread;
        const int32_t hue =
            static_cast<int32_t>(((colourValue >> 16) + angle + static_cast<int64_t>(2 * fan) + 36000) % 360);
        // The new hue replaces the hue field, the saturation and lightness bits are kept, and
        // kHueBase puts the +360 back.
        const int32_t rgb = ColourValueToRGB(((hue << 16) | (colourValue & 0xFFFF)) + kHueBase);
        // Red is read from the low byte and blue from the third, each scaled to 0..1.
        ring.red = (rgb & 0xFF) / 255.0;
        ring.green = ((rgb >> 8) & 0xFF) / 255.0;
        ring.blue = ((rgb >> 16) & 0xFF) / 255.0;
        const double turn = random == 0 ? std::fmod(fan + 36000 - angle, 360)
                                        : std::fmod((EngineRandom(engine) % 3600000) * 0.0001 + 36000 - angle, 360);
        ring.sinPhi = std::sin(turn * kRadiansPerDegree);
        ring.cosPhi = std::cos(turn * kRadiansPerDegree);
        t.rings.push_back(ring);
    }
    return t;
}

double RingFanBand(const RingFanTables& t, const FanRing& ring, double dx, double dy) {
    const double R = t.radius;
    // This divides by R, so callers come here only when R > 0.
    const double a = (ring.sinPhi * dx + ring.cosPhi * dy) / R * t.squeeze;
    const double b = (ring.cosPhi * dx - ring.sinPhi * dy) / R;
    return RingArcBand(a * a + b * b);
}

namespace {

void keepBrightest(double H, const FanRing& ring, FanChannels& c) {
    // A negative band value adds nothing.
    if (H < 0) return;
    c.red = std::max(c.red, H * ring.red);
    c.green = std::max(c.green, H * ring.green);
    c.blue = std::max(c.blue, H * ring.blue);
}

void writeChannels(const FanChannels& c, PixelRecord& p) {
    p.red = static_cast<uint8_t>(clamp255(static_cast<int32_t>(c.red * 255)));
    p.green = static_cast<uint8_t>(clamp255(static_cast<int32_t>(c.green * 255)));
    p.blue = static_cast<uint8_t>(clamp255(static_cast<int32_t>(c.blue * 255)));
}

}  // namespace

void RingFanPixel(const RingFanTables& t, double dx, double dy, PixelRecord& p) {
    FanChannels c{0, 0, 0};
    if (t.radius > 0)
        for (const FanRing& ring : t.rings) keepBrightest(RingFanBand(t, ring, dx, dy), ring, c);
    writeChannels(c, p);
}

void RingFanLine(const RingFanTables& t, const RingFanLinePlace& place, int32_t length, FanChannels* c,
                 PixelRecord* out) {
    // Every pixel starts dark, so pixels that no ring reaches come out black.
    std::fill(c, c + std::max(length, 0), FanChannels{0, 0, 0});
    const double R = t.radius;
    const double dx0 = place.x - place.cx, dy0 = place.y - place.cy;
    if (R > 0)
        for (const FanRing& ring : t.rings) {
            // The band lies inside the ring's ellipse and outside three quarters of it.
            const double a0 = (ring.sinPhi * dx0 + ring.cosPhi * dy0) / R * t.squeeze;
            // a and b are linear in the pixel index (a0 + i x da, b0 + i x db), which lets
            // ForEachRingBandPixel visit only the stretches of the band.
            const double da = (ring.sinPhi * place.alongX + ring.cosPhi * place.alongY) / R * t.squeeze;
            const double b0 = (ring.cosPhi * dx0 - ring.sinPhi * dy0) / R;
            const double db = (ring.cosPhi * place.alongX - ring.sinPhi * place.alongY) / R;
            ForEachRingBandPixel(a0, da, b0, db, length, [&](int32_t i) {
                const int32_t x = place.x + i * place.alongX, y = place.y + i * place.alongY;
                // The band value is recomputed from the pixel's position as RingFanPixel does, so
                // the line and single-pixel paths agree.
                keepBrightest(RingFanBand(t, ring, x - place.cx, y - place.cy), ring, c[i]);
            });
        }
    for (int32_t i = 0; i < length; ++i) writeChannels(c[i], out[i]);
}

void RenderRingFan(ImageEngine& engine, int32_t sizePercent, int32_t ratioPercent, int32_t angle, int32_t spread,
                   int32_t rings, int32_t colourValue, int32_t random) {
    if (!engine.executing()) {
        RecordStep(engine, RenderRingFan, EitherWay(kIndependentLineStep), sizePercent, ratioPercent, angle, spread,
                   rings, colourValue, random);
        return;
    }
    const RunBlock& run = engine.run;
    RingFanTables& tables = RunState<RingFanTables>(engine);
    if (run.cursor.firstLineOfStep)
        tables = RenderRingFanTables(engine, run.region.halfMin, sizePercent, ratioPercent, angle, spread, rings,
                                     colourValue, random);
    const ExecutionCursor& c = run.cursor;
    PixelRecord* out = run.lines.output;
    // The pixels start as the input line; blue, green and red are replaced.
    std::copy(run.lines.input, run.lines.input + std::max(c.lineLength, 0), out);
    LineScratch scratch(engine.arena);
    FanChannels* channels = scratch.take<FanChannels>(size_t(std::max(c.lineLength, 0)));
    // Without scratch, the line is left as the copy of the input.
    if (!channels) return;
    const RingFanLinePlace place{c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, run.centre.centreX,
                                 run.centre.centreY};
    RingFanLine(tables, place, c.lineLength, channels, out);
}

}  // namespace kestrova
