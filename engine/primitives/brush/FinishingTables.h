#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The nine 256-entry tables that finish a stroke candidate without stamping
// it, in this order: identity; the variant table (below); all 0; all 255; the
// engine's square, inverse square, S and flattening curves; and a ramp
// 239u / 255 + 8.
enum FinishingTable : int32_t {
    kFinishIdentity = 0,
    kFinishVariant = 1,
    kFinishZero = 2,
    kFinishFull = 3,
    kFinishSquare = 4,
    kFinishInverseSquare = 5,
    kFinishSCurve = 6,
    kFinishFlattening = 7,
    kFinishRamp = 8,
    kFinishingTableCount = 9,
};

using FinishingTableSet = std::array<std::array<uint8_t, 256>, kFinishingTableCount>;

// The variant table chosen by bits 12..15 of BrushStrokes' mode: 1 the mean
// of u and the inverse square curve at min(u + 16, 255); 2 the inverse square
// curve; 3 min(u + 80, 255); 4 255; 5 0; 6 128; 7 160; 8 192; any other u.
// Every entry is then limited to 252, so a finished pixel never reaches white.
std::array<uint8_t, 256> FinishingVariantTable(const EngineTables& tables, int32_t variant);

FinishingTableSet BuildFinishingTables(const EngineTables& tables, int32_t variant);

}  // namespace kestrova
