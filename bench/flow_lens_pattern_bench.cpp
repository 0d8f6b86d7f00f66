// The screen patterns, flow, perspective and dot primitives, lattice lenses,
// side light, the trigonometric warp and the lens grid over a working-size
// picture, beside the bare copying step measured in the same run. The
// OneThread cases run every line on one thread, so that their ratio to the
// bare step shows the arithmetic alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/light/RenderSideLight.h"
#include "engine/primitives/mapping/LatticeLenses.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/mapping/LiquidFlow.h"
#include "engine/primitives/mapping/PerspectiveMap.h"
#include "engine/primitives/mapping/SinCosIterate.h"
#include "engine/primitives/pattern/ApplyScreenPattern.h"
#include "engine/primitives/pattern/RenderPolkaDots.h"

namespace kestrova::bench {
namespace {

void FlowLensCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(FlowLensCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void FlowLensCopyStep(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });
}
BENCHMARK(FlowLensCopyStep)->Arg(0)->Unit(benchmark::kMillisecond);

// The argument is the pattern: a display tile and an embossed one.
void ApplyScreenPatternOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t pattern) { ApplyScreenPattern(e, pattern, 2, 100); }, 1);
}
BENCHMARK(ApplyScreenPatternOneThread)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

// The flow moves each pixel by the sine of its own luma, so where it samples
// follows the picture: over a photograph's slow colours neighbours sample
// near each other, as they do in the effects (which flow by a blurred
// layer). Over the noise picture every pixel samples somewhere else at
// random and nearly every sample misses the caches: the worst case.
void LiquidFlowOneThread(benchmark::State& state) {
    RunRecordingOn(state, *smoothPicture(), [](ImageEngine& e, int32_t dose) { LiquidFlow(e, dose, 30); }, 1);
}
BENCHMARK(LiquidFlowOneThread)->Arg(50)->Unit(benchmark::kMillisecond);

void LiquidFlowOverNoiseOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t dose) { LiquidFlow(e, dose, 30); }, 1);
}
BENCHMARK(LiquidFlowOverNoiseOneThread)->Arg(50)->Unit(benchmark::kMillisecond);

// Flat sides against a shaded trapezoid with a vanishing position.
void PerspectiveMapOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t shaded) {
        if (shaded) PerspectiveMap(e, 60, 100, 140, 100, 40, -20, -50, 30, 0);
        else PerspectiveMap(e, 100, 50, 100, 100, 0, 0, 0, 0, 0);
    }, 1);
}
BENCHMARK(PerspectiveMapOneThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RenderPolkaDotsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) { RenderPolkaDots(e, n, -1, 100, 50, 0, 80); }, 1);
}
BENCHMARK(RenderPolkaDotsOneThread)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// The argument is the lens kind: magnify, twist, squeeze.
void LatticeLensesOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t kind) { LatticeLenses(e, kind, 0, 64, 100, 0); }, 1);
}
BENCHMARK(LatticeLensesOneThread)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void RenderSideLightOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t interval) { RenderSideLight(e, 30, 0, interval); }, 1);
}
BENCHMARK(RenderSideLightOneThread)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The argument is the map type; the effects pass a multiplier of 1..10.
void SinCosIterateOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t type) { SinCosIterate(e, type, 3); }, 1);
}
BENCHMARK(SinCosIterateOneThread)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The argument is the lens kind; the twist reads copy A as the effects do.
void LensGridOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t kind) {
        KeepCopyA(e);
        LensGrid(e, kind | kLensGridFromCopyA, kind == 3 ? 1 : 0, kind == 3 ? 32 : 4, 50, 0);
    }, 1);
}
BENCHMARK(LensGridOneThread)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// On every core, for the mapping steps whose lines run in bands.
void SinCosIterateAllThreads(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t type) { SinCosIterate(e, type, 3); });
}
BENCHMARK(SinCosIterateAllThreads)->Arg(0)->Unit(benchmark::kMillisecond);

void LensGridAllThreads(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t kind) { LensGrid(e, kind, 0, 4, 50, 0); });
}
BENCHMARK(LensGridAllThreads)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
