// The post-stage block on a copying step over a working-size picture: a full
// channel tone block, and an outline operator with a second-stage type,
// beside the bare copying step measured in the same run.

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/BenchPictures.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/stages/PostStages.h"
#include "engine/stages/ToneBlocks.h"

namespace kestrova::bench {
namespace {

void runCopyStep(benchmark::State& state, const std::function<void(ImageEngine&)>& stages) {
    const DibPtr input = workingPicture();
    ImageEngine engine;
    for (auto _ : state) {
        engine.resetRun();
        CopyInputToOutput(engine, {});
        if (stages) {
            stages(engine);
            RunPostStages(engine, 0);
        }
        DibPtr output = ExecuteSteps(engine, input.get());
        benchmark::DoNotOptimize(output.get());
    }
    state.SetItemsProcessed(state.iterations() * input->pixelCount());
}

void BarePostStageCopyStep(benchmark::State& state) { runCopyStep(state, {}); }
BENCHMARK(BarePostStageCopyStep)->Unit(benchmark::kMillisecond);

// Every one of the five blocks set: red gamma and input levels, green
// S-contrast and repetition, blue output levels and levels, the luminance
// block's shadows and addend, and an all-colours linear contrast.
void FullToneBlock(benchmark::State& state) {
    runCopyStep(state, [](ImageEngine& engine) {
        auto& w = engine.run.pendingStageParams;
        w[stageWord(kRedBlock, kGamma)] = 80;
        w[stageWord(kRedBlock, kInputLevels)] = (240 << 16) | 16;
        w[stageWord(kGreenBlock, kContrastCurve)] = 30;
        w[stageWord(kGreenBlock, kRepetitions)] = 2;
        w[stageWord(kBlueBlock, kOutputLevels)] = (230 << 16) | 20;
        w[stageWord(kBlueBlock, kLevels)] = 8;
        w[stageWord(kLumaBlock, kShadowCurve)] = 40;
        w[stageWord(kLumaBlock, kAddend)] = 6;
        w[stageWord(kAllColoursBlock, kLinearCurve)] = 20;
    });
}
BENCHMARK(FullToneBlock)->Unit(benchmark::kMillisecond);

// {operator, radius, amount, second-stage type, p1}: Prewitt lines drawn on
// paper; the eight-neighbour outline added to the picture; a Sobel magnitude
// with posterised colours and ink lines.
void OutlineWithSecondStage(benchmark::State& state) {
    runCopyStep(state, [&](ImageEngine& engine) {
        SetNeighbourhood(engine, int32_t(state.range(0)), int32_t(state.range(1)), int32_t(state.range(2)),
                         int32_t(state.range(3)), int32_t(state.range(4)));
    });
}
BENCHMARK(OutlineWithSecondStage)
    ->Args({15, 2, 100, 39, 100})
    ->Args({19, 3, 200, 1, 0})
    ->Args({14, 2, 100, 24, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
