/*
 * Records primitives into the engine's fixed StepList and calls them back during execution. Each
 * push fills the record at index list.count and advances the count. The helpers write that
 * record's parts in a set order: function slot and arguments first, then PushStep for the flags,
 * repeats or cell grid. Input adjustments are committed before their push; stage codes go onto the
 * last pushed record. CallStep later turns a record's one set slot back into a typed call.
 */
#include "engine/core/StepRecord.h"

#include <utility>

#include "engine/core/BasicSteps.h"
#include "engine/core/ImageEngine.h"

namespace kestrova {

int32_t PushStep(ImageEngine& engine, int32_t count, int32_t ringFlag, int32_t writeBackFlag) {
    StepList& list = engine.run.steps;
    if (list.count < 0 || list.count >= kMaxSteps) {
        list.overflow = 1;
        return list.count;
    }
    StepRecord& record = list.records[list.count];
    // The unsigned cast sends negative counts to the cell branch. Example: count 3 at list.count 5
    // fills records 5, 6 and 7 with repeatIndex 0, 1 and 2, and returns 8.
    if (static_cast<uint32_t>(count) <= 256) {
        record.ringFlag = ringFlag;
        record.writeBackFlag = writeBackFlag;
        record.repeatIndex = 0;
        for (int32_t i = 1; i < count; ++i) {
            // When the list fills up, the copying stops, but the record already filled is still
            // counted below.
            if (list.count + 1 >= kMaxSteps) {
                list.overflow = 1;
                break;
            }
            StepRecord& copy = list.records[list.count + 1];
            copy = record;
            copy.repeatIndex = i;
            ++list.count;
        }
        ++list.count;
        return list.count;
    }
    // A packed cell size w + (h << 16); negative asks for staggered cells.
    const uint32_t magnitude = count < 0 ? 0u - static_cast<uint32_t>(count) : static_cast<uint32_t>(count);
    record.tileGrid.stagger = count < 0 ? 1 : 0;
    record.tileGrid.cellWidth = static_cast<int32_t>(magnitude & 0xFFFF);
    record.tileGrid.cellHeight = static_cast<int32_t>((magnitude >> 16) & 0xFFFF);
    record.ringFlag = 0;
    record.writeBackFlag = 0;
    record.repeatIndex = 0;
    ++list.count;
    return list.count;
}

int32_t PushCallbackStep(ImageEngine& engine, StepFunction0 function, int32_t ringFlag, int32_t writeBackFlag) {
    StepList& list = engine.run.steps;
    if (list.count < 0 || list.count >= kMaxSteps) {
        list.overflow = 1;
        return list.count;
    }
    // The slot must be set before PushStep, which fills only the flags and advances the count.
    list.records[list.count].functions[0] = reinterpret_cast<AnyStepFunction>(function);
    return PushStep(engine, 1, ringFlag, writeBackFlag);
}

void CommitInputAdjustments(ImageEngine& engine) {
    StepList& list = engine.run.steps;
    if (list.count < 0 || list.count >= kMaxSteps) {
        list.overflow = 1;
        return;
    }
    list.records[list.count].inputAdjustments = engine.run.pendingInputAdjustments;
    // Clearing the pending adjustments keeps them from also landing on a later step.
    engine.run.pendingInputAdjustments = {};
}

void AddStageCode(ImageEngine& engine, int32_t code) {
    StepList& list = engine.run.steps;
    StepRecord& record = list.records[list.count > 0 ? list.count - 1 : 0];
    for (int32_t& stage : record.stages) {
        if (stage == kStageEmpty) {
            stage = code;
            return;
        }
    }
}

StepRecord& AttachmentStep(ImageEngine& engine, bool freshStep) {
    StepList& list = engine.run.steps;
    // With zero or one records, this is record 0. It is looked up again after the copy step,
    // because that push moves the last record.
    StepRecord* last = &list.records[(list.count > 1 ? list.count : 1) - 1];
    if (last->writeBackFlag == 0 || freshStep) {
        CopyInputToOutput(engine, *last);
        last = &list.records[(list.count > 1 ? list.count : 1) - 1];
    }
    return *last;
}

namespace {

template <size_t>
using Int32 = int32_t;

template <size_t... I>
void callWithArguments(ImageEngine& engine, AnyStepFunction function, const int32_t* arguments,
                       std::index_sequence<I...>) {
    using Primitive = void (*)(ImageEngine&, Int32<I>...);
    // The erased pointer is cast back to its true type, one int32_t per index, and called with
    // that many arguments.
    reinterpret_cast<Primitive>(function)(engine, arguments[I]...);
}

template <size_t... K>
constexpr auto makeCallers(std::index_sequence<K...>) {
    using Caller = void (*)(ImageEngine&, AnyStepFunction, const int32_t*);
    return std::array<Caller, sizeof...(K)>{[](ImageEngine& e, AnyStepFunction f, const int32_t* a) {
        callWithArguments(e, f, a, std::make_index_sequence<K + 1>{});
    }...};
}

// callers[k - 1] calls a primitive with k arguments.
constexpr auto callers = makeCallers(std::make_index_sequence<kMaxStepArguments>{});

}  // namespace

void CallStep(ImageEngine& engine, const StepRecord& record) {
    // Slot 0 is checked first. Otherwise the lowest set slot k decides how many arguments are
    // passed.
    if (record.functions[0]) {
        reinterpret_cast<StepFunction0>(record.functions[0])(engine, record);
        return;
    }
    for (int k = 1; k <= kMaxStepArguments; ++k) {
        if (record.functions[k]) {
            callers[k - 1](engine, record.functions[k], record.arguments.data());
            return;
        }
    }
}

}  // namespace kestrova
