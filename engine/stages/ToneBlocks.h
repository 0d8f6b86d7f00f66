#pragma once

// The channel tone blocks: StageParams words 0..124 hold five blocks of 25
// words (red 0, green 25, blue 50, luminance 75, all colours 100; ToneBlock
// and ToneBlockWord in engine/Vocabulary.h name them) that turn into one
// 256-entry colour table per step. The colour-table stage maps every pixel
// through it: the luminance entry shifts all channels by the same amount
// (keeping the hue), then each channel goes through its own entry.

#include <array>
#include <cstdint>

#include "engine/Vocabulary.h"
#include "engine/core/PixelRecord.h"
#include "engine/stages/PostStageTables.h"

namespace kestrova {

// Builds the table from words 0..124 (red, green and blue take the all-colours
// word wherever their own is 0; the luminance block inherits nothing).
void BuildToneBlockTable(const int32_t* words, ToneBlockTable& table);

// Maps n pixels through the table; alpha unchanged.
void ApplyToneBlockTable(const ToneBlockTable& table, PixelRecord* line, int32_t n);

}  // namespace kestrova
