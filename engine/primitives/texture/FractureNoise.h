#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Direction modes of FractureNoise.
enum FractureDirection : int32_t {
    kFractureForwards = 1,
    kFractureBackwards = 2,  // any other value alternates, backwards on odd lines
};

// A grey level of the walk folded into 0..255: bit 8 set mirrors the low
// byte, so the grey rises and falls instead of wrapping round.
constexpr uint8_t FoldGrey(int64_t f) {
    const auto low = static_cast<uint8_t>(f & 0xFF);
    return (f & 0x100) ? static_cast<uint8_t>(255 - low) : low;
}

// The walk's first profile (first line of the step): h = (r mod 10000) * 16 /
// 625, then for every position h += (2a + 1) * (r mod 10000) / 10000 - a
// (steps -a .. a, unlimited) and profile[i] = h. random gives r.
void StartFractureProfile(ImageEngine& random, int32_t step, std::span<int64_t> profile);

// One line: the profile is walked forwards or backwards; f starts at the
// first entry visited and at every position becomes
// (f + (2a + 1) * (r mod 10000) / 10000 + profile[pos] - a) >> 1, is kept in
// the profile and gives the pixel's grey FoldGrey(f). Blue, green and red of
// out are the grey; its other bytes come from in.
void FractureNoiseLine(ImageEngine& random, int32_t step, bool backwards, std::span<int64_t> profile,
                       std::span<const PixelRecord> in, std::span<PixelRecord> out);

// FractureNoise(a, mode): grey lines that wander at random across the
// picture: a random walk along the first line with steps of at most a, which
// every further line averages with itself and with new random steps (a = 0:
// one flat grey). mode 1 walks every line forwards, 2 backwards, any other
// value alternates. Recorded with two arguments; one step, ring 1, write-back
// 1. Every line continues the last one's profile, so its lines run in order.
void FractureNoise(ImageEngine& engine, int32_t step, int32_t direction);

}  // namespace kestrova
