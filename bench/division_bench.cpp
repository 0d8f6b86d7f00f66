// The random lenses, divisions, extrusions, duplicates, radial synthesis and
// tiles over a working-size picture at their effects' defaults, one thread,
// beside the bare copying step measured in the same run.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/tile/DiffusionTiles.h"
#include "engine/primitives/tile/DuplicateAlign.h"
#include "engine/primitives/tile/DuplicateRandom.h"
#include "engine/primitives/tile/ExtrusionBlocks.h"
#include "engine/primitives/tile/MirrorTiles.h"
#include "engine/primitives/tile/SeamlessDuplicate.h"
#include "engine/primitives/warp/LinearDivision.h"
#include "engine/primitives/warp/RadialDivision.h"
#include "engine/primitives/warp/RandomLenses.h"
#include "engine/primitives/warp/SynthesisRadial.h"

namespace kestrova::bench {
namespace {

// Times the lens, division, extrusion, duplicate, radial synthesis and tile steps on one thread.
// Each goes through RunRecording with a lambda that records the step and 1 as the thread count.
// This first benchmark records only CopyInputToOutput, the baseline for the rest. Lambdas that
// name a parameter receive the registered argument, while the others register Arg(0) and ignore
// it. Steps that draw on randomness get SetSeed recorded just before them in the same lambda.
void DivisionCopyStepOneThread(benchmark::State& state) {
    RunRecording(
        state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(DivisionCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The argument is the lens size.
void RandomLensesOneThread(benchmark::State& state) {
    RunRecording(
        state, [](ImageEngine& e, int32_t size) { RandomLenses(e, 0, 0, size, 100, 1); }, 1);
}
// Three lens sizes are timed, 100, 10 and 200, with every other parameter fixed.
BENCHMARK(RandomLensesOneThread)->Arg(100)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

void RadialDivisionOneThread(benchmark::State& state) {
    RunRecording(
        state, [](ImageEngine& e, int32_t) { RadialDivision(e, 9, 50); }, 1);
}
BENCHMARK(RadialDivisionOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// One step for the horizontal direction.
void LinearDivisionOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t) {
            // SetSeed is recorded ahead of the step on every iteration, so each timed pass starts
            // from the same seed. Here the seed is 113 × 40 = 4,520, against 113 × 50 = 5,650 in
            // the later benchmarks.
            SetSeed(e, 113 * 40);
            LinearDivision(e, 8, 10, 0);
        },
        1);
}
BENCHMARK(LinearDivisionOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The argument is the block size.
void ExtrusionBlocksOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t size) {
            SetSeed(e, 113 * 50);
            // Block sizes 20, 8 and 32 are timed, all with the same seed and the same remaining
            // parameters.
            ExtrusionBlocks(e, size, 0, 50, 50);
        },
        1);
}
BENCHMARK(ExtrusionBlocksOneThread)->Arg(20)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

void DuplicateRandomOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t) {
            SetSeed(e, 113 * 50);
            DuplicateRandom(e, 30, -1, 0);
        },
        1);
}
BENCHMARK(DuplicateRandomOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// One grid of 6 x 6, and the effect's six layers laid over copy A.
void DuplicateAlignOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t layers) {
            // UseAlpha and KeepCopyA are recorded once, before any layer, so they precede every
            // DuplicateAlign and colour operation in the loop.
            UseAlpha(e);
            KeepCopyA(e);
            for (int32_t i = 0; i < layers; ++i) {
                // The grid shrinks by one per layer. With 6 layers the sizes are 6, 5, 4, 3, 2 and
                // 1; with 1 layer only the 6 grid runs.
                DuplicateAlign(e, 6 - i, 0);
                // The first layer skips this operation because nothing from the loop has been
                // saved to copy A yet. Each later layer is combined with copy A before being saved
                // back, so copy A gathers the layers in order.
                if (i > 0) ApplyColourOp(e, kNormal | kOperandCopyA | kPostAlphaComposite, 100, 1);
                ApplyColourOp(e, kSaveToCopyA, 100, 0);
            }
        },
        1);
}
BENCHMARK(DuplicateAlignOneThread)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

void SeamlessDuplicateOneThread(benchmark::State& state) {
    RunRecording(
        state, [](ImageEngine& e, int32_t) { SeamlessDuplicate(e, 2, 0); }, 1);
}
BENCHMARK(SeamlessDuplicateOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The argument is the number of layers (the effect's default is 6).
void SynthesisRadialOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t layers) {
            // Angles are spread by integer division: 6 layers give 0, 60, 120, 180, 240 and 300.
            // Only layer 0 uses kSynthesisFirst; every later layer uses kSynthesisMean.
            for (int32_t i = 0; i < layers; ++i)
                SynthesisRadial(e, 100, i * 360 / layers, i == 0 ? kSynthesisFirst : kSynthesisMean);
        },
        1);
}
BENCHMARK(SynthesisRadialOneThread)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

void MirrorTilesOneThread(benchmark::State& state) {
    RunRecording(
        state, [](ImageEngine& e, int32_t) { MirrorTiles(e, 8, 0); }, 1);
}
BENCHMARK(MirrorTilesOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void DiffusionTilesOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t) {
            SetSeed(e, 113 * 50);
            // The seed and the background are both recorded before DiffusionTiles, so both are in
            // place ahead of the tiles step.
            SetBackground(e, -1);
            DiffusionTiles(e, 32, 10);
        },
        1);
}
BENCHMARK(DiffusionTilesOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
