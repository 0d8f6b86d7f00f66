/*
 * Marks mosaic-cell borders line by line. Each pixel is copied through, and when its right or
 * lower neighbour across a cell boundary differs in some channel by more than the tolerance, its
 * colour is replaced by the line colour. MosaicEdges records the step when not executing;
 * otherwise it clamps the tolerance and hands the current line's neighbourhood to MosaicEdgesLine.
 */
#include "engine/primitives/mosaic/MosaicEdges.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

bool coloursDiffer(const PixelRecord& a, const PixelRecord& b, int32_t tolerance) {
    return std::abs(a.blue - b.blue) > tolerance || std::abs(a.green - b.green) > tolerance ||
           std::abs(a.red - b.red) > tolerance;
}

}  // namespace

void MosaicEdgesLine(const LineNeighbourhood& ring, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                     int32_t size, uint32_t lineColour, int32_t tolerance, std::span<PixelRecord> out) {
    const int32_t side = ClampPick(size, 1, 256);
    for (int32_t i = 0; i < ring.length; ++i, x += alongX, y += alongY) {
        const PixelRecord& own = ring.pixel(i, 0, 0);
        const PixelRecord& right = ring.pixel(i, 1, 0);
        const PixelRecord& lower = ring.pixel(i, 0, 1);
        // (x + 1) % side == 0 picks the last column or row of a cell: with side 4, x = 3, 7, 11
        // and so on border the next cell, and side 1 makes every pixel qualify.
        const bool border = (right.inside && (x + 1) % side == 0 && coloursDiffer(own, right, tolerance)) ||
                            (lower.inside && (y + 1) % side == 0 && coloursDiffer(own, lower, tolerance));
        // The copy keeps alpha; only the colours and luma change on a border pixel.
        out[size_t(i)] = own;
        if (!border) continue;
        out[size_t(i)].red = uint8_t(lineColour);  // colour values are 0x00BBGGRR
        out[size_t(i)].green = uint8_t(lineColour >> 8);
        out[size_t(i)].blue = uint8_t(lineColour >> 16);
        out[size_t(i)].luma = lumaOf(out[size_t(i)]);
    }
}

void MosaicEdges(ImageEngine& engine, int32_t size, int32_t colour, int32_t tolerance) {
    if (!engine.executing()) {
        RecordStep(engine, MosaicEdges, kIndependentLineStep, size, colour, tolerance);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    MosaicEdgesLine(RingNeighbourhood(engine), c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, size,
                    uint32_t(ColourValueToRGB(colour)), ClampPick(tolerance, 0, 255),
                    {engine.run.lines.output, size_t(c.lineLength)});
}

}  // namespace kestrova
