#pragma once

// The dual-mode convention of engine primitives. Outside execution a primitive
// records itself and returns; during execution it works on the current line:
//
//   void TentBlur(ImageEngine& engine, int32_t radius) {
//       if (!engine.executing()) { RecordStep(engine, TentBlur, {1, 1, 1}, radius); return; }
//       ... work on the current line ...
//   }

#include <cstdint>
#include <type_traits>

#include "engine/core/ImageEngine.h"
#include "engine/core/StepRecord.h"

namespace kestrova {

// How a primitive is recorded: the count passed to PushStep (repeats or a
// packed cell size) and the ring and write-back flags.
struct StepShape {
    int32_t count;
    int32_t ringFlag;
    int32_t writeBackFlag;
    // 1 when each line's result depends only on the step's input picture (the
    // LineRing, the source, the copies at the current line) and on tables the
    // step's first line builds into RunState; such lines run in bands on
    // every core. A primitive that carries anything from line to line (a
    // sliding window kept in LineScratch, error diffusion, a generator that
    // continues, sums over the picture) or reads the output picture away from
    // its own line leaves it 0.
    int32_t independentLines = 0;
    // The copies the primitive samples away from its own line
    // (kSampledCopyA | kSampledCopyB). Its lines stay independent only while
    // nothing in the step writes those copies.
    int32_t sampledCopies = 0;
    // 1 when each pixel's result depends only on its place and on the
    // pictures the step reads (at that place or anywhere), whichever way its
    // line runs: nothing taken from its neighbours along the line rather than
    // across it, nothing drawn from the generator line by line. A step by
    // columns then runs by rows, along the pictures' memory.
    int32_t eitherWay = 0;
};

// The shape of most primitives: one step that reads the LineRing and whose
// output line is written back.
inline constexpr StepShape kLineStep{1, 1, 1};
// The same for a primitive whose lines are independent of one another.
inline constexpr StepShape kIndependentLineStep{1, 1, 1, 1};
// The same for one that samples copies (kSampledCopyA | kSampledCopyB) anywhere.
constexpr StepShape IndependentLinesSampling(int32_t copies) {
    StepShape shape = kIndependentLineStep;
    shape.sampledCopies = copies;
    return shape;
}

// The same shape for a primitive whose pixels come out alike whichever way
// its lines run.
constexpr StepShape EitherWay(StepShape shape) {
    shape.eitherWay = 1;
    return shape;
}

// Writes the primitive into the function slot for its argument count and its
// arguments into the record the next push fills, then pushes it.
template <class... Args>
int32_t RecordStep(ImageEngine& engine, void (*primitive)(ImageEngine&, Args...), StepShape shape,
                   std::type_identity_t<Args>... args) {
    static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= kMaxStepArguments);
    static_assert((std::is_same_v<Args, int32_t> && ...), "step arguments are int32_t");
    StepList& list = engine.run.steps;
    if (list.count < 0 || list.count >= kMaxSteps) {
        list.overflow = 1;
        return list.count;
    }
    StepRecord& record = list.records[list.count];
    record.functions[sizeof...(Args)] = reinterpret_cast<AnyStepFunction>(primitive);
    int i = 0;
    ((record.arguments[i++] = args), ...);
    record.independentLines = shape.independentLines;
    record.sampledCopies = shape.sampledCopies;
    record.eitherWay = shape.eitherWay;
    return PushStep(engine, shape.count, shape.ringFlag, shape.writeBackFlag);
}

}  // namespace kestrova
