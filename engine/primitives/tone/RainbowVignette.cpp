/*
 * Tints each pixel's chroma towards a cycling hue ramp according to its distance from the region's
 * centre, while keeping its luma. When run, RainbowVignette takes a strength table and a 360-entry
 * ramp from line scratch and fills both on the step's first line. It then hands each line, with
 * its place in the region, to RainbowVignetteLine.
 */
#include "engine/primitives/tone/RainbowVignette.h"

#include <algorithm>
#include <cmath>

#include "engine/colour/ColourOperations.h"
#include "engine/colour/HueRamp.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"

namespace kestrova {

// The clamp keeps the count in 1000..3000.
int32_t RainbowStrengthCount(int32_t ratio) { return ClampPick(ratio, 0, 100) * 20 + 1000; }

void BuildRainbowStrengths(std::span<int32_t> strength) {
    const double n = static_cast<double>(strength.size() - 1);
    for (size_t i = 0; i < strength.size(); ++i)
        strength[i] = static_cast<int32_t>(std::sqrt(static_cast<double>(i) / n) * 1440);
}

void RainbowVignetteLine(std::span<const PixelRecord> input, std::span<PixelRecord> output, RainbowPlace place,
                         std::span<const int32_t> strength, std::span<const PixelRecord> ramp) {
    const int32_t n = static_cast<int32_t>(strength.size()) - 1;
    int32_t x = place.x, y = place.y;
    for (size_t i = 0; i < input.size(); ++i, x += place.dx, y += place.dy) {
        const int32_t u = x * 512 / place.sx - 256, w = y * 512 / place.sy - 256;
        // At a corner u = w = 256, so the index is 131072 >> 8 = 512, which gives sqrt(0.512) *
        // 1440 = 1030 with n = 1000; for pixels inside the region, 512 stays below n.
        const int32_t m = strength[static_cast<size_t>(std::min(n, (u * u + w * w) >> 8))];
        // m passes 360, so the hue wraps round the ramp as pixels near the corners.
        const PixelRecord& tint = ramp[static_cast<size_t>(m % 360)];
        const int32_t lt = lumaOf(tint);
        PixelRecord p = input[i];
        const int32_t l = lumaOf(p);
        for (int ch = 0; ch < 3; ++ch) {
            // Each channel keeps (1440 - m)/1440 of its own offset from the luma and takes m/1440
            // of the tint's, around the pixel's luma l.
            const int32_t moved = l + ((channels(p)[ch] - l) * (1440 - m) + m * (channels(tint)[ch] - lt)) / 1440;
            channels(p)[ch] = static_cast<uint8_t>(clamp255(moved));
        }
        output[i] = p;
    }
}

void RainbowVignette(ImageEngine& engine, int32_t ratio, int32_t colour) {
    if (!engine.executing()) {
        RecordStep(engine, RainbowVignette, kLineStep, ratio, colour);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int32_t n = RainbowStrengthCount(ratio);
    LineScratch scratch(engine.arena);
    std::span<int32_t> strength{scratch.take<int32_t>(static_cast<size_t>(n) + 1), static_cast<size_t>(n) + 1};
    std::span<PixelRecord> ramp{scratch.take<PixelRecord>(360), 360};
    // The tables are filled only on the step's first line; every line takes the same sizes from
    // the scratch in the same order.
    if (c.firstLineOfStep) {
        BuildRainbowStrengths(strength);
        const int32_t phase = static_cast<int16_t>((colour >> 16) - 360);
        BuildHueRamp(ramp, phase, (colour >> 8) & 0xFF, colour & 0xFF);
    }
    const RainbowPlace place{c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY,
                             std::max(run.region.width - 1, 1), std::max(run.region.height - 1, 1)};
    const size_t length = static_cast<size_t>(c.lineLength);
    RainbowVignetteLine({run.lines.input, length}, {run.lines.output, length}, place, strength, ramp);
}

}  // namespace kestrova
