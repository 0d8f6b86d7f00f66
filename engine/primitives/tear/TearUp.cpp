/*
 * Tears the picture into two halves along a ragged line that crosses every line of the step, and
 * draws it pixel by pixel through SampleTornLine. On the step's first line the run-state
 * TearTables are filled with the seed, the tear's wander, the band width, three ragged lines, the
 * per-line fibre lengths, the centre, the gap and the slip. Every later line only reads those
 * tables, so the first line must run before them. For each pixel the second half is tested first,
 * then the first half's fibres. A pixel in neither half is left off the picture with no cover.
 */
#include "engine/primitives/tear/TearUp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/common/TornEdge.h"

namespace kestrova {
namespace {

// Per-run tables. tear gives the tear's offset on each line in wander units, the two band lines
// widen each half's paper band, and each fibre vector holds one length per line of the step.
struct TearTables {
    RaggedLine tear, firstBand, secondBand;
    std::vector<double> firstFibre, secondFibre;  // per line across the tear
    double wander, band;                          // pixels
    double centreAlong, centreAcross;
    double apart, slip;                           // pixels
    uint32_t seed;
};

// How far fibres stick out past a band on line v: most very little.
double fibreLength(uint32_t seed, int32_t side, int32_t v, double band) {
    // Cubing the hash keeps most lengths short. With h = 0.5 the fibre is 1.4 * 0.125 = 0.175
    // bands, and with h = 1 it is 1.4 bands. Keys 40 and 41 give the two sides different fibres.
    const double h = TearHash01(seed, 40 + side, v);
    return band * 1.4 * h * h * h;
}

}  // namespace

// Outside execution it only records the step with its one argument; the drawing happens when the
// recording is executed.
void TearUp(ImageEngine& engine, int32_t interval) {
    if (!engine.executing()) {
        RecordStep(engine, TearUp, StepShape{1, 0, 1, 1}, interval);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const bool columns = c.columns != 0;
    TearTables& g = RunState<TearTables>(engine);
    if (c.firstLineOfStep) {
        const int32_t length = c.lineLength, lines = c.lineCount;
        // The run's seed, xored with a fixed constant, keys every ragged line and hash of the
        // tear.
        g.seed = uint32_t(run.settings.seed) ^ 0x7EA4u;
        // For a line of 1000 pixels, one unit of the tear's value moves the tear by 40 pixels.
        g.wander = length * 0.04;
        // The band is never under 2 pixels. A 600 x 400 picture gives 400 / 150 = 2.67.
        g.band = std::max(2.0, std::min(length, lines) / 150.0);
        g.tear.build(lines, std::max(lines / 3.0, 2.0), 0.55, g.seed, 1);
        g.firstBand.build(lines, 24, 0.6, g.seed, 2);
        g.secondBand.build(lines, 24, 0.6, g.seed, 3);
        // One entry per line of the step, indexed by v, or by v2 for the second half.
        g.firstFibre.assign(size_t(lines), 0);
        g.secondFibre.assign(size_t(lines), 0);
        for (int32_t v = 0; v < lines; ++v) {
            g.firstFibre[size_t(v)] = fibreLength(g.seed, 0, v, g.band);
            g.secondFibre[size_t(v)] = fibreLength(g.seed, 1, v, g.band);
        }
        // When the step runs by columns, the coordinate along a line is y, so the centre's two
        // coordinates swap roles.
        g.centreAlong = columns ? run.centre.centreY : run.centre.centreX;
        g.centreAcross = columns ? run.centre.centreX : run.centre.centreY;
        // With interval 50 and a line of 800 pixels, the gap is 100 pixels and the slip is 12.
        // Values outside 0..100 are clamped first.
        g.apart = std::clamp(interval, 0, 100) * length / 400.0;
        g.slip = g.apart * 0.12;
    }
    const TearTables& t = g;
    const int32_t lines = c.lineCount;
    // Subtracting the tear's value at the centre line makes the tear pass exactly through
    // centreAlong on that line.
    const double through = t.tear.at(t.centreAcross);
    // Where the tear crosses line v, in pixels along it.
    auto tearAt = [&](int32_t v) { return t.centreAlong + t.wander * (t.tear.at(v) - through); };
    SampleTornLine(engine, run.source, [&](int32_t x, int32_t y, TornPaint& paint) {
        const double u = columns ? y : x;
        const int32_t v = columns ? x : y;
        auto at = [&](double along, double across) { return columns ? SourceAt(across, along) : SourceAt(along, across); };
        auto paper = [&](int32_t grain) {
            paint.paper = 255;
            paint.shade = int16_t(-int32_t(TearHash(t.seed, x, y) & 15) - grain);
        };
        // The first half, moved back along the line by half the gap.
        const double u1 = u + t.apart / 2;
        const double edge1 = tearAt(v);
        // The band is at least 0.7 band widths and grows with the band line's value. The second
        // half uses 0.25 + 0.6 instead, so its band is narrower for the same value.
        const double band1 = t.band * (0.7 + 2.0 * std::abs(t.firstBand.at(v)));
        if (u1 < edge1 - band1) return at(u1, v);
        if (u1 <= edge1) {
            paper(0);
            return at(u1, v);
        }
        // The second half, moved on by half the gap and slipped across.
        const double u2 = u - t.apart / 2;
        // The slip moves the second half across the lines. A v2 outside the step skips the second
        // half, leaving only the first half's fibres to test.
        const int32_t v2 = v - int32_t(std::lround(t.slip));
        if (v2 >= 0 && v2 < lines) {
            const double edge2 = tearAt(v2);
            const double band2 = t.band * (0.25 + 0.6 * std::abs(t.secondBand.at(v2)));
            if (u2 > edge2 + band2) return at(u2, v2);
            if (u2 >= edge2) {
                paper(8);
                return at(u2, v2);
            }
            // Fibres of the second half stick out before its edge. They are only partly covering,
            // with cover 190.
            if (u2 >= edge2 - t.secondFibre[size_t(v2)]) {
                paper(24);
                paint.cover = 190;
                return at(u2, v2);
            }
        }
        // This is reached only when the second half did not claim the pixel, so the second half
        // wins where both halves' fibres would overlap.
        if (u1 <= edge1 + t.firstFibre[size_t(v)]) {
            paper(24);
            paint.cover = 190;
            return at(u1, v);
        }
        // Neither half reaches here, so the gap stays transparent.
        paint.cover = 0;
        return kOffPicture;
    });
}

}  // namespace kestrova
