/*
 * Wraps the source picture onto a shaded sphere. On a step's first line it builds a warp table
 * that blends a flat mapping with a globe mapping by ratio, and it unpacks the rim colour. Every
 * line renders through RenderObjectLine with surface samples from run.source. When reflectance is
 * above 0, a second sample from StepInputSnapshot is mixed in as the reflection. Pixels the disc
 * does not cover keep alpha 0.
 */
#include "engine/primitives/object/SphereMap.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/object/ObjectShading.h"

namespace kestrova {
namespace {

// Over the distance in radii: a, the wrapped picture's distance per radius
// of the pixel's distance.
struct SphereTables {
    RadialWarp wrap;
    int32_t rimRed, rimGreen, rimBlue;
};

}  // namespace

void SphereMap(ImageEngine& engine, int32_t size, int32_t ratio, int32_t illuminance, int32_t reflectance,
               int32_t rimColour) {
    if (!engine.executing()) {
        RecordStep(engine, SphereMap, kIndependentLineStep, size, ratio, illuminance, reflectance, rimColour);
        return;
    }
    const RunBlock& run = engine.run;
    SphereTables& tables = RunState<SphereTables>(engine);
    const double round = std::clamp(ratio, 0, 100) * 0.01;
    if (run.cursor.firstLineOfStep) {
        // The table is built only on the first line, yet round is computed on every line because
        // the builder captures it.
        tables.wrap.build(1, 1024, [round](double r) {
            const double globe = r > 1e-9 ? std::asin(std::min(r, 1.0)) / r / (std::numbers::pi / 2) : 2 / std::numbers::pi;
            // With round 0 the factor is 1 everywhere, a flat disc; with round 1 it is the full
            // globe factor, from about 0.64 at the centre to 1 at the rim.
            return std::pair{1 + (globe - 1) * round, 0.0};
        });
        const int32_t rgb = ColourValueToRGB(rimColour);
        tables.rimRed = rgb & 0xFF, tables.rimGreen = rgb >> 8 & 0xFF, tables.rimBlue = rgb >> 16 & 0xFF;
    }
    const SphereTables& t = tables;
    const double light = std::clamp(illuminance, 0, 100) * 0.01;
    const double mirror = std::clamp(reflectance, 0, 100) * 0.01;
    const double radius = ObjectRadius(run.region, size), inverse = 1 / radius;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    // The second sample is read only when the mirror share is above 0.
    RenderObjectLine(engine, run.source, StepInputSnapshot(engine), mirror > 0, [&](int32_t x, int32_t y, ObjectPixel& p) {
        const double u = x - cx, v = y - cy;
        const double d = std::sqrt(u * u + v * v);
        const int32_t coverage = DiscCoverage(d, radius);
        if (coverage == 0) return;
        const SphereNormal n = SphereNormalAt(u * inverse, v * inverse);
        double a, b;
        t.wrap.at(d * inverse, a, b);
        p.surface = HeldSource(run.region, cx + u * a, cy + v * a);
        p.alpha = uint8_t(coverage);
        const double rim = 1 - n.z;
        // For example, reflectance 100 gives a mix of about 89 at the centre and 255 at the rim.
        p.mix = uint8_t(255 * mirror * (0.35 + 0.65 * rim));
        // Illuminance 0 leaves the gain at 1. At full illuminance the gain runs from 0.25 on the
        // dark side to 1.15 facing the light.
        p.gain = GainOf(1 - light * (1 - (0.25 + 0.9 * DiffuseLight(n))));
        // The rim colour grows with the square of the rim term, so it is 0 at the centre and 0.8
        // of the colour at the outline.
        const double glow = 0.8 * rim * rim;
        const double white = 255 * light * Highlight(n, 6);
        p.addRed = int16_t(white + t.rimRed * glow);
        p.addGreen = int16_t(white + t.rimGreen * glow);
        p.addBlue = int16_t(white + t.rimBlue * glow);
    });
}

}  // namespace kestrova
