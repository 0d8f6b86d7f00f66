// The drawn transparency layers (candle light, soap bubbles, stains, spider
// web, ferns, trees) at their effects' defaults over a working-size picture,
// one thread, beside the bare copying step measured in the same run.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/scene/CandleLight.h"
#include "engine/primitives/scene/SelfSimilarTrees.h"
#include "engine/primitives/scene/SoapBubbles.h"
#include "engine/primitives/scene/SpiderWeb.h"
#include "engine/primitives/scene/Stain.h"
#include "engine/primitives/scene/VascularPlants.h"

namespace kestrova::bench {
namespace {

// One colour word shared by the plant and tree cases, built in the same shift-and-add form as the
// inline words passed to CandleLight and Stain, so both cases draw with the same value.
constexpr int32_t kGreen = (120 << 16) + (80 << 8) + 20 + 0x1680000;

// The baseline: the bare copy on one thread, the time each other case here is compared against.
void NatureCopyStepOneThread(benchmark::State& state) {
    // The trailing 1 runs the recording on one thread, as in every case in this file; the lambda
    // ignores its int argument, so Arg(0) only gives one registration.
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(NatureCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void CandleLightOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        // Two colour words of the same form that differ only in their highest shifted field.
        CandleLight(e, 100, 20, (30 << 16) + (100 << 8) + 50 + 0x1680000, (240 << 16) + (100 << 8) + 50 + 0x1680000);
    }, 1);
}
BENCHMARK(CandleLightOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void SoapBubblesOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { SoapBubbles(e, 50, 0, -1); }, 1);
}
BENCHMARK(SoapBubblesOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void StainOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { Stain(e, 50, 10, (30 << 16) + (100 << 8) + 40 + 0x1680000); }, 1);
}
BENCHMARK(StainOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void SpiderWebOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { SpiderWeb(e, 100, 14, 7); }, 1);
}
BENCHMARK(SpiderWebOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void VascularPlantsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        // The seed is set inside the recording, so every iteration draws from the same random
        // sequence and the timings stay comparable from run to run.
        SetSeed(e, 5650);
        VascularPlants(e, 100, 0, kGreen);
    }, 1);
}
BENCHMARK(VascularPlantsOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void SelfSimilarTreesOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        // This is the same seed as the plant case, so both draw from one sequence.
        SetSeed(e, 5650);
        SelfSimilarTrees(e, 50, 0, kGreen);
    }, 1);
}
BENCHMARK(SelfSimilarTreesOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
