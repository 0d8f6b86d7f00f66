// The inserted cell pattern over a working-size picture at its effects'
// defaults (the fine grid of the paving and the neon circuit, the cut pieces
// of 48), beside the bare copying step measured in the same run, on one
// thread.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/pattern/InsertPattern.h"

namespace kestrova::bench {
namespace {

void InsertCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(InsertCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void InsertPatternOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t largest) {
        UseAlpha(e);
        SetSeed(e, 5);
        InsertPattern(e, kInsertPictureColour, largest == 4 ? 4 : largest / 2, largest, largest == 4 ? 1000 : 20);
    }, 1);
}
BENCHMARK(InsertPatternOneThread)->Arg(4)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
