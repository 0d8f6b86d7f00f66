// Every built colour adjustment effect at its default parameters over a
// working-size picture, recorded as the editor records it, beside the bare
// copying step in the same run.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchPictures.h"
#include "effects/EffectCatalog.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ExecuteSteps.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova::bench {
namespace {

void ColourEffect(benchmark::State& state, int32_t effect) {
    const DibPtr input = workingPicture();
    CAdjustCtrl panel;
    ImageEngine engine;
    panel.initCatalog(effectCatalog());
    panel.selectCategory(0);
    panel.selectEffect(engine, effect);
    for (auto _ : state) {
        engine.resetRun();
        if (effect < 0) {
            CopyInputToOutput(engine, {});
        } else {
            panel.mode = kRunMode;
            panel.activateEffect(engine);
        }
        DibPtr output = ExecuteSteps(engine, input.get());
        benchmark::DoNotOptimize(output.get());
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("ColourEffect/bare", ColourEffect, -1)->Unit(benchmark::kMillisecond);
    CAdjustCtrl panel;
    panel.initCatalog(effectCatalog());
    for (int32_t effect = 0; effect < panel.categories[0].count; ++effect) {
        if (!panel.effectAvailable(0, effect)) continue;
        benchmark::RegisterBenchmark(("ColourEffect/" + std::to_string(effect)).c_str(), ColourEffect, effect)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace kestrova::bench
