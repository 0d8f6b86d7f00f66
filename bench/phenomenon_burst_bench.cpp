// The phenomenon layers - particle bursts, ring patterns, speed lines, rain
// drops, sphere rings and tailed shapes - over a working-size picture (1,280 x
// 1,024), beside the bare copying step measured in the same run. All cases
// run on one thread, so their ratio to the bare step shows the arithmetic
// alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/phenomenon/RenderParticleBurst.h"
#include "engine/primitives/phenomenon/RenderRingPattern.h"
#include "engine/primitives/phenomenon/RenderSpeedLines.h"
#include "engine/primitives/phenomenon/RenderSphereRing.h"
#include "engine/primitives/phenomenon/RenderTailedShapes.h"
#include "engine/primitives/phenomenon/ScatterRainDrops.h"

namespace kestrova::bench {
namespace {

void BurstCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(BurstCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the discs ("shock wave" passes up to 10).
void ParticleBurstOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t discs) {
            SetSeed(e, 113 * 5);
            RenderParticleBurst(e, 40, 100, 200, discs, 0);
        },
        1);
}
BENCHMARK(ParticleBurstOneThread)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Argument: the rings.
void RingPatternOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t rings) { RenderRingPattern(e, 200, 400, rings, 70, 30); }, 1);
}
BENCHMARK(RingPatternOneThread)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

void SpeedLinesOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t) {
            SetSeed(e, 113 * 5);
            RenderSpeedLines(e, 300, 100, 20, 0x1676464);
        },
        1);
}
BENCHMARK(SpeedLinesOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void RainDropsOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t) {
            SetSeed(e, 113 * 5);
            ScatterRainDrops(e, 100);
        },
        1);
}
BENCHMARK(RainDropsOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the spheres ("halo(sphere)" draws up to 48 in its third ring).
void SphereRingOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) { RenderSphereRing(e, 30, 80, 60, 20, n, 1); }, 1);
}
BENCHMARK(SphereRingOneThread)->Arg(8)->Arg(48)->Unit(benchmark::kMillisecond);

// Argument: the flags (meteors, ice diamonds all round, rainbow sparks all round).
void TailedShapesOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t flags) {
            SetSeed(e, 113 * 50);
            RenderTailedShapes(e, 20, 1000, 0, 30, 20, 30, flags);
        },
        1);
}
BENCHMARK(TailedShapesOneThread)
    ->Arg(0)
    ->Arg(int32_t(0x80000001u))
    ->Arg(int32_t(0x88000004u))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
