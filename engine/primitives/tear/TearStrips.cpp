#include "engine/primitives/tear/TearStrips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/TornEdge.h"

namespace kestrova {
namespace {

constexpr int32_t kMostStrips = 64;

struct StripTables {
    int32_t strips, index;
    uint32_t seed;
    double alongX, alongY, acrossX, acrossY;  // unit vectors along and across the strips
    double middleX, middleY;
    double alongFrom, acrossFrom, stripWidth;
    std::vector<RaggedLine> tears;  // tear k lies between strips k - 1 and k
    double wander, band;
    // The strip's own move: output = turn(source - pivot) + pivot + shift.
    double pivotX, pivotY, shiftX, shiftY, turnCos, turnSin;
    double shadowX, shadowY;
    // The across coordinate of an output pixel's source: A x + B y + C, and
    // the values it must lie between for the pixel to be on the strip or in
    // its shadow.
    double acrossA, acrossB, acrossC, lowest, highest;
};

}  // namespace

void TearStrips(ImageEngine& engine, int32_t division, int32_t index, int32_t angle) {
    if (!engine.executing()) {
        RecordStep(engine, TearStrips, kIndependentLineStep, division, index, angle);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    StripTables& g = RunState<StripTables>(engine);
    if (c.firstLineOfStep) {
        g.strips = std::clamp(division, 1, kMostStrips);
        g.index = index;
        g.seed = uint32_t(run.settings.seed) ^ 0x5791Bu;
        const double turn = std::clamp(angle, -360, 360) * kRadiansPerDegree;
        g.alongX = std::sin(turn), g.alongY = std::cos(turn);
        g.acrossX = std::cos(turn), g.acrossY = -std::sin(turn);
        g.middleX = r.spanX / 2.0, g.middleY = r.spanY / 2.0;
        // The extent of the picture along and across the strips.
        double alongLow = 0, alongHigh = 0, acrossLow = 0, acrossHigh = 0;
        for (const double cx : {0.0, double(r.spanX)})
            for (const double cy : {0.0, double(r.spanY)}) {
                const double a = (cx - g.middleX) * g.alongX + (cy - g.middleY) * g.alongY;
                const double b = (cx - g.middleX) * g.acrossX + (cy - g.middleY) * g.acrossY;
                alongLow = std::min(alongLow, a), alongHigh = std::max(alongHigh, a);
                acrossLow = std::min(acrossLow, b), acrossHigh = std::max(acrossHigh, b);
            }
        g.alongFrom = alongLow;
        g.acrossFrom = acrossLow;
        g.stripWidth = std::max((acrossHigh - acrossLow) / g.strips, 1e-3);
        const double diagonal = std::max(std::hypot(r.spanX, r.spanY), 1.0);
        g.wander = std::min(g.stripWidth * 0.2, diagonal * 0.04);
        g.band = std::max(2.0, diagonal / 220);
        const int32_t length = int32_t(std::ceil(alongHigh - alongLow)) + 1;
        g.tears.assign(size_t(g.strips) + 1, RaggedLine{});
        for (int32_t k = 1; k < g.strips; ++k) g.tears[size_t(k)].build(length, std::max(length / 4.0, 2.0), 0.6, g.seed, k);
        // The strip's move.
        const double middle = g.acrossFrom + g.stripWidth * (index + 0.5);
        g.pivotX = g.middleX + middle * g.acrossX, g.pivotY = g.middleY + middle * g.acrossY;
        g.shiftX = (TearHash01(g.seed, 900, index) - 0.5) * 0.04 * diagonal;
        g.shiftY = (TearHash01(g.seed, 901, index) - 0.5) * 0.04 * diagonal;
        const double tilt = (TearHash01(g.seed, 902, index) - 0.5) * 5 * kRadiansPerDegree;
        g.turnCos = std::cos(tilt), g.turnSin = std::sin(tilt);
        g.shadowX = g.band * 1.5, g.shadowY = g.band * 2;
        auto acrossOf = [&](double x, double y) {
            const double dx = x - g.pivotX - g.shiftX, dy = y - g.pivotY - g.shiftY;
            const double sx = g.pivotX + dx * g.turnCos + dy * g.turnSin;
            const double sy = g.pivotY - dx * g.turnSin + dy * g.turnCos;
            return (sx - g.middleX) * g.acrossX + (sy - g.middleY) * g.acrossY - g.acrossFrom;
        };
        g.acrossC = acrossOf(0, 0);
        g.acrossA = acrossOf(1, 0) - g.acrossC;
        g.acrossB = acrossOf(0, 1) - g.acrossC;
        const double margin = g.wander + std::abs(g.acrossA * g.shadowX + g.acrossB * g.shadowY) + 2;
        g.lowest = index > 0 ? index * g.stripWidth - margin : -1e30;
        g.highest = index + 1 < g.strips ? (index + 1) * g.stripWidth + margin : 1e30;
    }
    const StripTables& t = g;
    if (t.index < 0 || t.index >= t.strips) {
        std::copy_n(run.lines.input, c.lineLength, run.lines.output);  // no such strip
        return;
    }
    const int32_t first = t.index, last = t.index + 1;
    // Where a source position lies: 2 on the picture of the strip, 1 on its
    // white band, 0 off the strip; the band's depth (0 at the tear, 1 inside).
    auto onStrip = [&](double sx, double sy, double& depth) {
        const double a = (sx - t.middleX) * t.alongX + (sy - t.middleY) * t.alongY - t.alongFrom;
        const double b = (sx - t.middleX) * t.acrossX + (sy - t.middleY) * t.acrossY - t.acrossFrom;
        const double low = first > 0 ? first * t.stripWidth + t.wander * t.tears[size_t(first)].at(a) : -1e30;
        const double high = last < t.strips ? last * t.stripWidth + t.wander * t.tears[size_t(last)].at(a) : 1e30;
        if (b < low || b > high) return 0;
        // The wider band on the strip's left side of each tear.
        const double leftBand = t.band * (1.2 + 0.8 * TearHash01(t.seed, int32_t(a) >> 1, first));
        const double rightBand = t.band * 0.45;
        const double fromLow = (b - low) / leftBand, fromHigh = (high - b) / rightBand;
        depth = std::min(fromLow, fromHigh);
        return depth >= 1 ? 2 : 1;
    };
    // The source position of output (x, y) on the strip.
    auto unmove = [&](double x, double y, double& sx, double& sy) {
        const double dx = x - t.pivotX - t.shiftX, dy = y - t.pivotY - t.shiftY;
        sx = t.pivotX + dx * t.turnCos + dy * t.turnSin;
        sy = t.pivotY - dx * t.turnSin + dy * t.turnCos;
    };
    PixelRecord* flags = run.lines.auxiliary;
    SampleTornLine(engine, run.source, [&](int32_t x, int32_t y, TornPaint& paint) {
        const int32_t i = c.columns ? y - c.lineOffsetY : x - c.lineOffsetX;
        flags[i].spare[0] = 0;
        // Far from the strip and its shadow: what lies below stays.
        const double across = t.acrossA * x + t.acrossB * y + t.acrossC;
        if (across < t.lowest || across > t.highest) {
            paint.cover = 0;
            return kOffPicture;
        }
        double sx = 0, sy = 0, depth = 0;
        unmove(x, y, sx, sy);
        const int32_t where = onStrip(sx, sy, depth);
        if (where == 0) {
            double shadowX = 0, shadowY = 0, unused = 0;
            unmove(x - t.shadowX, y - t.shadowY, shadowX, shadowY);
            flags[i].spare[0] = uint8_t(onStrip(shadowX, shadowY, unused) != 0);
            paint.cover = 0;
            return kOffPicture;
        }
        if (where == 1) {
            paint.paper = 255;
            paint.shade = int16_t(-int32_t(TearHash(t.seed, x, y) & 15));
            // The outermost fibres thin out.
            if (depth < 0.25) paint.cover = uint8_t(120 + (TearHash(t.seed ^ 1u, x, y) & 127));
        }
        return SourceAt(sx, sy);
    });
    PixelRecord* out = run.lines.output;
    const PixelRecord* below = run.lines.input;
    for (int32_t i = 0; i < c.lineLength; ++i) {
        PixelRecord under = below[i];
        if (flags[i].spare[0]) {
            PaintTorn(under, TornPaint{.shade = -90});
        }
        out[i] = CompositeOver(out[i], under);
    }
}

}  // namespace kestrova
