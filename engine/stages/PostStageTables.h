#pragma once

// Per-step state of the input adjustments and the post-stage block: tables
// built once, on the first line of a step, and looked up on every line of it.
// Part of the per-run block, so everything starts at zero for each run.

#include <array>
#include <cstdint>

#include "engine/core/PixelRecord.h"

namespace kestrova {

// One 256-entry table per colour channel, indexed 0 blue, 1 green, 2 red (the
// order of channels()).
using ChannelTables = std::array<std::array<uint8_t, 256>, 3>;

// The colour table of the channel tone blocks (StageParams words 0..124).
struct ToneBlockTable {
    std::array<uint8_t, 256> blue, green, red, luma;
    int32_t changes;  // 1 when any entry differs from the identity
};

struct InputAdjustmentState {
    int32_t stamp;         // step index + 1 of the step the tables belong to
    ChannelTables tone;    // words 4..7, 9 and 16
    std::array<uint8_t, 256> value;  // word 10
    int32_t castStamp;     // step index + 1 of the step whose cast is being measured
    std::array<int64_t, 4> castSums;  // red, green, blue sums and the pixel count
};

struct PostStageState {
    int32_t stamp;  // step index + 1 of the step the tables below belong to
    ToneBlockTable toneBlock;
    PixelRecord fill;                          // word 140
    std::array<uint8_t, 256> valueCurve;       // word 141
    std::array<uint8_t, 256> channelCurve;     // word 132
    std::array<uint8_t, 256> threeParamTone;   // word 131, lightness by luma
    int32_t hueCos, hueSin;                    // word 129 (x 4096)
    ChannelTables gradientMap;                 // words 146..155
    ChannelTables secondStageTone;             // second-stage types with a tone table
    std::array<uint8_t, 256> outlineTone;      // type 1 with bits 30/31, type 31
    std::array<uint8_t, 256> markCurve;        // word 184
    std::array<uint8_t, 256> reductionContrast;  // word 188
    std::array<uint8_t, 256> patternBend;      // word 165
    PixelRecord patternFrom, patternTo;        // words 163, 164
    // The magnitude flag of the step's outline values (read by type 38).
    int32_t magnitude;
    // Which step (index + 1) and line the two kept output-line lumas of the
    // outline stage belong to (slot = line number & 1).
    std::array<int32_t, 2> lumaStamp, lumaLine;
};

}  // namespace kestrova
