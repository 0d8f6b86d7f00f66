#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/BenchPictures.h"
#include "engine/core/ImageEngine.h"
#include "engine/executor/ExecuteSteps.h"

namespace kestrova::bench {

// Records steps on a fresh run and executes them over input, once per
// iteration; the benchmark's first argument reaches record (a radius or a
// size). threads 0 takes the process default; 1 shows the arithmetic alone.
inline void RunRecordingOn(benchmark::State& state, const Dib& input,
                           const std::function<void(ImageEngine&, int32_t)>& record, int32_t threads = 0) {
    const int32_t argument = static_cast<int32_t>(state.range(0));
    ImageEngine engine;
    engine.threads = threads;
    for (auto _ : state) {
        engine.resetRun();
        record(engine, argument);
        DibPtr output = ExecuteSteps(engine, &input);
        benchmark::DoNotOptimize(output.get());
    }
    state.SetItemsProcessed(state.iterations() * input.pixelCount());
}

// The same over the noise picture of workingPicture.
inline void RunRecording(benchmark::State& state, const std::function<void(ImageEngine&, int32_t)>& record,
                         int32_t threads = 0) {
    RunRecordingOn(state, *workingPicture(), record, threads);
}

}  // namespace kestrova::bench
