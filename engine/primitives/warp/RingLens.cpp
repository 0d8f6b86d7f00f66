#include "engine/primitives/warp/RingLens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/HeldSourceLanes.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/mapping/TwistLens.h"

namespace kestrova {
namespace {

// The ring's shape and glass.
struct RingGlass {
    double half;            // the ring's half width, the radius being 1
    double k;               // how much its middle magnifies
    double darkness;        // how much its rims darken
    double cx, cy;          // the effect centre
    double scaleX, scaleY;  // pixels to zone distances
};

// RingLensLine in one branch-free pass: s runs across the ring from -1 at
// the inner rim to 1 at the outer, a pixel in the ring reads at
// 1 + half s (1 - k (1 - s^2)) of its distance and is darkened by
// darkness s^4, rounded half away from zero; every other pixel reads
// itself, unshaded.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void ringLine(const RingGlass& ring, const ProcessRegion& r, const ExecutionCursor& c, int32_t* __restrict xs,
              int32_t* __restrict ys, int16_t* __restrict shades) {
    const int32_t count = c.lineLength, x0 = c.lineOffsetX, y0 = c.lineOffsetY, alongX = c.alongX, alongY = c.alongY;
    const int32_t originX = r.x0 * 10'000, originY = r.y0 * 10'000;
    const double spanX = r.spanX, spanY = r.spanY, half = ring.half, k = ring.k, darkness = ring.darkness;
    const bool glass = half > 0;
    for (int32_t i = 0; i < count; ++i) {
        const double x = x0 + double(i) * alongX, y = y0 + double(i) * alongY;
        const double u = x - ring.cx, v = y - ring.cy;
        const double ex = u * ring.scaleX, ey = v * ring.scaleY;
        const double E = std::sqrt(ex * ex + ey * ey);
        const double s = glass ? (E - 1) / half : 2.0;
        const bool inRing = std::abs(s) < 1;
        const double s2 = s * s;
        // The darkening, rounded half away from zero: at most darkness (256)
        // within the ring, 0 outside.
        const double dark = inRing ? darkness * s2 * s2 : 0.0;
        const double whole = std::trunc(dark);
        shades[i] = int16_t(-int32_t(whole + (dark - whole >= 0.5 ? 1.0 : 0.0)));
        const double factor = (1 + half * s * (1 - k * (1 - s2))) / E;
        const double sourceX = inRing ? OnPictureLane(ring.cx + factor * u, spanX) : x;
        const double sourceY = inRing ? OnPictureLane(ring.cy + factor * v, spanY) : y;
        xs[i] = originX + SourceAtLane(sourceX);
        ys[i] = originY + SourceAtLane(sourceY);
    }
}

}  // namespace

void RingLensLine(const TwistGeometry& g, const ProcessRegion& region, double cx, double cy, int32_t thickness,
                  int32_t multiplier, int32_t frame, const ExecutionCursor& c, int32_t* xs, int32_t* ys,
                  int16_t* shades) {
    const RingGlass ring{std::clamp(thickness, 0, 100) * 0.005,  // the ring's half width, the radius being 1
                         std::clamp(multiplier, 0, 200) / 200.0 * 0.9,
                         std::clamp(frame, 0, 100) * 2.56,
                         cx,
                         cy,
                         region.inverseHalfX * g.ax,
                         region.inverseHalfY * g.ay};
    ringLine(ring, region, c, xs, ys, shades);
}

void RingLens(ImageEngine& engine, int32_t size, int32_t thickness, int32_t multiplier, int32_t ratio,
              int32_t frame, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, RingLens, StepShape{1, 0, 1, 1}, size, thickness, multiplier, ratio, frame, source);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    TwistGeometry& geometry = RunState<TwistGeometry>(engine);
    if (c.firstLineOfStep) geometry = TwistLensGeometry(size, ratio, 0, 0, 0, 0);
    const TwistGeometry g = geometry;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    int16_t* shades = scratch.take<int16_t>(size_t(std::max(c.lineLength, 0)));
    if (!points.valid() || !shades) return;
    RingLensLine(g, r, run.centre.centreX, run.centre.centreY, thickness, multiplier, frame, c, points.xs(),
                 points.ys(), shades);
    PixelRecord* line = run.lines.output;
    points.read(MappedPicture(run, source), line);
    ShadeSamples(line, shades, c.lineLength);
}

}  // namespace kestrova
