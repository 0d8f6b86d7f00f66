#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/BenchPictures.h"
#include "engine/core/ExecuteSteps.h"
#include "engine/core/ImageEngine.h"

namespace kestrova::bench {

// Records steps on a fresh run and executes them over the working picture, once
// per iteration; the benchmark's first argument reaches record (a radius or a
// size). threads 0 takes the process default; 1 shows the arithmetic alone.
inline void RunRecording(benchmark::State& state, const std::function<void(ImageEngine&, int32_t)>& record,
                         int32_t threads = 0) {
    const int32_t argument = static_cast<int32_t>(state.range(0));
    const DibPtr input = workingPicture();
    ImageEngine engine;
    engine.threads = threads;
    for (auto _ : state) {
        engine.resetRun();
        record(engine, argument);
        DibPtr output = ExecuteSteps(engine, input.get());
        benchmark::DoNotOptimize(output.get());
    }
    state.SetItemsProcessed(state.iterations() * input->pixelCount());
}

}  // namespace kestrova::bench
