// The picture mappings and light renderers over a working-size picture
// (1,280 x 1,024), beside the bare copying step measured in the same run. All
// cases run on one thread, so their ratio to the bare step shows the
// arithmetic alone; the bare step on all threads is there for comparison.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/light/RenderLightArray.h"
#include "engine/primitives/light/RenderLightSource.h"
#include "engine/primitives/light/RenderStarburst.h"
#include "engine/primitives/mapping/DistoroteLens.h"
#include "engine/primitives/mapping/Kaleidoscope.h"
#include "engine/primitives/mapping/PixelShift.h"
#include "engine/primitives/mapping/PolarRemap.h"
#include "engine/primitives/mapping/RotateInSpace.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/motion/RadialShake.h"

namespace kestrova::bench {
namespace {

void MappingCopyStep(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); });
}
BENCHMARK(MappingCopyStep)->Arg(0)->Unit(benchmark::kMillisecond);

void MappingCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(MappingCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void PixelShiftOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { PixelShift(e, 40, 20); }, 1);
}
BENCHMARK(PixelShiftOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

void DistoroteLensOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { DistoroteLens(e, 0, 60, 60, 200, 200); }, 1);
}
BENCHMARK(DistoroteLensOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the angular divisions.
void KaleidoscopeOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t n) { Kaleidoscope(e, 1, n, 2, 30, 0); }, 1);
}
BENCHMARK(KaleidoscopeOneThread)->Arg(3)->Unit(benchmark::kMillisecond);

// Argument: the rings (0 a smooth twist).
void TwistLensOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t rings) { TwistLens(e, 100, 50, 50, 0, 0, rings, 0); }, 1);
}
BENCHMARK(TwistLensOneThread)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond);

void RotateInSpaceOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { RotateInSpace(e, 30, 20, 10, 100, 0, 1, 0, 0, 0); }, 1);
}
BENCHMARK(RotateInSpaceOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: the type (4 rows into rings, 1 rings into rows).
void PolarRemapOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t type) { PolarRemap(e, type, 0, 0, 0, 0, 0, 0); }, 1);
}
BENCHMARK(PolarRemapOneThread)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument: the pass of the kind word (1 fading, 2 circular, 3 one-sided, 4 trails) at radius 20.
void PolarRemapPassOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t pass) { PolarRemap(e, 1, 0, pass, 20, 30, 0, 0); }, 1);
}
BENCHMARK(PolarRemapPassOneThread)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// Argument: the strength; nine reads per pixel.
void RadialShakeOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t strength) { RadialShake(e, strength, 0, 0, 0); }, 1);
}
BENCHMARK(RadialShakeOneThread)->Arg(30)->Unit(benchmark::kMillisecond);

// Argument: the mode (0 spot, 1 point, 2 beams), with the rainbow on.
void RenderLightSourceOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t mode) { RenderLightSource(e, mode, 150, 8 << 16 | 40, 3, 20, 60, -1, 120, 50); }, 1);
}
BENCHMARK(RenderLightSourceOneThread)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Argument: the number of lights.
void RenderLightArrayOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t count) { RenderLightArray(e, 60, 100, 80, 20, count, 1, 113); }, 1);
}
BENCHMARK(RenderLightArrayOneThread)->Arg(1)->Arg(24)->Arg(64)->Unit(benchmark::kMillisecond);

void RenderStarburstOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { RenderStarburst(e, 100, 100, -1, 50, 25); }, 1);
}
BENCHMARK(RenderStarburstOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
