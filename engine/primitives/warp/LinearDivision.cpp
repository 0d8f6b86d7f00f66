/*
 * Slides bands of lines by random whole-pixel amounts. On a step's first line the run state gets
 * one slide per band from the engine's generator. Each line then finds its band from its line
 * number and copies its input shifted by that slide.
 */
#include "engine/primitives/warp/LinearDivision.h"

#include <algorithm>
#include <vector>

#include "engine/core/Recording.h"

namespace kestrova {
namespace {

int32_t heldBands(int32_t division) { return std::clamp(division, 1, 1024); }

// The slide of every band, in whole pixels.
struct LinearDivisionTables {
    std::vector<int32_t> slides;
};

}  // namespace

int32_t LinearDivisionBand(int32_t line, int32_t lines, int32_t bands) {
    if (lines <= 0) return 0;
    return int32_t(int64_t(std::clamp(line, 0, lines - 1)) * heldBands(bands) / lines);
}

void LinearDivision(ImageEngine& engine, int32_t division, int32_t dose, int32_t rewind) {
    if (!engine.executing()) {
        RecordStep(engine, LinearDivision, StepShape{1, 1, 1, 1}, division, dose, rewind);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int32_t bands = heldBands(division);
    LinearDivisionTables& tables = RunState<LinearDivisionTables>(engine);
    if (c.firstLineOfStep) {
        const uint32_t reach = uint32_t(int64_t(c.lineLength) * std::clamp(dose, 0, 100) / 100);
        tables.slides.assign(size_t(bands), 0);
        // Slides fall in -reach..reach: a line of 200 at dose 10 gives reach 20, so each draw is
        // taken modulo 41, less 20.
        for (int32_t& slide : tables.slides) slide = int32_t(EngineRandom(engine) % (2 * reach + 1)) - int32_t(reach);
    }
    const int32_t n = c.lineLength;
    if (n <= 0) return;
    const int32_t slide = tables.slides[size_t(LinearDivisionBand(c.lineNumber, c.lineCount, bands))];
    const PixelRecord* in = run.lines.input;
    PixelRecord* out = run.lines.output;
    if (rewind) {
        // out[i] reads in[(i - slide) mod n]; with n 10 and slide 3, start is 7.
        const int32_t start = ((-slide) % n + n) % n;  // the input pixel that lands on pixel 0
        for (int32_t i = 0, from = start; i < n; ++i, from = from + 1 == n ? 0 : from + 1) out[i] = in[from];
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        const int32_t from = i - slide;
        if (from >= 0 && from < n) {
            out[i] = in[from];
        } else {
            // A pixel slid in from beyond the line keeps the nearest end's colour but becomes
            // transparent and outside.
            out[i] = in[std::clamp(from, 0, n - 1)];
            out[i].alpha = 0;
            out[i].inside = 0;
        }
    }
}

}  // namespace kestrova
