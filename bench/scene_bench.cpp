// The rendered scenes (curtains, fence, pipes, blinds, go board) at their
// effects' defaults over a working-size picture, beside the bare copying
// step measured in the same run, every line on one thread.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/scene/BlindCurtains.h"
#include "engine/primitives/scene/Curtain.h"
#include "engine/primitives/scene/FencePattern.h"
#include "engine/primitives/scene/GoBoard.h"
#include "engine/primitives/scene/PipeRender.h"

namespace kestrova::bench {
namespace {

// The baseline: the bare copy on one thread, with no UseAlpha call.
void SceneCopyStepOneThread(benchmark::State& state) {
    RunRecording(
        state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(SceneCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void CurtainOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t) {
            // Every scene case calls UseAlpha before it draws, but the baseline does not, so each
            // ratio to the baseline includes whatever that call adds.
            UseAlpha(e);
            // Seeding inside the recording gives every iteration the same random layout, which
            // keeps the timings comparable.
            SetSeed(e, 50);
            Curtain(e, 11, 50, -10, 10, 0x1686432, 50);
        },
        1);
}
BENCHMARK(CurtainOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void FencePatternOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t) {
            UseAlpha(e);
            FencePattern(e, 7, 4);
        },
        1);
}
BENCHMARK(FencePatternOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void PipeRenderOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t) {
            UseAlpha(e);
            PipeRender(e, 4, 20, 0, 0);
        },
        1);
}
BENCHMARK(PipeRenderOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void BlindCurtainsOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t) {
            UseAlpha(e);
            BlindCurtains(e, 4, 30, 0, 30, 0x1673246);
        },
        1);
}
BENCHMARK(BlindCurtainsOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void GoBoardOneThread(benchmark::State& state) {
    RunRecording(
        state,
        [](ImageEngine& e, int32_t) {
            UseAlpha(e);
            // This fixed seed differs from Curtain's 50. It is set before GoBoard for the same
            // reason: a repeatable layout.
            SetSeed(e, 565000);
            GoBoard(e, 0x1673228, 0x1673264, 0x1865a46, 5000, 5);
        },
        1);
}
BENCHMARK(GoBoardOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
