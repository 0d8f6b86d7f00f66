// The scattered shapes, the Voronoi cells and borders and the reeded glass at
// their effects' defaults on one thread, beside the bare copying step, at
// 1,280 x 1,024.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/cells/VoronoiCells.h"
#include "engine/primitives/cells/VoronoiEdges.h"
#include "engine/primitives/pattern/RenderShapes.h"
#include "engine/primitives/warp/GlassTemplate.h"

namespace kestrova {
namespace {

using bench::RunRecording;

// A count large enough to act as no limit. Every RenderShapes case passes it as the last argument
// except the empty layer, which passes 0.
constexpr int32_t kNoLimit = 99'999'999;

// The baseline, against which each shape case's time is divided.
void ShapeCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(ShapeCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Defines Name##OneThread, whose recording body is the statements given, and registers it with one
// Arg(0) on one thread. The variadic body may hold commas and several statements, and each use
// supplies the closing semicolon.
#define SHAPE_BENCH(Name, ...)                                                \
    void Name##OneThread(benchmark::State& state) {                           \
        RunRecording(state, [](ImageEngine& e, int32_t) { __VA_ARGS__; }, 1); \
    }                                                                         \
    BENCHMARK(Name##OneThread)->Arg(0)->Unit(benchmark::kMillisecond)

// The layer alone, no shape drawn: what every RenderShapes costs.
SHAPE_BENCH(ShapeEmptyLayer, RenderShapes(e, 0x4000000, 0xff00ff, 10, 10, -1, 100, 0, 0));
// Distortion 70, 84, 85, 92.
SHAPE_BENCH(ShapeCrumpleFacets, SetSeed(e, 5650); RenderShapes(e, 0x820000, 0xff0080, 50, 37, -1, 100, 0, kNoLimit));
// 30 * 65537 equals 30 * 65536 + 30, so it puts 30 in both 16-bit halves of the word.
SHAPE_BENCH(ShapeGlassDomes,
            SetSeed(e, 5650); RenderShapes(e, 0x4060000, 0xff0080, 30 * 65537, 15, -1, 100, 256, kNoLimit));
// 8 * 65537 puts 8 in both 16-bit halves; the 16-cell case below does the same with 16.
SHAPE_BENCH(ShapeVoronoiCells8, SetSeed(e, 5650); VoronoiCells(e, 2, 8 * 65537));
SHAPE_BENCH(ShapeVoronoiEdges8, SetSeed(e, 5650); VoronoiEdges(e, 0, 3, 0x1676400, 0));
SHAPE_BENCH(ShapeGlassTemplate, GlassTemplate(e, 16));
// Transparency 17, 18, 47, 71..75.
SHAPE_BENCH(ShapeVoronoiCells16, SetSeed(e, 5650); VoronoiCells(e, 2, 16 * 65537));
// This case passes first argument 0 and a plain 100 rather than a word with a value in both
// halves.
SHAPE_BENCH(ShapeVoronoiCells100Seeds, SetSeed(e, 5650); VoronoiCells(e, 0, 100));
// Seed 0 here and in the other seed-0 cases, versus 5650 elsewhere, each fixed so the layout
// repeats.
SHAPE_BENCH(ShapeSphereNet,
            SetSeed(e, 0); RenderShapes(e, 0x4520000, 0xff0080, 10, 30, 0x1a40032, 80, 0, kNoLimit));
SHAPE_BENCH(ShapeMagicDust,
            SetSeed(e, 5650); RenderShapes(e, int32_t(0x83020005u), 0xfe00ff, 8, 16, 0x1676432, 100, 0, kNoLimit));
SHAPE_BENCH(ShapeDefocusLights,
            SetSeed(e, 0); RenderShapes(e, int32_t(0x84120000u), 0x8000ff, 150, 150, 0x1676450, 100, 0, kNoLimit));
SHAPE_BENCH(ShapeDancingSymbols,
            SetSeed(e, 0); RenderShapes(e, int32_t(0x8203000bu), 0x8000ff, 20, 25, 0x1676432, 100, 0, kNoLimit));
SHAPE_BENCH(ShapeSoapBubbles,
            SetSeed(e, 5650); RenderShapes(e, int32_t(0x8002000eu), 0x8000ff, 30, 60, 0x1673232, 100, 0, kNoLimit));
SHAPE_BENCH(ShapeFlatNet,
            SetSeed(e, 0); RenderShapes(e, int32_t(0x84520000u), 0x8000ff, 10, 30, 0x1a40032, 10000, 0, kNoLimit));

}  // namespace
}  // namespace kestrova
