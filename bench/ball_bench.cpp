// The rendered objects (balls, glass balls, spheres, gems, coins, discs,
// planets, the loupe and mirror tiles) at their effects' defaults over a
// working-size picture, on one thread, beside the bare copying step measured
// in the same run.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/object/BallRender.h"
#include "engine/primitives/object/CoinRelief.h"
#include "engine/primitives/object/CompactDisc.h"
#include "engine/primitives/object/CrystalBall.h"
#include "engine/primitives/object/Jewelry.h"
#include "engine/primitives/object/Loupe.h"
#include "engine/primitives/object/Planet.h"
#include "engine/primitives/object/SphereMap.h"
#include "engine/primitives/object/SquareMirror.h"

namespace kestrova::bench {
namespace {

// Times each rendered-object step on a single thread by handing RunRecording a lambda that records
// the step into the engine, with 1 as the last argument for one thread. This first benchmark
// records only CopyInputToOutput, the baseline the object timings are read against in the same
// run. Every object call uses fixed parameters. Only BallRender and CoinRelief take the benchmark
// argument; the rest register Arg(0) and ignore it. Each registration reports in milliseconds.
void ObjectCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(ObjectCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The ice ball and the mirror ball, at the sizes of their effects.
void BallRenderOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t material) { BallRender(e, 70, 70, material); }, 1);
}
// Casting the unsigned material words to int32_t turns them into negative values that fit the
// int32_t the lambda receives. Each word is its own run, named by that signed value.
BENCHMARK(BallRenderOneThread)->Arg(int32_t(0xb0000000u))->Arg(int32_t(0x80000000u))->Unit(benchmark::kMillisecond);

void CrystalBallOneThread(benchmark::State& state) {
    // The argument is ignored; CrystalBall always gets 100, 0 and 0.
    RunRecording(state, [](ImageEngine& e, int32_t) { CrystalBall(e, 100, 0, 0); }, 1);
}
BENCHMARK(CrystalBallOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void SphereMapOneThread(benchmark::State& state) {
    // The last parameter word is passed through unchanged, in the same form as the one given to
    // Loupe below.
    RunRecording(state, [](ImageEngine& e, int32_t) { SphereMap(e, 100, 50, 80, 80, 0x1676432); }, 1);
}
BENCHMARK(SphereMapOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void JewelryOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { Jewelry(e, 100); }, 1);
}
BENCHMARK(JewelryOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void CoinReliefOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t stage) { CoinRelief(e, stage, 100); }, 1);
}
// The argument is CoinRelief's stage, so Arg(0) and Arg(1) time the two stage values, both at 100.
BENCHMARK(CoinReliefOneThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void CompactDiscOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CompactDisc(e, 100, 0, -1); }, 1);
}
BENCHMARK(CompactDiscOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void PlanetOneThread(benchmark::State& state) {
    // Planet is timed once, at fixed parameters, whatever the registered argument.
    RunRecording(state, [](ImageEngine& e, int32_t) { Planet(e, 50, 50, -1, 0, 100); }, 1);
}
BENCHMARK(PlanetOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void LoupeOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { Loupe(e, 50, 15, 60, 135, 200, 0x1683232, 1); }, 1);
}
BENCHMARK(LoupeOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void SquareMirrorOneThread(benchmark::State& state) {
    // SquareMirror takes a single parameter, and 32 is the only value timed.
    RunRecording(state, [](ImageEngine& e, int32_t) { SquareMirror(e, 32); }, 1);
}
BENCHMARK(SquareMirrorOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
