// The anisotropic diffusion, non-local means, Fourier and symmetric nearest
// neighbour filters over a working-size picture, at the effects' defaults and
// as their windows grow, beside the bare copying step measured in the same
// run. The OneThread variants run every step on one thread, so their ratios
// show the arithmetic alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/frequency/FourierFilter.h"
#include "engine/primitives/smooth/AnisotropicDiffusion.h"
#include "engine/primitives/smooth/NonLocalMeans.h"
#include "engine/primitives/smooth/SnnFilter.h"

namespace kestrova::bench {
namespace {

// Every benchmark twice: on the process's threads and on one.
#define DENOISE_BENCH(name, args, record)                                                          \
    void name(benchmark::State& state) { RunRecording(state, record); }                            \
    void name##OneThread(benchmark::State& state) { RunRecording(state, record, 1); }              \
    BENCHMARK(name) args->Unit(benchmark::kMillisecond);                                           \
    BENCHMARK(name##OneThread) args->Unit(benchmark::kMillisecond)

DENOISE_BENCH(DenoiseCopyStep, ->Arg(0), [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });

// The argument is the number of iterations (10 by default), level 16.
DENOISE_BENCH(DenoiseAnisotropicDiffusion, ->Arg(1)->Arg(10),
              [](ImageEngine& e, int32_t n) { AnisotropicDiffusion(e, n, 16); });

// The argument is the search radius (3 by default), dispersion 30, 3 x 3
// patches.
DENOISE_BENCH(DenoiseNonLocalMeans, ->Arg(1)->Arg(3)->Arg(5)->Arg(7),
              [](ImageEngine& e, int32_t r) { NonLocalMeans(e, r, 30, 1); });

// The argument is the cutoff (90 by default) at gain 400; the cost does not
// depend on it.
DENOISE_BENCH(DenoiseFourierFilter, ->Arg(90)->Arg(20),
              [](ImageEngine& e, int32_t cutoff) { FourierFilter(e, cutoff, 400, 0); });

// The argument is the radius (4 by default).
DENOISE_BENCH(DenoiseSnn, ->Arg(1)->Arg(2)->Arg(4)->Arg(8), [](ImageEngine& e, int32_t r) { SnnFilter(e, r); });

}  // namespace
}  // namespace kestrova::bench
