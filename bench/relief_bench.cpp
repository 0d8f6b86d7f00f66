// The relief types and AlphaEdgeOp over a working-size picture, beside the
// bare copying step measured in the same run. The OneThread cases run every
// line on one thread, so their ratios show the arithmetic alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/Vocabulary.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/relief/AlphaEdgeOp.h"

namespace kestrova::bench {
namespace {

void ReliefCopyStep(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });
}
BENCHMARK(ReliefCopyStep)->Arg(0)->Unit(benchmark::kMillisecond);

void ReliefCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(ReliefCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The argument is the angle: 135 lit by the alpha's slope, -1 toned.
void ReliefAlphaEdgeOp(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t angle) { AlphaEdgeOp(e, 50, 1, angle, -1, 0, 0); });
}
BENCHMARK(ReliefAlphaEdgeOp)->Arg(135)->Arg(-1)->Unit(benchmark::kMillisecond);

void ReliefAlphaEdgeOpOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t angle) { AlphaEdgeOp(e, 50, 1, angle, -1, 0, 0); }, 1);
}
BENCHMARK(ReliefAlphaEdgeOpOneThread)->Arg(135)->Arg(-1)->Unit(benchmark::kMillisecond);

// The argument is the relief type, at the contact picture's middle settings:
// radius 4, strength 30, an overlay at full dose.
void RecordType(ImageEngine& e, int32_t type) {
    ReliefRecipe(e, kestrova::ReliefType(type), 4, 30, kOverlay, 100, 0, 1);
}

void ReliefType(benchmark::State& state) { RunRecording(state, RecordType); }
BENCHMARK(ReliefType)->DenseRange(1, 35)->Unit(benchmark::kMillisecond);

void ReliefTypeOneThread(benchmark::State& state) { RunRecording(state, RecordType, 1); }
BENCHMARK(ReliefTypeOneThread)->Arg(1)->Arg(3)->Arg(12)->Arg(16)->Arg(20)->Arg(22)->Arg(23)->Arg(27)->Arg(33)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
