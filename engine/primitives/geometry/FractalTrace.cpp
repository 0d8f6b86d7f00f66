#include "engine/primitives/geometry/FractalTrace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {

void FractalTrace(ImageEngine& engine, int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t depth) {
    if (!engine.executing()) {
        RecordStep(engine, FractalTrace, StepShape{1, 0, 1, 1}, left, right, top, bottom, depth);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const double l = left * 0.015, rt = right * 0.015, t = top * 0.015, b = bottom * 0.015;
    const double w = rt - l, h = b - t;
    // A window of no width shows one column of the plane: its middle.
    const double inverseW = w != 0 ? 1 / w : 0, inverseH = h != 0 ? 1 / h : 0;
    const int32_t steps = std::clamp(depth, 1, 32);
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double cr = l + w * x * r.inverseSpanX, ci = t + h * y * r.inverseSpanY;
        double zr = cr, zi = ci;
        for (int32_t i = 0; i < steps && zr * zr + zi * zi <= 4; ++i) {
            const double nr = zr * zr - zi * zi + cr;
            zi = 2 * zr * zi + ci;
            zr = nr;
        }
        const double u = w != 0 ? (zr - l) * inverseW : 0.5, v = h != 0 ? (zi - t) * inverseH : 0.5;
        // Folding mirror-wise is the same on both sides of 0; the fold takes
        // its fraction with the sign of its argument, so it gets the distance.
        return SourceAt(MirrorFolded(std::abs(u)) * r.spanX, MirrorFolded(std::abs(v)) * r.spanY);
    });
}

}  // namespace kestrova
