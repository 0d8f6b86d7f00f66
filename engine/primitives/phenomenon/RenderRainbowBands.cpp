/*
 * Paints two elliptic rainbow bands. The tables (hue ramp, turn, inverse radius, squeeze) are
 * built once on the step's first line and kept as run state, and every pixel of every line is then
 * computed from them alone by RainbowBandPixel.
 */
#include "engine/primitives/phenomenon/RenderRainbowBands.h"

#include <algorithm>
#include <cmath>

#include "engine/colour/HueRamp.h"
#include "engine/core/LinePainting.h"
#include "engine/core/Positions.h"
#include "engine/core/Recording.h"

namespace kestrova {

RainbowBandTables RenderRainbowBandTables(double halfMin, int32_t sizePercent, int32_t ratioPercent, int32_t angle,
                                          int32_t colourValue) {
    RainbowBandTables t{};
    // The hue field less 360 starts the ramp; the next byte is the saturation and the low byte the
    // lightness.
    BuildHueRamp(t.hueRamp, (colourValue >> 16) - 360, (colourValue >> 8) & 0xFF, colourValue & 0xFF);
    // 36000 - angle stays positive for angles up to 36000, and angle 30 gives a 330 degree turn.
    const double theta = double((36000 - int64_t(angle)) % 360) * kRadiansPerDegree;
    t.sinTheta = std::sin(theta);
    t.cosTheta = std::cos(theta);
    // Size 0 counts as 1; a picture one pixel high has no radius and no bands.
    const double radius = halfMin * std::max(sizePercent, 1) * 0.01;
    t.inverseRadius = radius > 0 ? 1 / radius : 0;
    // Ratio 0 would squeeze the bands to a line: held at 1 percent.
    t.squeeze = 100.0 / std::max(ratioPercent, 1);
    return t;
}

void RainbowBandPixel(const RainbowBandTables& t, double dx, double dy, PixelRecord& p) {
    p = kZeroPixel;
    if (t.inverseRadius == 0) return;
    const double b = (dy * t.cosTheta + dx * t.sinTheta) * t.inverseRadius;
    const double a = (dx * t.cosTheta - dy * t.sinTheta) * t.inverseRadius * t.squeeze;
    const double C = std::sqrt(a * a + b * b);
    if (C > 1) return;
    const double E = FractionOf(2 * C);
    // Only fractions of 2C of at least a half are kept, so the bands lie at C 0.25..0.5 and
    // 0.75..1.
    if (E < 0.5) return;
    const PixelRecord& F = t.hueRamp[size_t(static_cast<int32_t>(E * 360) % 360)];
    const bool outer = static_cast<int32_t>(2 * C) == 1;
    const double G = outer ? 1 - std::abs(b) : 1 - FractionOf(2 * std::abs(b));
    const double E1 = (E - 0.5) * 2;
    // This is a tent across the band scaled by G². Mid-band with G 1 gives E2 0 and H 1, full
    // colour; at the band edges H is 0.
    const double E2 = 1 - std::min(E1, 1 - E1) * 2 * G * G;
    const double H = 1 - E2 * E2;
    p.red = static_cast<uint8_t>(F.red * H);
    p.green = static_cast<uint8_t>(F.green * H);
    p.blue = static_cast<uint8_t>(F.blue * H);
}

void RenderRainbowBands(ImageEngine& engine, int32_t sizePercent, int32_t ratioPercent, int32_t angle,
                        int32_t colourValue) {
    if (!engine.executing()) {
        RecordStep(engine, RenderRainbowBands, EitherWay(kIndependentLineStep), sizePercent, ratioPercent, angle,
                   colourValue);
        return;
    }
    const RunBlock& run = engine.run;
    RainbowBandTables& tables = RunState<RainbowBandTables>(engine);
    if (run.cursor.firstLineOfStep)
        tables = RenderRainbowBandTables(run.region.halfMin, sizePercent, ratioPercent, angle, colourValue);
    const RainbowBandTables& t = tables;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) { RainbowBandPixel(t, x - cx, y - cy, p); });
}

}  // namespace kestrova
