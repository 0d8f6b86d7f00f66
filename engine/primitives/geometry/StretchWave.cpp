/*
 * Builds one table of source positions per axis on the step's first line and keeps both in run
 * state. Each pixel then samples at its column's x entry and its row's y entry, so the warp splits
 * into independent column and row moves.
 */
#include "engine/primitives/geometry/StretchWave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

struct StretchWaveTables {
    std::vector<int32_t> columns, rows;
};

}  // namespace

std::vector<int32_t> StretchWaveAxis(int32_t size, int32_t multiplier, int32_t lines, int32_t shift) {
    std::vector<int32_t> table(size_t(std::max(size, 0)));
    const double span = size > 1 ? size - 1 : 0;
    const int32_t waves = std::max(lines, 1);
    const double depth = std::clamp(multiplier, 0, 800) / 800.0;
    const double turns = 2 * std::numbers::pi * waves / std::max(span, 1.0);
    // Amplitude times turns equals depth, so the slope 1 ∓ depth·cos never drops below 0: at depth
    // 1 the wave just flattens and never folds back.
    const double amplitude = depth / std::max(turns, 1e-12) * (shift != 0 ? -1 : 1);
    // sin is zero at p = 0 and at p = span (a whole number of waves), so both sides stay in place.
    for (int32_t p = 0; p < size; ++p) table[size_t(p)] = SourceAt(p - amplitude * std::sin(turns * p), 0).x;
    return table;
}

void StretchWave(ImageEngine& engine, int32_t multiplier, int32_t lines, int32_t shift, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, StretchWave, StepShape{1, 0, 1, 1}, multiplier, lines, shift, source);
        return;
    }
    const RunBlock& run = engine.run;
    StretchWaveTables& tables = RunState<StretchWaveTables>(engine);
    if (run.cursor.firstLineOfStep) {
        tables.columns = StretchWaveAxis(run.region.width, multiplier, lines, shift);
        tables.rows = StretchWaveAxis(run.region.height, multiplier, lines, shift);
    }
    const int32_t* columns = tables.columns.data();
    const int32_t* rows = tables.rows.data();
    SampleMappedLine(engine, MappedPicture(run, source),
                     [&](int32_t x, int32_t y) { return SourcePosition{columns[x], rows[y]}; });
}

}  // namespace kestrova
