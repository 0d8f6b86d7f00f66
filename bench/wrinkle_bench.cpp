// The wrinkles, folds, streaks and frost crystals over a working-size picture
// (1,280 x 1,024) at their effects' defaults, beside the bare copying step
// measured in the same run. All cases run on one thread, so their ratio to
// the bare step shows the arithmetic alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/pattern/FrostCrystals.h"
#include "engine/primitives/pattern/StreakPattern.h"
#include "engine/primitives/warp/DiagonalWrinkles.h"
#include "engine/primitives/warp/WrinkleFold.h"

namespace kestrova::bench {
namespace {

void WrinkleCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(WrinkleCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the dose ("wrinkles" passes -25 at its defaults, "iteration
// (random)" 100).
void WrinkleFoldOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t dose) {
        SetSeed(e, 113 * 50);
        WrinkleFold(e, 5, dose, 0);
    }, 1);
}
BENCHMARK(WrinkleFoldOneThread)->Arg(-25)->Arg(100)->Unit(benchmark::kMillisecond);

// Argument: the wrinkles.
void DiagonalWrinklesOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t division) {
        SetSeed(e, 113 * 20);
        DiagonalWrinkles(e, division, 100, 50, 1);
    }, 1);
}
BENCHMARK(DiagonalWrinklesOneThread)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);

// The film's radial streaks and the inserted sparks.
void StreakPatternFilmOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        SetSeed(e, 113 * 50);
        StreakPattern(e, 0x28000001, 200, 10, 32, 0x800080, 0, 0);
    }, 1);
}
BENCHMARK(StreakPatternFilmOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void StreakPatternSparkOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) {
        SetSeed(e, 113 * 50);
        StreakPattern(e, 0x28000000, 150, 30, 16, 0xc000ff, 0, 0);
    }, 1);
}
BENCHMARK(StreakPatternSparkOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the size (the freezing's layers 15, 10, 5; the stone grains 30).
void FrostCrystalsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t size) {
        SetSeed(e, 113 * 50);
        FrostCrystals(e, 0, 8, size, 0, 0);
    }, 1);
}
BENCHMARK(FrostCrystalsOneThread)->Arg(5)->Arg(15)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
