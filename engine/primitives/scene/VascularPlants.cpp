#include "engine/primitives/scene/VascularPlants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/scene/ThreadCanvas.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

// A random fraction -1..1 from the engine's generator.
double spread(ImageEngine& engine) { return (EngineRandom(engine) % 2001) / 1000.0 - 1; }

// One frond: a stem of `nodes` pieces turning by `curl` per piece, with a
// leaflet pair at every node; at depth 0 the leaflets are leaves.
void Frond(ImageEngine& engine, ThreadCanvas& canvas, double x, double y, double heading, double length,
           double width, int32_t depth, double curl) {
    if (length < 1.5) return;
    const int32_t nodes = depth > 0 ? 14 : 1;
    const double piece = length / nodes;
    if (depth == 0) {
        // A leaf: a short stroke about a quarter as wide as it is long.
        const double ex = x + std::cos(heading) * length, ey = y + std::sin(heading) * length;
        canvas.stroke(x, y, ex, ey, std::max(length * 0.12, 0.5));
        return;
    }
    const double side = 1.05 + 0.1 * spread(engine);  // the leaflets' angle off the stem, radians
    for (int32_t i = 0; i < nodes; ++i) {
        const double t = double(i) / nodes;
        const double nx = x + std::cos(heading) * piece, ny = y + std::sin(heading) * piece;
        canvas.stroke(x, y, nx, ny, std::max(width * (1 - 0.75 * t), 0.5));
        // Leaflets longest in the lower third, none at the very base.
        const double profile = std::min(1.0, 0.35 + t * 3) * std::pow(1 - t, 0.9);
        const double leaflet = length * (depth > 1 ? 0.28 : 0.26) * profile;
        for (double sideSign : {-1.0, 1.0}) {
            const double h = heading + sideSign * side + curl * 0.5;
            Frond(engine, canvas, nx, ny, h, leaflet, width * 0.45, depth - 1, curl * 1.2);
        }
        heading += curl;
        x = nx;
        y = ny;
    }
}

void DrawPlants(ImageEngine& engine, ThreadCanvas& canvas, int32_t size, int32_t angle) {
    const RunBlock& run = engine.run;
    const double length = std::max(run.region.halfMin, 1.0) * std::clamp(size, 1, 400) / 100.0;
    const double tilt = (angle % 360) * kPi / 180;
    const double baseX = run.centre.centreX - std::sin(tilt) * length * 0.45;
    const double baseY = run.centre.centreY + std::cos(tilt) * length * 0.45;
    const int32_t fronds = 3 + int32_t(EngineRandom(engine) % 3);
    for (int32_t k = 0; k < fronds; ++k) {
        const double fan = (fronds > 1 ? double(k) / (fronds - 1) : 0.5) * 2 - 1;  // -1..1 across the clump
        const double heading = -kPi / 2 + tilt + fan * 0.75 + 0.12 * spread(engine);
        const double frondLength = length * (1 - 0.35 * std::abs(fan)) * (0.9 + 0.1 * spread(engine));
        const double curl = (fan * 0.025 + 0.01 * spread(engine));
        Frond(engine, canvas, baseX, baseY, heading, frondLength, std::max(length / 110, 0.7), 2, curl);
    }
}

}  // namespace

void VascularPlants(ImageEngine& engine, int32_t size, int32_t angle, int32_t colour) {
    if (!engine.executing()) {
        RecordStep(engine, VascularPlants, kIndependentLineStep, size, angle, colour);
        return;
    }
    const RunBlock& run = engine.run;
    GrowthState& state = RunState<GrowthState>(engine);
    if (run.cursor.firstLineOfStep) {
        state.canvas.reset(run.region.width, run.region.height);
        state.palette.build(colour);
        DrawPlants(engine, state.canvas, size, angle);
    }
    PaintGrowthLine(run, state);
}

}  // namespace kestrova
