// The spatial filters, the corner gradient, the gradient noise and the
// edge-preserving average over a working-size picture, beside the bare
// copying step measured in the same run.

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/BenchPictures.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/GaussianBlur.h"
#include "engine/primitives/rank/DilateCross.h"
#include "engine/primitives/rank/ErodeCross.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/MosquitoFilter.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/texture/FourCornerGradient.h"
#include "engine/primitives/texture/PerlinNoise2.h"

namespace kestrova::bench {
namespace {

void RunSpatial(benchmark::State& state, const std::function<void(ImageEngine&, int32_t)>& record) {
    const int32_t argument = static_cast<int32_t>(state.range(0));
    const DibPtr input = workingPicture();
    ImageEngine engine;
    for (auto _ : state) {
        engine.resetRun();
        record(engine, argument);
        DibPtr output = ExecuteSteps(engine, input.get());
        benchmark::DoNotOptimize(output.get());
    }
    state.SetItemsProcessed(state.iterations() * input->pixelCount());
}

void SpatialCopyStep(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });
}
BENCHMARK(SpatialCopyStep)->Arg(0)->Unit(benchmark::kMillisecond);

// The argument is sigma x 100: radius 1, 3 and 8.
void SpatialGaussianBlur(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t s) { GaussianBlur(e, s); });
}
BENCHMARK(SpatialGaussianBlur)->Arg(100)->Arg(300)->Arg(800)->Unit(benchmark::kMillisecond);

// The argument is the radius; range sigma 50, spatial sigma 30 as the
// handlers pass it.
void SpatialBilateralFilter(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t r) { BilateralFilter(e, r, 50, 30); });
}
BENCHMARK(SpatialBilateralFilter)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

void SpatialModeFilter(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t r) { ModeFilter(e, r); });
}
BENCHMARK(SpatialModeFilter)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

void SpatialMosquitoFilter(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t) { MosquitoFilter(e, {}); });
}
BENCHMARK(SpatialMosquitoFilter)->Arg(0)->Unit(benchmark::kMillisecond);

void SpatialErodeCross(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t) { ErodeCross(e, {}); });
}
BENCHMARK(SpatialErodeCross)->Arg(0)->Unit(benchmark::kMillisecond);

void SpatialDilateCross(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t) { DilateCross(e, {}); });
}
BENCHMARK(SpatialDilateCross)->Arg(0)->Unit(benchmark::kMillisecond);

void SpatialMinimumFilter(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t r) { MinimumFilter(e, r, 100); });
}
BENCHMARK(SpatialMinimumFilter)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

// The argument is the cell size.
void SpatialPerlinNoise2(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t a) { PerlinNoise2(e, a, 4321); });
}
BENCHMARK(SpatialPerlinNoise2)->Arg(16)->Arg(200)->Unit(benchmark::kMillisecond);

// The argument is random (0: the hues given).
void SpatialFourCornerGradient(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t random) { FourCornerGradient(e, 0, 90, 180, 270, 100, 50, random); });
}
BENCHMARK(SpatialFourCornerGradient)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The argument is the radius, at the threshold the recipes use; sparse and
// dense neighbourhoods.
void SpatialRangeSmoothSparse(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t r) { RangeSmooth(e, r, 48, 0); });
}
BENCHMARK(SpatialRangeSmoothSparse)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

void SpatialRangeSmoothDense(benchmark::State& state) {
    RunSpatial(state, [](ImageEngine& e, int32_t r) { RangeSmooth(e, r, 48, 1); });
}
BENCHMARK(SpatialRangeSmoothDense)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
