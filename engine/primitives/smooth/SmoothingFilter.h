#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Flags of SmoothingFilter's third argument.
enum SmoothingFlags : uint32_t {
    kSmoothingOnePass = 0x80000000u,     // a negative word: along the first orientation only
    kSmoothingFiveBins = 0x40000000u,    // weigh bins k-2..k+2 by 1, 2, 3, 2, 1 instead of k-1..k+1 by 1, 2, 1
    kSmoothingChannelMean = 0x20000000u, // key = (red + green + blue) / 3 instead of the luma
};

// What every line of the step needs: the radius and the bin of every key.
struct SmoothingSettings {
    int32_t radius;  // 0..100
    bool fiveBins;
    bool channelMean;
    std::array<uint8_t, 256> binOf;  // key * bins >> 8
};
SmoothingSettings SmoothingFilterSettings(int32_t radius, int32_t bins, int32_t flags);

// One line: every pixel's key goes into byte 4 (luma) of in; out gets the
// mean of the pixels within the radius along the line whose keys fall into
// the pixel's own bin (weight 2, or 3 with five bins) and the neighbouring
// bins (weight 1, or 2 and 1). Bytes other than blue, green and red come
// from in.
void SmoothingFilterLine(std::span<PixelRecord> in, const SmoothingSettings& settings, std::span<PixelRecord> out);

// SmoothingFilter(radius, bins, flags): tone-binned smoothing along the
// lines; radius limited to 0..100, bins to 4..32. A sliding window keeps,
// per brightness bin, the sums of red, green and blue and the count, so a
// pixel costs the same whatever the radius. Recorded with three arguments,
// ring 1, write-back 1, repeated twice (rows, then columns) or once when the
// flags word is negative.
void SmoothingFilter(ImageEngine& engine, int32_t radius, int32_t bins, int32_t flags);

}  // namespace kestrova
