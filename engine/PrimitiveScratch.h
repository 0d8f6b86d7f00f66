#pragma once

#include <cstdint>

#include "engine/PixelRecord.h"

namespace kestrova {

// Scratch owned by individual primitives that lives with the engine (zeroed
// when the engine is built). Each primitive that needs some adds its own member.
struct PrimitiveScratch {
    PixelRecord zeroPixel;  // an all-zero record operations copy as a fixed pixel
    PixelRecord onesPixel;  // an all-ones record (every byte 0xFF)
};

// Working fields of primitives that start at zero for every run (part of the
// per-run block). Each primitive that needs some adds its own member.
struct RunPrimitiveState {
    int32_t unused;
};

}  // namespace kestrova
