#pragma once

#include <array>
#include <cstdint>

#include "engine/core/PixelRecord.h"
#include "engine/stages/PostStageTables.h"

namespace kestrova {

// Scratch owned by individual primitives that lives with the engine (zeroed
// when the engine is built). Each primitive that needs some adds its own member.
struct PrimitiveScratch {
    PixelRecord zeroPixel;  // an all-zero record operations copy as a fixed pixel
    PixelRecord onesPixel;  // an all-ones record (every byte 0xFF)
};

// A lookup table of a colour operation, built on the first line of a step and
// used on every line of it. Keyed by the operation and its arguments, so two
// operations of one step with different arguments keep separate tables.
struct ColourOpTable {
    int32_t stamp;  // current step index + 1 when built in this run; 0 free
    int32_t operation, amount, extra;
    int32_t mode;   // how the operation applies the table (its own choice)
    std::array<std::array<uint8_t, 256>, 3> channel;  // blue, green, red (one-table operations use [0])
    std::array<int16_t, 256> lumaShift;  // luma l -> change added to every channel
};

// TextureOverlay's tables, built on the first line of its step: the output
// table, the three step limits (red, green, blue) and the state of the
// texture generator, which continues from line to line.
struct TextureOverlayState {
    std::array<uint8_t, 256> table;
    std::array<int32_t, 3> limits;
    uint32_t generatorState;
};

// LocalContrast's histograms: the bin of every luma, the counts of the sliding
// window and the prefix sums of their clipped counts.
struct LocalContrastState {
    std::array<uint8_t, 256> bins;
    std::array<int32_t, 256> window;
    std::array<int32_t, 257> prefix;
};

// Working fields of primitives that start at zero for every run (part of the
// per-run block). Each primitive that needs some adds its own member.
struct RunPrimitiveState {
    // At most 16 colour operations run per line, so 16 tables are enough.
    std::array<ColourOpTable, 16> colourOpTables;
    // Sums of whole-picture colour operations (operation 133).
    int64_t pictureSum[3];
    int64_t pictureCount;
    // Tables and measurements of the input adjustments and the post-stages.
    InputAdjustmentState inputAdjustments;
    PostStageState postStages;
    TextureOverlayState textureOverlay;
    LocalContrastState localContrast;
};

}  // namespace kestrova
