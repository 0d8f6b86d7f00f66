// Tiling, grey walks, minimum-variance smoothing and multi-octave wave
// displacement over a working-size picture, beside the bare copying step
// measured in the same run. The OneThread cases run every line on one thread,
// so that their ratio to the bare step shows the arithmetic alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/mapping/StretchLinear.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/texture/FractureNoise.h"

namespace kestrova::bench {
namespace {

void TextureDisplaceCopyStep(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });
}
BENCHMARK(TextureDisplaceCopyStep)->Arg(0)->Unit(benchmark::kMillisecond);

void TextureDisplaceCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(TextureDisplaceCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The argument is the factor in percent of both sides; one sample per pixel
// whatever the factor.
void StretchLinearOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t percent) { StretchLinear(e, percent, percent, 0); }, 1);
}
BENCHMARK(StretchLinearOneThread)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void StretchLinear(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t percent) { kestrova::StretchLinear(e, percent, percent, 0); });
}
BENCHMARK(StretchLinear)->Arg(300)->Unit(benchmark::kMillisecond);

// The argument is the walk's step; the cost does not depend on it. Lines run in order.
void FractureNoiseOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t step) { FractureNoise(e, step, 0); }, 1);
}
BENCHMARK(FractureNoiseOneThread)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// The argument is the table.
void SketchTextureOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t table) { SketchTexture(e, table); }, 1);
}
BENCHMARK(SketchTextureOneThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void SketchTexture(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t table) { kestrova::SketchTexture(e, table); });
}
BENCHMARK(SketchTexture)->Arg(1)->Unit(benchmark::kMillisecond);

// The argument is n: 9, 25 and 42 candidate blocks.
void MinVarianceBlocksOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) { MinVarianceBlocks(e, n); }, 1);
}
BENCHMARK(MinVarianceBlocksOneThread)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void MinVarianceBlocks(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) { kestrova::MinVarianceBlocks(e, n); });
}
BENCHMARK(MinVarianceBlocks)->Arg(3)->Unit(benchmark::kMillisecond);

// The argument is the strength; five octaves and one sample per pixel at any strength.
void NoiseDisplaceOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t strength) { NoiseDisplace(e, 0, strength); }, 1);
}
BENCHMARK(NoiseDisplaceOneThread)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

void NoiseDisplace(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t strength) { kestrova::NoiseDisplace(e, 0, strength); });
}
BENCHMARK(NoiseDisplace)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
