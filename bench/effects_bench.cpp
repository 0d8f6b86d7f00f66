// Every built effect of every category at its default parameters over a
// working-size picture, recorded as the editor records it, beside the bare
// copying step in the same run; each on one thread (".../1") and on every
// hardware thread (".../all"), named Effect/C:E/... ; and on one thread over
// a picture with a photograph's slow colours (".../photo"), where samples
// that follow the picture's values stay near each other and ranks move
// little, as they do on photographs (the noise picture is the worst case).
// bench/ratios.py turns a JSON run into multiples of the bare step, with each
// category's median.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/BenchPictures.h"
#include "effects/EffectCatalog.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova::bench {
namespace {

// effect < 0 runs the bare copying step.
void Effect(benchmark::State& state, int32_t category, int32_t effect, int32_t threads, bool photo) {
    const DibPtr input = photo ? smoothPicture() : workingPicture();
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
    struct Variant {
        int32_t threads;
        bool photo;
        const char* suffix;
    };
    for (const auto& [threads, photo, suffix] :
         {Variant{1, false, "/1"}, Variant{0, false, "/all"}, Variant{1, true, "/photo"}}) {
        benchmark::RegisterBenchmark((std::string("Effect/bare") + suffix).c_str(), Effect, 0, -1, threads, photo)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        for (int32_t category = 0; category < kCategories; ++category) {
            for (int32_t effect = 0; effect < panel.categories[category].count; ++effect) {
                if (!panel.effectAvailable(category, effect)) continue;
                const std::string name = "Effect/" + std::to_string(category) + ":" + std::to_string(effect) + suffix;
                benchmark::RegisterBenchmark(name.c_str(), Effect, category, effect, threads, photo)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace kestrova::bench
