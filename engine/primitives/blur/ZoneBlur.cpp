/*
 * Blurs each line with a box whose radius changes from pixel to pixel, growing with the pixel's
 * distance from a sharp zone. ZoneBlur is recorded as four passes. On pass 0 it builds
 * ZoneBlurTables and overwrites each line's bytes of the mark map with that pixel's radius from
 * ZoneBlurRadius. Each pass then halves those radii through its own table before ZoneBlurLine
 * averages. The tables persist in the run state from pass 0 to the later passes, so pass 0 has to
 * come first.
 */
#include "engine/primitives/blur/ZoneBlur.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {

ZoneBlurTables ZoneBlurSetup(int32_t strength, int32_t exponent, int32_t aspect, int32_t angle, int32_t type,
                             const ProcessRegion& region, const CentreGeometry& centre) {
    ZoneBlurTables t{};
    t.type = type;
    const int64_t shorter = std::min(region.width, region.height);
    // Strength 100 on a shorter side of 1600 pixels gives 200; the result always lies in 1..255.
    t.largestRadius = int32_t(std::clamp<int64_t>(int64_t(strength) * shorter / 800, 1, 255));
    const double power = exponent / 100.0;
    // curve maps a distance w in 0..1, taken in 4096ths, to a radius. With exponent 200 (power 2),
    // w = 0.5 gives a quarter of the largest radius.
    for (size_t i = 0; i < t.curve.size(); ++i)
        t.curve[i] = uint8_t(std::floor(std::pow(double(i) / 4096, power) * t.largestRadius));
    const int32_t c = aspect;
    // Aspect 50 leaves both scales as they are. Aspect 100 doubles the x scale and halves y, and 0
    // does the opposite, so the elliptical zone narrows along the axis whose scale grows.
    t.ex = (c > 50 ? 1 + (c - 50) * 0.02 : 1 - (50 - c) * 0.01) * region.inverseHalfX;
    t.ey = (c > 50 ? 1 - (c - 50) * 0.01 : 1 + (50 - c) * 0.02) * region.inverseHalfY;
    t.inverseHalfX = region.inverseHalfX;
    t.inverseHalfY = region.inverseHalfY;
    // 36180 is a multiple of 360 plus 180, so angle 0 gives 180 degrees and angle 90 gives 90. The
    // left side also stays non-negative for angles up to 36180.
    const double phi = double((36'180 - int64_t(angle)) % 360) * std::numbers::pi / 180;
    t.sine = std::sin(phi);
    t.cosine = std::cos(phi);
    t.centreX = centre.centreX;
    t.centreY = centre.centreY;
    return t;
}

void ZoneBlurHalves(ZoneBlurTables& tables, int32_t pass) {
    // Passes 0 and 1 round the half down and passes 2 and 3 round it up: radius 5 gives 2, 2, 3,
    // 3.
    for (int32_t i = 0; i < 256; ++i) tables.half[size_t(i)] = uint8_t(((pass >> 1) + i) >> 1);
}

uint8_t ZoneBlurRadius(const ZoneBlurTables& t, int32_t cx, int32_t cy, uint8_t mask) {
    const double dx = cx - t.centreX, dy = cy - t.centreY;
    double w;
    switch (t.type) {
        // Tilt-shift takes a signed distance across a line through the centre. The clamp below
        // turns the negative side into 0, which reads curve[0].
        case kZoneTiltShift: w = (dy * t.inverseHalfY * t.cosine + dx * t.inverseHalfX * t.sine) * 0.5; break;
        case kZoneMiniature: w = std::fabs(dy * t.inverseHalfY) * 0.5; break;
        // Mask mode reads the byte already in the map as the distance.
        case kZoneMask: w = mask / 255.0; break;
        default: w = std::sqrt((dx * t.ex) * (dx * t.ex) + (dy * t.ey) * (dy * t.ey)) * 0.5; break;
    }
    w = std::clamp(w, 0.0, 1.0);
    return t.curve[size_t(std::floor(w * 4096))];
}

void ZoneBlurLine(std::span<const PixelRecord> in, const uint8_t* map, int32_t mapStride,
                  const std::array<uint8_t, 256>& half, std::span<PixelRecord> out) {
    const int32_t length = static_cast<int32_t>(in.size());
    int32_t sum[3] = {0, 0, 0}, count = 0;
    auto move = [&](int32_t p, int32_t sign) {
        const PixelRecord& s = in[size_t(p)];
        sum[0] += sign * s.blue, sum[1] += sign * s.green, sum[2] += sign * s.red, count += sign;
    };
    // The window holds positions lo .. hi - 1 of the line; empty at first.
    int32_t lo = 0, hi = 0;
    // lo and hi move in whichever direction each pixel's radius needs. hi grows before lo
    // advances, and because from <= x < to, lo never passes hi.
    for (int32_t x = 0; x < length; ++x) {
        const int32_t r = half[map[ptrdiff_t(x) * mapStride]];
        const int32_t from = std::max(x - r, 0), to = std::min(x + r, length - 1) + 1;
        while (hi < to) move(hi++, 1);
        while (lo < from) move(lo++, -1);
        while (lo > from) move(--lo, 1);
        while (hi > to) move(--hi, -1);
        const int32_t n = std::max(count, 1);
        PixelRecord& o = out[size_t(x)];
        o = in[size_t(x)];
        o.blue = uint8_t(sum[0] / n);
        o.green = uint8_t(sum[1] / n);
        o.red = uint8_t(sum[2] / n);
    }
}

void ZoneBlur(ImageEngine& engine, int32_t strength, int32_t exponent, int32_t aspect, int32_t angle, int32_t type) {
    if (!engine.executing()) {
        // The first pass writes each line's own bytes of the map before
        // blurring it, and the later passes only read the map, so every line
        // of every pass stands on its own.
        RecordStep(engine, ZoneBlur, StepShape{4, 1, 1, 1}, strength, exponent, aspect, angle, type);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    // repeatIndex tells which of the four recorded passes this is.
    const int32_t pass = run.steps.records[c.stepIndex].repeatIndex;
    ZoneBlurTables& tables = RunState<ZoneBlurTables>(engine);
    if (c.firstLineOfStep) {
        // The tables are built only on pass 0 and kept in the run state; each pass replaces only
        // the halves.
        if (pass == 0) tables = ZoneBlurSetup(strength, exponent, aspect, angle, type, run.region, run.centre);
        ZoneBlurHalves(tables, pass);
    }
    const int32_t length = c.lineLength;
    uint8_t* map = run.markLine;
    // Only pass 0 writes the map, replacing the byte it read as the mask with the radius, so the
    // later passes read radii.
    if (pass == 0) {
        for (int32_t i = 0; i < length; ++i) {
            uint8_t& byte = map[ptrdiff_t(i) * run.markStride];
            byte = ZoneBlurRadius(tables, c.lineOffsetX + i * c.alongX, c.lineOffsetY + i * c.alongY, byte);
        }
    }
    ZoneBlurLine({run.lines.input, size_t(length)}, map, run.markStride, tables.half,
                 {run.lines.output, size_t(length)});
}

}  // namespace kestrova
