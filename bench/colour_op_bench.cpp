// One colour operation attached to a copying step over a working-size picture,
// on one thread, beside the bare copying step measured in the same run.

#include <benchmark/benchmark.h>

#include "bench/BenchPictures.h"
#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"

namespace kestrova::bench {
namespace {

void CopyStepWithOperation(benchmark::State& state) {
    const int32_t opWord = static_cast<int32_t>(state.range(0));
    const int32_t amount = static_cast<int32_t>(state.range(1));
    const DibPtr input = workingPicture();
    ImageEngine engine;
    engine.threads = 1;  // the cost of the operation itself
    for (auto _ : state) {
        engine.resetRun();
        CopyInputToOutput(engine, {});
        if (opWord != kNoOperation) ApplyColourOp(engine, OpWord{opWord}, amount, 0);
        DibPtr output = ExecuteSteps(engine, input.get());
        benchmark::DoNotOptimize(output.get());
    }
    state.SetItemsProcessed(state.iterations() * input->pixelCount());
}

// {OpWord, amount}: the bare step; screen over the source at 60%; the
// S-contrast curve; to hue, chroma and value; saturation.
BENCHMARK(CopyStepWithOperation)
    ->Args({kNoOperation, 0})
    ->Args({kScreen | kOperandSource, 60})
    ->Args({kSContrastTone, 40})
    ->Args({kToHueChromaValue, 100})
    ->Args({kSaturation, 50})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
