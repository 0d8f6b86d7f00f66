// The lenses, waves and folds at their effects' defaults on one thread,
// beside the bare copying step, at 1,280 x 1,024.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/warp/BlackHole.h"
#include "engine/primitives/warp/Dripping.h"
#include "engine/primitives/warp/FisheyeMap.h"
#include "engine/primitives/warp/FlagWave.h"
#include "engine/primitives/warp/FloralPattern.h"
#include "engine/primitives/warp/MountainFold.h"
#include "engine/primitives/warp/PinchLens.h"
#include "engine/primitives/warp/RadiationMap.h"
#include "engine/primitives/warp/RingLens.h"
#include "engine/primitives/warp/RippleRings.h"
#include "engine/primitives/warp/Ripples.h"
#include "engine/primitives/warp/ShearStrips.h"
#include "engine/primitives/warp/Suction.h"

namespace kestrova {
namespace {

using bench::RunRecording;

// The baseline: only the input-to-output copy, on one thread (RunRecording's last argument), so
// each warp below can be read as a ratio to it.
void WarpCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
// The single Arg(0) is ignored by the lambda; it only gives the case one registered argument.
BENCHMARK(WarpCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Each primitive at the defaults its effect passes.
#define WARP_BENCH(Name, ...)                                                             \
    void Name##OneThread(benchmark::State& state) {                                       \
        RunRecording(state, [](ImageEngine& e, int32_t) { __VA_ARGS__; }, 1);             \
    }                                                                                     \
    BENCHMARK(Name##OneThread)->Arg(0)->Unit(benchmark::kMillisecond)

// Each line expands to a function named Name plus OneThread and its registration; the suffix keeps
// that function from clashing with the primitive of the same name that its body calls.
WARP_BENCH(RadiationMap, RadiationMap(e, 100, 0));
WARP_BENCH(FisheyeMap, FisheyeMap(e, 100, 0));
WARP_BENCH(RingLens, RingLens(e, 100, 100, 100, 50, 0, 0));
WARP_BENCH(PinchLens, PinchLens(e, 100, 50, 100, 8, 0, 0, 0));
WARP_BENCH(FloralPattern, FloralPattern(e, 2, 100, 50));
WARP_BENCH(Suction, Suction(e, 50));
// Dripping is the only warp here that is seeded first: SetSeed runs in the same lambda right
// before it, with the same 113 * 50 as the tear and wrinkle benches.
WARP_BENCH(Dripping, SetSeed(e, 113 * 50); Dripping(e, 70, 0));
WARP_BENCH(BlackHole, BlackHole(e, 100, 50));
WARP_BENCH(RippleRings, RippleRings(e, 100, 50, 50, 8, 8, 0, 0));
WARP_BENCH(ShearStrips, ShearStrips(e, 1, 100, 0));
WARP_BENCH(Ripples, Ripples(e, 16, 120, 50));
WARP_BENCH(FlagWave, FlagWave(e, 1, 50, 50, 40, 0, 20));
WARP_BENCH(MountainFold, MountainFold(e, 8, 50, 0, 0));

}  // namespace
}  // namespace kestrova
