#pragma once

#include <array>
#include <cstdint>

#include "engine/Vocabulary.h"
#include "engine/core/ImageEngine.h"

namespace kestrova {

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

// True when the step's post-stages work pixel by pixel (only the tone blocks
// are in use), so their result does not depend on the way the lines run.
bool StagesArePixelByPixel(const StepRecord& record);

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
