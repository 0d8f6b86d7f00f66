#pragma once

// Line passes the radial mappings share: a line is worked in blocks of
// kLaneBlock pixels through short passes over plain arrays (offsets from the
// centre, distances, the table's factors, the sample positions), each a loop
// the compiler vectorises. Every pass takes the very steps of the pixel's
// own formula, in the same order, so each position comes out as the per-pixel
// mapping gives it, to the 1/10,000 pixel.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Dib.h"
#include "engine/core/MappedLine.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/HeldSourceLanes.h"
#include "engine/primitives/common/MappedBlocks.h"
#include "engine/primitives/common/SettledLanes.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {

// A block of pixels of a line: the first one's column and row in the region,
// the step from pixel to pixel, the centre the offsets are taken from, and
// how many (at most kLaneBlock).
struct RadialBlock {
    double x, y, alongX, alongY;
    double cx, cy;
    int32_t count;

    // Pixel i's column and row (whole numbers, exact in doubles).
    KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double column(int32_t i) const { return x + double(i) * alongX; }
    KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double row(int32_t i) const { return y + double(i) * alongY; }
    // Its offsets from the centre, x - cx and y - cy.
    KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double across(int32_t i) const { return column(i) - cx; }
    KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double down(int32_t i) const { return row(i) - cy; }
};

// The distances sqrt(u u + v v) * scale of a block's pixels from the centre.
void CentreDistances(const RadialBlock& block, double scale, double* distances);

// The held sources, in 1/10,000 pixel, of a block's pixels at the given
// distances turned and scaled by the warp: HeldSource(region,
// cx + a u - b v, cy + b u + a v) with warp.at(distance, a, b).
void TurnedHeldSources(const RadialWarp& warp, const RadialBlock& block, const double* distances, double spanX,
                       double spanY, int32_t* xs, int32_t* ys);

// SampleMappedLine for a mapping that sets its positions a block at a time:
// positionsOf(block, xs, ys) sets block.count positions in 1/10,000 pixel
// relative to the region, each the one sourceOf would return for the pixel.
template <class PositionsOf>
void SampleRadialLine(ImageEngine& engine, const ImageDescriptor& picture, PositionsOf&& positionsOf) {
    const CentreGeometry& centre = engine.run.centre;
    SampleMappedBlocks(engine, picture, [&](const LaneBlock& b, int32_t* xs, int32_t* ys) {
        positionsOf(RadialBlock{b.x, b.y, b.alongX, b.alongY, centre.centreX, centre.centreY, b.count}, xs, ys);
    });
}

// SampleRadialLine whose positionsOf(block, xs, ys, shades) also sets a
// shade (-256..256) per pixel, as SampleShadedLine's sourceOf does.
template <class PositionsOf>
void SampleShadedRadialLine(ImageEngine& engine, const ImageDescriptor& picture, PositionsOf&& positionsOf) {
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    int32_t* shades = scratch.take<int32_t>(size_t(std::max(c.lineLength, 0)));
    if (!points.valid() || !shades) return;
    int32_t* xs = points.xs();
    int32_t* ys = points.ys();
    for (int32_t from = 0; from < c.lineLength; from += kLaneBlock) {
        const RadialBlock block{double(c.lineOffsetX + from * c.alongX), double(c.lineOffsetY + from * c.alongY),
                                double(c.alongX), double(c.alongY), run.centre.centreX, run.centre.centreY,
                                std::min(kLaneBlock, c.lineLength - from)};
        positionsOf(block, xs + from, ys + from, shades + from);
    }
    const int32_t originX = run.region.x0 * 10'000, originY = run.region.y0 * 10'000;
    for (int32_t i = 0; i < c.lineLength; ++i) {
        xs[i] += originX, ys[i] += originY;
        shades[i] = std::clamp(shades[i], -256, 256);
    }
    points.read(picture, run.lines.output);
    ShadeSamples(run.lines.output, shades, c.lineLength);
}

}  // namespace kestrova
