#pragma once

// Word w of each channel tone block, short enough for tables of expected
// StageParams: redBlock(kGamma) is stageWord(kRedBlock, kGamma), word 0.

#include "engine/Vocabulary.h"

namespace kestrova::testing {

constexpr StageWord redBlock(ToneBlockWord w) { return stageWord(kRedBlock, w); }
constexpr StageWord greenBlock(ToneBlockWord w) { return stageWord(kGreenBlock, w); }
constexpr StageWord blueBlock(ToneBlockWord w) { return stageWord(kBlueBlock, w); }
constexpr StageWord lumaBlock(ToneBlockWord w) { return stageWord(kLumaBlock, w); }
constexpr StageWord allColoursBlock(ToneBlockWord w) { return stageWord(kAllColoursBlock, w); }

}  // namespace kestrova::testing
