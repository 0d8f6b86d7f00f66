// Every built effect of every category at its default parameters over a
// working-size picture, recorded as the editor records it, beside the bare
// copying step in the same run; each on one thread (".../1") and on every
// hardware thread (".../all"), named Effect/C:E/... . bench/ratios.py turns a
// JSON run into multiples of the bare step, with each category's median.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/BenchPictures.h"
#include "effects/EffectCatalog.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ExecuteSteps.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova::bench {
namespace {

// effect < 0 runs the bare copying step.
void Effect(benchmark::State& state, int32_t category, int32_t effect, int32_t threads) {
    const DibPtr input = workingPicture();
    CAdjustCtrl panel;
    ImageEngine engine;
    engine.threads = threads;
    panel.initCatalog(effectCatalog());
    panel.selectCategory(category);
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
    CAdjustCtrl panel;
    panel.initCatalog(effectCatalog());
    for (const auto& [threads, suffix] : {std::pair{1, "/1"}, std::pair{0, "/all"}}) {
        benchmark::RegisterBenchmark((std::string("Effect/bare") + suffix).c_str(), Effect, 0, -1, threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        for (int32_t category = 0; category < kCategories; ++category) {
            for (int32_t effect = 0; effect < panel.categories[category].count; ++effect) {
                if (!panel.effectAvailable(category, effect)) continue;
                const std::string name = "Effect/" + std::to_string(category) + ":" + std::to_string(effect) + suffix;
                benchmark::RegisterBenchmark(name.c_str(), Effect, category, effect, threads)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace kestrova::bench
