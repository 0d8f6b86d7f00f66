// The plain weave, the black thread, the masking tape and the dots over a working-size
// picture at their effects' defaults, beside the bare copying step measured
// in the same run, on one thread.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/frame/BlackThread.h"
#include "engine/primitives/frame/MaskingTape.h"
#include "engine/primitives/frame/PlainWeave.h"
#include "engine/primitives/pattern/ScatterDots.h"
#include "engine/primitives/pattern/TintDots.h"

namespace kestrova::bench {
namespace {

void WeaveCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(WeaveCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void PlainWeaveOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        UseAlpha(e);
        PlainWeave(e, 60, 60, 0, 0, 30, 0x1676432);
    }, 1);
}
BENCHMARK(PlainWeaveOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void BlackThreadOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { BlackThread(e, 0); }, 1);
}
BENCHMARK(BlackThreadOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void MaskingTapeOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        UseAlpha(e);
        MaskingTape(e, 50, 20, 0, 0x19e3c5a, 90);
    }, 1);
}
BENCHMARK(MaskingTapeOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The blast's sparks and the glitter's stars over the picture's ground.
void ScatterDotsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t shape) {
        SetSeed(e, 5);
        ScatterDots(e, shape, 0xff00ff, 1, shape == 11 ? 100 : 30, 100, shape == 11 ? 1 : 32);
    }, 1);
}
BENCHMARK(ScatterDotsOneThread)->Arg(11)->Arg(0)->Unit(benchmark::kMillisecond);

void TintDotsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { TintDots(e, 100, -1, 100, 0); }, 1);
}
BENCHMARK(TintDotsOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
