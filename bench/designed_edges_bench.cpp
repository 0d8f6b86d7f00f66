// The edge and line primitives at the effects' defaults over a working-size
// picture, beside the bare copying step measured in the same run: Canny edges
// after their blur, the flow-based line drawing (and growth in its radius and
// smoothness), linify strokes (and growth in their length), the Gabor
// band-pass (and growth in its radius), the average difference, the distance
// transform and thinning. The OneThread variants run every step on one
// thread, so their ratios show the arithmetic alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/binary/DistanceTransform.h"
#include "engine/primitives/binary/Thinning.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/edge/AverageDifference.h"
#include "engine/primitives/edge/CannyEdges.h"
#include "engine/primitives/edge/EdgeFlow.h"
#include "engine/primitives/edge/GaborFilter.h"
#include "engine/primitives/edge/Linify.h"

namespace kestrova::bench {
namespace {

// Every benchmark twice: on the process's threads and on one.
#define EDGES_BENCH(name, args, record)                                                            \
    void name(benchmark::State& state) { RunRecording(state, record); }                            \
    void name##OneThread(benchmark::State& state) { RunRecording(state, record, 1); }              \
    BENCHMARK(name) args->Unit(benchmark::kMillisecond);                                           \
    BENCHMARK(name##OneThread) args->Unit(benchmark::kMillisecond)

EDGES_BENCH(EdgesCopyStep, ->Arg(0), [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });

// The argument is the blur before the edges (default 2).
EDGES_BENCH(EdgesCanny, ->Arg(2), [](ImageEngine& e, int32_t blur) {
    TentBlur(e, blur, 0, 0);
    CannyEdges(e, 30, 50);
});
EDGES_BENCH(EdgesCannyAlone, ->Arg(0), [](ImageEngine& e, int32_t) { CannyEdges(e, 30, 50); });

// The argument is the radius; the smoothness grows with it (default 3, 10).
EDGES_BENCH(EdgesFlow, ->Arg(1)->Arg(3)->Arg(5),
            [](ImageEngine& e, int32_t radius) { EdgeFlow(e, radius, 10 + 2 * (radius - 3)); });

// The argument is the stroke length (default 30).
EDGES_BENCH(EdgesLinify, ->Arg(10)->Arg(30)->Arg(100),
            [](ImageEngine& e, int32_t length) { Linify(e, length, 3, 100, 100); });

// The argument is the radius (default 4).
EDGES_BENCH(EdgesGabor, ->Arg(2)->Arg(4)->Arg(8),
            [](ImageEngine& e, int32_t radius) { GaborFilter(e, radius, radius, 0, 0, 1, 1); });

// The argument is the radius (default 4); the cost does not grow with it.
EDGES_BENCH(EdgesAverageDifference, ->Arg(1)->Arg(4)->Arg(8),
            [](ImageEngine& e, int32_t radius) { AverageDifference(e, radius, 100); });

// The effect records the transform twice.
EDGES_BENCH(EdgesDistance, ->Arg(3), [](ImageEngine& e, int32_t interval) {
    DistanceTransform(e, interval, 0);
    DistanceTransform(e, interval, 0);
});

// The argument is the repetition (default 1; 0 runs to the full skeleton).
EDGES_BENCH(EdgesThinning, ->Arg(1)->Arg(10)->Arg(0),
            [](ImageEngine& e, int32_t repetition) { Thinning(e, repetition, 0); });

}  // namespace
}  // namespace kestrova::bench
