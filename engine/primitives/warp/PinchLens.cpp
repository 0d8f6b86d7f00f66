#include "engine/primitives/warp/PinchLens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MappedLine.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/HeldSourceLanes.h"
#include "engine/primitives/mapping/TwistLens.h"

namespace kestrova {
namespace {

double pullOf(int32_t multiplier) { return std::clamp(multiplier, -100, 800) * 0.01 * 0.375; }

// PinchFactor for the pull k = pullOf(multiplier), written as selections so
// that a line pass takes it: outside the zone (and at NaN) the factor is 1.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double pinchFactorOf(double E, double k, int32_t steps) {
    const double terraced = steps > 0 ? std::floor(E * steps) / steps : E;
    const double factor = 1 + k * (1 - terraced) * (1 - terraced);
    return E < 1 ? factor : 1.0;
}

// A line of pixels and what the pinch needs of it.
struct PinchLine {
    double cx, cy;          // the effect centre
    double scaleX, scaleY;  // pixels to zone distances
    int32_t x, y, alongX, alongY;
};

// The offsets of pixel i from the centre, across and down.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double acrossOf(const PinchLine& line, int32_t i) {
    return (line.x + double(i) * line.alongX) - line.cx;
}
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double downOf(const PinchLine& line, int32_t i) {
    return (line.y + double(i) * line.alongY) - line.cy;
}

// The zone distances of a line's pixels, as TwistZoneDistance gives them:
// one short pass for the ellipse, the rectangle and the rhombus; the lobes'
// arctangents go one pixel at a time.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void zoneDistances(const TwistGeometry& g, const PinchLine& line, int32_t count, double* __restrict distances) {
    auto zoneX = [&](int32_t i) { return std::abs(acrossOf(line, i)) * line.scaleX; };
    auto zoneY = [&](int32_t i) { return std::abs(downOf(line, i)) * line.scaleY; };
    switch (g.shape) {
        case 1:
            for (int32_t i = 0; i < count; ++i) {
                const double X = zoneX(i), Y = zoneY(i);
                distances[i] = X < Y ? Y : X;
            }
            break;
        case 2:
            for (int32_t i = 0; i < count; ++i) distances[i] = zoneX(i) + zoneY(i);
            break;
        case 3:
            for (int32_t i = 0; i < count; ++i) distances[i] = TwistZoneDistance(g, zoneX(i), zoneY(i));
            break;
        default:
            for (int32_t i = 0; i < count; ++i) {
                const double X = zoneX(i), Y = zoneY(i);
                distances[i] = std::sqrt(X * X + Y * Y);
            }
            break;
    }
}

// Where each pixel of the line samples, in 1/10,000 pixel from the picture's
// origin: its offset from the centre times the pinch factor, held on the
// picture. A smooth pinch (kTerraced false) takes no quotient.
template <bool kTerraced>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void pinchedLineOf(const PinchLine& line, const ProcessRegion& r,
                                                                   const double* __restrict distances, double k,
                                                                   int32_t steps, int32_t count,
                                                                   int32_t* __restrict xs, int32_t* __restrict ys) {
    const int32_t originX = r.x0 * 10'000, originY = r.y0 * 10'000;
    const double spanX = r.spanX, spanY = r.spanY;
    for (int32_t i = 0; i < count; ++i) {
        const double u = acrossOf(line, i), v = downOf(line, i);
        const double factor = pinchFactorOf(distances[i], k, kTerraced ? steps : 0);
        xs[i] = originX + HeldSourceLane(line.cx + factor * u, spanX);
        ys[i] = originY + HeldSourceLane(line.cy + factor * v, spanY);
    }
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void pinchedLine(const PinchLine& line, const ProcessRegion& r, const double* distances, double k, int32_t steps,
                 int32_t count, int32_t* xs, int32_t* ys) {
    if (steps > 0) pinchedLineOf<true>(line, r, distances, k, steps, count, xs, ys);
    else pinchedLineOf<false>(line, r, distances, k, steps, count, xs, ys);
}

}  // namespace

double PinchFactor(double E, int32_t multiplier, int32_t steps) { return pinchFactorOf(E, pullOf(multiplier), steps); }

void PinchLensLine(const TwistGeometry& g, const ProcessRegion& region, double cx, double cy, int32_t multiplier,
                   int32_t steps, const ExecutionCursor& c, double* distances, int32_t* xs, int32_t* ys) {
    const PinchLine line{cx, cy, region.inverseHalfX * g.ax, region.inverseHalfY * g.ay,
                         c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY};
    zoneDistances(g, line, c.lineLength, distances);
    pinchedLine(line, region, distances, pullOf(multiplier), steps, c.lineLength, xs, ys);
}

void PinchLens(ImageEngine& engine, int32_t size, int32_t aspect, int32_t multiplier, int32_t waveforms,
               int32_t shape, int32_t steps, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, PinchLens, StepShape{1, 0, 1, 1}, size, aspect, multiplier, waveforms, shape, steps,
                   source);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    TwistGeometry& geometry = RunState<TwistGeometry>(engine);
    if (c.firstLineOfStep) geometry = TwistLensGeometry(size, aspect, 0, waveforms, shape, 0);
    const TwistGeometry g = geometry;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    double* distances = scratch.take<double>(size_t(std::max(c.lineLength, 0)));
    if (!points.valid() || !distances) return;
    PinchLensLine(g, r, run.centre.centreX, run.centre.centreY, multiplier, steps, c, distances, points.xs(),
                  points.ys());
    points.read(MappedPicture(run, source), run.lines.output);
}

}  // namespace kestrova
