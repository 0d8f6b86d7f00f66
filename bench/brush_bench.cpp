// BrushStrokes over a working-size picture (1,280 x 1,024), beside the bare
// copying step measured in the same run. Every pixel is tagged a candidate
// first, as the painting effects do; the argument is the brush size.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/stages/PostStages.h"

namespace kestrova::bench {
namespace {

void BrushCopyStep(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });
}
BENCHMARK(BrushCopyStep)->Arg(0)->Unit(benchmark::kMillisecond);

void BrushCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(BrushCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// An oil painting's strokes: flat three-line brush, colour from the centre,
// all 16 orientations weighed against the picture, darkened rims.
void recordOilStrokes(ImageEngine& e, int32_t size) {
    SetTagging(e, 0, 1, 100);
    RunPostStages(e, 0);
    BrushStrokes(e, 0x44000153, size, int32_t(0xFF9C0008u), 1000, 1, 0, 0);
}

// A pencil drawing's strokes: fixed diagonal, no weighing.
void recordPencilStrokes(ImageEngine& e, int32_t size) {
    SetTagging(e, 0, 1, 100);
    RunPostStages(e, 0);
    BrushStrokes(e, 0x4020404a, size, 0, 1000, 1, 0, 0);
}

void BrushOilStrokes(benchmark::State& state) { RunRecording(state, recordOilStrokes); }
BENCHMARK(BrushOilStrokes)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

void BrushOilStrokesOneThread(benchmark::State& state) { RunRecording(state, recordOilStrokes, 1); }
BENCHMARK(BrushOilStrokesOneThread)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

void BrushPencilStrokesOneThread(benchmark::State& state) { RunRecording(state, recordPencilStrokes, 1); }
BENCHMARK(BrushPencilStrokesOneThread)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
