/*
 * Edge-preserving diffusion, one iteration per recorded step. Each pixel moves towards its four
 * neighbours, each neighbour weighted from a table indexed by the largest channel difference, with
 * weights falling as exp(-(d / level)^2). Small differences therefore smooth out while large ones
 * remain. The table is kept in per-run state, and on a step's first line it is rebuilt only when
 * level has changed.
 */
#include "engine/primitives/smooth/AnisotropicDiffusion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// Within the step list's room beside the effect's other steps.
constexpr int32_t kMaxIterations = 16;

}  // namespace

DiffusionConductance DiffusionConductanceTable(int32_t level) {
    DiffusionConductance table;
    table.level = level;
    // For level 0 or less the weights stay unfilled; AnisotropicDiffusion copies the line in that
    // case and never reads them.
    if (level <= 0) return table;
    for (int32_t d = 0; d < 256; ++d) {
        const double ratio = double(d) / double(level);
        // Example with level 20: d = 0 gives 256, and d = 20 gives 256 * e^-1, which rounds to 94.
        table.byDifference[size_t(d)] = int32_t(std::lround(256.0 * std::exp(-ratio * ratio)));
    }
    return table;
}

void AnisotropicDiffusionLine(const LineNeighbourhood& ring, const DiffusionConductance& conductance,
                              std::span<PixelRecord> out) {
    constexpr int kNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int32_t i = 0; i < ring.length; ++i) {
        const PixelRecord& centre = ring.at(i, 0, 0);
        const int32_t own[3] = {centre.blue, centre.green, centre.red};
        int32_t flow[3] = {0, 0, 0};
        for (const auto& [along, across] : kNeighbours) {
            const PixelRecord& n = ring.at(i, along, across);
            const int32_t difference[3] = {n.blue - own[0], n.green - own[1], n.red - own[2]};
            // One weight for all three channels, taken from the largest difference (0..255), keeps
            // the channels moving together.
            const int32_t largest = std::max({std::abs(difference[0]), std::abs(difference[1]), std::abs(difference[2])});
            const int32_t g = conductance.byDifference[size_t(largest)];
            for (int ch = 0; ch < 3; ++ch) flow[ch] += g * difference[ch];
        }
        PixelRecord& o = out[size_t(i)];
        o = centre;
        // flow is in 1/1024 (g in 1/256, a quarter per neighbour).
        o.blue = uint8_t(std::clamp(own[0] + ((flow[0] + 512) >> 10), 0, 255));
        o.green = uint8_t(std::clamp(own[1] + ((flow[1] + 512) >> 10), 0, 255));
        o.red = uint8_t(std::clamp(own[2] + ((flow[2] + 512) >> 10), 0, 255));
        o.luma = lumaOf(o);
    }
}

void AnisotropicDiffusion(ImageEngine& engine, int32_t repetition, int32_t level) {
    if (!engine.executing()) {
        // Repetition is held to 1..kMaxIterations for the recorded shape, so 0 or less still
        // records one step.
        const StepShape shape{std::clamp(repetition, 1, kMaxIterations), 1, 1, 1};
        RecordStep(engine, AnisotropicDiffusion, shape, repetition, level);
        return;
    }
    // With nothing to iterate or no conductance, the step passes its input through.
    if (repetition <= 0 || level <= 0) {
        CopyInputLine(engine);
        return;
    }
    DiffusionConductance& conductance = RunState<DiffusionConductance>(engine);
    if (engine.run.cursor.firstLineOfStep && conductance.level != level)
        conductance = DiffusionConductanceTable(level);
    AnisotropicDiffusionLine(RingNeighbourhood(engine), conductance,
                             {engine.run.lines.output, size_t(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
