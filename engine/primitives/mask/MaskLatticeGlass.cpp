/*
 * Fills each output line from the source, choosing every pixel's source coordinates one axis at a
 * time. Cells hold 2|size| + 1 pixels, and each pixel moves by its offset from the cell centre, so
 * size 0 leaves every pixel in place.
 */
#include "engine/primitives/mask/MaskLatticeGlass.h"

#include <cstdlib>

#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// The coordinate along one axis that `position` takes its pixel from.
int64_t LatticeSource(int64_t position, int64_t extent, int64_t cell, int64_t half, int64_t sign) {
    const int64_t offset = position % cell;
    const int64_t cells = (extent - offset + cell - 1) / cell;
    // cells counts the cells that hold this offset, and adding cell * cells keeps the sum positive
    // before the wrap. With half 1 and extent 10, position 6 (offset 0, 4 cells, index 2) reads
    // pixel 3.
    return offset + cell * ((position / cell + (offset - half) * sign + cell * cells) % cells);
}

}  // namespace

void MaskLatticeGlass(ImageEngine& engine, int32_t size) {
    if (!engine.executing()) {
        // Reads only the source picture.
        RecordStep(engine, MaskLatticeGlass, StepShape{1, 0, 1, 1}, size);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int64_t half = std::abs(int64_t(size)), cell = 2 * half + 1, sign = size < 0 ? -1 : 1;
    PixelRecord* output = run.lines.output;
    int64_t x = c.lineStartX, y = c.lineStartY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY)
        ReadPixel(run.source, int32_t(LatticeSource(x, run.source.width, cell, half, sign)),
                  int32_t(LatticeSource(y, run.source.height, cell, half, sign)), output[i]);
}

}  // namespace kestrova
