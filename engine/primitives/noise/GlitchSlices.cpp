/*
 * Draws the slice layout from the engine's generator, then builds the result. Every pixel starts
 * as its record's word. The rows of each glitched slice are rewritten from shifted, block-repeated
 * or channel-swapped source pixels, faded towards their luma. When executing, the whole-picture
 * lambda both draws and renders the slices.
 */
#include "engine/primitives/noise/GlitchSlices.h"

#include <algorithm>

#include "engine/core/Recording.h"

namespace kestrova {

std::vector<GlitchSlice> DrawGlitchSlices(ImageEngine& engine, int32_t width, int32_t height, int32_t division,
                                          int32_t share, int32_t gap) {
    std::vector<GlitchSlice> slices;
    if (width <= 0 || height <= 0) return slices;
    // Slice heights run from 1 to tallest rows. With height 600 and division 10, tallest is 119
    // and the mean height is 60.
    const uint32_t tallest = uint32_t(std::max(1, 2 * height / std::clamp(division, 1, 1000) - 1));
    const uint32_t reach = uint32_t(int64_t(std::clamp(gap, 0, 100)) * width / 100);
    // Every slice makes six draws in a fixed order, whether it glitches or not, so the layout
    // depends only on the generator's state and the arguments.
    for (int32_t top = 0; top < height;) {
        GlitchSlice s{};
        s.top = top;
        s.bottom = std::min(height - 1, top + int32_t(EngineRandom(engine) % tallest));
        s.glitched = int32_t(EngineRandom(engine) % 100) < share;
        s.kind = GlitchKind(EngineRandom(engine) % 3);
        s.offset = int32_t(EngineRandom(engine) % (2 * reach + 1)) - int32_t(reach);
        s.blockStart = int32_t(EngineRandom(engine) % uint32_t(width));
        s.blockWidth = 8 + int32_t(EngineRandom(engine) % uint32_t(width / 8 + 1));
        slices.push_back(s);
        top = s.bottom + 1;
    }
    return slices;
}

WordPicture GlitchSlicesPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                const std::vector<GlitchSlice>& slices, int32_t fade) {
    WordPicture result = FilledWordPicture(width, height, 0);
    std::transform(picture.begin(), picture.end(), result.words.begin(), pixelWord);
    const int32_t keep = 100 - std::clamp(fade, 0, 100);
    for (const GlitchSlice& s : slices) {
        if (!s.glitched) continue;
        for (int32_t y = s.top; y <= s.bottom; ++y) {
            const PixelRecord* row = &picture[size_t(y) * size_t(width)];
            for (int32_t x = 0; x < width; ++x) {
                int32_t from = x;
                if (s.kind == kGlitchRepeatBlock) {
                    // Columns left of blockStart stay put. From there on, the block's columns
                    // repeat, capped at the last column when the block runs past the edge.
                    if (x >= s.blockStart) from = s.blockStart + (x - s.blockStart) % s.blockWidth;
                    from = std::min(from, width - 1);
                } else {
                    // The double modulo keeps the source column in 0..width-1 for negative values:
                    // offset 3 at x = 1 in a width of 10 reads column 8.
                    from = ((x - s.offset) % width + width) % width;
                }
                PixelRecord p = row[from];
                if (s.kind == kGlitchSwapChannels) std::swap(p.red, p.blue);
                const int32_t luma = lumaOf(p);
                // Moves each channel keep percent of the way from the luma: fade 25, channel 200
                // and luma 100 give 100 + 100 * 75 / 100 = 175.
                const auto faded = [&](int32_t c) { return uint32_t(luma + (c - luma) * keep / 100); };
                result.at(x, y) = faded(p.blue) | faded(p.green) << 8 | faded(p.red) << 16;
            }
        }
    }
    return result;
}

void GlitchSlices(ImageEngine& engine, int32_t division, int32_t share, int32_t gap, int32_t fade) {
    if (!engine.executing()) {
        RecordStep(engine, GlitchSlices, kIndependentLineStep, division, share, gap, fade);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return GlitchSlicesPicture(picture, width, height,
                                   DrawGlitchSlices(engine, width, height, division, share, gap), fade);
    });
}

}  // namespace kestrova
