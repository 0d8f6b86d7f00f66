/*
 * Moves each row of a whole picture sideways by a hash-derived offset, displacing red and blue
 * further from green. RowJitterOffsets turns an absolute row number and the seed into the three
 * offsets. RowJitterPicture applies them row by row, clamping reads at the sides. When executing,
 * RowJitter runs RowJitterPicture through RunWholePictureStep with the run's seed and region top;
 * otherwise it only records the step.
 */
#include "engine/primitives/noise/RowJitter.h"

#include <algorithm>

#include "engine/core/Recording.h"
#include "engine/primitives/common/MixBits.h"

namespace kestrova {
namespace {

// A draw in -reach..reach.
int32_t offsetDraw(uint32_t h, int32_t reach) { return int32_t(h % uint32_t(2 * reach + 1)) - reach; }

}  // namespace

RowOffsets RowJitterOffsets(int32_t row, int32_t width, int32_t shift, int32_t channelShift, int32_t seed) {
    // Per mille of width in 64 bits: width 640 and shift 50 give reach 32, so green's offset lies
    // in -32..32.
    const int32_t reach = int32_t(int64_t(std::clamp(shift, 0, 1000)) * width / 1000);
    const int32_t split = std::clamp(channelShift, 0, 64);
    // Only the absolute row and the seed feed the hash, so a row gets the same offsets whichever
    // region or line order processes it.
    const uint32_t h = MixBits(uint32_t(row) * 0x9E3779B1u + uint32_t(seed));
    const int32_t green = offsetDraw(h, reach);
    // Red and blue use separately mixed draws from h + 1 and h + 2 and are added to green,
    // spreading them around the row's own offset.
    return {green, green + offsetDraw(MixBits(h + 1), split), green + offsetDraw(MixBits(h + 2), split)};
}

WordPicture RowJitterPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                             int32_t firstRow, int32_t shift, int32_t channelShift, int32_t seed) {
    WordPicture result = FilledWordPicture(width, height, 0);
    for (int32_t y = 0; y < height; ++y) {
        // firstRow + y turns the region-relative row into the picture row the hash expects.
        const RowOffsets o = RowJitterOffsets(firstRow + y, width, shift, channelShift, seed);
        const PixelRecord* row = &picture[size_t(y) * size_t(width)];
        auto at = [&](int32_t x) -> const PixelRecord& { return row[std::clamp(x, 0, width - 1)]; };
        // Each channel is read from x minus its offset, so a positive offset moves content right;
        // blue, green and red go to bytes 0, 8 and 16.
        for (int32_t x = 0; x < width; ++x)
            result.at(x, y) = uint32_t(at(x - o.blue).blue) | uint32_t(at(x - o.green).green) << 8 |
                              uint32_t(at(x - o.red).red) << 16;
    }
    return result;
}

void RowJitter(ImageEngine& engine, int32_t shift, int32_t channelShift) {
    if (!engine.executing()) {
        RecordStep(engine, RowJitter, kIndependentLineStep, shift, channelShift);
        return;
    }
    const int32_t seed = engine.run.settings.seed, firstRow = engine.run.region.y0;
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return RowJitterPicture(picture, width, height, firstRow, shift, channelShift, seed);
    });
}

}  // namespace kestrova
