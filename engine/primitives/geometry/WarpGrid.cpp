/*
 * Bends the picture with crossed waves. On a step's first line it fills run state with a sine and
 * half-angle cosine per column and per row, at one wave number k, plus an amplitude. Every later
 * line of the step reads those tables. Each pixel samples its own position pushed across by row
 * sine × column half-cosine and down by column sine × row half-cosine.
 */
#include "engine/primitives/geometry/WarpGrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// sin(k p) and cos(k p / 2) of every position p along an axis.
struct WarpAxis {
    std::vector<double> sine, halfCosine;
};

struct WarpTables {
    WarpAxis columns, rows;
    double amplitude;
};

WarpAxis warpAxis(int32_t size, double k) {
    WarpAxis axis;
    axis.sine.resize(size_t(std::max(size, 0)));
    axis.halfCosine.resize(size_t(std::max(size, 0)));
    for (int32_t p = 0; p < size; ++p) {
        axis.sine[size_t(p)] = std::sin(k * p);
        axis.halfCosine[size_t(p)] = std::cos(k * p / 2);
    }
    return axis;
}

}  // namespace

void WarpGrid(ImageEngine& engine, int32_t wavelength, int32_t depth, int32_t strength, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, WarpGrid, StepShape{1, 0, 1, 1}, wavelength, depth, strength, source);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    WarpTables& tables = RunState<WarpTables>(engine);
    if (run.cursor.firstLineOfStep) {
        // Wavelength 50 with halfMin 200 gives 100 pixels and k ≈ 0.0628. The floor of 1 pixel
        // keeps k finite.
        const double length = std::max(std::clamp(wavelength, 1, 100'000) * 0.01 * r.halfMin, 1.0);
        const double k = 2 * std::numbers::pi / length;
        tables.columns = warpAxis(r.width, k);
        tables.rows = warpAxis(r.height, k);
        // Dividing by k multiplies by length / (2 pi): depth 100, strength 4 and length 100 give
        // about 15.9 pixels.
        tables.amplitude = std::clamp(depth, -1000, 1000) * 0.01 * std::clamp(strength, -100, 100) / 4.0 / k;
    }
    const WarpTables& t = tables;
    const double a = t.amplitude;
    SampleMappedLine(engine, MappedPicture(run, source), [&](int32_t x, int32_t y) {
        // x and y index tables sized to the region's width and height, so they must lie inside it.
        return SourceAt(x + a * t.rows.sine[size_t(y)] * t.columns.halfCosine[size_t(x)],
                        y + a * t.columns.sine[size_t(x)] * t.rows.halfCosine[size_t(y)]);
    });
}

}  // namespace kestrova
