#include "engine/primitives/mapping/PerspectiveMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {
namespace {

// The vanishing-position curve of a position B (0..1) for the curve factor k.
// k reaches 0 only for positions beyond +-100; the curve then tends to B².
double vanishingCurve(double B, double k) { return k != 0 ? (1 - B + B / k) * B * k : B * B; }

// Marks a pixel that has no source (its sides meet at zero width).
constexpr int32_t kNoSource = std::numeric_limits<int32_t>::min();

// A ramp index: trunc(v) held to 0..n (NaN and far positions included),
// held before its conversion, so that no lane of a vectorised loop converts
// a value out of range.
inline int32_t rampIndexInLine(double v, int32_t n) {
    const double held = std::min(v > 0 ? v : 0.0, double(n));
    return static_cast<int32_t>(held);
}

// Where each pixel of a line samples, in 1/10,000 pixel, and its shade
// (kNoSource where the sides meet at zero width): PerspectiveSource and the
// ramps for the pixels of a row (kAlongRow: the columns vary, the row is
// fixed) or of a column. The shade's integer quotient is taken in doubles,
// which truncate to it for numerators below 2^53.
template <bool kAlongRow, bool kShading>
KESTROVA_NO_TRAPS void perspectiveLineOf(const PerspectiveSettings& s, const ProcessRegion& region,
                                                 int32_t x, int32_t y, int32_t n, int32_t* __restrict xs,
                                                 int32_t* __restrict ys, int32_t* __restrict shade) {
    const size_t first = size_t(kAlongRow ? x : y);
    const PerspectiveLines& along = kAlongRow ? s.columns : s.rows;
    const PerspectiveLines& fixed = kAlongRow ? s.rows : s.columns;
    const size_t at = size_t(kAlongRow ? y : x);
    const double* curves = along.curve.data() + first;
    const double* inverses = along.inverseSide.data() + first;
    const uint8_t* noSides = along.noSide.data() + first;
    const double fixedCurve = fixed.curve[at], fixedInverse = fixed.inverseSide[at];
    const bool fixedNoSide = fixed.noSide[at] != 0;
    const double x0 = region.x0, y0 = region.y0, spanX = region.spanX, spanY = region.spanY;
    const int32_t* rampX = s.rampX.data();
    const int32_t* rampY = s.rampY.data();
    const int32_t width = region.width, height = region.height, dx = s.dx, dy = s.dy;
    const double weights = double(s.dx + s.dy);
    for (int32_t i = 0; i < n; ++i) {
        // X = (row's 1 / side * column's curve + 0.5) * span, Y likewise.
        const double columnCurve = kAlongRow ? curves[i] : fixedCurve;
        const double columnInverse = kAlongRow ? inverses[i] : fixedInverse;
        const double rowCurve = kAlongRow ? fixedCurve : curves[i];
        const double rowInverse = kAlongRow ? fixedInverse : inverses[i];
        const double X = (rowInverse * columnCurve + 0.5) * spanX;
        const double Y = (columnInverse * rowCurve + 0.5) * spanY;
        // A pixel without a source samples at (0, 0) and is emptied later.
        // Its values are chosen bit by bit, so that every pixel computes
        // all of them (a computation for some pixels only would keep the
        // loop from vectorising).
        const int32_t noSourceBits = -int32_t(fixedNoSide | (noSides[i] != 0));
        xs[i] = TenThousandthsInLine(x0 + X) & ~noSourceBits;
        ys[i] = TenThousandthsInLine(y0 + Y) & ~noSourceBits;
        int32_t G = 256;
        if constexpr (kShading) {
            const int32_t sum = rampY[rampIndexInLine(Y, height)] * dy + rampX[rampIndexInLine(X, width)] * dx;
            G = static_cast<int32_t>(double(sum) / weights);
        }
        shade[i] = (G & ~noSourceBits) | (kNoSource & noSourceBits);
    }
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void perspectiveLine(const PerspectiveSettings& s, const ProcessRegion& region, const ExecutionCursor& c,
                     int32_t* xs, int32_t* ys, int32_t* shade) {
    const int32_t x = c.lineOffsetX, y = c.lineOffsetY, n = c.lineLength;
    if (n <= 0) return;
    if (c.alongX != 0) {
        if (s.shading) perspectiveLineOf<true, true>(s, region, x, y, n, xs, ys, shade);
        else perspectiveLineOf<true, false>(s, region, x, y, n, xs, ys, shade);
    } else {
        if (s.shading) perspectiveLineOf<false, true>(s, region, x, y, n, xs, ys, shade);
        else perspectiveLineOf<false, false>(s, region, x, y, n, xs, ys, shade);
    }
}

// The samples made empty where they have no source or are transparent,
// and shaded: each colour times G / 256, held to 0..255 (the luma stays).
template <bool kShading>
KESTROVA_NO_TRAPS void shadeLineOf(const int32_t* shade, int32_t n, PixelRecord* __restrict line) {
    for (int32_t i = 0; i < n; ++i) {
        uint64_t record;
        std::memcpy(&record, line + i, sizeof record);
        const bool hasSource = shade[i] != kNoSource;
        const int32_t G = hasSource ? shade[i] : 0;  // the marker is never multiplied
        uint64_t shaded = record;
        if constexpr (kShading) {
            const auto scaled = [&](int shift) {
                return uint64_t(std::clamp((int32_t(record >> shift & 0xFF) * G) >> 8, 0, 255)) << shift;
            };
            shaded = (record & ~uint64_t(0xFF'FFFF)) | scaled(0) | scaled(8) | scaled(16);
        }
        const bool shown = hasSource & ((record >> 24 & 0xFF) != 0);
        const uint64_t result = shown ? shaded : 0;
        std::memcpy(line + i, &result, sizeof result);
    }
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void shadeLine(bool shading, const int32_t* shade, int32_t n, PixelRecord* line) {
    if (shading) shadeLineOf<true>(shade, n, line);
    else shadeLineOf<false>(shade, n, line);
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
    const auto resize = [](PerspectiveLines& lines, int32_t n) {
        lines.curve.resize(size_t(n));
        lines.inverseSide.resize(size_t(n));
        lines.noSide.resize(size_t(n));
    };
    const auto set = [](PerspectiveLines& lines, int32_t i, double curve, double side) {
        lines.curve[size_t(i)] = curve;
        lines.inverseSide[size_t(i)] = side != 0 ? 1 / side : 0;
        lines.noSide[size_t(i)] = side == 0;
    };
    resize(s.columns, region.width);
    for (int32_t x = 0; x < region.width; ++x) {
        const double w = (x + s.ox) * region.inverseSpanX;
        const double Ex = vanishingCurve(s.px < 0 ? 1 - w : w, s.kx);
        const double down = (1 - w) * s.l + w * s.r;
        // The "perspective" sliders reach 0, so a side can have no height:
        // no source lies behind its pixels.
        set(s.columns, x, (s.px < 0 ? 1 - Ex : Ex) - 0.5, down);
    }
    resize(s.rows, region.height);
    for (int32_t y = 0; y < region.height; ++y) {
        const double h = (y + s.oy) * region.inverseSpanY;
        const double Ey = vanishingCurve(s.py < 0 ? 1 - h : h, s.ky);
        const double across = (1 - h) * s.t + h * s.b;
        set(s.rows, y, (s.py < 0 ? 1 - Ey : Ey) - 0.5, across);
    }
}

bool PerspectiveSource(const PerspectiveSettings& s, const ProcessRegion& region, int32_t x, int32_t y, double& X,
                       double& Y) {
    const size_t column = size_t(x), row = size_t(y);
    if (s.columns.noSide[column] || s.rows.noSide[row]) return false;
    X = (s.rows.inverseSide[row] * s.columns.curve[column] + 0.5) * region.spanX;
    Y = (s.columns.inverseSide[column] * s.rows.curve[row] + 0.5) * region.spanY;
    return true;
}

void PerspectiveMap(ImageEngine& engine, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t px,
                    int32_t py, int32_t rear, int32_t front, int32_t fromCopyA) {
    if (!engine.executing()) {
        RecordStep(engine, PerspectiveMap, IndependentLinesSampling(fromCopyA == 1 ? kSampledCopyA : 0), left, top,
                   right, bottom, px, py, rear, front, fromCopyA);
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
    const size_t n = size_t(std::max(c.lineLength, 0));
    int32_t* xs = scratch.take<int32_t>(n);
    int32_t* ys = scratch.take<int32_t>(n);
    int32_t* shade = scratch.take<int32_t>(n);  // G, or kNoSource
    if (!points.valid() || !xs || !ys || !shade) return;
    perspectiveLine(s, region, c, xs, ys, shade);
    for (int32_t i = 0; i < c.lineLength; ++i) points.setTenThousandths(i, xs[i], ys[i]);
    PixelRecord* output = run.lines.output;
    points.read(picture, output);
    shadeLine(s.shading, shade, c.lineLength, output);
}

}  // namespace kestrova
