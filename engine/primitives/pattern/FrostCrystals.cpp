/*
 * Grows frost once per step into a per-run byte picture, then tints each line from it. On the
 * step's first line growFrost clears the picture, places one seed per grid cell and has
 * FrostGrower draw each seed's needles, recursing into side needles. Every random number comes
 * from the engine's generator through share(), so the order of those calls fixes the frost for a
 * given seed.
 */
#include "engine/primitives/pattern/FrostCrystals.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/GeneratorRandom.h"
#include "engine/primitives/pattern/SoftSegment.h"

namespace kestrova {
namespace {

inline constexpr double kFullTurn = 6.283185307179586;
inline constexpr int32_t kGenerations = 3;
inline constexpr double kShortestNeedle = 4;

struct FrostPicture {
    std::vector<uint8_t> frost;  // needle cover per pixel of the region, row by row
};

struct Needle {
    double x, y, angle, length, radius;
    int32_t generation;
};

class FrostGrower {
public:
    FrostGrower(ImageEngine& engine, std::vector<uint8_t>& frost, int32_t width, int32_t height, double branchAngle)
        : engine_(engine), frost_(frost), width_(width), height_(height), branchAngle_(branchAngle) {}

    // A needle and, generation by generation, its side needles.
    void grow(const Needle& needle) {
        const double dx = std::cos(needle.angle), dy = std::sin(needle.angle);
        WalkSoftSegment(
            needle.x, needle.y, needle.x + dx * needle.length, needle.y + dy * needle.length,
            [&](double t) { return needle.radius * (1 - 0.6 * t); },
            [&](int32_t x, int32_t y, double cover, double) {
                // Needles reaching outside the region lose those pixels; nothing wraps.
                if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
                uint8_t& f = frost_[size_t(y) * size_t(width_) + size_t(x)];
                f = std::max(f, uint8_t(cover * 255 + 0.5));  // cover is never negative: + 0.5 rounds
            });
        // A needle of generation kGenerations is drawn but sprouts nothing.
        if (needle.generation >= kGenerations) return;
        for (int32_t k = 1; k <= 4; ++k) {
            // Branch points lie near 0.2, 0.4, 0.6 and 0.8 of the needle, each moved by up to
            // 0.04.
            const double at = k * 0.2 + (share() - 0.5) * 0.08;
            for (double side : {-1.0, 1.0}) {
                Needle branch;
                // Example: a 30-pixel needle at 0.2 with share 0.5 gives 30 * 0.5 * 0.8 * 1.0 = 12
                // pixels.
                branch.length = needle.length * 0.5 * (1 - at) * (0.7 + 0.6 * share());
                branch.angle = needle.angle + side * (branchAngle_ + (share() - 0.5) * 0.17);
                // Both shares are already drawn here, so a dropped branch uses the same draws as a
                // kept one; only its subtree's draws are skipped.
                if (branch.length < kShortestNeedle) continue;
                branch.x = needle.x + dx * needle.length * at;
                branch.y = needle.y + dy * needle.length * at;
                // The branch starts at the parent's thickness at that point, thinned by 0.7.
                branch.radius = needle.radius * (1 - 0.6 * at) * 0.7;
                branch.generation = needle.generation + 1;
                grow(branch);
            }
        }
    }

    double share() { return RandomShare(engine_); }

private:
    ImageEngine& engine_;
    std::vector<uint8_t>& frost_;
    int32_t width_, height_;
    double branchAngle_;
};

void growFrost(ImageEngine& engine, int32_t arms, int32_t size, int32_t density, int32_t angle, FrostPicture& picture) {
    const ProcessRegion& r = engine.run.region;
    picture.frost.assign(size_t(r.width) * size_t(r.height), 0);
    const int32_t armCount = arms <= 0 ? 6 : std::min(arms, 12);
    const double length = 1.5 * std::max(size, 1);
    const double seeds = (density <= 0 ? 100 : std::min(density, 1000)) * 0.01;
    // Example: size 20 gives length 30; density 100 then gives a 39-pixel cell and density 400 a
    // 19.5-pixel one, never under 2.
    const double cell = std::max(1.3 * length / std::sqrt(seeds), 2.0);
    const double branchAngle = (angle <= 0 ? 60 : std::min(angle, 89)) * kRadiansPerDegree;
    FrostGrower grower(engine, picture.frost, r.width, r.height, branchAngle);
    // The cells start half a cell beyond the top left side, so crystals grow
    // in from beyond the picture as well.
    for (double top = -0.5 * cell; top < r.height; top += cell)
        for (double left = -0.5 * cell; left < r.width; left += cell) {
            // The two declarators are sequenced, so x always draws before y.
            const double x = left + grower.share() * cell, y = top + grower.share() * cell;
            const double start = grower.share() * kFullTurn;
            for (int32_t a = 0; a < armCount; ++a) {
                Needle needle;
                needle.x = x, needle.y = y;
                needle.angle = start + a * kFullTurn / armCount + (grower.share() - 0.5) * 0.3;
                needle.length = length * (0.6 + 0.4 * grower.share());
                // The radius is half the thickness: size 20 gives 1.
                needle.radius = (1 + size / 20.0) / 2;
                needle.generation = 0;
                grower.grow(needle);
            }
        }
}

}  // namespace

void FrostCrystals(ImageEngine& engine, int32_t mode, int32_t arms, int32_t size, int32_t density, int32_t angle) {
    if (!engine.executing()) {
        RecordStep(engine, FrostCrystals, kIndependentLineStep, mode, arms, size, density, angle);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    FrostPicture& picture = RunState<FrostPicture>(engine);
    if (c.firstLineOfStep) growFrost(engine, arms, size, density, angle, picture);
    const bool light = (mode & kFrostLight) != 0, overInput = (mode & kFrostOverInput) != 0;
    // Along a column the pointer steps a whole row; along a row, one byte.
    const size_t stride = c.columns ? size_t(run.region.width) : 1;
    const uint8_t* frost = &picture.frost[size_t(c.lineOffsetY) * size_t(run.region.width) + size_t(c.lineOffsetX)];
    for (int32_t i = 0; i < c.lineLength; ++i, frost += stride) {
        PixelRecord p = run.lines.input[i];
        const int32_t f = *frost;
        for (uint8_t* channel : {&p.blue, &p.green, &p.red}) {
            const int32_t ground = overInput ? *channel : light ? 0 : 255;
            // Light needles screen onto the ground, dark ones multiply it.
            *channel = uint8_t(light ? ground + (255 - ground) * f / 255 : ground * (255 - f) / 255);
        }
        // The channels changed, so luma is recomputed.
        p.luma = lumaOf(p);
        run.lines.output[i] = p;
    }
}

}  // namespace kestrova
