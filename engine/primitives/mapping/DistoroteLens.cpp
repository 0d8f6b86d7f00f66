/*
 * Builds a scale factor for every column and every row once per step, about a centre chosen by
 * type, and keeps them in per-run state. Each pixel then has its horizontal offset from the centre
 * scaled by its row's factor and its vertical offset by its column's factor. The source is sampled
 * at that point. The tables must be built on the step's first line, before any line reads them.
 */
#include "engine/primitives/mapping/DistoroteLens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Positions.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// 1 - |strength| * 0.0025 * (t below strength 1, else 1 - t).
void fillFactors(std::vector<double>& factors, int32_t count, double centre, double scale, double exponent,
                 int32_t strength) {
    // A negative count leaves an empty table.
    factors.resize(static_cast<size_t>(std::max(count, 0)));
    const double weight = std::abs(double(strength)) * 0.0025;
    for (int32_t i = 0; i < count; ++i) {
        const double t = std::pow(std::abs(scale * (i - centre)), exponent);
        // A strength below 1 uses t, so the factor is 1 at the centre. Otherwise it uses 1 - t,
        // giving 1 where t is 1. For strength 40 the weight is 0.1, so t = 0 gives 0.9.
        factors[static_cast<size_t>(i)] = 1 - weight * (strength < 1 ? t : 1 - t);
    }
}

}  // namespace

DistoroteTables DistoroteLensTables(const ProcessRegion& region, int32_t type, int32_t a, int32_t b, int32_t c,
                                    int32_t d) {
    DistoroteTables t;
    t.centreX = region.halfX;
    // Type 1 centres on the top row, type 2 on the bottom row, and any other type on the middle.
    t.centreY = type == 1 ? 0.0 : (type == 2 ? region.height - 1.0 : region.halfY);
    double m = std::max(t.centreX, region.spanX - t.centreX);
    double o = 2;
    // Type 0 normalises both axes by their largest reach together, so no t exceeds 1. The other
    // types normalise by the horizontal reach alone, with o = 2.
    if (type == 0) {
        m = std::max({m, t.centreY, region.spanY - t.centreY});
        o = 1;
    }
    // A one-pixel picture has no distance to normalise: every t is then 0.
    const double scale = m > 0 ? o / m : 0.0;
    fillFactors(t.columnFactor, region.width, t.centreX, scale, d / 100.0, b);
    fillFactors(t.rowFactor, region.height, t.centreY, scale, c / 100.0, a);
    return t;
}

void DistoroteLens(ImageEngine& engine, int32_t type, int32_t a, int32_t b, int32_t c, int32_t d) {
    if (!engine.executing()) {
        RecordStep(engine, DistoroteLens, StepShape{1, 0, 1, 1}, type, a, b, c, d);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& cursor = run.cursor;
    const ProcessRegion& region = run.region;
    DistoroteTables& tables = RunState<DistoroteTables>(engine);
    if (cursor.firstLineOfStep) tables = DistoroteLensTables(region, type, a, b, c, d);
    const double* X = tables.columnFactor.data();
    const double* Y = tables.rowFactor.data();
    const double f = tables.centreX, h = tables.centreY;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, cursor.lineLength);
    int32_t x = cursor.lineOffsetX, y = cursor.lineOffsetY;
    for (int32_t i = 0; i < cursor.lineLength; ++i, x += cursor.alongX, y += cursor.alongY)
        points.set(i, (x - f) * Y[y] + f + region.x0, (y - h) * X[x] + h + region.y0);
    points.read(run.source, run.lines.output);
}

}  // namespace kestrova
