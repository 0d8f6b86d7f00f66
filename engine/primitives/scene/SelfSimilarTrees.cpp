/*
 * Grows three branching trees into a ThreadCanvas and paints them through a GrowthPalette. On the
 * step's first line, SelfSimilarTrees sizes the canvas to the region, builds the palette and calls
 * DrawTrees, which places three feet and starts a recursive Branch at each. Every later line only
 * reads the canvas through PaintGrowthLine, since canvas and palette persist in the run's
 * GrowthState.
 */
#include "engine/primitives/scene/SelfSimilarTrees.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/scene/ThreadCanvas.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kLevels = 10;

// A random fraction 0..1 from the engine's generator.
double fraction(ImageEngine& engine) { return (EngineRandom(engine) % 1001) / 1000.0; }

// Draws one branch, then recurses until level reaches 0 or the length drops below a pixel; with
// three children at every level a tree ends in up to 3^10 twigs. The order of the fraction calls
// fixes which random draws shape which branch, so reordering them changes every tree.
void Branch(ImageEngine& engine, ThreadCanvas& canvas, double x, double y, double heading, double length,
            double width, int32_t level) {
    const double ex = x + std::cos(heading) * length, ey = y + std::sin(heading) * length;
    canvas.stroke(x, y, ex, ey, std::max(width, 0.5));
    if (level == 0 || length < 1) {
        // A leaf at every twig's end.
        const double leaf = std::max(length * 0.5, 1.5);
        canvas.stroke(ex, ey, ex + std::cos(heading) * leaf, ey + std::sin(heading) * leaf, leaf * 0.22);
        return;
    }
    const int32_t children = fraction(engine) < 0.25 ? 3 : 2;
    for (int32_t k = 0; k < children; ++k) {
        // Two children split to sides -1 and 1, three to -1, 0 and 1; the middle one of three then
        // turns only by the jitter of up to 0.075 radians.
        const double side = children == 2 ? (k == 0 ? -1 : 1) : double(k - 1);
        const double turn = side * (0.3 + 0.25 * fraction(engine)) + (fraction(engine) - 0.5) * 0.15;
        const double shrink = 0.68 + 0.12 * fraction(engine);
        Branch(engine, canvas, ex, ey, heading + turn, length * shrink, width * 0.7, level - 1);
    }
}

void DrawTrees(ImageEngine& engine, ThreadCanvas& canvas, int32_t size, int32_t angle) {
    const RunBlock& run = engine.run;
    // Example: halfMin 300 and size 100 give a trunk of 150 pixels, so the middle tree starts with
    // half width 150 / 12 = 12.5.
    const double trunk = std::max(run.region.halfMin, 1.0) * std::clamp(size, 1, 400) / 200.0;
    const double lean = (angle % 360) * kPi / 180;
    // The middle tree's height is about 3.5 trunks; its foot lies that much
    // below the centre that the crown's middle falls near the centre.
    const double footX = run.centre.centreX - std::sin(lean) * trunk * 1.8;
    const double footY = run.centre.centreY + std::cos(lean) * trunk * 1.8;
    const double trees[3][3] = {{-1.9, 0.25, 0.55}, {1.8, 0.2, 0.6}, {0, 0, 1}};  // across, down, scale
    for (const auto& tree : trees) {
        const double across = tree[0] * trunk, down = tree[1] * trunk;
        const double x = footX + std::cos(lean) * across - std::sin(lean) * down;
        const double y = footY + std::sin(lean) * across + std::cos(lean) * down;
        Branch(engine, canvas, x, y, -kPi / 2 + lean, trunk * tree[2], std::max(trunk * tree[2] / 12, 0.8), kLevels);
    }
}

}  // namespace

void SelfSimilarTrees(ImageEngine& engine, int32_t size, int32_t angle, int32_t colour) {
    if (!engine.executing()) {
        RecordStep(engine, SelfSimilarTrees, kIndependentLineStep, size, angle, colour);
        return;
    }
    const RunBlock& run = engine.run;
    GrowthState& state = RunState<GrowthState>(engine);
    if (run.cursor.firstLineOfStep) {
        state.canvas.reset(run.region.width, run.region.height);
        state.palette.build(colour);
        DrawTrees(engine, state.canvas, size, angle);
    }
    PaintGrowthLine(run, state);
}

}  // namespace kestrova
