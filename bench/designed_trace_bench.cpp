// The tracing and mosaic primitives and the background textures over a
// working-size picture, beside the bare copying step measured in the same
// run. The working picture is noise, so the tracers meet strokes everywhere:
// their worst case. The OneThread variants run every step on one thread, so
// their ratios show the arithmetic alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/mosaic/MosaicEdges.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "engine/primitives/trace/ContourTrace.h"
#include "engine/primitives/trace/PolycurveTrace.h"
#include "engine/primitives/trace/PolylineTrace.h"

namespace kestrova::bench {
namespace {

// Every benchmark twice: on the process's threads and on one.
#define TRACE_BENCH(name, args, record)                                                            \
    void name(benchmark::State& state) { RunRecording(state, record); }                            \
    void name##OneThread(benchmark::State& state) { RunRecording(state, record, 1); }              \
    BENCHMARK(name) args->Unit(benchmark::kMillisecond);                                           \
    BENCHMARK(name##OneThread) args->Unit(benchmark::kMillisecond)

TRACE_BENCH(TraceCopyStep, ->Arg(0), [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });

// The argument is the interval; the length is twice it (10/20 the default).
TRACE_BENCH(TracePolyline, ->Arg(10)->Arg(50), [](ImageEngine& e, int32_t a) { PolylineTrace(e, a, 2 * a, 0); });
// The argument is the longest piece; the shortest is 8 (8..64 the default).
TRACE_BENCH(TracePolycurve, ->Arg(8)->Arg(64), [](ImageEngine& e, int32_t a) { PolycurveTrace(e, 8, a, 0); });
// The argument is the spacing of the levels (0: the one level 128, the default).
TRACE_BENCH(TraceContour, ->Arg(0)->Arg(32), [](ImageEngine& e, int32_t d) { ContourTrace(e, 128, 0, 0, d); });

// The argument is the cell size (4 the default of the mosaic effect).
TRACE_BENCH(TraceLevelMosaic, ->Arg(2)->Arg(4)->Arg(16), [](ImageEngine& e, int32_t a) { LevelMosaic(e, a, 0, 0); });
TRACE_BENCH(TraceLevelMosaicRegions, ->Arg(2)->Arg(16), [](ImageEngine& e, int32_t a) { LevelMosaic(e, a, 4, 1); });
TRACE_BENCH(TraceMosaicEdges, ->Arg(2)->Arg(4), [](ImageEngine& e, int32_t a) { MosaicEdges(e, a, -1, 0); });

// The argument is the texture index.
TRACE_BENCH(TraceRenderTexture, ->DenseRange(0, kBackgroundTextures - 1),
            [](ImageEngine& e, int32_t t) { RenderTexture(e, t, 0, 0, 0); });
TRACE_BENCH(TraceRenderTextureAdjusted, ->Arg(kTextureMarble),
            [](ImageEngine& e, int32_t t) { RenderTexture(e, t, 30, 20, 10); });

}  // namespace
}  // namespace kestrova::bench
