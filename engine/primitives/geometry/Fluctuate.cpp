/*
 * Sways picture rows sideways. FluctuateRows builds a table of each row's shift, and Fluctuate
 * stores that table in run state on the step's first line. On that line it also copies copy A
 * first when copy A holds pixels, before any line reads it, and every line then samples its pixels
 * shifted by their row's entry.
 */
#include "engine/primitives/geometry/Fluctuate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

struct FluctuateTable {
    std::vector<int32_t> rows;
};

}  // namespace

std::vector<int32_t> FluctuateRows(int32_t width, int32_t height, int32_t waveforms, int32_t strength) {
    std::vector<int32_t> rows(size_t(std::max(height, 0)));
    const int32_t n = std::clamp(waveforms, 1, 8);
    // This is the peak shift in pixels: width 400 at strength 50 gives 0.5 × 400 / 20 = 10, and
    // dividing the sum of n sines by n keeps each row's move within it.
    const double amplitude = std::clamp(strength, 0, 100) * 0.01 * std::max(width, 0) / 20.0;
    const double turn = 2 * std::numbers::pi / std::max(height, 1);
    for (int32_t y = 0; y < height; ++y) {
        double sum = 0;
        // Frequencies 1.5, 3.2, 4.9, ... waves a picture, phases 2.1 radians apart:
        // no two waves share their crests for long.
        for (int32_t k = 0; k < n; ++k) sum += std::sin(turn * y * (1.5 + 1.7 * k) + 2.1 * k);
        // The move is stored in 1/10,000 pixel, the unit of the sampler's positions.
        rows[size_t(y)] = TenThousandths(amplitude * sum / n);
    }
    return rows;
}

void Fluctuate(ImageEngine& engine, int32_t waveforms, int32_t strength) {
    if (!engine.executing()) {
        RecordStep(engine, Fluctuate, StepShape{1, 0, 1, 1}, waveforms, strength);
        KeepCopyA(engine);
        return;
    }
    const RunBlock& run = engine.run;
    FluctuateTable& table = RunState<FluctuateTable>(engine);
    const ImageDescriptor& picture = run.copyA.pixels ? run.copyA : run.source;
    if (run.cursor.firstLineOfStep) {
        table.rows = FluctuateRows(run.region.width, run.region.height, waveforms, strength);
        // The first line runs before any other, so the copy is whole before it is read.
        if (&picture != &run.source) CopyPicture(engine, picture, run.output);
    }
    const int32_t* rows = table.rows.data();
    // Only x moves; y stays on its own row, and both are scaled to 1/10,000 pixel.
    SampleMappedLine(engine, picture,
                     [rows](int32_t x, int32_t y) { return SourcePosition{x * 10'000 + rows[y], y * 10'000}; });
}

}  // namespace kestrova
