/*
 * Tracks which output pixels a step has written, for primitives that move each pixel at most once:
 * a byte plane is cleared and attached on the step's first line, and a pixel counts as written
 * when its top bit is set.
 */
#include "engine/primitives/mask/MarkedSwaps.h"

#include <algorithm>

#include "engine/core/TransferPixels.h"

namespace kestrova {

void AttachMarkPlane(ImageEngine& engine) {
    RunBlock& run = engine.run;
    if (!run.cursor.firstLineOfStep) return;
    std::fill_n(run.markPlane, size_t(run.output.width) * size_t(run.output.height), uint8_t(0));
    run.output.markPlane = run.markPlane;
}

bool IsMarked(const ImageEngine& engine, int32_t x, int32_t y) {
    // Row-major index, widened to size_t before the multiply; only bit 0x80 of the byte is the
    // mark.
    return (engine.run.markPlane[size_t(x) + size_t(y) * size_t(engine.run.output.width)] & 0x80) != 0;
}

void SwapMarked(ImageEngine& engine, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const int32_t points[4] = {x0, y0, x1, y1}, swapped[4] = {x1, y1, x0, y0};
    PixelRecord pair[2];
    TransferPixels(engine.run.output, kTransferPoints | kTransferAdvance, 0, 0, 2, points, pair);
    // The pair read from (x0, y0), (x1, y1) is written back at (x1, y1), (x0, y0), so the two
    // pixels trade places.
    TransferPixels(engine.run.output, kTransferPoints | kTransferAdvance | kTransferWrite, 0, 0, 2, swapped, pair);
}

}  // namespace kestrova
