#pragma once

// The channel tone blocks: StageParams words 0..124 hold five blocks of 25
// words (red 0, green 25, blue 50, luminance 75, all colours 100) that turn
// into one 256-entry colour table per step. The colour-table stage maps every
// pixel through it: the luminance entry shifts all channels by the same amount
// (keeping the hue), then each channel goes through its own entry.

#include <array>
#include <cstdint>

#include "engine/core/PixelRecord.h"
#include "engine/stages/PostStageTables.h"

namespace kestrova {

inline constexpr int32_t kToneBlockSize = 25;
enum ToneBlockIndex : int32_t { kRedBlock = 0, kGreenBlock = 1, kBlueBlock = 2, kLumaBlock = 3, kAllColoursBlock = 4 };

// Word k of a block (the same meaning in every block).
enum ToneBlockWord : int32_t {
    kGamma = 0,           // hundredths; 0 and 100 are neutral
    kExponentCurve = 1,   // curveE .. curveH parameters, words 1..6
    kGainCurve = 2,
    kContrastCurve = 3,
    kLinearCurve = 4,
    kShadowCurve = 5,
    kHighlightCurve = 6,
    kInputLevels = 7,     // upper << 16 | lower
    kOutputLevels = 8,    // upper << 16 | lower
    kInversionThreshold = 9,
    kRepetitions = 10,
    kRepetitionPhase = 11,
    kLevels = 12,
    kBinaryThreshold = 13,
    kAddend = 14,
    kMultiplier = 15,     // positive multiplies, negative divides
    kModulus = 16,
    kAndMask = 17,
    kOrMask = 18,
    kXorMask = 19,
    kShift = 20,          // positive left, negative right
    kRotation = 21,       // positive left, negative right
    kLowerBound = 22,
    kUpperBound = 23,
    kBitReversal = 24,
};

// Builds the table from words 0..124 (red, green and blue take the all-colours
// word wherever their own is 0; the luminance block inherits nothing).
void BuildToneBlockTable(const int32_t* words, ToneBlockTable& table);

// Maps n pixels through the table; alpha unchanged.
void ApplyToneBlockTable(const ToneBlockTable& table, PixelRecord* line, int32_t n);

}  // namespace kestrova
