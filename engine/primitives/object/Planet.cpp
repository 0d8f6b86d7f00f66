/*
 * Wraps the step's input picture onto a lit globe. On the first line of a step it builds a radial
 * warp table and the atmosphere colour into run state. Every line then renders through
 * RenderObjectLine, reading from StepInputSnapshot so that lines already written are never
 * sampled. Inside the disc the sample is globe-mapped and gets a day/night gain plus a rim tint.
 * Fully uncovered pixels get only the atmosphere colour, with an alpha that fades with distance.
 * Edge colours are left unpremultiplied for the gradient step that follows.
 */
#include "engine/primitives/object/Planet.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/object/ObjectShading.h"

namespace kestrova {
namespace {

// At r = 1.05 the glow's fall-off factor is 0.5, squared to 0.25; from r = 1.1 on it is 0.
constexpr double kAtmosphere = 0.1;  // of the radius beyond the rim
constexpr int32_t kSkyHue = 210;

struct PlanetTables {
    RadialWarp globe;
    PixelRecord air;
};

}  // namespace

void Planet(ImageEngine& engine, int32_t size, int32_t illuminance, int32_t atmosphereHue, int32_t lightTurn,
            int32_t glow) {
    if (!engine.executing()) {
        RecordStep(engine, Planet, kIndependentLineStep, size, illuminance, atmosphereHue, lightTurn, glow);
        return;
    }
    const RunBlock& run = engine.run;
    PlanetTables& tables = RunState<PlanetTables>(engine);
    if (run.cursor.firstLineOfStep) {
        // asin(r) / r / (π/2) is 1 at the rim, so the outline stays put, and tends to 2/π ≈ 0.64
        // at the centre, magnifying it; the guard avoids 0/0.
        tables.globe.build(1, 1024, [](double r) {
            return std::pair{r > 1e-9 ? std::asin(std::min(r, 1.0)) / r / (std::numbers::pi / 2) : 2 / std::numbers::pi,
                             0.0};
        });
        // A negative hue selects kSkyHue; any other hue is reduced modulo 360.
        const int32_t hue = atmosphereHue < 0 ? kSkyHue : atmosphereHue % 360;
        tables.air = ColourValueToPixel((hue + 360) * 65536 + 80 * 256 + 65);
    }
    const PlanetTables& t = tables;
    const double light = std::clamp(illuminance, 0, 100) * 0.01, haze = std::clamp(glow, 0, 100) * 0.01;
    const double turn = lightTurn * (std::numbers::pi / 180);
    // The upper-left light direction rotated by lightTurn with the usual 2D rotation.
    const double sunX = kObjectLightX * std::cos(turn) - kObjectLightY * std::sin(turn);
    const double sunY = kObjectLightX * std::sin(turn) + kObjectLightY * std::cos(turn);
    const double radius = ObjectRadius(run.region, size), inverse = 1 / radius;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    auto addAir = [&](ObjectPixel& p, double share) {
        p.addRed = int16_t(p.addRed + t.air.red * share), p.addGreen = int16_t(p.addGreen + t.air.green * share);
        p.addBlue = int16_t(p.addBlue + t.air.blue * share);
    };
    RenderObjectLine(engine, StepInputSnapshot(engine), run.source, false, [&](int32_t x, int32_t y, ObjectPixel& p) {
        const double u = x - cx, v = y - cy;
        const double d = std::sqrt(u * u + v * v), r = d * inverse;
        const int32_t coverage = DiscCoverage(d, radius);
        // The sunlit side of the glow beyond the rim shines more.
        const double facing = d > 0 ? 0.5 + 0.5 * std::max(0.0, (u * sunX + v * sunY) / d / 0.78) : 1;
        if (coverage < 255) {
            const double beyond = std::max(0.0, 1 - (r - 1) / kAtmosphere);
            const double air = haze * beyond * beyond * facing;
            if (coverage == 0) {
                // Gain 0 drops the picture: the colour is the air colour alone, and alpha tops out
                // at 230 times the glow share.
                p.gain = 0;
                addAir(p, 1.2);
                p.alpha = uint8_t(std::min(255.0, 230 * air));
                return;
            }
        }
        const SphereNormal n = SphereNormalAt(u * inverse, v * inverse);
        double a, b;
        // Only a, the scale of the offset, is used.
        t.globe.at(r, a, b);
        p.surface = HeldSource(run.region, cx + u * a, cy + v * a);
        p.alpha = uint8_t(coverage);
        const double sun = n.x * sunX + n.y * sunY + n.z * kObjectLightZ;
        // A smoothstep over sun values -0.12..0.18, so the terminator is a soft band rather than a
        // line.
        const double day = std::clamp((sun + 0.12) / 0.3, 0.0, 1.0);
        const double lit = day * day * (3 - 2 * day);
        // With illuminance 0 the night side gets gain 0. With illuminance 100 the night side keeps
        // 0.25, and full sun gives 0.25 + 1.2 × 1 = 1.45.
        p.gain = GainOf(light * 0.25 + lit * (0.75 + 0.45 * light) * (0.55 + 0.45 * std::max(sun, 0.0)));
        const double rim = 1 - n.z;
        addAir(p, haze * rim * rim * (0.3 + 0.9 * lit));
    }, ObjectEdgeColour::kFullStrength);  // the planet effect maps the colours through a gradient next
}

}  // namespace kestrova
