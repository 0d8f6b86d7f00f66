#include "engine/primitives/warp/RippleRings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/warp/RadialLanes.h"

namespace kestrova {
namespace {

// The shade of the steepest slope at dose 100, out of 256.
inline constexpr double kBrightestGlint = 200;

// Entries of the shade table over the zone distance 0..1.
inline constexpr int32_t kShadeEntries = 4096;

struct RippleRingTables {
    TwistGeometry zone;
    RadialWarp warp;
    std::vector<int32_t> shades;  // kShadeEntries + 1, by zone distance
};

// A triangle wave of period 1 through 0 at 0, between -1 and 1.
double triangle(double t) {
    const double f = t - std::floor(t);
    return f < 0.25 ? 4 * f : f < 0.75 ? 2 - 4 * f : 4 * f - 4;
}

// TwistZoneDistance of a block's pixels at (|u| scaleX, |v| scaleY): the
// ellipse, rectangle and rhombus in a pass each, the lobes (an arctangent
// each) one pixel at a time.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void zoneDistances(const TwistGeometry& zone, const RadialBlock& block, double scaleX, double scaleY,
                   double* distances) {
    const RadialBlock b = block;
    auto zoneX = [&](int32_t i) { return std::abs(b.across(i)) * scaleX; };
    auto zoneY = [&](int32_t i) { return std::abs(b.down(i)) * scaleY; };
    switch (zone.shape) {
        case 1:
            // std::max(X, Y)
            for (int32_t i = 0; i < b.count; ++i) {
                const double X = zoneX(i), Y = zoneY(i);
                distances[i] = X < Y ? Y : X;
            }
            break;
        case 2:
            for (int32_t i = 0; i < b.count; ++i) distances[i] = zoneX(i) + zoneY(i);
            break;
        case 3:
            for (int32_t i = 0; i < b.count; ++i) distances[i] = TwistZoneDistance(zone, zoneX(i), zoneY(i));
            break;
        default:
            for (int32_t i = 0; i < b.count; ++i) {
                const double X = zoneX(i), Y = zoneY(i);
                distances[i] = std::sqrt(X * X + Y * Y);
            }
            break;
    }
}

// The shade of each of n pixels at its zone distance; none beyond the zone.
void ringShades(const int32_t* table, const double* distances, int32_t n, int32_t* shades) {
    for (int32_t i = 0; i < n; ++i) {
        const double E = distances[i];
        shades[i] = E < 1 ? table[size_t(E * kShadeEntries)] : 0;
    }
}

}  // namespace

void RippleRings(ImageEngine& engine, int32_t size, int32_t aspect, int32_t dose, int32_t division,
                 int32_t waveforms, int32_t direction, int32_t shape) {
    if (!engine.executing()) {
        RecordStep(engine, RippleRings, StepShape{1, 0, 1, 1}, size, aspect, dose, division, waveforms, direction,
                   shape);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    RippleRingTables& tables = RunState<RippleRingTables>(engine);
    if (run.cursor.firstLineOfStep) {
        tables.zone = TwistLensGeometry(size, aspect, 0, waveforms, shape, 0);
        const double rings = std::max(division, 1);
        const double strength = std::clamp(dose, 0, 100) * 0.01;
        const double perUnit = 2 * std::numbers::pi * rings;
        tables.warp.build(1, 4096, [&](double E) {
            const double fade = 1 - E;
            if (direction == 1) {
                // Round the centre by the distance the sine moves in and out,
                // so neighbouring rings never cross.
                const double along = std::sin(perUnit * E) * strength * 0.8 / perUnit * fade;
                const double turn = E > 1e-9 ? along / E : strength * 0.8;
                return std::pair{std::cos(turn), std::sin(turn)};
            }
            // The radial movement over E, with its limit at the centre; the
            // steepest slope of either wave is its amplitude times the rate.
            const double m = direction == 0
                                 ? (E > 1e-9 ? triangle(rings * E) / E : 4 * rings) * strength * 0.8 / (4 * rings)
                                 : (E > 1e-9 ? std::sin(perUnit * E) / E : perUnit) * strength * 0.8 / perUnit;
            return std::pair{1 + m * fade, 0.0};
        });
        // Light glances off the water: each ring's slope facing the middle
        // is lit and the slope beyond it is in shadow, as far as the wave
        // tilts it, fading with the rings towards the zone's edge.
        tables.shades.resize(size_t(kShadeEntries) + 1);
        for (int32_t k = 0; k <= kShadeEntries; ++k) {
            const double E = double(k) / kShadeEntries;
            const double tilt = direction == 0 ? triangle(rings * E) : std::sin(perUnit * E);
            tables.shades[size_t(k)] = int32_t(std::lround(kBrightestGlint * strength * tilt * (1 - E)));
        }
    }
    const RippleRingTables& t = tables;
    const double scaleX = r.inverseHalfX * t.zone.ax, scaleY = r.inverseHalfY * t.zone.ay;
    // The pixel at offset (u, v) from the centre reads the held source at
    // (a u - b v, b u + a v) from it, a and b from the table at its zone
    // distance, lightened or darkened by the shade there.
    SampleShadedRadialLine(engine, run.source,
                           [&](const RadialBlock& block, int32_t* xs, int32_t* ys, int32_t* shades) {
                               double distances[kLaneBlock];
                               zoneDistances(t.zone, block, scaleX, scaleY, distances);
                               TurnedHeldSources(t.warp, block, distances, r.spanX, r.spanY, xs, ys);
                               ringShades(t.shades.data(), distances, block.count, shades);
                           });
}

}  // namespace kestrova
