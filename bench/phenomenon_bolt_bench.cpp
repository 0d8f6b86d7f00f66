// The phenomenon layers drawn from the effect centre over a working-size
// picture (1,280 x 1,024), beside the bare copying step measured in the same
// run, all on one thread so the ratio shows the arithmetic alone (the bare
// step on all threads is there for comparison). Divide each time by
// PhenomenonCopyStepOneThread's for the multiple.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/phenomenon/RenderFlameBurst.h"
#include "engine/primitives/phenomenon/RenderLightningBolts.h"
#include "engine/primitives/phenomenon/RenderMagicCircle.h"
#include "engine/primitives/phenomenon/RenderParallelBolts.h"
#include "engine/primitives/phenomenon/RenderVortexRays.h"

namespace kestrova::bench {
namespace {

void PhenomenonCopyStep(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });
}
BENCHMARK(PhenomenonCopyStep)->Arg(0)->Unit(benchmark::kMillisecond);

void PhenomenonCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(PhenomenonCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the number of lines ("thunder(radial)" at its defaults: 180
// lines of 20 points, eight half sides long).
void RenderLightningBoltsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) {
        SetSeed(e, 113 * 50);
        RenderLightningBolts(e, 800, 1, n, 20, 10, 0, 360, 0, 0);
    }, 1);
}
BENCHMARK(RenderLightningBoltsOneThread)->Arg(60)->Arg(180)->Unit(benchmark::kMillisecond);

// "thunder(vortex)": 20 sets of 6 twisted bolts.
void RenderLightningBoltsVortexOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        SetSeed(e, 113 * 50);
        RenderLightningBolts(e, 400, 20, 7, 10, 10, 0, 360, 50, 0);
    }, 1);
}
BENCHMARK(RenderLightningBoltsVortexOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void RenderParallelBoltsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        SetSeed(e, 113 * 50);
        RenderParallelBolts(e, 4, 8, 16, 40, 0);
    }, 1);
}
BENCHMARK(RenderParallelBoltsOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the line shape's thickness (0 plain rays, 100 concentration lines).
void RenderVortexRaysOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t thickness) {
        SetSeed(e, 113 * 60);
        RenderVortexRays(e, 64, 40, 50, 20, 128, 0x1676446, thickness ? -1 : 0x1676400,
                         VortexLineShape(0, thickness));
    }, 1);
}
BENCHMARK(RenderVortexRaysOneThread)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

void RenderMagicCircleOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { RenderMagicCircle(e, 90); }, 1);
}
BENCHMARK(RenderMagicCircleOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void RenderFlameBurstOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        SetSeed(e, 113 * 20);
        RenderFlameBurst(e, 50, 360, 9000, 300, 0);
    }, 1);
}
BENCHMARK(RenderFlameBurstOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
