/*
 * Draws streaks of one colour across the picture along a direction. SpeedLinesSetup builds the
 * colour, the direction, the scales and a table of random streak lengths on a step's first line.
 * RenderSpeedLines keeps that in run state and runs SpeedLinesPixel on each pixel of every line.
 * Each pixel interpolates a streak length from its position across the direction and multiplies it
 * by its distance along the direction. The result mixes the line colour with the input pixel.
 */
#include "engine/primitives/phenomenon/RenderSpeedLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/ColourValue.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr int32_t kStreaks = 1000;

// The table entry of a streak position; positions left of the table's start
// (a magnification far below the sliders') wrap around as well.
int32_t streakIndex(int64_t h) {
    // Non-negative values in int32 range take the plain remainder and all others the floored one,
    // so -3 maps to 997.
    if (h >= 0 && h <= INT32_MAX) return static_cast<int32_t>(static_cast<uint32_t>(h) % kStreaks);
    return static_cast<int32_t>(((h % kStreaks) + kStreaks) % kStreaks);
}

}  // namespace

SpeedLines SpeedLinesSetup(ImageEngine& engine, int32_t magnification, int32_t length, int32_t angle,
                           int32_t colourValue) {
    const RunBlock& run = engine.run;
    const ProcessRegion& region = run.region;
    SpeedLines s{};
    const int32_t rgb = ColourValueToRGB(colourValue);
    // Red is in the low byte, green in the next, blue in the third.
    s.colour.red = static_cast<uint8_t>(rgb & 0xFF);
    s.colour.green = static_cast<uint8_t>((rgb >> 8) & 0xFF);
    s.colour.blue = static_cast<uint8_t>((rgb >> 16) & 0xFF);
    s.colour.alpha = 255;
    s.colour.luma = lumaOf(s.colour);
    s.colour.inside = 1;
    // A picked point's angle replaces the slider's angle.
    const double degrees = run.pointFlag ? run.pointAngle : double((360000 - angle) % 360);
    const double theta = degrees * kRadiansPerDegree;
    s.sine = std::sin(theta);
    s.cosine = std::cos(theta);
    // A magnification of 0 would divide by zero: it is held at 1 percent.
    s.crossScale = 100.0 / (magnification != 0 ? magnification : 1);
    const double halfDiagonal = std::sqrt(region.halfX * region.halfX + region.halfY * region.halfY);
    // A picture of one pixel has no diagonal: its one pixel is at distance 0.
    s.inverseHalfDiagonal = halfDiagonal != 0 ? 1 / halfDiagonal : 1;
    s.spanY = region.spanY;
    s.halfX = region.halfX;
    s.halfY = region.halfY;
    const double w = length * 0.01;
    // Length 50 gives entries from 1 down to just over 0.5.
    for (double& entry : s.lengths) entry = 1 - int32_t(EngineRandom(engine) % 10000) * 0.0001 * w;
    return s;
}

void SpeedLinesPixel(const SpeedLines& s, int32_t x, int32_t y, const PixelRecord& in, PixelRecord& out) {
    const double dx = x - s.halfX, dy = y - s.halfY;
    // The 100000 keeps g positive unless a pixel lies 100000 / crossScale pixels or more to the
    // negative side. The truncation below is then a floor, and fr lies in 0..1. One table entry
    // spans magnification / 100 pixels across the direction.
    const double g = (dx * s.cosine - dy * s.sine) * s.crossScale + 100000;
    // trunc(g) by the conversion, which truncates as well (and costs no call).
    const int64_t k = static_cast<int64_t>(g);
    const double fr = g - static_cast<double>(k);
    // This interpolates linearly between neighbouring entries: g = 123.4 gives 0.6 of entry 123
    // and 0.4 of entry 124.
    const double Tv = (1 - fr) * s.lengths[size_t(streakIndex(k))] + fr * s.lengths[size_t(streakIndex(k + 1))];
    const double along = (dy * s.cosine + dx * s.sine + s.spanY) * s.inverseHalfDiagonal;
    const double level = Tv * along * 255;
    const int32_t o = level >= 255 ? 255 : (level > 0 ? static_cast<int32_t>(level) : 0);
    out = in;
    // o = 0 gives the line colour and 255 gives the picture; o = 102 keeps 60 percent of the
    // colour.
    out.blue = static_cast<uint8_t>((s.colour.blue * (255 - o) + o * in.blue) / 255);
    out.green = static_cast<uint8_t>((s.colour.green * (255 - o) + o * in.green) / 255);
    out.red = static_cast<uint8_t>((s.colour.red * (255 - o) + o * in.red) / 255);
    out.luma = lumaOf(out);
}

void RenderSpeedLines(ImageEngine& engine, int32_t magnification, int32_t length, int32_t angle, int32_t colourValue) {
    if (!engine.executing()) {
        RecordStep(engine, RenderSpeedLines, EitherWay(kIndependentLineStep), magnification, length, angle,
                   colourValue);
        return;
    }
    SpeedLines& kept = RunState<SpeedLines>(engine);
    const ExecutionCursor& c = engine.run.cursor;
    if (c.firstLineOfStep) kept = SpeedLinesSetup(engine, magnification, length, angle, colourValue);
    const SpeedLines& s = kept;
    const PixelRecord* in = engine.run.lines.input;
    PixelRecord* out = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) SpeedLinesPixel(s, x, y, in[i], out[i]);
}

}  // namespace kestrova
