/*
 * Misregisters the colour channels along one line. ShiftChannels takes from each packed offset the
 * half that matches the line's direction and turns the dose into a weight out of 256.
 * ShiftChannelsLine then mixes each channel with the same channel read offset pixels back along
 * the line.
 */
#include "engine/primitives/displace/ShiftChannels.h"

#include "engine/colour/ColourOperations.h"
#include "engine/core/Recording.h"

namespace kestrova {

void ShiftChannelsLine(std::span<const PixelRecord> input, std::span<PixelRecord> output,
                       const int32_t offsets[3], int32_t weight) {
    const int32_t n = static_cast<int32_t>(input.size());
    for (int32_t i = 0; i < n; ++i) {
        PixelRecord p = input[static_cast<size_t>(i)];
        for (int ch = 0; ch < 3; ++ch) {
            // Reads clamp to the line's ends; with offset 3, pixel 1 reads pixel 0.
            const int32_t from = ClampPick(i - offsets[ch], 0, n - 1);
            const int32_t moved = channels(input[static_cast<size_t>(from)])[ch];
            // Weight 256 (dose 100) takes only the moved value, and weight 0 keeps the pixel
            // unchanged.
            channels(p)[ch] = static_cast<uint8_t>(clamp255((channels(p)[ch] * (256 - weight) + moved * weight) >> 8));
        }
        output[static_cast<size_t>(i)] = p;
    }
}

void ShiftChannels(ImageEngine& engine, int32_t red, int32_t green, int32_t blue, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, ShiftChannels, {2, 1, 1}, red, green, blue, dose);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    // Along rows the horizontal half of each offset applies, along columns the vertical one.
    auto along = [&](int32_t packed) { return c.alongX ? static_cast<int32_t>(static_cast<int16_t>(packed)) : packed >> 16; };
    const int32_t offsets[3] = {along(blue), along(green), along(red)};
    const size_t n = static_cast<size_t>(c.lineLength);
    // Dose 50 gives weight 128, an even mix.
    ShiftChannelsLine({engine.run.lines.input, n}, {engine.run.lines.output, n}, offsets, dose * 256 / 100);
}

}  // namespace kestrova
