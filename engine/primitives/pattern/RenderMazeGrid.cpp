/*
 * Draws a grid of walls over the output picture in one pass, on the first line of the step, into a
 * copy of the output descriptor whose segment trim is zero. For each cell, row by row, it takes
 * two near-white colours and a wall set from the engine's generator, then draws one or two
 * segments that replace the pixels. The pattern follows the order of the generator draws, so
 * reordering them changes every cell after that point.
 */
#include "engine/primitives/pattern/RenderMazeGrid.h"

#include <algorithm>

#include "engine/core/Drawing.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

uint8_t MazeWallChannel(uint32_t draw, int32_t jitter) {
    // With jitter 10 and a draw whose value mod 10,000 is 9,999, v = 21 * 9999 / 10000 - 10 = 10
    // and w = 265. Bit 8 is set, so the channel is 255 - 9 = 246. A value of 5,000 gives v = 0 and
    // the channel is 255.
    const int64_t v = (2 * int64_t(jitter) + 1) * int64_t(draw % 10000) / 10000 - jitter;
    const int64_t w = 255 + v;
    return uint8_t((w & 0x100) ? 255 - (w & 0xFF) : (w & 0xFF));
}

namespace {

PixelRecord wallColour(ImageEngine& engine, int32_t jitter) {
    PixelRecord colour{};
    colour.red = MazeWallChannel(EngineRandom(engine), jitter);
    colour.green = MazeWallChannel(EngineRandom(engine), jitter);
    colour.blue = MazeWallChannel(EngineRandom(engine), jitter);
    colour.alpha = 255;
    colour.inside = 1;
    return colour;
}

}  // namespace

void RenderMazeGrid(ImageEngine& engine, int32_t division, int32_t diagonal, int32_t jitter) {
    if (!engine.executing()) {
        RecordStep(engine, RenderMazeGrid, StepShape{1, 0, 0}, division, diagonal, jitter);
        return;
    }
    // Every other line returns here, so the whole grid is drawn only once per step.
    if (!engine.run.cursor.firstLineOfStep) return;
    const ProcessRegion& region = engine.run.region;
    ImageDescriptor output = engine.run.output;
    output.segmentTrim = 0;  // both ends of every wall
    // A division below 1 would divide by zero: it draws one cell across.
    const int32_t e = std::max(std::min(region.width, region.height) / std::max(division, 1), 1);
    // These are ceiling divisions. For a 100 x 60 region with division 7: e = 8, giving 13 columns
    // and 8 rows, and the last cells reach to 104 and 64.
    const int32_t columns = (region.width + e - 1) / e, rows = (region.height + e - 1) / e;
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < columns; ++column) {
            const int32_t x = region.x0 + e * column, y = region.y0 + e * row;
            PixelRecord a = wallColour(engine, jitter);
            PixelRecord b = wallColour(engine, jitter);
            // (draw mod 10,000) * 3 / 10,000 lies in 0..2, so walls is 1, 2 or 3. Both colours are
            // drawn even when their wall is skipped, which keeps seven draws per cell.
            const uint32_t walls = (EngineRandom(engine) % 10000) * 3 / 10000 + 1;
            if (walls & 1) {
                if (diagonal)
                    DrawSegment(output, x, y, x + e, y + e, a, kWriteReplace);
                else
                    DrawSegment(output, x, y, x + e, y, a, kWriteReplace);
            }
            if (walls & 2) {
                if (diagonal)
                    DrawSegment(output, x + e, y, x, y + e, b, kWriteReplace);
                else
                    DrawSegment(output, x, y, x, y + e, b, kWriteReplace);
            }
        }
}

}  // namespace kestrova
