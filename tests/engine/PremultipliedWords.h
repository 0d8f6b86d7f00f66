#pragma once

// Picture words hold premultiplied colours: no colour byte may exceed the
// word's alpha, or a later blend makes it too bright.

#include <cstdint>
#include <vector>

namespace kestrova::testing {

// A word with blue, green and red each at most its alpha.
inline bool premultipliedWord(uint32_t word) {
    const uint32_t alpha = word >> 24;
    return (word & 0xFF) <= alpha && (word >> 8 & 0xFF) <= alpha && (word >> 16 & 0xFF) <= alpha;
}

// How many words have a colour byte above their alpha.
inline int32_t countStraightWords(const std::vector<uint32_t>& words) {
    int32_t count = 0;
    for (uint32_t word : words) count += premultipliedWord(word) ? 0 : 1;
    return count;
}

// A word of the given alpha with blue, green and red equal to grey.
inline uint32_t greyAtAlpha(uint32_t alpha, uint32_t grey) { return alpha << 24 | grey << 16 | grey << 8 | grey; }

}  // namespace kestrova::testing
