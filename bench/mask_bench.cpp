// The mask scramblers over a working-size picture, on one thread, beside the
// bare copying step measured in the same run, so the ratios show the
// rearranging alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/mask/MaskDiffusedGlass.h"
#include "engine/primitives/mask/MaskDiffusion.h"
#include "engine/primitives/mask/MaskLatticeGlass.h"
#include "engine/primitives/mask/MaskQ0.h"
#include "engine/primitives/mask/MaskRupture.h"
#include "engine/primitives/mask/MaskScramble.h"
#include "engine/primitives/mask/MaskScratch.h"
#include "engine/primitives/mask/MaskStripe.h"
#include "engine/primitives/mask/MaskTiling.h"
#include "engine/primitives/mask/MaskTwist.h"
#include "engine/primitives/mask/MaskWaveform.h"
#include "engine/primitives/mask/MaskWin.h"

namespace kestrova::bench {
namespace {

void MaskCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(MaskCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The argument picks the mask, at the contact sheet's settings: 0-5 the
// block kinds, 6 win, 7 stripe, 8 rupture, 9 diffusion, 10 scratch,
// 11 tiling, 12 waveform, 13 twist, 14 scramble, 15 diffused glass,
// 16 lattice glass.
void RecordMask(ImageEngine& e, int32_t which) {
    if (which <= 5) return MaskQ0(e, which, 16, 0, 0);
    switch (which) {
        case 6: return MaskWin(e, 1);
        case 7: return MaskStripe(e, 8);
        case 8: return MaskRupture(e, 30);
        case 9: return MaskDiffusion(e, 4);
        case 10: return MaskScratch(e, 10, 1);
        case 11: return MaskTiling(e, 3, 3, 0);
        case 12: return MaskWaveform(e, 3, 10, 10);
        case 13: return MaskTwist(e, 37);
        case 14: return MaskScramble(e, 20);
        case 15: return MaskDiffusedGlass(e, 12, kGlassCircle);
        default: return MaskLatticeGlass(e, 2);
    }
}

void MaskOneThread(benchmark::State& state) { RunRecording(state, RecordMask, 1); }
BENCHMARK(MaskOneThread)->DenseRange(0, 16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
