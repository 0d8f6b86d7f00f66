#pragma once

#include <cstdint>

namespace kestrova {

// A 32-bit integer mixer (xor-shift and multiply, unsigned arithmetic): every
// input bit reaches every output bit. The hashes of the procedural
// primitives finish with it.
inline uint32_t MixBits(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

}  // namespace kestrova
