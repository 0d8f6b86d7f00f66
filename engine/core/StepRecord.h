#pragma once

#include <array>
#include <cstdint>

namespace kestrova {

struct ImageEngine;
struct StepRecord;

inline constexpr int kMaxSteps = 20;
inline constexpr int kStageCodes = 19;
inline constexpr int kStageParamWords = 195;
inline constexpr int kInputAdjustmentWords = 17;
inline constexpr int kOpSlots = 16;
inline constexpr int kMaxStepArguments = 16;

// StageCodes run after the step function, in order.
enum StageCode : int32_t { kStageEmpty = 0, kStagePostStages = 1, kStageColourOp = 2 };

// A primitive that takes only the engine; the executor hands it its own record.
using StepFunction0 = void (*)(ImageEngine&, const StepRecord&);
// Slots 1..16 hold primitives taking that many int32 arguments; they are stored
// type-erased and called back through their true type by CallStep.
using AnyStepFunction = void (*)();

struct OpSlot {
    int32_t opWord;  // 0 marks a free slot
    int32_t amount;
    int32_t extra;
};

struct TileGrid {
    int32_t cellWidth;
    int32_t cellHeight;
    int32_t stagger;  // 1: every odd band of cells is shifted back by half a cell
};

inline constexpr int32_t kSampledCopyA = 1;
inline constexpr int32_t kSampledCopyB = 2;

// One recorded call of a primitive with everything the executor needs to run
// it over the picture. Plain data: recording copies whole records.
struct StepRecord {
    std::array<AnyStepFunction, kMaxStepArguments + 1> functions;  // exactly one is set
    std::array<int32_t, kStageCodes> stages;
    std::array<int32_t, kMaxStepArguments> arguments;
    int32_t repeatIndex;  // 0 for the first record of a repeated step, then 1, 2 ...
    int32_t ringFlag;     // 1: the executor fills the LineRing before the call
    int32_t writeBackFlag;  // 1: the executor writes the output line buffer back
    // 1: each line's result depends only on the step's input picture and the
    // tables its first line builds, so its lines may run on several threads.
    int32_t independentLines;
    // The copies the primitive reads anywhere in the picture (kSampledCopyA,
    // kSampledCopyB), not only at its own line.
    int32_t sampledCopies;
    // 1: each pixel's result depends only on its place and the pictures the
    // step reads, not on the way its line runs, so a step whose turn is by
    // columns may run by rows.
    int32_t eitherWay;
    std::array<int32_t, kStageParamWords> stageParams;
    std::array<int32_t, kInputAdjustmentWords> inputAdjustments;
    std::array<OpSlot, kOpSlots> opSlots;
    TileGrid tileGrid;

    bool cellMode() const { return tileGrid.cellWidth != 0 && tileGrid.cellHeight != 0; }
};

struct StepList {
    std::array<StepRecord, kMaxSteps> records;
    int32_t count;     // recorded steps, and the index of the record the next push fills
    int32_t overflow;  // set when an effect tried to record more than kMaxSteps steps
};

// Completes the record at index step count and advances the count.
// count <= 256 (unsigned) records count identical steps (0 and 1 record one);
// a larger or negative count is a packed cell size w + (h << 16), negative
// for staggered cells, and records one cell-mode step.
int32_t PushStep(ImageEngine& engine, int32_t count, int32_t ringFlag, int32_t writeBackFlag);

// Records function in slot 0 as one step.
int32_t PushCallbackStep(ImageEngine& engine, StepFunction0 function, int32_t ringFlag, int32_t writeBackFlag);

// Moves the pending InputAdjustments into the record the next push fills.
void CommitInputAdjustments(ImageEngine& engine);

// Appends a StageCode to the last pushed record (record 0 while the list is
// empty); a full stage list ignores it.
void AddStageCode(ImageEngine& engine, int32_t code);

// The record that colour operations and post-stages attach to while recording:
// the last one, after pushing a CopyInputToOutput step when the last one does
// not write back (or when freshStep asks for a new one).
StepRecord& AttachmentStep(ImageEngine& engine, bool freshStep);

// Calls the one function slot of the record: slot 0 with the record itself,
// slot k with the record's first k arguments. (In cell mode the cell's place is
// in the engine's tile cell state.)
void CallStep(ImageEngine& engine, const StepRecord& record);

}  // namespace kestrova
