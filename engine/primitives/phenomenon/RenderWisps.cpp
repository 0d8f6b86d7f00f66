/*
 * Draws white wandering curves. WispPoints turns each curve into a random walk of control points
 * that starts at the origin and drifts along negative y with random side steps. It rotates the
 * walk by the direction, scales it by the smaller span and places it at the effect centre.
 * RenderWisps does all of this on the step's first line only and draws each run of P points as
 * joined Bezier curves through DrawWhiteBezierInside. Other lines do nothing.
 */
#include "engine/primitives/phenomenon/RenderWisps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/WhiteBoltLines.h"

namespace kestrova {
namespace {

constexpr int32_t kMostControlPoints = 100;
constexpr int32_t kDirectionStep = 45;  // degrees between the sets of the all-directions flag

// A curve has at least its start; at most the 100 points it keeps.
int32_t pointsPerCurve(int32_t controlPoints) { return std::clamp(controlPoints, 1, kMostControlPoints); }

}  // namespace

std::vector<int32_t> WispPoints(ImageEngine& engine, const WispSettings& s, const ProcessRegion& region, double cx,
                                double cy) {
    std::vector<int32_t> points;
    const int32_t P = pointsPerCurve(s.controlPoints);
    // A negative wiggle has no width to wander over: held at 0, straight curves.
    const int32_t side = 10 * std::max(s.wiggle, 0);
    const double unit = std::min(region.spanX, region.spanY) * s.sizePercent * 0.01;
    const int32_t directions = s.allDirections ? 360 / kDirectionStep : 1;
    std::vector<double> x(static_cast<size_t>(P)), y(static_cast<size_t>(P));
    for (int32_t direction = 0; direction < directions; ++direction) {
        // Adding 36000 keeps the remainder non-negative for angles down to -36000.
        const int64_t degrees = (int64_t(direction) * kDirectionStep + s.angle + 36000) % 360;
        const double sinTau = std::sin(double(degrees) * kRadiansPerDegree);
        const double cosTau = std::cos(double(degrees) * kRadiansPerDegree);
        for (int32_t curve = 0; curve < s.curves; ++curve) {
            x[0] = y[0] = 0;
            for (int32_t k = 1; k < P; ++k) {
                const uint32_t r1 = EngineRandom(engine);
                const uint32_t r2 = EngineRandom(engine);
                x[size_t(k)] = x[size_t(k) - 1] + (r1 % uint32_t(side + 1)) * 0.0001 - side * 0.00005;
                // Each step along is -0.075..+0.025 units, on average -0.025, so a curve drifts
                // towards negative y before it is turned.
                y[size_t(k)] = y[size_t(k) - 1] + (r2 % 1001) * 0.0001 - 0.075;
            }
            for (int32_t k = 0; k < P; ++k) {
                const double u = x[size_t(k)], v = y[size_t(k)];
                // The walk is rotated by the direction, scaled to pixels, placed at the centre and
                // shifted by the region's origin; the cast truncates towards zero.
                points.push_back(region.x0 + static_cast<int32_t>((cosTau * u - sinTau * v) * unit + cx));
                points.push_back(region.y0 + static_cast<int32_t>((sinTau * u + cosTau * v) * unit + cy));
            }
        }
    }
    return points;
}

void RenderWisps(ImageEngine& engine, int32_t curves, int32_t sizePercent, int32_t controlPoints, int32_t angle,
                 int32_t wiggle, int32_t allDirections) {
    if (!engine.executing()) {
        RecordStep(engine, RenderWisps, StepShape{1, 0, 0}, curves, sizePercent, controlPoints, angle, wiggle,
                   allDirections);
        return;
    }
    RunBlock& run = engine.run;
    if (!run.cursor.firstLineOfStep) return;
    const WispSettings s{curves, sizePercent, controlPoints, angle, wiggle, allDirections};
    const std::vector<int32_t> all = WispPoints(engine, s, run.region, run.centre.centreX, run.centre.centreY);
    // The same clamp as in WispPoints, so the stride matches how the points were laid out.
    const int32_t P = pointsPerCurve(controlPoints);
    // Each curve takes 2P integers, one x and one y per control point.
    for (size_t first = 0; first < all.size(); first += 2 * size_t(P))
        DrawWhiteBezierInside(run.output, P, all.data() + first);
}

}  // namespace kestrova
