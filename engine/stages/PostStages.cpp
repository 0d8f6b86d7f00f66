// The post-stage block of a step: the stages that StageParams switch on, run
// on the output line after the step function in a fixed order. Each stage
// runs only when its trigger word is non-zero; tables are built once per step,
// on its first line.
#include "engine/stages/PostStages.h"

#include <algorithm>

#include "engine/stages/EdgeBuffer.h"
#include "engine/stages/PostStageFamilies.h"
#include "engine/stages/ToneBlocks.h"

namespace kestrova {
namespace {

bool any(const StageWords& w, std::initializer_list<int32_t> indices) {
    return std::any_of(indices.begin(), indices.end(), [&](int32_t i) { return w[i] != 0; });
}

// Tagging and the MarkPlane filter are set through setters that never leave
// their radius 0, so the radius tells whether they are in use (mode and flags
// 0 are valid settings).
bool taggingSet(const StageWords& w) { return w[kTagRadius] != 0; }
bool markStageSet(const StageWords& w) { return w[kMarkFlags] != 0 || w[kMarkRadius] != 0; }

void prepareStep(StageLine& s) {
    const StageWords& w = s.words;
    if (std::any_of(w.begin(), w.begin() + kToneBlockWords, [](int32_t v) { return v != 0; }))
        BuildToneBlockTable(w.data(), s.state.toneBlock);
    else
        s.state.toneBlock.changes = 0;
    PrepareColourStages(s);
    if (w[kGradientColours] || w[kGradientType]) PrepareGradientMap(s);
    if (w[kSecondType]) PrepareSecondNeighbourhood(s);
    if (w[kPatternAngle] || w[kReductionAmount] || w[kMarkCurve]) PreparePatternStages(s);
}

int32_t outline(StageLine& s) {
    const StageWords& w = s.words;
    return OutlineStage(s.engine, w[kOutlineType], w[kOutlineRadius], w[kOutlineAmount], w[kMagnitudeFlag]);
}

void runBlock(ImageEngine& engine) {
    RunBlock& run = engine.run;
    const StageWords& w = run.steps.records[run.cursor.stepIndex].stageParams;
    PostStageState& state = RunState<PostStageState>(engine);
    StageLine s{engine, w, state, run.lines.output, run.cursor.lineLength};

    const int32_t stamp = run.cursor.stepIndex + 1;
    if (state.stamp != stamp) {  // the step's first line
        state.stamp = stamp;
        prepareStep(s);
    }
    const bool markStage = markStageSet(w);
    if (markStage && !(w[kMarkFlags] & kMarkAtEnd)) MarkPlaneFilter(s);
    if (w[kFillColour]) FillColourStage(s);
    if (w[kChannelOperationWeight]) ChannelOperationStage(s);
    if (w[kSubstitutionDose]) ChannelSubstitutionStage(s);
    if (w[kCrossProcessTint]) CrossProcessTintStage(s);
    if (w[kChannelOrderContrast]) ChannelOrderContrastStage(s);
    if (any(w, {kLumaOffset, kBlueDifferenceOffset, kRedDifferenceOffset})) LumaDifferenceOffsetStage(s);
    if (any(w, {kHueTurn, kChromaChange, kLightnessChange})) ThreeParameterToneStage(s);
    if (w[kValueCurve]) ValueCurveStage(s);
    if (w[kDifferencePower]) DifferencePowerStage(s);
    if (w[kSaturationFirst]) SaturationStage(s, kSaturationFirst);
    if (w[kGradientColours] || w[kGradientType]) {
        // A negative keep share adds this line's outline, which the outline
        // stage has not measured yet at this point of the block.
        if (w[kGradientKeep] < 0) outline(s);
        GradientMapStage(s);
    }
    if (w[kPeriodicFrequency] || w[kPeriodicPhase]) PeriodicBrightnessStage(s);
    if (w[kChannelCurve]) ChannelCurveStage(s);
    if (w[kOutlineType] || w[kSecondType]) {
        const int32_t magnitude = outline(s);
        state.magnitude = magnitude;
        if (w[kSecondType]) SecondNeighbourhoodStage(s, magnitude);
    }
    if (state.toneBlock.changes) ApplyToneBlockTable(state.toneBlock, s.line, s.n);
    if (any(w, {kRedMix, kGreenMix, kBlueMix})) SaturationMixStage(s);
    if (w[kSaturationSecond]) SaturationStage(s, kSaturationSecond);
    if (w[kSaturationThird]) SaturationStage(s, kSaturationThird);
    if (w[kSpeckleProbability] && w[kSpeckleStrength]) RandomSpeckleStage(s);
    if (w[kPatternAngle]) GradientPatternStage(s);
    if (w[kReductionAmount]) ColourReductionStage(s);
    if (w[kMarkCurve]) MarkPlaneCurveStage(s);
    if (markStage && (w[kMarkFlags] & kMarkAtEnd)) MarkPlaneFilter(s);
    if (taggingSet(w)) PixelTaggingStage(s);
    if (w[kPaletteLevels]) PaletteStage(s);
}

}  // namespace

void RunPostStages(ImageEngine& engine, int32_t freshStep) {
    if (!engine.executing()) {
        StepRecord& step = AttachmentStep(engine, freshStep != 0);
        AddStageCode(engine, kStagePostStages);
        step.stageParams = engine.run.pendingStageParams;
        engine.run.pendingStageParams = {};
        return;
    }
    runBlock(engine);
}

bool StagesArePixelByPixel(const StepRecord& record) {
    // The tone blocks map each pixel by tables; every other stage is off.
    const auto& w = record.stageParams;
    return std::all_of(w.begin() + kToneBlockWords, w.end(), [](int32_t word) { return word == 0; });
}

}  // namespace kestrova

namespace kestrova {

bool StagesAreLineLocal(const StepRecord& record) {
    // The cast is measured over the whole step. Input noise draws from the
    // generator as each line enters the LineRing, eight lines ahead of the
    // line being worked on, so a thread starting a band would draw it anew.
    const auto& a = record.inputAdjustments;
    if (a[kInputMeasureCast] != 0 || (a[kInputNoiseProbability] != 0 && a[kInputNoiseStrength] != 0)) return false;
    const auto& w = record.stageParams;
    // The outline and second neighbourhood stages read the previous output
    // line; the MarkPlane filter and tagging run the outline stage.
    for (int32_t word = kOutlineType; word <= kMagnitudeFlag; ++word)
        if (w[word] != 0) return false;
    for (int32_t word = kSecondType; word <= kSecondP4; ++word)
        if (w[word] != 0) return false;
    return true;
}

}  // namespace kestrova
