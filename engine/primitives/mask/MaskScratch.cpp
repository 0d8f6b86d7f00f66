/*
 * Draws diagonal scratches into the output picture. Each one is read as a segment, reversed and
 * written back in place. A scratch starts at an unmarked pixel either with a 1-in-10 draw, or when
 * the pixel diagonally above it on the same slant is marked, so runs chain on. The run length is
 * set once per step and kept in per-run state along with a pixel buffer.
 */
#include "engine/primitives/mask/MaskScratch.h"

#include <algorithm>
#include <vector>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/mask/MarkedSwaps.h"

namespace kestrova {
namespace {

// Holds the step's run length and a buffer of 2 * length pixels, which covers the longest run.
struct ScratchState {
    int32_t length = 1;
    std::vector<PixelRecord> pixels;
};

}  // namespace

void MaskScratch(ImageEngine& engine, int32_t size, int32_t bothDirections) {
    if (!engine.executing()) {
        // Scratches run down into later lines of the output picture.
        RecordStep(engine, MaskScratch, StepShape{1, 0, 0}, size, bothDirections);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int32_t width = run.output.width, height = run.output.height;
    ScratchState& s = RunState<ScratchState>(engine);
    AttachMarkPlane(engine);
    if (c.firstLineOfStep) {
        // Size 30 on a 200 x 80 picture gives min(30, 50, 20) = 20.
        s.length = std::clamp(std::min({size, width / 4, height / 4}), 1, 100);
        s.pixels.resize(size_t(2 * s.length));
    }
    const int32_t m = s.length;
    int32_t x = c.lineStartX, y = c.lineStartY;
    for (int32_t p = 0; p < c.lineLength; ++p, x += c.alongX, y += c.alongY) {
        if (IsMarked(engine, x, y)) continue;
        // g = -1 slants down-left and g = 1 slants down-right.
        const int32_t g = (x + y) % 2 != 0 && bothDirections ? 1 : -1;
        const uint32_t e = EngineRandom(engine);
        const int32_t px = x - g, py = y - 1;
        // The pixel one row up and one step back along the slant. When it is marked, the run
        // chains on without needing a draw.
        const bool follows = px >= 0 && px < width && py >= 0 && IsMarked(engine, px, py);
        if (!follows && e % 10 != 0) continue;
        // m + (e mod 1011m)/1011 lies between m and 2m - 1. With m = 20 that is 20..39, which fits
        // the buffer. The run is also cut short at the bottom edge and at the side edge it runs
        // towards.
        const int32_t length = std::min({m + int32_t(e % uint32_t(1011 * m)) / 1011, height - y, g < 0 ? x + 1 : width - x});
        const int32_t endX = x + g * (length - 1), endY = y + length - 1;
        TransferSegment(run.output, kTransferAdvance, x, y, endX, endY, s.pixels.data());
        std::reverse(s.pixels.begin(), s.pixels.begin() + length);
        // Writes the reversed pixels back to the same positions, mirroring the run end to end.
        TransferSegment(run.output, kTransferAdvance | kTransferWrite, x, y, endX, endY, s.pixels.data());
    }
}

}  // namespace kestrova
