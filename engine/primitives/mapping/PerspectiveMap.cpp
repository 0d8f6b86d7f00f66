#include "engine/primitives/mapping/PerspectiveMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"

namespace kestrova {
namespace {

// The vanishing-position curve of a position B (0..1) for the curve factor k.
// k reaches 0 only for positions beyond +-100; the curve then tends to B².
double vanishingCurve(double B, double k) { return k != 0 ? (1 - B + B / k) * B * k : B * B; }

// Marks a pixel that has no source (its sides meet at zero width).
constexpr int32_t kNoSource = std::numeric_limits<int32_t>::min();

// A ramp index: trunc(v) held to 0..n (NaN and far positions included).
size_t rampIndex(double v, int32_t n) {
    if (!(v > 0)) return 0;
    return v >= n ? size_t(n) : size_t(v);
}

}  // namespace

int32_t PerspectiveRampEntry(int32_t j, int32_t n, int32_t start, int32_t end) {
    return static_cast<int32_t>((int64_t(n - j) * (start + 100) * 256 + int64_t(j) * (end + 100) * 256) /
                                (int64_t(n) * 100));
}

void BuildPerspectiveSettings(PerspectiveSettings& s, const ProcessRegion& region, const CentreGeometry& centre,
                              int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t px, int32_t py,
                              int32_t rear, int32_t front, bool fromCopyA) {
    s.ox = fromCopyA ? 0 : region.halfX - centre.centreX;
    s.oy = fromCopyA ? 0 : region.halfY - centre.centreY;
    s.t = top * 0.01;
    s.l = left * 0.01;
    s.b = bottom * 0.01;
    s.r = right * 0.01;
    s.kx = 1 - std::abs(px) * 0.0099;
    s.ky = 1 - std::abs(py) * 0.0099;
    s.px = px;
    s.py = py;
    s.dx = std::abs(left - right);
    s.dy = std::abs(top - bottom);
    s.shading = (rear != 0 || front != 0) && (s.dx != 0 || s.dy != 0);
    // A ramp runs from rear to front when its difference is negative, from
    // front to rear when it is positive, and is flat (256) when it is 0.
    auto fill = [&](std::vector<int32_t>& ramp, int32_t n, int32_t difference) {
        ramp.resize(size_t(n) + 1);
        const int32_t start = difference < 0 ? rear : difference > 0 ? front : 0;
        const int32_t end = difference < 0 ? front : difference > 0 ? rear : 0;
        for (int32_t j = 0; j <= n; ++j) ramp[size_t(j)] = PerspectiveRampEntry(j, n, start, end);
    };
    fill(s.rampX, region.width, left - right);
    fill(s.rampY, region.height, top - bottom);
    // What depends on the column alone (w) and on the row alone (h).
    s.columns.resize(size_t(region.width));
    for (int32_t x = 0; x < region.width; ++x) {
        const double w = (x + s.ox) * region.inverseSpanX;
        const double Ex = vanishingCurve(s.px < 0 ? 1 - w : w, s.kx);
        const double down = (1 - w) * s.l + w * s.r;
        // The "perspective" sliders reach 0, so a side can have no height:
        // no source lies behind its pixels.
        s.columns[size_t(x)] = {(s.px < 0 ? 1 - Ex : Ex) - 0.5, down != 0 ? 1 / down : 0, down == 0};
    }
    s.rows.resize(size_t(region.height));
    for (int32_t y = 0; y < region.height; ++y) {
        const double h = (y + s.oy) * region.inverseSpanY;
        const double Ey = vanishingCurve(s.py < 0 ? 1 - h : h, s.ky);
        const double across = (1 - h) * s.t + h * s.b;
        s.rows[size_t(y)] = {(s.py < 0 ? 1 - Ey : Ey) - 0.5, across != 0 ? 1 / across : 0, across == 0};
    }
}

bool PerspectiveSource(const PerspectiveSettings& s, const ProcessRegion& region, int32_t x, int32_t y, double& X,
                       double& Y) {
    const PerspectiveLine& column = s.columns[size_t(x)];
    const PerspectiveLine& row = s.rows[size_t(y)];
    if (column.noSide || row.noSide) return false;
    X = (row.inverseSide * column.curve + 0.5) * region.spanX;
    Y = (column.inverseSide * row.curve + 0.5) * region.spanY;
    return true;
}

void PerspectiveMap(ImageEngine& engine, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t px,
                    int32_t py, int32_t rear, int32_t front, int32_t fromCopyA) {
    if (!engine.executing()) {
        RecordStep(engine, PerspectiveMap, kIndependentLineStep, left, top, right, bottom, px, py, rear, front,
                   fromCopyA);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& region = run.region;
    PerspectiveSettings& s = RunState<PerspectiveSettings>(engine);
    if (c.firstLineOfStep)
        BuildPerspectiveSettings(s, region, run.centre, left, top, right, bottom, px, py, rear, front, fromCopyA == 1);
    const ImageDescriptor& picture = fromCopyA == 1 && run.copyA.pixels ? run.copyA : run.source;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    int32_t* shade = scratch.take<int32_t>(size_t(c.lineLength));  // G, or kNoSource
    if (!points.valid() || !shade) return;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        double X, Y;
        if (!PerspectiveSource(s, region, x, y, X, Y)) {
            shade[i] = kNoSource;
            points.set(i, 0, 0);
            continue;
        }
        points.set(i, region.x0 + X, region.y0 + Y);
        shade[i] = s.shading ? (s.rampY[rampIndex(Y, region.height)] * s.dy + s.rampX[rampIndex(X, region.width)] * s.dx) /
                                   (s.dx + s.dy)
                             : 256;
    }
    PixelRecord* output = run.lines.output;
    points.read(picture, output);
    for (int32_t i = 0; i < c.lineLength; ++i) {
        PixelRecord& out = output[i];
        if (shade[i] == kNoSource || out.alpha == 0) {
            out = kZeroPixel;
            continue;
        }
        if (!s.shading) continue;
        const int32_t G = shade[i];
        uint8_t* channels[3] = {&out.blue, &out.green, &out.red};
        for (uint8_t* channel : channels) *channel = static_cast<uint8_t>(std::clamp((*channel * G) >> 8, 0, 255));
    }
}

}  // namespace kestrova
