/*
 * Renders the source picture as a compact disc through RenderObjectLine. Alpha comes from the ring
 * between the hole and the rim; the hub is a half-transparent grey, and the data area gets a
 * coloured sheen. The sheen table lives in run state and is filled on the step's first line, with
 * a hue ramp when hue is negative and with one colour otherwise. Every line after that only looks
 * colours up in it.
 */
#include "engine/primitives/object/CompactDisc.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/colour/HueRamp.h"
#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/object/ObjectShading.h"

namespace kestrova {
namespace {

constexpr double kHole = 0.15, kHub = 0.34;  // of the radius

// The sheen's colour at each degree round the disc.
struct DiscTables {
    std::array<PixelRecord, 360> sheen;
};

}  // namespace

void CompactDisc(ImageEngine& engine, int32_t size, int32_t phase, int32_t hue) {
    if (!engine.executing()) {
        RecordStep(engine, CompactDisc, kIndependentLineStep, size, phase, hue);
        return;
    }
    const RunBlock& run = engine.run;
    DiscTables& tables = RunState<DiscTables>(engine);
    if (run.cursor.firstLineOfStep) {
        if (hue < 0) {
            BuildHueRamp(std::span{tables.sheen}, 0, 100, 50);
        } else {
            const PixelRecord one = ColourValueToPixel((hue % 360 + 360) * 65536 + 100 * 256 + 50);
            // Every degree gets the same colour, so with a fixed hue the sheen varies only through
            // strength.
            tables.sheen.fill(one);
        }
    }
    const DiscTables& t = tables;
    const double radius = ObjectRadius(run.region, size), inverse = 1 / radius;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double turn = phase * (std::numbers::pi / 180);
    RenderObjectLine(engine, run.source, run.source, false, [&](int32_t x, int32_t y, ObjectPixel& p) {
        const double u = x - cx, v = y - cy;
        const double d = std::sqrt(u * u + v * v), r = d * inverse;
        // Outer-disc coverage capped by the inverse of the hole's coverage. Inside the hole this
        // is zero and the pixel is returned untouched.
        const int32_t coverage = std::min(DiscCoverage(d, radius), 255 - DiscCoverage(d, kHole * radius));
        if (coverage <= 0) return;
        p.alpha = uint8_t(coverage);
        // Subtracting turn rotates the whole pattern by phase degrees.
        const double angle = std::atan2(v, u) - turn;
        if (r < kHub) {
            // Clear plastic: a faint grey, half transparent.
            p.gain = GainOf(0.35);
            AddWhite(p, 120 + 60 * std::cos(2 * angle));
            // The hub keeps 150 / 255, about 59 %, of its coverage as alpha.
            p.alpha = uint8_t(coverage * 150 / 255);
        } else {
            // The fans lie across the light, strongest along the diagonal;
            // the colour turns twice round the disc and drifts outwards.
            const double fan = std::pow(std::abs(std::cos(angle + std::numbers::pi / 4)), 3);
            // Colour turns twice per revolution and shifts outwards: angle pi/2 at r 0.5 gives (pi
            // + 1.5) * 57.3, which rounds to degree 266.
            int32_t degree = int32_t(std::lround((2 * angle + 3 * r) * 180 / std::numbers::pi)) % 360;
            // The remainder can be negative because angle ranges down to -pi - turn, so it is
            // folded into 0..359.
            if (degree < 0) degree += 360;
            const PixelRecord& c = t.sheen[size_t(degree)];
            const double strength = 0.25 + 0.6 * fan;
            // strength runs 0.25..0.85, so gain falls from about 0.89 to 0.62 as the fan
            // strengthens.
            p.gain = GainOf(1 - 0.45 * strength);
            p.addRed = int16_t(c.red * strength), p.addGreen = int16_t(c.green * strength);
            p.addBlue = int16_t(c.blue * strength);
        }
        const double ring = std::max(std::abs(r - kHub), 0.0);
        // Bright rings within 0.012 radii of the hub's edge and beyond 0.985 radii.
        if (ring < 0.012 || r > 0.985) AddWhite(p, 110);
    });
}

}  // namespace kestrova
