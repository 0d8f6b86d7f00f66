// The polygon tilings and tile patterns over a working-size picture at their
// effects' defaults, beside the bare copying step measured in the same run,
// all on one thread so the ratios show the arithmetic alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/pattern/PatternTiles.h"
#include "engine/primitives/pattern/PolygonTiling.h"

namespace kestrova::bench {
namespace {

void TileCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(TileCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The argument is the kind: the cube and the hexagon at "glass(paving)"'s
// division 4 and the cross at "Polygonal tiling"'s 8.
void TilePolygonTilingOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t kind) { PolygonTiling(e, kind == kTilingCross ? 8 : 4, kind, 0); }, 1);
}
BENCHMARK(TilePolygonTilingOneThread)->Arg(kTilingCube)->Arg(kTilingHexagon)->Arg(kTilingCross)
    ->Unit(benchmark::kMillisecond);

// The argument indexes the effects' calls at their defaults.
struct PatternCall {
    uint32_t word;
    int32_t width, height, ratio, shift, variation;
};
constexpr PatternCall kCalls[] = {
    {0x8000023, 48, 48, 100, 0, 0},                  // glass(adaptation line)
    {kTileConcaveCircle, 48, 48, 100, 0, 0},         // glass(tile)
    {0x4000023, 24, 24, 100, 0, 0},                  // Suitable glass wire
    {kTileCorrugated, 48, 48, 100, 0, 0},            // corrugated box packing
    {kTileBrickFrame, 64, 40, 100, 1, 0},            // frame(brick)
    {0xb0000000u, 32, 32, 100, 0, 100 << 16},        // insert(mosaic)
    {0xa0000023u, 32, 32, 100, 0, 0},                // insert(adaptive mosaic)
    {0xb000000du, 32, 32, 100, 0, 100 << 16},        // insert(mosaic), ball
};

void TilePatternTilesOneThread(benchmark::State& state) {
    RunRecording(state,
                 [](ImageEngine& e, int32_t i) {
                     const PatternCall& c = kCalls[i];
                     PatternTiles(e, int32_t(c.word), c.width, c.height, c.ratio, c.shift, 0, c.variation);
                 },
                 1);
}
BENCHMARK(TilePatternTilesOneThread)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
