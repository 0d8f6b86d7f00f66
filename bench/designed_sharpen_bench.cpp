// The edge-aware sharpeners at the effects' defaults over a working-size
// picture, beside the bare copying step measured in the same run: warp
// sharpening with its map blur (and growth in the blur), masked sharpening
// after its 3 x 3 mean, extremum sharpening as the radius grows, and the shock
// filter after its blur as the iterations grow. The OneThread variants run
// every step on one thread, so their ratios show the arithmetic alone.

#include <benchmark/benchmark.h>

#include <climits>

#include "bench/BenchRecording.h"
#include "engine/Vocabulary.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/sharpen/MSharpen.h"
#include "engine/primitives/sharpen/ShockFilter.h"
#include "engine/primitives/sharpen/WarpSharp.h"
#include "engine/primitives/sharpen/XSharpen.h"

namespace kestrova::bench {
namespace {

// Every benchmark twice: on the process's threads and on one.
#define SHARPEN_BENCH(name, args, record)                                                          \
    void name(benchmark::State& state) { RunRecording(state, record); }                            \
    void name##OneThread(benchmark::State& state) { RunRecording(state, record, 1); }              \
    BENCHMARK(name) args->Unit(benchmark::kMillisecond);                                           \
    BENCHMARK(name##OneThread) args->Unit(benchmark::kMillisecond)

SHARPEN_BENCH(SharpenCopyStep, ->Arg(0), [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });

// The whole warp sharpening recording; the argument is the blur (default 3).
SHARPEN_BENCH(SharpenWarp, ->Arg(1)->Arg(3)->Arg(9), [](ImageEngine& e, int32_t blur) {
    WarpSharp(e, 128, blur, 128, -6, kWarpEdgeMap);
    TentBlur(e, blur, 3, 0);
    CopyInputToOutput(e, {});
    WarpSharp(e, 128, blur, 128, -6, kWarpPixels);
});
// The pixel-moving pass alone, on the picture's own bytes as its map.
SHARPEN_BENCH(SharpenWarpPixelsOnly, ->Arg(3),
              [](ImageEngine& e, int32_t blur) { WarpSharp(e, 128, blur, 128, -6, kWarpPixels); });

SHARPEN_BENCH(SharpenMasked, ->Arg(15), [](ImageEngine& e, int32_t threshold) {
    WindowMean(e, 1, -100, INT32_MIN, 0);
    MSharpen(e, threshold, 255, 0);
});

// The argument is the radius (0 is the effect's 3 x 3 window).
SHARPEN_BENCH(SharpenExtremum, ->Arg(0)->Arg(2)->Arg(4)->Arg(8), [](ImageEngine& e, int32_t radius) {
    e.run.pendingInputAdjustments[kInputChannelMode] = 6;
    CommitInputAdjustments(e);
    XSharpen(e, 60, 255, radius);
});

// The whole shock recording; the argument is the repetition (default 8).
SHARPEN_BENCH(SharpenShock, ->Arg(2)->Arg(8), [](ImageEngine& e, int32_t repetition) {
    TentBlur(e, 4, 0, 0);
    ShockFilter(e, repetition);
});

}  // namespace
}  // namespace kestrova::bench
