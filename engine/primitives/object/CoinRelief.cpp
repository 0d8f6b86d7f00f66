/*
 * Renders a coin through RenderObjectLine in two stages, both reading run.stepInput. Steps
 * recorded between the stages therefore shape the face that stage 1 lights. Stage 0 keeps the
 * picture on the face, paints a ridged rim and blacks out the outside, all at full alpha. Any
 * other stage shades the input as metal and takes alpha from disc coverage. Radius, centre and
 * ridge count are worked out afresh on each call.
 */
#include "engine/primitives/object/CoinRelief.h"

#include <cmath>
#include <numbers>

#include "engine/core/Recording.h"
#include "engine/primitives/object/ObjectShading.h"

namespace kestrova {
namespace {

constexpr double kRimWidth = 0.125;  // of the radius
constexpr double kRidgePitch = 5;    // pixels along the edge per ridge

}  // namespace

void CoinRelief(ImageEngine& engine, int32_t stage, int32_t size) {
    if (!engine.executing()) {
        RecordStep(engine, CoinRelief, kIndependentLineStep, stage, size);
        return;
    }
    const RunBlock& run = engine.run;
    const double radius = ObjectRadius(run.region, size), inverse = 1 / radius;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double face = 1 - kRimWidth;
    // Circumference over pitch, at least 8: radius 100 gives 2 * pi * 100 / 5 = 125.7, rounded to
    // 126 ridges.
    const double ridges = std::max(8.0, std::round(2 * std::numbers::pi * radius / kRidgePitch));
    // Only stage 0 builds the blank; every other value finishes the coin.
    const bool blank = stage == 0;
    RenderObjectLine(engine, run.stepInput, run.stepInput, false, [&](int32_t x, int32_t y, ObjectPixel& p) {
        const double u = x - cx, v = y - cy;
        const double d = std::sqrt(u * u + v * v), r = d * inverse;
        const int32_t coverage = DiscCoverage(d, radius);
        if (blank) {
            p.alpha = 255;
            if (coverage == 0) {
                p.gain = 0;
            } else if (r > face) {
                const double ridge = std::sin(std::atan2(v, u) * ridges);
                p.gain = 0;
                // The rim drops the picture and adds white of 120..220, scaled by coverage so the
                // outer edge stays antialiased.
                AddWhite(p, (170 + 50 * ridge) * coverage / 255);
            }
            return;
        }
        p.alpha = uint8_t(coverage);
        if (coverage == 0) return;
        // The outward slope: the face domes gently, the rim slopes steeply
        // out beyond its crest.
        const double slope = r > face ? std::clamp((r - (face + 1) / 2) * 10, -0.8, 0.95) : 0.18 * r;
        const double nx = d > 0 ? u / d * slope : 0, ny = d > 0 ? v / d * slope : 0;
        const SphereNormal n{nx, ny, std::sqrt(std::max(0.05, 1 - slope * slope))};
        const double sheen = 0.5 + 0.5 * std::sin((u - v) * inverse * 2.2);
        double gain = 0.55 + 0.6 * DiffuseLight(n) + 0.12 * sheen;
        // The outermost 1.5 % of the radius is darkened to give the coin's edge.
        if (r > 0.985) gain *= 0.55;
        p.gain = GainOf(gain);
        AddWhite(p, 120 * Highlight(n, 5) + 20 * sheen);
    });
}

}  // namespace kestrova
