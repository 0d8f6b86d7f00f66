// The distortion effects' trigonometric iterations, lattices, rough stone,
// synthesis, kaleidoscope, missing blocks and torn pieces at their defaults
// over a working-size picture on one thread, beside the bare copying step in
// the same run. The three longest recipes also run cut short after each of
// their steps (Prefix/E/k runs the first k records), so the differences
// between neighbouring prefixes show what every step costs where it stands.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchPictures.h"
#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova::bench {
namespace {

constexpr int32_t kLatticeEffects[] = {98, 99, 100, 101, 102, 103, 104, 109, 110, 111, 112, 117, 121, 123, 126, 128};
constexpr int32_t kLongRecipes[] = {117, 126, 128};

// Records effect's recipe at its defaults on one thread (effect < 0: the bare
// copying step) and keeps the first `records` records (all when negative).
void Recipe(benchmark::State& state, int32_t effect, int32_t records) {
    const DibPtr input = workingPicture();
    CAdjustCtrl panel;
    ImageEngine engine;
    engine.threads = 1;
    panel.initCatalog(effectCatalog());
    panel.selectCategory(kDistortCategory);
    if (effect >= 0) panel.selectEffect(engine, effect);
    for (auto _ : state) {
        engine.resetRun();
        if (effect < 0) {
            CopyInputToOutput(engine, {});
        } else {
            panel.mode = kRunMode;
            panel.activateEffect(engine);
            if (records >= 0 && records < engine.run.steps.count) engine.run.steps.count = records;
        }
        DibPtr output = ExecuteSteps(engine, input.get());
        benchmark::DoNotOptimize(output.get());
    }
}

// How many records effect's recipe makes at its defaults.
int32_t recordCount(int32_t effect) {
    CAdjustCtrl panel;
    ImageEngine engine;
    panel.initCatalog(effectCatalog());
    panel.selectCategory(kDistortCategory);
    panel.selectEffect(engine, effect);
    engine.resetRun();
    panel.mode = kRunMode;
    panel.activateEffect(engine);
    return engine.run.steps.count;
}

const bool registered = [] {
    benchmark::RegisterBenchmark("Lattice/bare/1", Recipe, -1, -1)->Unit(benchmark::kMillisecond);
    for (int32_t effect : kLatticeEffects)
        benchmark::RegisterBenchmark(("Lattice/2:" + std::to_string(effect) + "/1").c_str(), Recipe, effect, -1)
            ->Unit(benchmark::kMillisecond);
    for (int32_t effect : kLongRecipes) {
        const int32_t count = recordCount(effect);
        for (int32_t records = 1; records <= count; ++records)
            benchmark::RegisterBenchmark(
                ("Lattice/Prefix/" + std::to_string(effect) + "/" + std::to_string(records) + "/1").c_str(), Recipe,
                effect, records)
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace kestrova::bench
