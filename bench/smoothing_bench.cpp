// The zone blur, the tone-binned, Kuwahara and recursive smoothings and the
// neighbourhood selection over a working-size picture as the radius grows,
// beside the bare copying step measured in the same run. The OneThread
// variants run every step on one thread, so their ratios show the arithmetic
// alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/ZoneBlur.h"
#include "engine/primitives/smooth/KuwaharaFilter.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SmoothingFilter.h"

namespace kestrova::bench {
namespace {

// Every benchmark twice: on the process's threads and on one.
#define SMOOTHING_BENCH(name, args, record)                                                        \
    void name(benchmark::State& state) { RunRecording(state, record); }                            \
    void name##OneThread(benchmark::State& state) { RunRecording(state, record, 1); }              \
    BENCHMARK(name) args->Unit(benchmark::kMillisecond);                                           \
    BENCHMARK(name##OneThread) args->Unit(benchmark::kMillisecond)

SMOOTHING_BENCH(SmoothingCopyStep, ->Arg(0), [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });

// The argument is the strength: the largest radius is strength * 1024 / 800
// (5, 10, 20, 40, 81), halved in each pass.
SMOOTHING_BENCH(SmoothingZoneBlurRadial, ->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Arg(64),
                [](ImageEngine& e, int32_t a) { ZoneBlur(e, a, 100, 50, 0, kZoneRadial); });

SMOOTHING_BENCH(SmoothingToneBins, ->Arg(2)->Arg(4)->Arg(8)->Arg(16),
                [](ImageEngine& e, int32_t r) { SmoothingFilter(e, r, 8, 0); });

SMOOTHING_BENCH(SmoothingKuwahara, ->Arg(2)->Arg(4)->Arg(8), [](ImageEngine& e, int32_t r) { KuwaharaFilter(e, r); });

// The argument is the spatial sigma; the range percent as the effects pass it.
SMOOTHING_BENCH(SmoothingRecursive, ->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(64),
                [](ImageEngine& e, int32_t sigma) { RecursiveSmooth(e, sigma, 20, 0); });

// The square (the shape with the most rows) with the brightest score and with
// the calmest 3 x 3 block; the radius runs 2..7.
SMOOTHING_BENCH(SmoothingSelectBrightSquare, ->Arg(2)->Arg(4)->Arg(7),
                [](ImageEngine& e, int32_t r) { NeighbourhoodSelect(e, int32_t(kSelectBrightest | 1), r, 100); });
SMOOTHING_BENCH(SmoothingSelectCalmOctagon, ->Arg(2)->Arg(4)->Arg(7),
                [](ImageEngine& e, int32_t r) { NeighbourhoodSelect(e, int32_t(kSelectCalmest), r, 100); });
SMOOTHING_BENCH(SmoothingSelectRandomRadius, ->Arg(0x00070002),
                [](ImageEngine& e, int32_t word) { NeighbourhoodSelect(e, int32_t(kSelectBrightest | kSelectRandomRadius), word, 100); });

}  // namespace
}  // namespace kestrova::bench
