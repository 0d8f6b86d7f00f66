// The area primitives, noise fields and relief shading over a working-size
// picture, each at a typical and a large radius (or size), beside the bare
// copying step measured in the same run. The OneThread cases run every line
// on one thread, so that their ratio to the bare step shows the arithmetic
// alone, whatever the machine's cores.

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/tone/LocalContrast.h"

namespace kestrova::bench {
namespace {

void AreaCopyStep(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });
}
BENCHMARK(AreaCopyStep)->Arg(0)->Unit(benchmark::kMillisecond);

void AreaCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(AreaCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The radius is limited to 8, so 8 is the largest neighbourhood.
void MaximumFilterOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { MaximumFilter(e, r, 100); }, 1);
}
BENCHMARK(MaximumFilterOneThread)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

void MinimumFilterOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { MinimumFilter(e, r, 100); }, 1);
}
BENCHMARK(MinimumFilterOneThread)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// At the threshold the recipes use; sparse and dense neighbourhoods.
void RangeSmoothSparseOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { RangeSmooth(e, r, 48, 0); }, 1);
}
BENCHMARK(RangeSmoothSparseOneThread)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

void RangeSmoothDenseOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { RangeSmooth(e, r, 48, 1); }, 1);
}
BENCHMARK(RangeSmoothDenseOneThread)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

// Two passes (rows, then columns).
void TentBlurOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { TentBlur(e, r, 0, 0); }, 1);
}
BENCHMARK(TentBlurOneThread)->Arg(1)->Arg(8)->Arg(255)->Unit(benchmark::kMillisecond);

void TentBlurHeight16OneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { TentBlur(e, r, kTentHeight16, 0); }, 1);
}
BENCHMARK(TentBlurHeight16OneThread)->Arg(8)->Unit(benchmark::kMillisecond);

// The argument is the radius; 128 bins, no grain.
void LocalContrastOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { LocalContrast(e, r, 128, 400, 100, 0); }, 1);
}
BENCHMARK(LocalContrastOneThread)->Arg(4)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

// The argument is the number of bins above 0, at radius 16.
void LocalContrastToneOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t b) { LocalContrast(e, 16, b, 400, 100, 0); }, 1);
}
BENCHMARK(LocalContrastToneOneThread)->Arg(16)->Arg(255)->Unit(benchmark::kMillisecond);

// Two passes (rows, then columns).
void TentBlurTwoPasses(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { TentBlur(e, r, 0, 0); });
}
BENCHMARK(TentBlurTwoPasses)->Arg(8)->Arg(255)->Unit(benchmark::kMillisecond);

void BoxBlurMean(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { BoxBlur(e, r, -100, 0, 0, 0); });
}
BENCHMARK(BoxBlurMean)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

void BoxBlurEdgeMixWithCopyA(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) {
        KeepCopyA(e);
        BoxBlur(e, r, -100, 12, 50, 0);
    });
}
BENCHMARK(BoxBlurEdgeMixWithCopyA)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

void WindowMeanPlain(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { WindowMean(e, r, -100, INT32_MIN, 0); });
}
BENCHMARK(WindowMeanPlain)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond);

void RankFilterMedian(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { RankFilter(e, r, 50); });
}
BENCHMARK(RankFilterMedian)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

// The median at the radii the effects use and the largest one.
void RankFilterMedianOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { RankFilter(e, r, 50); }, 1);
}
BENCHMARK(RankFilterMedianOneThread)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

// The argument is the distance; the method is Sobel.
void EdgeDetectSobel(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t d) { EdgeDetect(e, kEdgeSobel, d, 100); });
}
BENCHMARK(EdgeDetectSobel)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void EdgeDetectKirsch(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t d) { EdgeDetect(e, kEdgeKirsch, d, 100); });
}
BENCHMARK(EdgeDetectKirsch)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void MaximumFilterFull(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t r) { MaximumFilter(e, r, 100); });
}
BENCHMARK(MaximumFilterFull)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

// The argument is the strength.
void SmudgeDisplaceSource(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t s) { SmudgeDisplace(e, s, 0); });
}
BENCHMARK(SmudgeDisplaceSource)->Arg(20)->Arg(400)->Unit(benchmark::kMillisecond);

// The argument is the distance.
void ShadeReliefKinds(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t d) { ShadeRelief(e, 1, d, 100, 315, 1275); });
}
BENCHMARK(ShadeReliefKinds)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void ShadeReliefDifference(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t d) { ShadeRelief(e, 2, d, 100, 315, 1275); });
}
BENCHMARK(ShadeReliefDifference)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The argument is the base lattice size.
void RenderCloudsTint(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t size) { RenderClouds(e, size, 0, 0, 0x00FF8040, 10, 0, 0); });
}
BENCHMARK(RenderCloudsTint)->Arg(2)->Arg(100)->Unit(benchmark::kMillisecond);

// The argument is the number of octaves.
void RenderNoiseLayerOctaves(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t octaves) { RenderNoiseLayer(e, octaves, 0, 0); });
}
BENCHMARK(RenderNoiseLayerOctaves)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond);

// The argument is the number of octaves (two steps: measure and write).
void RenderCellNoiseOctaves(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t octaves) { RenderCellNoise(e, 0, 2, octaves, 400); });
}
BENCHMARK(RenderCellNoiseOctaves)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
