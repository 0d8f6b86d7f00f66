// The shaped and directed blurs at the effects' defaults over a working-size
// picture, beside the bare copying step measured in the same run: double
// vision, lens bokeh (and growth in the radius), streaks (and growth in the
// length), the gradient blur and the rotational shake. The OneThread variants
// run every step on one thread, so their ratios show the arithmetic alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/GradientBlur.h"
#include "engine/primitives/blur/LensBlur.h"
#include "engine/primitives/blur/StrabismusBlur.h"
#include "engine/primitives/blur/StreakBlur.h"
#include "engine/primitives/motion/ShakeRotate.h"

namespace kestrova::bench {
namespace {

// Every benchmark twice: on the process's threads and on one.
#define DESIGNED_BLURS_BENCH(name, args, record)                                      \
    void name(benchmark::State& state) { RunRecording(state, record); }               \
    void name##OneThread(benchmark::State& state) { RunRecording(state, record, 1); } \
    BENCHMARK(name) args->Unit(benchmark::kMillisecond);                              \
    BENCHMARK(name##OneThread) args->Unit(benchmark::kMillisecond)

DESIGNED_BLURS_BENCH(DesignedBlursCopyStep, ->Arg(0), [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });

// The argument is the radius (default 6).
DESIGNED_BLURS_BENCH(DesignedBlursStrabismus, ->Arg(6),
                     [](ImageEngine& e, int32_t radius) { StrabismusBlur(e, radius); });

// The argument is the radius (default 8, slider up to 32).
DESIGNED_BLURS_BENCH(DesignedBlursLens, ->Arg(8)->Arg(16)->Arg(32),
                     [](ImageEngine& e, int32_t radius) { LensBlur(e, kLensCircle, radius, 50, 0, 0, 20); });

// The argument is the length (8 for the directional blur, 16 for the
// fluctuation and the rain; the slider reaches 100).
DESIGNED_BLURS_BENCH(DesignedBlursStreak, ->Arg(8)->Arg(16)->Arg(32)->Arg(100),
                     [](ImageEngine& e, int32_t length) { StreakBlur(e, length, -100, 0, 0); });
// An oblique streak takes fewer taps along its longer axis.
DESIGNED_BLURS_BENCH(DesignedBlursStreakOblique, ->Arg(8),
                     [](ImageEngine& e, int32_t length) { StreakBlur(e, length, -100, 30, 0); });

// The argument is the strength (0: a 32nd of the shorter side).
DESIGNED_BLURS_BENCH(DesignedBlursGradient, ->Arg(0)->Arg(100),
                     [](ImageEngine& e, int32_t strength) { GradientBlur(e, 0, strength); });

// The argument is the distance (default 50).
DESIGNED_BLURS_BENCH(DesignedBlursShakeRotate, ->Arg(50),
                     [](ImageEngine& e, int32_t distance) { ShakeRotate(e, distance, -1, 0); });

}  // namespace
}  // namespace kestrova::bench
