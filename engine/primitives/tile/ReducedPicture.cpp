/*
 * Box-averages a source picture down into its own pixel vector and points picture at it. It works
 * one output row at a time, keeping per-column channel sums.
 */
#include "engine/primitives/tile/ReducedPicture.h"

#include <algorithm>
#include <array>

namespace kestrova {

void ReducedPicture::build(const ImageDescriptor& source, int32_t width, int32_t height) {
    const int32_t W = std::max(source.width, 0), H = std::max(source.height, 0);
    // An empty source gives a 0 x 0 picture with nothing filled in. Otherwise each size stays
    // within 1..the source size, so every box holds at least one pixel and area is never zero.
    const int32_t w = std::clamp(width, W > 0 ? 1 : 0, W), h = std::clamp(height, H > 0 ? 1 : 0, H);
    pixels.assign(size_t(w) * size_t(h), 0);
    picture = ImageDescriptor{w, h, 32, pixels.data(), nullptr, 0, 0};
    if (w == 0 || h == 0 || !source.pixels) return;
    std::vector<int32_t> firstColumn(size_t(w) + 1);
    // Reducing W 10 to w 3 gives column starts 0, 3, 6 and 10.
    for (int32_t i = 0; i <= w; ++i) firstColumn[size_t(i)] = int32_t(int64_t(i) * W / w);
    std::vector<std::array<uint64_t, 4>> sums(static_cast<size_t>(w));
    for (int32_t j = 0; j < h; ++j) {
        const int32_t y0 = int32_t(int64_t(j) * H / h), y1 = int32_t(int64_t(j + 1) * H / h);
        std::fill(sums.begin(), sums.end(), std::array<uint64_t, 4>{});
        for (int32_t y = y0; y < y1; ++y) {
            // Source rows are read as packed runs of W words.
            const uint32_t* row = source.pixels + int64_t(y) * W;
            for (int32_t i = 0; i < w; ++i) {
                std::array<uint64_t, 4>& s = sums[size_t(i)];
                for (int32_t x = firstColumn[size_t(i)]; x < firstColumn[size_t(i) + 1]; ++x)
                    for (int32_t ch = 0; ch < 4; ++ch) s[size_t(ch)] += row[x] >> (8 * ch) & 0xFF;
            }
        }
        for (int32_t i = 0; i < w; ++i) {
            const uint64_t area = uint64_t(firstColumn[size_t(i) + 1] - firstColumn[size_t(i)]) * uint64_t(y1 - y0);
            uint32_t word = 0;
            for (int32_t ch = 0; ch < 4; ++ch)
                word |= uint32_t((sums[size_t(i)][size_t(ch)] + area / 2) / area) << (8 * ch);
            pixels[size_t(i) + size_t(j) * size_t(w)] = word;
        }
    }
}

}  // namespace kestrova
