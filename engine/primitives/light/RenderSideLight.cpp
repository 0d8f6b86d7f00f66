/*
 * Computes, for each line, a trail length from the line's place within its interval group and the
 * shorter region side. It then runs the line through a decaying peak per channel, so bright pixels
 * leave fading trails. When not executing, RenderSideLight only records itself. When executing, it
 * handles the one line the cursor points at, and lines share no state.
 */
#include "engine/primitives/light/RenderSideLight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"

namespace kestrova {

int32_t SideLightTrailLength(int32_t size, int32_t interval, int32_t index, int32_t shorterSide) {
    // q runs from -1 at a group's first line to +1 at its last. For interval 5 and index 7: 7 % 5
    // = 2, 2 / 4 - 0.5 = 0, so q = 0 and the line gets the full length. An interval below 2 gives
    // every line q = 0.
    const double q = interval < 2 ? 0 : (double(index % interval) / (interval - 1) - 0.5) * 2;
    // The int64_t product keeps size * shorterSide from overflowing. With size 50 and a shorter
    // side of 400, the length is 200 pixels.
    const double length = (1 - std::abs(q)) * double(int64_t(size) * shorterSide) / 100;
    return static_cast<int32_t>(std::clamp(length, -1e9, 1e9));  // sizes beyond any picture stay in range
}

void SideLightLine(std::span<const PixelRecord> input, int32_t length, bool reverse, std::span<PixelRecord> output) {
    // The fall is in 1/10,000 per pixel: length 200 gives 12,750. A length of 0 or less counts as
    // 1, so a peak dies after one pixel.
    const int32_t fall = 2'550'000 / std::max(length, 1);
    const int32_t n = static_cast<int32_t>(input.size());
    int32_t peak[3] = {0, 0, 0};  // blue, green, red in 1/10,000
    for (int32_t i = 0; i < n; ++i) {
        const size_t k = size_t(reverse ? n - 1 - i : i);
        const PixelRecord& in = input[k];
        PixelRecord& out = output[k];
        // Copies the whole record first, so alpha and the other bytes stay the input's.
        out = in;
        const uint8_t channels[3] = {in.blue, in.green, in.red};
        uint8_t* outChannels[3] = {&out.blue, &out.green, &out.red};
        for (int c = 0; c < 3; ++c) {
            // A channel of 255 peaks at 2,550,000 and reaches 0 after length pixels. A brighter
            // pixel lifts the peak at once.
            peak[c] = std::max(std::max(peak[c] - fall, 0), channels[c] * 10'000);
            *outChannels[c] = static_cast<uint8_t>(peak[c] / 10'000);
        }
    }
}

void RenderSideLight(ImageEngine& engine, int32_t size, int32_t reverse, int32_t interval) {
    if (!engine.executing()) {
        RecordStep(engine, RenderSideLight, kIndependentLineStep, size, reverse, interval);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int32_t length = SideLightTrailLength(size, interval, c.lineOffsetX + c.lineOffsetY,
                                                std::min(run.region.width, run.region.height));
    SideLightLine({run.lines.input, size_t(c.lineLength)}, length, reverse != 0, {run.lines.output, size_t(c.lineLength)});
}

}  // namespace kestrova
