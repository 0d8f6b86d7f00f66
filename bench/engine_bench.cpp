// The engine's heartbeat: one bare copying step over a working-size picture,
// beside two baselines measured in the same run (a memcpy of the picture and a
// pass that maps every byte through a 256-entry table).

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>

#include "bench/BenchPictures.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"

namespace kestrova::bench {
namespace {

// The floor for moving the picture: one memcpy of width × height × 4 bytes per iteration.
// ClobberMemory makes the copy count as observable, so the loop cannot be optimised away.
void BaselineMemcpy(benchmark::State& state) {
    const DibPtr input = workingPicture();
    DibPtr output = createDib32(kWidth, kHeight, 0);
    for (auto _ : state) {
        std::memcpy(output->pixels.get(), input->pixels.get(), input->pixelCount() * 4);
        benchmark::ClobberMemory();
    }
    // Items are pixels, so the report gives pixels per second, comparable across the cases in this
    // file.
    state.SetItemsProcessed(state.iterations() * input->pixelCount());
}
BENCHMARK(BaselineMemcpy)->Unit(benchmark::kMillisecond);

void BaselineTablePass(benchmark::State& state) {
    const DibPtr input = workingPicture();
    DibPtr output = createDib32(kWidth, kHeight, 0);
    std::array<uint8_t, 256> table;
    // Entry i holds 255 - i, an inversion. Every byte goes through it, the fourth byte of each
    // pixel included.
    for (int i = 0; i < 256; ++i) table[i] = uint8_t(255 - i);
    const size_t bytes = input->pixelCount() * 4;
    for (auto _ : state) {
        const uint8_t* from = reinterpret_cast<const uint8_t*>(input->pixels.get());
        uint8_t* to = reinterpret_cast<uint8_t*>(output->pixels.get());
        // One table load and one store per byte, so 1,280 × 1,024 × 4 lookups when the picture has
        // its working size. This shows the cost of a per-byte mapping beside the plain memcpy.
        for (size_t i = 0; i < bytes; ++i) to[i] = table[from[i]];
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * input->pixelCount());
}
BENCHMARK(BaselineTablePass)->Unit(benchmark::kMillisecond);

void BareCopyStep(benchmark::State& state) {
    const DibPtr input = workingPicture();
    ImageEngine engine;
    for (auto _ : state) {
        // Each iteration resets the run, records the copy again and executes it. The time
        // therefore includes recording as well as running the step.
        engine.resetRun();
        CopyInputToOutput(engine, {});
        DibPtr output = ExecuteSteps(engine, input.get());
        benchmark::DoNotOptimize(output.get());
    }
    state.SetItemsProcessed(state.iterations() * input->pixelCount());
}
BENCHMARK(BareCopyStep)->Unit(benchmark::kMillisecond);

void BareCopyStepByColumns(benchmark::State& state) {
    const DibPtr input = workingPicture();
    ImageEngine engine;
    for (auto _ : state) {
        engine.resetRun();
        // Recorded before the copy, so the same copy takes columns first. The difference from
        // BareCopyStep is the cost of that order.
        SetColumnsFirst(engine);
        CopyInputToOutput(engine, {});
        DibPtr output = ExecuteSteps(engine, input.get());
        benchmark::DoNotOptimize(output.get());
    }
    state.SetItemsProcessed(state.iterations() * input->pixelCount());
}
BENCHMARK(BareCopyStepByColumns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench

// Supplies main for the benchmark binary.
BENCHMARK_MAIN();
