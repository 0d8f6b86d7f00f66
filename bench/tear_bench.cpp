// Missing glass, the tears, burnt holes, the page curl and the shredder at
// their effects' defaults on one thread, beside the bare copying step, at
// 1,280 x 1,024.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/tear/BurntHoles.h"
#include "engine/primitives/tear/MissingGlass.h"
#include "engine/primitives/tear/PageCurl.h"
#include "engine/primitives/tear/Shredder.h"
#include "engine/primitives/tear/TearStrips.h"
#include "engine/primitives/tear/TearUp.h"

namespace kestrova {
namespace {

using bench::RunRecording;

constexpr int32_t kScorch = (30 << 16) + (100 << 8) + 40 + 0x1680000;

void TearCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(TearCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

#define TEAR_BENCH(Name, ...)                                                             \
    void Name##OneThread(benchmark::State& state) {                                       \
        RunRecording(state, [](ImageEngine& e, int32_t) { __VA_ARGS__; }, 1);             \
    }                                                                                     \
    BENCHMARK(Name##OneThread)->Arg(0)->Unit(benchmark::kMillisecond)

TEAR_BENCH(MissingGlass, UseAlpha(e); MissingGlass(e, 24, 10));
TEAR_BENCH(TearUp, UseAlpha(e); SetSeed(e, 113 * 50); TearUp(e, 10));
// One strip of the default four.
TEAR_BENCH(TearStrips, UseAlpha(e); SetBackground(e, -1); SetSeed(e, 113 * 63); TearStrips(e, 4, 1, 15));
TEAR_BENCH(BurntHoles, UseAlpha(e); BurntHoles(e, 50, 10, kScorch));
TEAR_BENCH(BurntHolesFlames, UseAlpha(e); BurntHoles(e, 50, 10, kScorch | kBurntHoleFlames));
TEAR_BENCH(PageCurl, UseAlpha(e); PageCurl(e, 50, 80));
// One layer of the default four.
TEAR_BENCH(Shredder, UseAlpha(e); SetBackground(e, -1); Shredder(e, 6, 20, 113 * 50 + 113));

}  // namespace
}  // namespace kestrova
