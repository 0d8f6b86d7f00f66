/*
 * Renders a soft grey blob whose reach varies with direction, as a flame jet around the effect
 * centre. RenderFlameBurstShape builds the shape on the step's first line and stores it in run
 * state, which later lines reuse, so the generator is drawn from only once per step.
 * FlameBurstLevel rotates and scales each pixel's offset, finds its direction among the N samples,
 * and interpolates the reach between two neighbouring samples.
 */
#include "engine/primitives/phenomenon/RenderFlameBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/LinePainting.h"
#include "engine/core/Positions.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kMostDirectionSamples = 360;

}  // namespace

FlameBurstShape RenderFlameBurstShape(ImageEngine& engine, double halfMin, int32_t sizePercent, int32_t samples,
                                      int32_t length, int32_t ratioPercent, int32_t angle) {
    FlameBurstShape s{};
    const int32_t N = std::clamp(samples, 1, kMostDirectionSamples);
    // The angle is negated: angle 90 gives (360000 - 90) % 360 = 270 degrees.
    const double theta = ((360000 - int64_t(angle)) % 360) * kRadiansPerDegree;
    s.sinTheta = std::sin(theta);
    s.cosTheta = std::cos(theta);
    // A ratio of 0 would stretch the blob infinitely across: it is held at 1.
    s.acrossScale = 1 / (std::max(ratioPercent, 1) * 0.01);
    // A blob of radius 0 (size 0, or a picture one pixel wide or high) is not drawn.
    const double radius = halfMin * sizePercent * 0.01 * 0.25;
    s.inverseRadius = radius != 0 ? 1 / radius : 0;
    s.reach.assign(size_t(N), 0.0);
    for (int32_t i = 0; i < (N + 1) >> 1; ++i) {
        const double c = std::clamp((360 - i * 360.0 / N) / 360, 0.0, 1.0);
        const uint32_t r = EngineRandom(engine);
        // c falls from 1 at sample 0 to about 0.5 halfway round, so the jet reaches farthest at
        // sample 0 and its mirror N - 1. Length 7000 with a draw of 200 gives T = 1 - 0.72 = 0.28,
        // a reach of about 3.6 units; halfway round, T is about 0.82.
        const double T = 1 - (double(length) + r % 500) * 0.0001 * c * c;
        s.reach[size_t(i)] = s.reach[size_t(N - 1 - i)] = T;
    }
    return s;
}

int32_t FlameBurstLevel(const FlameBurstShape& s, double dx, double dy) {
    if (s.inverseRadius == 0) return 0;
    const double X = dx * s.inverseRadius, Y = dy * s.inverseRadius;
    const double across = (X * s.cosTheta - Y * s.sinTheta) * s.acrossScale;
    const double along = Y * s.cosTheta + X * s.sinTheta;
    const double turn = FractionOf((3 * kPi / 2 - std::atan2(along, across)) / (2 * kPi) + 1'000'000);
    const int32_t N = static_cast<int32_t>(s.reach.size());
    const double p = turn * N;
    // p can reach N when turn is at its top end. In that case i is held at N - 1, and e
    // interpolates towards sample 0 through the modulo.
    const int32_t i = std::min(static_cast<int32_t>(p), N - 1);
    const double e = p - i;
    const double D = std::sqrt(across * across + along * along) *
                     ((1 - e) * s.reach[size_t(i)] + e * s.reach[size_t((i + 1) % N)]);
    // D is 1 at the direction's reach 1 / T. At half a unit with T = 0.28, D² is about 0.02 and
    // the level is 250.
    return static_cast<int32_t>((1 - std::min(D * D, 1.0)) * 255);
}

void RenderFlameBurst(ImageEngine& engine, int32_t sizePercent, int32_t samples, int32_t length,
                      int32_t ratioPercent, int32_t angle) {
    if (!engine.executing()) {
        RecordStep(engine, RenderFlameBurst, EitherWay(kIndependentLineStep), sizePercent, samples, length,
                   ratioPercent, angle);
        return;
    }
    const RunBlock& run = engine.run;
    FlameBurstShape& shape = RunState<FlameBurstShape>(engine);
    if (run.cursor.firstLineOfStep)
        shape = RenderFlameBurstShape(engine, run.region.halfMin, sizePercent, samples, length, ratioPercent, angle);
    const FlameBurstShape& s = shape;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) {
        const uint8_t level = static_cast<uint8_t>(FlameBurstLevel(s, x - cx, y - cy));
        p.blue = p.green = p.red = level;
    });
}

}  // namespace kestrova
