/*
 * Cuts the picture into upright strips, keeps a hashed subset as one layer and draws it beneath
 * the input line. On a step's first line ShredTables are filled from the step's seed: per strip
 * its membership, drop and light, and per strip and source row its sideways move and cut depths.
 * SampleTornLine fills the output line first; the closing loop then shadows it and composites the
 * input over it.
 */
#include "engine/primitives/tear/Shredder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/common/TornEdge.h"

namespace kestrova {
namespace {

constexpr double kLayerShare = 0.72;  // of the strips each layer holds

struct ShredTables {
    int32_t strips = 0, rows = 0;
    double width = 1, strength = 0;
    std::vector<uint8_t> inLayer;
    std::vector<int32_t> drop;       // per strip: rows it slid down
    std::vector<double> tilt;        // per strip: its light, -1..1
    std::vector<float> side;         // [strip * rows + source row]: its sideways move
    std::vector<float> leftCut, rightCut;  // the same: how far each cut side eats into it
    int32_t shadowLength = 0;
};

}  // namespace

void Shredder(ImageEngine& engine, int32_t interval, int32_t strength, int32_t seed) {
    if (!engine.executing()) {
        RecordStep(engine, Shredder, kIndependentLineStep, interval, strength, seed);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    ShredTables& g = RunState<ShredTables>(engine);
    if (c.firstLineOfStep) {
        // Keyed by the step's seed argument, so calls with different seeds choose different
        // strips.
        const uint32_t key = uint32_t(seed) ^ 0x5E7D5u;
        const double s = std::clamp(strength, 0, 100) / 100.0;
        g.strength = s;
        // Example: interval 16 on a 1024 x 768 picture gives 16 x 768 / 128 = 96-pixel strips, and
        // 1024 / 96 rounded up plus one gives 12 strips.
        g.width = std::max(std::max(interval, 0) * std::min(r.width, r.height) / 128.0, 2.0);
        g.strips = int32_t(std::ceil(r.width / g.width)) + 1;
        g.rows = r.height;
        const size_t cells = size_t(g.strips) * size_t(g.rows);
        g.inLayer.assign(size_t(g.strips), 0);
        g.drop.assign(size_t(g.strips), 0);
        g.tilt.assign(size_t(g.strips), 0);
        g.side.assign(cells, 0);
        g.leftCut.assign(cells, 0);
        // With strength 0 each strip spans local [0, width - 1), one pixel short of the next
        // strip.
        g.rightCut.assign(cells, 1);
        RaggedLine left, right;
        for (int32_t k = 0; k < g.strips; ++k) {
            g.inLayer[size_t(k)] = TearHash01(key, 1, k) < kLayerShare;
            g.drop[size_t(k)] = int32_t(std::lround((TearHash01(key, 2, k) - 0.5) * s * r.height));
            g.tilt[size_t(k)] = (TearHash01(key, 3, k) - 0.5) * 2;
            const double shift = (TearHash01(key, 4, k) - 0.5) * 0.66 * s * g.width;
            const double wave = (0.3 + 0.5 * TearHash01(key, 5, k)) * s * g.width;
            const double period = std::max(r.height * (0.5 + TearHash01(key, 6, k)), 2.0);
            const double phase = TearHash01(key, 7, k) * 2 * std::numbers::pi;
            left.build(g.rows, 48, 0.6, key, 2 * k + 100);
            right.build(g.rows, 48, 0.6, key, 2 * k + 101);
            const double ragged = 0.25 * g.width * s;
            for (int32_t y = 0; y < g.rows; ++y) {
                const size_t at = size_t(k) * size_t(g.rows) + size_t(y);
                g.side[at] = float(shift + wave * std::sin(2 * std::numbers::pi * y / period + phase));
                g.leftCut[at] = float(ragged * std::abs(left.at(y)));
                // The right cut is at least 1 pixel deep, so strips in place never touch.
                g.rightCut[at] = float(1 + ragged * std::abs(right.at(y)));
            }
        }
        g.shadowLength = int32_t(std::lround(g.width * 0.3 * s));
    }
    const ShredTables& t = g;
    PixelRecord* out = run.lines.output;
    const PixelRecord* above = run.lines.input;
    SampleTornLine(engine, run.source, [&](int32_t x, int32_t y, TornPaint& paint) {
        // Hidden under an opaque layer: nothing to read.
        if (above[c.columns ? y - c.lineOffsetY : x - c.lineOffsetX].alpha == 255) {
            paint.cover = 0;
            return kOffPicture;
        }
        // The strip under the unmoved pixel is tried first, then its two neighbours; the first of
        // those in this layer that reaches the pixel is drawn.
        const int32_t home = int32_t(x / t.width);
        for (const int32_t k : {home, home - 1, home + 1}) {
            if (k < 0 || k >= t.strips || !t.inLayer[size_t(k)]) continue;
            // A strip dropped by 10 rows shows source row y - 10 at y.
            const int32_t row = y - t.drop[size_t(k)];
            if (row < 0 || row >= t.rows) continue;
            const size_t at = size_t(k) * size_t(t.rows) + size_t(row);
            const double sx = x - t.side[at];
            const double local = sx - k * t.width;
            if (local < t.leftCut[at] || local >= t.width - t.rightCut[at]) continue;
            // Curled: lit in the middle, shaded towards the cut sides.
            const double across = 2 * local / t.width - 1;
            // With strength 1 and tilt 0, the middle brightens by 50 and the cut sides darken by
            // 100.
            paint.shade = int16_t(std::lround(t.strength * (40 * t.tilt[size_t(k)] + 50 - 150 * across * across)));
            return SourceAt(sx, row);
        }
        paint.cover = 0;
        return kOffPicture;
    });
    // Laid under the layers above, in their shadow just past their edges.
    int32_t sinceOpaque = 1 << 30;
    // sinceOpaque counts pixels since the last input pixel with alpha 128 or more; it starts at 1
    // << 30 for none yet and stops growing there.
    for (int32_t i = 0; i < c.lineLength; ++i) {
        if (above[i].alpha >= 128) {
            sinceOpaque = 0;
        } else if (sinceOpaque < (1 << 30)) {
            ++sinceOpaque;
        }
        PixelRecord under = out[i];
        // Shadow falls only after an opaque run in the line's direction, on pixels this layer
        // drew: with shadowLength 3 the darkening is 82, 55 and 27.
        if (sinceOpaque > 0 && sinceOpaque <= t.shadowLength && under.alpha != 0) {
            const int32_t dark = 110 * (t.shadowLength + 1 - sinceOpaque) / (t.shadowLength + 1);
            PaintTorn(under, TornPaint{.shade = int16_t(-dark)});
        }
        // The input pixels lie over this layer's.
        out[i] = CompositeOver(above[i], under);
    }
}

}  // namespace kestrova
