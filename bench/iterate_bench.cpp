// The Droste map, the iterations and the declinations at their effects'
// defaults on one thread, beside the bare copying step, at 1,280 x 1,024.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/iterate/ContourIterate.h"
#include "engine/primitives/iterate/DeclinationExtend.h"
#include "engine/primitives/iterate/DeclinationRotate.h"
#include "engine/primitives/iterate/DrosteMap.h"
#include "engine/primitives/iterate/IteratePolar.h"
#include "engine/primitives/iterate/IterateRipples.h"
#include "engine/primitives/iterate/IterateRotation.h"
#include "engine/primitives/iterate/IterateScale.h"

namespace kestrova {
namespace {

using bench::RunRecording;

void IterateCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(IterateCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Each primitive at the defaults its effect passes.
#define ITERATE_BENCH(Name, ...)                                                          \
    void Name##OneThread(benchmark::State& state) {                                       \
        RunRecording(state, [](ImageEngine& e, int32_t) { __VA_ARGS__; }, 1);             \
    }                                                                                     \
    BENCHMARK(Name##OneThread)->Arg(0)->Unit(benchmark::kMillisecond)

ITERATE_BENCH(DrosteMap, UseSourceAlpha(e); DrosteMap(e, 25, 50, 40));
ITERATE_BENCH(IterateScale, UseSourceAlpha(e); IterateScale(e, 8));
ITERATE_BENCH(IterateRotation, UseSourceAlpha(e); IterateRotation(e, 32, 210, 0));
ITERATE_BENCH(IteratePolar, UseSourceAlpha(e); IteratePolar(e, 2, 0, 0));
ITERATE_BENCH(IterateRipples, UseSourceAlpha(e); IterateRipples(e, 2, 8, 0));
ITERATE_BENCH(IterateRipplesLobed, UseSourceAlpha(e); IterateRipples(e, 2, 8, 3));
// One ring of the contour loop, reading copy A.
ITERATE_BENCH(ContourIterate, UseAlpha(e); KeepCopyA(e); ContourIterate(e, 93));
ITERATE_BENCH(DeclinationRotate, UseSourceAlpha(e); DeclinationRotate(e, 5, 0));
ITERATE_BENCH(DeclinationExtend, UseAlpha(e); SetSeed(e, 113 * 50); DeclinationExtend(e, 50, 100, 1));

}  // namespace
}  // namespace kestrova
