#pragma once

#include <cstdint>

#include "engine/core/RecordWords.h"

namespace kestrova::testing {

// A record with every byte given: blue, green, red, alpha, luma, inside, spare.
inline PixelRecord record(uint64_t bytes) {
    PixelRecord p;
    storeRecord(&p, bytes);
    return p;
}
inline uint64_t bytesOf(const PixelRecord& p) { return loadRecord(&p); }

}  // namespace kestrova::testing
