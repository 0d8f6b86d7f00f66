/*
 * Fills the step's region with the background colour, then draws count coloured marker outlines
 * over it, once per step. Each symbol takes its centre, its half size, its colour and, for the
 * mixed choice, its shape from successive draws of the engine's generator, so that order fixes the
 * result for a given seed.
 */
#include "engine/primitives/pattern/ScatterSymbols.h"

#include <algorithm>

#include "engine/core/ColourValue.h"
#include "engine/core/Drawing.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// A channel from one draw: 0..255 in steps of 256 / 10,000.
uint8_t channelOf(uint32_t draw) { return uint8_t((draw % 10000) * 256 / 10000); }

}  // namespace

void ScatterSymbols(ImageEngine& engine, int32_t symbol, int32_t count, int32_t size, int32_t ratio,
                    int32_t background) {
    if (!engine.executing()) {
        RecordStep(engine, ScatterSymbols, StepShape{1, 0, 0}, symbol, count, size, ratio, background);
        return;
    }
    // All the drawing happens on the step's first line; the other lines return without touching
    // the output.
    if (!engine.run.cursor.firstLineOfStep) return;
    const ProcessRegion& region = engine.run.region;
    const ImageDescriptor& output = engine.run.output;
    PixelRecord ground = ColourValueToPixel(background);
    FillRectangle(output, region.x0, region.y0, region.width, region.height, ground);

    const int64_t longer = std::max(region.width, region.height);
    const int64_t largestHalf = int64_t(size) * longer / 100;
    for (int32_t i = 0; i < count; ++i) {
        const int64_t cx = region.x0 + longer * int64_t(EngineRandom(engine) % 101) * 100 / 10000;
        const int64_t cy = region.y0 + longer * int64_t(EngineRandom(engine) % 101) * 100 / 10000;
        const int64_t shrink = int64_t(100 - ratio) * int64_t(EngineRandom(engine) % 10001) / 100;
        // Size 10 on a 640-pixel side gives largestHalf 64; ratio 50 with a draw of 10000 gives
        // shrink 5000 and half 16, while a draw of 0 gives half 32.
        const int64_t half = (10000 - shrink) * largestHalf / 20000;
        PixelRecord colour{};
        colour.red = channelOf(EngineRandom(engine));
        colour.green = channelOf(EngineRandom(engine));
        colour.blue = channelOf(EngineRandom(engine));
        colour.alpha = 255;
        colour.inside = 1;
        // Only the mixed choice takes a seventh draw, mapped to 0, 1 or 2.
        const int32_t shape = symbol == kMixedSymbols ? int32_t((EngineRandom(engine) % 10000) * 3 / 10000) : symbol;
        DrawMarker(output, shape, int32_t(cx), int32_t(cy), int32_t(half), colour);
    }
}

}  // namespace kestrova
