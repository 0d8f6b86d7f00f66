#pragma once

// The stage families that RunPostStages calls, one file each. Each works on
// the output line of the current step through a StageLine; the Prepare
// functions build the family's tables on the first line of a step.

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/ImageEngine.h"
#include "engine/stages/PostStageTables.h"

namespace kestrova {

using StageWords = std::array<int32_t, kStageParamWords>;

struct StageLine {
    ImageEngine& engine;
    const StageWords& words;
    PostStageState& state;
    PixelRecord* line;  // the output line buffer
    int32_t n;          // line length
};

// |percent| as a weight out of 256, for |percent| up to 1,000,000: beyond
// that a weight would overflow the stages' per-channel arithmetic, so larger
// words (only a tampered recipe writes them) count as 1,000,000.
constexpr int32_t weightOf(int32_t percent) {
    const int64_t magnitude = std::min<int64_t>(percent < 0 ? -int64_t(percent) : int64_t(percent), 1'000'000);
    return int32_t(magnitude * 256 / 100);
}

// ColourStages.cpp: the colour stages of the block.
void PrepareColourStages(StageLine& s);
void FillColourStage(StageLine& s);
void ChannelOperationStage(StageLine& s);
void ChannelSubstitutionStage(StageLine& s);
void CrossProcessTintStage(StageLine& s);
void ChannelOrderContrastStage(StageLine& s);
void LumaDifferenceOffsetStage(StageLine& s);
void ThreeParameterToneStage(StageLine& s);
void ValueCurveStage(StageLine& s);
void DifferencePowerStage(StageLine& s);
void SaturationStage(StageLine& s, int32_t word);
void PeriodicBrightnessStage(StageLine& s);
void ChannelCurveStage(StageLine& s);
void SaturationMixStage(StageLine& s);
void RandomSpeckleStage(StageLine& s);
void PaletteStage(StageLine& s);

// Shared pixel helpers of the colour stages.
// The value-curve scaling: every channel scaled so the largest becomes
// table[max]; a black pixel becomes table[0].
void ApplyValueCurve(const std::array<uint8_t, 256>& table, PixelRecord* line, int32_t n);

// GradientMapStage.cpp: the nine-parameter tone stage (words 146..155).
void PrepareGradientMap(StageLine& s);
void GradientMapStage(StageLine& s);

// PatternStages.cpp: the nine-parameter pattern stage (161..169), the
// five-parameter pattern stage (185..189) and the MarkPlane curve (184).
void PreparePatternStages(StageLine& s);
void GradientPatternStage(StageLine& s);
void ColourReductionStage(StageLine& s);
void MarkPlaneCurveStage(StageLine& s);

// PixelTagging.cpp: the MarkPlane filter (176..178) and pixel tagging (179..182).
void MarkPlaneFilter(StageLine& s);
void PixelTaggingStage(StageLine& s);

}  // namespace kestrova
