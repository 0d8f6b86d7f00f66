/*
 * Smooths a picture while keeping its edges. Each output pixel is a mean of its neighbours within
 * the radius, weighted by a spatial factor that falls with distance and a range factor that falls
 * with colour difference from the centre. When not executing, BilateralFilter records the step.
 * When running, the step's first line builds both integer tables into the run state, and each line
 * hands them, with its ring of lines, to BilateralFilterLine.
 */
#include "engine/primitives/blur/BilateralFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/colour/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {

// The range table is indexed by the summed channel differences, at most 765: with range 10, k = 10
// gives floor(exp(-0.5) * 256) = 155.
BilateralTables BilateralFilterTables(int32_t radius, int32_t range, int32_t spatial) {
    BilateralTables t{};
    t.radius = ClampPick(radius, 1, 8);
    const double r = std::max(range, 1);
    for (int32_t k = 0; k < 768; ++k) t.range[k] = static_cast<int32_t>(std::floor(std::exp(-(double(k) * k) / (2.0 * r * r)) * 256.0));
    const double s = spatial;
    for (int32_t i = -t.radius; i <= t.radius; ++i)
        for (int32_t j = -t.radius; j <= t.radius; ++j) {
            const int32_t d2 = i * i + j * j;
            // Sigma 0 would divide 0 by 0 at the centre: it weighs the centre
            // alone, the limit of an ever narrower window.
            const double w = spatial == 0 ? (d2 == 0 ? 1.0 : 0.0) : std::exp(-d2 / (2.0 * s * s));
            // A 17 by 17 grid indexed from -8, whose entries beyond the radius stay 0 from the
            // value initialisation.
            t.spatial[(i + 8) * 17 + (j + 8)] = static_cast<int32_t>(std::floor(w * 256.0));
        }
    return t;
}

void BilateralFilterLine(const LineNeighbourhood& ring, const BilateralTables& tables, std::span<PixelRecord> out) {
    // The neighbours with a spatial weight, as (line across, offset along).
    struct Tap {
        const PixelRecord* line;
        int32_t along, weight;
    };
    Tap taps[17 * 17];
    int32_t count = 0;
    const int32_t r = tables.radius;
    for (int32_t i = -r; i <= r; ++i)
        for (int32_t j = -r; j <= r; ++j) {
            const int32_t w = tables.spatial[(i + 8) * 17 + (j + 8)];
            if (w != 0) taps[count++] = {ring.line(i), j, w};
        }
    const int32_t* range = tables.range.data();
    const PixelRecord* centre = ring.line(0);
    for (int32_t x = 0; x < ring.length; ++x) {
        const PixelRecord& p = centre[x];
        int32_t total = 0, blue = 0, green = 0, red = 0;
        for (int32_t k = 0; k < count; ++k) {
            const PixelRecord& q = taps[k].line[x + taps[k].along];
            const int32_t d = std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue);
            // Both factors are scaled by 256, so the shift keeps c on that scale: a same-coloured
            // centre tap gives 256 * 256 >> 8 = 256.
            const int32_t c = (range[d] * taps[k].weight) >> 8;
            total += c;
            blue += c * q.blue;
            green += c * q.green;
            red += c * q.red;
        }
        total = std::max(total, 1);
        // Alpha and the other bytes come from the centre pixel.
        out[x] = p;
        out[x].blue = static_cast<uint8_t>(ClampPick(blue / total, 0, 255));
        out[x].green = static_cast<uint8_t>(ClampPick(green / total, 0, 255));
        out[x].red = static_cast<uint8_t>(ClampPick(red / total, 0, 255));
    }
}

void BilateralFilter(ImageEngine& engine, int32_t radius, int32_t range, int32_t spatial) {
    if (!engine.executing()) {
        RecordStep(engine, BilateralFilter, kIndependentLineStep, ClampPick(radius, 1, 8), std::max(range, 1), spatial);
        return;
    }
    BilateralTables* tables = &RunState<BilateralTables>(engine);
    // Built once per step, on its first line; later lines reuse the run state.
    if (engine.run.cursor.firstLineOfStep) *tables = BilateralFilterTables(radius, range, spatial);
    BilateralFilterLine(RingNeighbourhood(engine), *tables,
                        {engine.run.lines.output, static_cast<size_t>(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
