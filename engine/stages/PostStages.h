#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The words of a step's StageParams that the post-stage block reads. Words
// 0..124 are the five channel tone blocks (ToneBlocks.h); a stage runs only
// when its trigger word is non-zero.
enum StageWord : int32_t {
    kToneBlockWords = 125,
    kPaletteLevels = 125,        // alpha-weighted palette stage
    kLumaOffset = 126,           // 126..128: luma, blue- and red-difference offsets
    kBlueDifferenceOffset = 127,
    kRedDifferenceOffset = 128,
    kHueTurn = 129,              // 129..131: three-parameter tone stage
    kChromaChange = 130,
    kLightnessChange = 131,
    kChannelCurve = 132,         // low 16 bits curveE, high 16 bits curveS
    kDifferencePower = 133,      // colour-difference power curve
    kSaturationFirst = 134,      // saturation stage, first call
    kRedMix = 135,               // 135..137: saturation-and-mix stage
    kGreenMix = 136,
    kBlueMix = 137,
    kSaturationSecond = 138,
    kSaturationThird = 139,
    kFillColour = 140,
    kValueCurve = 141,
    kChannelOrderContrast = 142,
    kPeriodicFrequency = 143,
    kPeriodicPhase = 144,
    kCrossProcessTint = 145,
    kGradientColours = 146,      // 146..153 colours, 154 type, 155 keep share
    kGradientType = 154,
    kGradientKeep = 155,
    kChannelOperationWeight = 156,
    kChannelOperationType = 157,
    kSubstitutionDose = 158,     // 158..160: channel substitution stage
    kSubstitutionSource = 159,   // channel index: 0 R, 1 G, 2 B, 3 Y, 4 U, 5 V
    kSubstitutionTarget = 160,
    kPatternKind = 161,          // 161..169: nine-parameter pattern stage
    kPatternBlend = 162,
    kPatternFrom = 163,
    kPatternTo = 164,
    kPatternRatio = 165,
    kPatternAngle = 166,         // degrees + 360; the trigger
    kPatternDivisions = 167,
    kPatternWaves = 168,
    kPatternOpacity = 169,
    kSpeckleProbability = 170,
    kSpeckleStrength = 171,
    kSpeckleGreyness = 172,
    kOutlineType = 173,
    kOutlineRadius = 174,
    kOutlineAmount = 175,
    kMarkFlags = 176,
    kMarkRadius = 177,
    kMarkParameter = 178,
    kTagMode = 179,
    kTagRadius = 180,
    kTagThreshold = 181,
    kTagRandomShare = 182,
    kMagnitudeFlag = 183,
    kMarkCurve = 184,
    kReductionAmount = 185,      // 185..189: five-parameter pattern stage
    kReductionDither = 186,
    kReductionSaturation = 187,
    kReductionContrast = 188,
    kReductionMix = 189,
    kSecondType = 190,           // 190..194: second neighbourhood stage
    kSecondP1 = 191,
    kSecondP2 = 192,
    kSecondP3 = 193,
    kSecondP4 = 194,
};

// MarkPlane filter flags (word 176).
enum MarkFlag : int32_t {
    kMarkAtEnd = 0x1000,      // run after the other stages instead of first
    kMarkCopyInput = 0x2000,  // with kMarkLuma: copy the input line to the output first
    kMarkLuma = 0x4000,       // store the output's luma instead of an outline value
};

// While recording: attaches the pending StageParams to the last step (or to a
// fresh CopyInputToOutput step when freshStep is non-zero) and clears them.
// During execution: runs the post-stage block on the current output line.
void RunPostStages(ImageEngine& engine, int32_t freshStep);

// True when the step's InputAdjustments and post-stages work on each line
// alone: no cast is measured over the step, and no neighbourhood, MarkPlane
// filter or tagging stage runs (they keep the previous output line).
bool StagesAreLineLocal(const StepRecord& record);

// Applies a step's InputAdjustments to n freshly read records of a ring line.
void AdjustInputLine(ImageEngine& engine, const std::array<int32_t, kInputAdjustmentWords>& adjustments, int32_t n,
                     PixelRecord* line);

// StageParams setters used by CategoryHandlers before RunPostStages; they
// write the pending words. Radii are limited to 1..8 (0 meaning 1).
// Words 179..182.
void SetTagging(ImageEngine& engine, int32_t mode, int32_t radius, int32_t threshold, int32_t randomShare = 0);
// Words 173..175 (the outline stage) and 190..194 (p1 is the second stage's type).
void SetNeighbourhood(ImageEngine& engine, int32_t type, int32_t radius, int32_t amount, int32_t p1 = 0,
                      int32_t p2 = 0, int32_t p3 = 0, int32_t p4 = 0, int32_t p5 = 0);
// Words 190..194.
void SetSecondNeighbourhood(ImageEngine& engine, int32_t type, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0,
                            int32_t p4 = 0);
// Words 176..178; the run settings' hand-off word becomes bit 14 of flags.
void SetMarkStage(ImageEngine& engine, int32_t flags, int32_t radius, int32_t parameter = 0);

}  // namespace kestrova
