/*
 * Builds a fan of random cubic Bezier rays from the effect centre and draws them once per step.
 * CurvedRayPoints turns each ray into four control points, taking one generator draw per point.
 * RenderCurvedRays hands those points, eight ints per ray, to DrawWhiteBezierInside on the step's
 * first line. Every other line returns at once.
 */
#include "engine/primitives/phenomenon/RenderCurvedRays.h"

#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/WhiteBoltLines.h"

namespace kestrova {
namespace {

constexpr int32_t kControlPoints = 4;

}  // namespace

std::vector<int32_t> CurvedRayPoints(ImageEngine& engine, const ProcessRegion& region, double cx, double cy,
                                     int32_t rays, int32_t angle, int32_t spread) {
    std::vector<int32_t> points;
    const double reach = std::sqrt(region.spanX * region.spanX + region.spanY * region.spanY);
    for (int32_t i = 0; i < rays; ++i) {
        // A single ray has no fan to spread over: it runs along the axis.
        const double fan = rays > 1 ? double(i) * spread / (rays - 1) - spread / 2.0 : 0;
        for (int32_t k = 0; k < kControlPoints; ++k) {
            const uint32_t r = EngineRandom(engine);
            // (r % 5000 + 5000) x 0.0001 lies in 0.5..0.9999 and is multiplied by 4 - k. With
            // spread 60 over three rays, ray 2 (fan 30) puts its k = 1 point 45..90 degrees off
            // the angle and its k = 3 point 15..30 degrees off. The k = 0 draw is still taken,
            // although d is 0 there.
            const double degrees = std::fmod(((r % 5000) + 5000) * double(4 - k) * fan * 0.0001 + angle + 36000, 360);
            const double delta = degrees * kRadiansPerDegree;
            const double d = k / 3.0 * reach;
            points.push_back(static_cast<int32_t>(d * std::sin(delta) + cx) + region.x0);
            points.push_back(static_cast<int32_t>(-d * std::cos(delta) + cy) + region.y0);
        }
    }
    return points;
}

void RenderCurvedRays(ImageEngine& engine, int32_t rays, int32_t angle, int32_t spread) {
    if (!engine.executing()) {
        RecordStep(engine, RenderCurvedRays, StepShape{1, 0, 0}, rays, angle, spread);
        return;
    }
    RunBlock& run = engine.run;
    if (!run.cursor.firstLineOfStep) return;
    const std::vector<int32_t> all =
        CurvedRayPoints(engine, run.region, run.centre.centreX, run.centre.centreY, rays, angle, spread);
    for (size_t first = 0; first < all.size(); first += 2 * kControlPoints)
        DrawWhiteBezierInside(run.output, kControlPoints, all.data() + first);
}

}  // namespace kestrova
