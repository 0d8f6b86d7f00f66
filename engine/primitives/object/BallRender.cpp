#include "engine/primitives/object/BallRender.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/object/ObjectShading.h"

namespace kestrova {
namespace {

constexpr uint32_t kCutOut = 0x80000000u, kMatt = 0x20000000u, kTranslucent = 0x10000000u, kWet = 0x08000000u;

// Over the distance from the middle in radii: a, the globe's wrap (the
// surface point at distance r shows the picture at asin(r) / (pi / 2) radii);
// b, the refraction of what lies behind (upside down, magnified in the
// middle, widening to the rim).
struct BallTables {
    RadialWarp profile;
};

}  // namespace

void BallRender(ImageEngine& engine, int32_t size, int32_t shading, int32_t material) {
    if (!engine.executing()) {
        RecordStep(engine, BallRender, kIndependentLineStep, size, shading, material);
        return;
    }
    const RunBlock& run = engine.run;
    BallTables& tables = RunState<BallTables>(engine);
    if (run.cursor.firstLineOfStep)
        tables.profile.build(1, 1024, [](double r) {
            const double wrap = r > 1e-9 ? std::asin(std::min(r, 1.0)) / r / (std::numbers::pi / 2) : 2 / std::numbers::pi;
            return std::pair{wrap, -(0.45 + 0.55 * r * r)};
        });
    const RadialWarp& profile = tables.profile;
    const uint32_t bits = uint32_t(material);
    const bool cutOut = bits & kCutOut, matt = bits & kMatt, translucent = bits & kTranslucent, wet = bits & kWet;
    const double depth = std::clamp(shading, 0, 100) * 0.01;
    const double radius = ObjectRadius(run.region, size), inverse = 1 / radius;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    RenderObjectLine(engine, StepInputSnapshot(engine), run.source, translucent, [&](int32_t x, int32_t y, ObjectPixel& p) {
        const double u = x - cx, v = y - cy;
        const double d = std::sqrt(u * u + v * v);
        const int32_t coverage = DiscCoverage(d, radius);
        if (coverage == 0) {
            // Cut out, the surroundings are clear, black as well as
            // transparent: steps after the ball that make it opaque again or
            // spread its light must find nothing of the picture there.
            p.alpha = cutOut ? 0 : 255;
            if (cutOut) p.gain = 0;
            return;
        }
        const SphereNormal n = SphereNormalAt(u * inverse, v * inverse);
        double wrap, refraction;
        profile.at(d * inverse, wrap, refraction);
        p.surface = SourceAt(cx + u * wrap, cy + v * wrap);
        p.alpha = uint8_t(cutOut ? coverage : 255);
        const double light = DiffuseLight(n);
        double gain, white;
        if (matt) {
            gain = 1 - depth * (1 - (0.3 + 0.85 * light));
            white = depth * 255 * (wet ? 0.9 * Highlight(n, 5) + 0.35 * Highlight(n, 8) : 0.55 * Highlight(n, 4));
        } else {
            gain = 1 - depth * 0.6 * (1 - n.z) * (1 - n.z);
            // The mirror's silver shows where the picture is dark.
            white = 255 * (0.25 + 0.75 * depth) * Highlight(n, 7) + 30 + 50 * light;
        }
        if (wet) gain *= 0.85;
        if (translucent) {
            p.second = SourceAt(cx + u * refraction, cy + v * refraction);
            p.mix = uint8_t(170 * n.z * (wet ? 0.6 : 1));
            const double rim = 1 - n.z;
            white += 140 * depth * rim * rim;
        }
        p.gain = GainOf(gain);
        AddWhite(p, white);
    });
}

}  // namespace kestrova
