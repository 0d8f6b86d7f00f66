/*
 * Folds the picture into pleats along an angled normal. On a step's first line the fold geometry
 * is worked out once from the arguments and region and kept in the run state. Each line then
 * projects its pixels onto the normal and finds where in its pleat each one falls. By that place
 * it shifts the sample along the normal and picks its shade, in vectorised passes that hand
 * positions and shades to the shaded-line sampler.
 */
#include "engine/primitives/warp/MountainFold.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/warp/ShadedLinePasses.h"

namespace kestrova {
namespace {

// Kept across a step's lines in the run state: pleat is the pixels across one pleat, inversePleat
// its reciprocal, start the folds' offset in pixels, tilt the full span of the shift and light the
// shade's size.
struct FoldGeometry {
    double normalX, normalY;  // across the folds
    double pleat, inversePleat, start;
    double tilt;
    int32_t light;
};

// The source positions and shades of a line of pixels, in one pass.
template <bool kNear>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void foldLineOf(const FoldGeometry& f, double cx, double cy,
                                                                const LinePlaces& line, int32_t* __restrict xs,
                                                                int32_t* __restrict ys, int32_t* __restrict shades) {
    const double normalX = f.normalX, normalY = f.normalY, start = f.start, inversePleat = f.inversePleat;
    const double tilt = f.tilt;
    const int32_t light = f.light;
    const int32_t x0 = line.x, y0 = line.y, alongX = line.alongX, alongY = line.alongY, n = line.count;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = x0 + i * alongX, y = y0 + i * alongY;
        // s counts pleats along the normal from the centre, so q (0..1) is the pixel's place
        // within its pleat.
        const double s = ((x - cx) * normalX + (y - cy) * normalY + start) * inversePleat;
        const double q = s - std::floor(s);
        // A valley at q = 0 rises to a ridge at q = 1/2.
        const double height = 1 - std::abs(2 * q - 1);
        // The rising face (q below 1/2) is lightened by light, the falling face darkened by it.
        shades[i] = q < 0.5 ? light : -light;
        // The shift runs from -tilt/2 in a valley to +tilt/2 on a ridge. With pleat 100 and dose
        // 50, tilt is 20: q = 0 moves by -10, q = 1/4 by 0 and q = 1/2 by +10.
        const double shift = tilt * (height - 0.5);
        xs[i] = SourceCoordinateInLine<kNear>(x + shift * normalX);
        ys[i] = SourceCoordinateInLine<kNear>(y + shift * normalY);
    }
}

// A pixel moves by at most half the tilt, so on a picture whose sides and
// tilt add up to less than kNearPositions every position is near.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void foldLine(const FoldGeometry& f, const ProcessRegion& r, double cx, double cy, const LinePlaces& line,
              int32_t* xs, int32_t* ys, int32_t* shades) {
    if (r.spanX + r.spanY + std::abs(f.tilt) < kNearPositions) foldLineOf<true>(f, cx, cy, line, xs, ys, shades);
    else foldLineOf<false>(f, cx, cy, line, xs, ys, shades);
}

}  // namespace

void MountainFold(ImageEngine& engine, int32_t division, int32_t dose, int32_t angle, int32_t position) {
    if (!engine.executing()) {
        RecordStep(engine, MountainFold, StepShape{1, 0, 1, 1}, division, dose, angle, position);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    FoldGeometry& geometry = RunState<FoldGeometry>(engine);
    if (run.cursor.firstLineOfStep) {
        const double degrees = run.pointFlag != 0 ? run.pointAngle : angle;
        const double turn = degrees * kRadiansPerDegree;
        // Upright folds (angle 0) pleat the picture from side to side.
        geometry.normalX = std::cos(turn);
        // Negating the sine turns the normal counter-clockwise as y runs down; angle 0 gives the
        // normal (1, 0), so the folds stand upright.
        geometry.normalY = -std::sin(turn);
        const double across = std::abs(geometry.normalX) * r.spanX + std::abs(geometry.normalY) * r.spanY;
        // across is the region's extent along the normal, held to at least one pixel so a pleat is
        // never zero wide; division is held to 1..16.
        geometry.pleat = std::max(across, 1.0) / std::clamp(division, 1, 16);
        geometry.inversePleat = 1 / geometry.pleat;
        geometry.start = std::clamp(position, -50, 50) * 0.01 * geometry.pleat;
        const double share = std::clamp(dose, 0, 100) * 0.01;
        geometry.tilt = share * 0.4 * geometry.pleat;
        geometry.light = int32_t(std::lround(share * 90));
    }
    const FoldGeometry f = geometry;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    SampleShadedLineInPasses(engine, run.source, [&](const LinePlaces& line, int32_t* xs, int32_t* ys, int32_t* shades) {
        foldLine(f, r, cx, cy, line, xs, ys, shades);
    });
}

}  // namespace kestrova
