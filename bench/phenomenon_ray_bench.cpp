// The phenomenon layers of beams, ring arcs, curved rays, wisps and rainbow
// bands over a working-size picture (1,280 x 1,024), beside the bare copying
// step measured in the same run, all on one thread so the ratio shows the
// arithmetic alone. Divide each time by RayCopyStepOneThread's for the
// multiple.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/phenomenon/RenderBeams.h"
#include "engine/primitives/phenomenon/RenderCurvedRays.h"
#include "engine/primitives/phenomenon/RenderRainbowBands.h"
#include "engine/primitives/phenomenon/RenderRingFan.h"
#include "engine/primitives/phenomenon/RenderRingStack.h"
#include "engine/primitives/phenomenon/RenderWisps.h"

namespace kestrova::bench {
namespace {

void RayCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(RayCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the number of beams (1 "ray(linear)", 15 "horizontal rays", 30
// the most "radiation belts" take).
void RenderBeamsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) {
        SetSeed(e, 113 * 20);
        RenderBeams(e, n, 30, 10, 0, kPlainBeams);
    }, 1);
}
BENCHMARK(RenderBeamsOneThread)->Arg(1)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

void RenderBeamsPulsedOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { RenderBeams(e, 1, 3, 50, 0, kPulsedBeams); }, 1);
}
BENCHMARK(RenderBeamsPulsedOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the number of rings ("spirograph 2" at its default, 18, size 200).
void RenderRingFanOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) {
        RenderRingFan(e, 200, 25, 0, 180, n, 0x1686432, 0);
    }, 1);
}
BENCHMARK(RenderRingFanOneThread)->Arg(2)->Arg(18)->Unit(benchmark::kMillisecond);

// Argument: the number of rings ("tornado" at 50, the most; "KAMAITACHI" at size 200).
void RenderRingStackTornadoOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) {
        SetSeed(e, 113 * 50);
        RenderRingStack(e, 100, 200, 0, n, 0, 1);
    }, 1);
}
BENCHMARK(RenderRingStackTornadoOneThread)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);

void RenderRingStackTumbledOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) {
        RenderRingStack(e, 200, 100, 0, n, 0, 0);
    }, 1);
}
BENCHMARK(RenderRingStackTumbledOneThread)->Arg(50)->Unit(benchmark::kMillisecond);

void RenderRingStackBarOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { RenderRingStack(e, 100, 200, 0, 20, 1, 0); }, 1);
}
BENCHMARK(RenderRingStackBarOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the number of rays (100, the most).
void RenderCurvedRaysOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) {
        SetSeed(e, 113 * 60);
        RenderCurvedRays(e, n, 0, 60);
    }, 1);
}
BENCHMARK(RenderCurvedRaysOneThread)->Arg(100)->Unit(benchmark::kMillisecond);

// "smoke" with the all-directions flag: 8 x 30 curves of 100 points.
void RenderWispsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        SetSeed(e, 113 * 60);
        RenderWisps(e, 30, 100, 100, 0, 100, 1);
    }, 1);
}
BENCHMARK(RenderWispsOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the size ("radiation rays" at illuminance 200 passes 400).
void RenderRainbowBandsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t size) { RenderRainbowBands(e, size, 100, 0, 0x1E03232); }, 1);
}
BENCHMARK(RenderRainbowBandsOneThread)->Arg(75)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
