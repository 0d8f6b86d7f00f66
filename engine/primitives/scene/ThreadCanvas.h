#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/PixelRecord.h"

namespace kestrova {

struct RunBlock;

// A coverage map of the picture's size on which the drawn growths and threads
// (webs, plants, trees) are rasterised once per run before their lines are
// written. Each pixel holds how much of it a stroke covers (0..255) and how
// close it lies to a stroke's middle (0..255, for rounded shading).
struct ThreadCanvas {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> cover, middle;

    void reset(int32_t w, int32_t h);
    // A straight stroke from (x0, y0) to (x1, y1) with round ends, `halfWidth`
    // pixels either side of its axis, edges smoothed over one pixel; strokes
    // that cross keep the larger coverage.
    void stroke(double x0, double y0, double x1, double y1, double halfWidth);
    // A bowed stroke: a quadratic curve through (cx, cy) as its control point,
    // drawn as `pieces` straight strokes.
    void curve(double x0, double y0, double cx, double cy, double x1, double y1, double halfWidth, int32_t pieces);
    void strokePiece(double x0, double y0, double x1, double y1, double halfWidth);
    uint8_t coverAt(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? cover[size_t(y) * size_t(width) + size_t(x)] : 0;
    }
    uint8_t middleAt(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? middle[size_t(y) * size_t(width) + size_t(x)] : 0;
    }
};

// The colours of a growth drawn on a ThreadCanvas: the colour word's colour
// at its own lightness on a stroke's edges, lighter towards its middle (a
// rounded stem), scaled by the coverage on black.
struct GrowthPalette {
    std::array<PixelRecord, 256> byMiddle{};
    void build(int32_t colourWord);
    // The colour for a coverage and middle pair into out's channels; alpha 255.
    void paint(uint8_t cover, uint8_t middle, PixelRecord& out) const;
};

// What a growth renderer keeps for its run: the canvas it draws on the
// step's first line and the palette it paints the lines in.
struct GrowthState {
    ThreadCanvas canvas;
    GrowthPalette palette;
};

// The current line of the run painted from the growth's canvas over the
// step's input.
void PaintGrowthLine(const RunBlock& run, const GrowthState& growth);

}  // namespace kestrova
