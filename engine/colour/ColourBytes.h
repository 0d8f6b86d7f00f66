#pragma once

#include <cstdint>

#include "engine/core/RecordWords.h"

namespace kestrova {

// The blue, green and red bytes of a record word: the channels that the
// colour operations mix. Alpha, luma, inside and the spare bytes lie above.
inline constexpr uint64_t kColourBytes = 0x00FF'FFFFu;

// The record with its blue, green and red taken from mixed and every other
// byte kept.
inline uint64_t withColourBytes(uint64_t record, uint64_t mixed) {
    return (record & ~kColourBytes) | (mixed & kColourBytes);
}

// The record with its blue, green, red and alpha set to word and its luma,
// inside and spare bytes kept.
inline uint64_t withPixelWord(uint64_t record, uint32_t word) { return (record & ~uint64_t{0xFFFF'FFFFu}) | word; }

}  // namespace kestrova
