/*
 * Renders a faceted gem over a snapshot of the step input. A sixteen-sided outline is split into
 * an octagonal table, a crown up to the girdle and an outer band. Each ring remaps where the
 * picture is sampled: the table as it is, the crown mirrored and magnified, the band rotated and
 * shrunk. Facet gains, darkened facet edges and star sparkles shade the result. GemTables lives in
 * run state and is filled on the step's first line; each pixel then finds its sector and ring and
 * reads from it.
 */
#include "engine/primitives/object/Jewelry.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Recording.h"
#include "engine/primitives/object/ObjectShading.h"

namespace kestrova {
namespace {

constexpr int32_t kSectors = 16;
constexpr double kTable = 0.5, kGirdle = 0.8;  // ring limits, of the radius
// 22.5 degrees per sector.
constexpr double kSectorAngle = 2 * std::numbers::pi / kSectors;

// Each sector's mirror (the axis's cos 2a and sin 2a) and each facet's gain.
struct GemTables {
    // A reflection across an axis at angle a maps (u, v) to (u cos 2a + v sin 2a, u sin 2a - v cos
    // 2a); these hold that cos 2a and sin 2a.
    std::array<double, kSectors> mirrorCos, mirrorSin;
    std::array<double, 3 * kSectors> gain;
};

// Sparkles: where they sit (in radii) and how long their arms are.
struct Sparkle {
    double x, y, arm;
};
// Positions are in radii from the centre, negative y above; arm is each cross's half length in
// radii.
constexpr Sparkle kSparkles[] = {{-0.38, -0.42, 0.4}, {0.34, -0.12, 0.25}, {-0.08, 0.5, 0.3}, {0.55, 0.45, 0.18}};

// Sums, for each sparkle, two crossed bars 6 % of the arm wide plus a round core of 22 % of the
// arm, capped at 1. At a sparkle's centre the bars give 2 and the core 1, which clamps to 1.
double sparkleLight(double x, double y) {
    double light = 0;
    for (const Sparkle& s : kSparkles) {
        const double dx = std::abs(x - s.x), dy = std::abs(y - s.y);
        const double w = s.arm * 0.06;
        const double arms = std::max(0.0, 1 - dx / s.arm) * std::max(0.0, 1 - dy / w) +
                            std::max(0.0, 1 - dy / s.arm) * std::max(0.0, 1 - dx / w);
        const double core = std::max(0.0, 1 - std::sqrt(dx * dx + dy * dy) / (s.arm * 0.22));
        light += arms + core;
    }
    return std::min(light, 1.0);
}

}  // namespace

void Jewelry(ImageEngine& engine, int32_t size) {
    if (!engine.executing()) {
        RecordStep(engine, Jewelry, kIndependentLineStep, size);
        return;
    }
    const RunBlock& run = engine.run;
    GemTables& tables = RunState<GemTables>(engine);
    if (run.cursor.firstLineOfStep) {
        for (int32_t k = 0; k < kSectors; ++k) {
            // (k + 0.5) * kSectorAngle is the sector's middle, and doubling it gives 2a for the
            // mirror: sector 0's axis lies at 11.25 degrees.
            const double axis = 2 * (k + 0.5) * kSectorAngle;
            tables.mirrorCos[size_t(k)] = std::cos(axis), tables.mirrorSin[size_t(k)] = std::sin(axis);
        }
        for (size_t i = 0; i < tables.gain.size(); ++i) {
            // Hashing the index rather than drawing randomly gives each facet the same gain on
            // every run.
            uint32_t h = uint32_t(i + 1) * 0x9E3779B1u;
            h ^= h >> 16;
            h *= 0x85EBCA6Bu;
            h ^= h >> 13;
            // The low byte maps to 0.6..1.45: byte 0 gives 0.6 and byte 255 gives 1.45.
            tables.gain[i] = 0.6 + (h & 0xFF) * (0.85 / 255);
        }
    }
    const GemTables& t = tables;
    const double radius = ObjectRadius(run.region, size), inverse = 1 / radius;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    // 1.2 pixels expressed in radii, so edge lines keep their pixel width at any size.
    const double edge = 1.2 * inverse;  // the width of a facet edge, in radii
    RenderObjectLine(engine, StepInputSnapshot(engine), run.source, false, [&](int32_t x, int32_t y, ObjectPixel& p) {
        const double u = x - cx, v = y - cy;
        const double d = std::sqrt(u * u + v * v), r = d * inverse;
        // A sixteen-sided outline: the rim's radius is its cosine to the
        // nearest corner.
        double angle = std::atan2(v, u);
        if (angle < 0) angle += 2 * std::numbers::pi;
        // The min keeps a rounding of angle up to 2 pi inside sector 15.
        const int32_t sector = std::min(int32_t(angle / kSectorAngle), kSectors - 1);
        const double offAxis = angle - (sector + 0.5) * kSectorAngle;
        // Scales r so the polygon's rim sits at flat 1: corners reach the full radius, side
        // middles cos 11.25 degrees, about 0.98 of it.
        const double flat = r * std::cos(offAxis) / std::cos(kSectorAngle / 2);
        // Passing flat * radius lets DiscCoverage antialias the polygon edge as it does a circle.
        const int32_t coverage = DiscCoverage(flat * radius, radius);
        if (coverage == 0) return;
        p.alpha = uint8_t(coverage);
        // The table is an octagon: its sides face every other sector.
        const double octagonOff = angle - std::round(angle / (std::numbers::pi / 4)) * (std::numbers::pi / 4);
        const double tableFlat = r * std::cos(octagonOff);
        // Ring 0 is the table, 1 the crown out to flat 0.8, and 2 the band beyond the girdle.
        const int32_t ring = tableFlat < kTable ? 0 : flat < kGirdle ? 1 : 2;
        const double mc = t.mirrorCos[size_t(sector)], ms = t.mirrorSin[size_t(sector)];
        double sx = u, sy = v;
        if (ring == 1) {
            // Crown: the position mirrored across the sector's axis and magnified 1.3 times.
            sx = 1.3 * (u * mc + v * ms), sy = 1.3 * (u * ms - v * mc);
        } else if (ring == 2) {
            // Band: (u c - v s, u s + v c) rotates by 2a; negating it and scaling by 0.7 turns it
            // a further half turn and shrinks it.
            sx = -0.7 * (u * mc - v * ms), sy = -0.7 * (u * ms + v * mc);
        }
        p.surface = HeldSource(run.region, cx + sx, cy + sy);
        // Rings 1 and 2 index gain entries 16..31 and 32..47; the table uses a fixed 1.05.
        double gain = ring == 0 ? 1.05 : t.gain[size_t(ring * kSectors + sector)];
        // The crown's sectors split once more into star and kite facets.
        if (ring == 1 && (flat - kTable) / (kGirdle - kTable) < 0.5 + 0.5 * std::abs(offAxis) / (kSectorAngle / 2))
            gain *= 0.8;
        // Edges lie within edge of the table boundary or the girdle, or for rings 1 and 2 within
        // edge (arc length) of a sector border.
        const bool onEdge = std::abs(tableFlat - kTable) < edge || std::abs(flat - kGirdle) < edge ||
                            (ring > 0 && std::abs(offAxis) * r > kSectorAngle / 2 * r - edge);
        if (onEdge) gain *= 0.45;
        p.gain = GainOf(gain);
        // Sparkles add up to 255 of white, and a glow of 40 at the centre fades to 0 at the rim.
        AddWhite(p, 255 * sparkleLight(u * inverse, v * inverse) + 40 * (1 - r));
    });
}

}  // namespace kestrova
