#pragma once

// SampleMappedLine for mappings that place a line's samples in vectorised
// passes: the line is worked in blocks of kLaneBlock pixels, and the mapping
// sets each block's source positions at once, rounded as SourceAt rounds
// them (SourceAtLane), instead of one call per pixel.

#include <algorithm>
#include <cstdint>

#include "engine/core/ImageEngine.h"
#include "engine/core/MappedLine.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/HeldSourceLanes.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {

// A block of a line: its first pixel's column and row in the region, the
// step from one pixel to the next, and how many pixels it holds (at most
// kLaneBlock). Pixel i lies at (x + i alongX, y + i alongY), exact in doubles.
struct LaneBlock {
    double x, y, alongX, alongY;
    int32_t count;
};

// Reads the current line of the step from picture: placeBlock(block, xs, ys)
// sets xs[i] and ys[i] for i below block.count to the SourcePosition of the
// block's pixel i, as SampleMappedLine's sourceOf returns it. Nothing is read
// when the line's scratch is short.
template <class PlaceBlock>
void SampleMappedBlocks(ImageEngine& engine, const ImageDescriptor& picture, PlaceBlock&& placeBlock) {
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    if (!points.valid()) return;
    int32_t* xs = points.xs();
    int32_t* ys = points.ys();
    for (int32_t start = 0; start < c.lineLength; start += kLaneBlock) {
        const LaneBlock block{double(c.lineOffsetX + start * c.alongX), double(c.lineOffsetY + start * c.alongY),
                              double(c.alongX), double(c.alongY), std::min(kLaneBlock, c.lineLength - start)};
        placeBlock(block, xs + start, ys + start);
    }
    const int32_t originX = run.region.x0 * 10'000, originY = run.region.y0 * 10'000;
    for (int32_t i = 0; i < c.lineLength; ++i) {
        xs[i] += originX;
        ys[i] += originY;
    }
    points.read(picture, run.lines.output);
}

}  // namespace kestrova
