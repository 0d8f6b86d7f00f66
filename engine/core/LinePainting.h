#pragma once

// The loop of a step that paints each pixel of its line where it lies.

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Every pixel of the run's current line starts as its input pixel, then
// paint(x, y, pixel) changes it, (x, y) its place in the process region.
template <class Paint>
void PaintLine(const RunBlock& run, Paint&& paint) {
    const ExecutionCursor& c = run.cursor;
    const PixelRecord* in = run.lines.input;
    PixelRecord* out = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        out[i] = in[i];
        paint(x, y, out[i]);
    }
}

}  // namespace kestrova
