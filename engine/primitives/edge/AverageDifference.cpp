/*
 * Builds a high-pass picture. Per-channel summed-area tables give each pixel's box mean over a
 * window clamped to the picture, and each output channel is 128 plus the scaled difference from
 * that mean. AverageDifference only records itself when not executing. When executing, the first
 * line of a step computes the whole result into run state, and every line then copies its own part
 * from it.
 */
#include "engine/primitives/edge/AverageDifference.h"

#include <algorithm>

#include "engine/core/Recording.h"
#include "engine/primitives/common/EdgePlanes.h"

namespace kestrova {

WordPicture AverageDifferencePicture(const std::vector<uint32_t>& words, int32_t width, int32_t height,
                                     int32_t radius, int32_t dose) {
    // The extra column and row of zeros let entry (x + 1, y + 1) hold the sum of every pixel at or
    // above-left of (x, y), with no edge tests.
    const size_t stride = size_t(width) + 1;
    // Per channel summed-area table with a zero row and column in front.
    std::vector<int64_t> sums[3];
    for (auto& s : sums) s.assign(stride * (size_t(height) + 1), 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t word = words[size_t(x) + size_t(y) * size_t(width)];
            const size_t i = size_t(x + 1) + size_t(y + 1) * stride;
            // Inclusion-exclusion: pixel plus left entry plus upper entry minus the upper-left
            // entry, which those two both counted.
            for (int ch = 0; ch < 3; ++ch)
                sums[ch][i] = int64_t(word >> (8 * ch) & 0xFF) + sums[ch][i - 1] + sums[ch][i - stride] -
                              sums[ch][i - stride - 1];
        }
    const int32_t r = std::clamp(radius, 0, 255);
    WordPicture result = FilledWordPicture(width, height, 0);
    for (int32_t y = 0; y < height; ++y) {
        // y1 is one past the window, clamped to the picture. At a corner with radius 1 the window
        // is 2 x 2, so count is 4.
        const int32_t y0 = std::max(y - r, 0), y1 = std::min(y + r, height - 1) + 1;
        for (int32_t x = 0; x < width; ++x) {
            const int32_t x0 = std::max(x - r, 0), x1 = std::min(x + r, width - 1) + 1;
            const int64_t count = int64_t(x1 - x0) * (y1 - y0);
            const uint32_t word = words[size_t(x) + size_t(y) * size_t(width)];
            uint32_t out = 0;
            for (int ch = 0; ch < 3; ++ch) {
                const std::vector<int64_t>& s = sums[ch];
                // The window's sum comes from four corner entries, which keeps the cost per pixel
                // the same for any radius.
                const int64_t sum = s[size_t(x1) + size_t(y1) * stride] - s[size_t(x0) + size_t(y1) * stride] -
                                    s[size_t(x1) + size_t(y0) * stride] + s[size_t(x0) + size_t(y0) * stride];
                // Example: in 200, mean 100, dose 50 gives 128 + 100 * 50 / 100 = 178.
                const int64_t difference = int64_t(word >> (8 * ch) & 0xFF) - sum / count;
                out |= uint32_t(std::clamp<int64_t>(128 + difference * dose / 100, 0, 255)) << (8 * ch);
            }
            result.at(x, y) = out;
        }
    }
    return result;
}

void AverageDifference(ImageEngine& engine, int32_t radius, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, AverageDifference, kIndependentLineStep, radius, dose);
        return;
    }
    WordPicture& result = RunState<WordPicture>(engine);
    // Only the step's first line computes the picture; later lines reuse the state kept by
    // RunState.
    if (engine.run.cursor.firstLineOfStep) {
        const std::vector<PixelRecord> picture = ReadStepPicture(engine);
        const std::vector<uint32_t> words = PictureWords(picture);
        result = AverageDifferencePicture(words, engine.run.region.width, engine.run.region.height, radius, dose);
    }
    CopyResultLine(engine, result);
}

}  // namespace kestrova
