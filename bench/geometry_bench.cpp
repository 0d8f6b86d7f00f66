// The picture moves, stretches and sections over a working-size picture
// (1,280 x 1,024) at their effects' defaults, beside the bare copying step
// measured in the same run. All run on one thread, so their ratio to the bare
// step shows the arithmetic alone.

#include <benchmark/benchmark.h>

#include "bench/BenchRecording.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/geometry/CentreAxisShift.h"
#include "engine/primitives/geometry/ContractExpand.h"
#include "engine/primitives/geometry/Fluctuate.h"
#include "engine/primitives/geometry/FractalTrace.h"
#include "engine/primitives/geometry/InclinePicture.h"
#include "engine/primitives/geometry/LongitudinalSection.h"
#include "engine/primitives/geometry/RadialSection.h"
#include "engine/primitives/geometry/RotatePicture.h"
#include "engine/primitives/geometry/StretchCorners.h"
#include "engine/primitives/geometry/StretchPolygon.h"
#include "engine/primitives/geometry/StretchWave.h"
#include "engine/primitives/geometry/ThirteenDivisions.h"
#include "engine/primitives/geometry/WarpGrid.h"
#include "engine/primitives/geometry/WindSmear.h"

namespace kestrova::bench {
namespace {

void GeometryCopyStepOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(GeometryCopyStepOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// The same copy taking columns: the floor for the steps that run columns first.
void GeometryCopyColumnsOneThread(benchmark::State& state) {
    RunRecording(state, [](ImageEngine& e, int32_t) { SetColumnsFirst(e); CopyInputToOutput(e, {}); }, 1);
}
BENCHMARK(GeometryCopyColumnsOneThread)->Arg(0)->Unit(benchmark::kMillisecond);

// One primitive on one thread; those whose effect's defaults leave the
// picture as it is run at a setting that moves it.
#define GEOMETRY_CASE(name, ...)                                                           \
    void name##OneThread(benchmark::State& state) {                                         \
        RunRecording(state, [](ImageEngine& e, int32_t) { __VA_ARGS__; }, 1);               \
    }                                                                                       \
    BENCHMARK(name##OneThread)->Arg(0)->Unit(benchmark::kMillisecond);

GEOMETRY_CASE(CentreAxisShift, UseSourceAlpha(e); CentreAxisShift(e, 30, 20))
GEOMETRY_CASE(InclinePicture, UseAlpha(e); InclinePicture(e, 30, 20, 1))
GEOMETRY_CASE(RotatePicture, UseAlpha(e); RotatePicture(e, 300, 1))
GEOMETRY_CASE(ContractExpand, UseSourceAlpha(e); ContractExpand(e, 30, 20, -30, 10, 1))
GEOMETRY_CASE(StretchCorners, UseSourceAlpha(e); StretchCorners(e, -50, 0))
GEOMETRY_CASE(StretchWave, UseSourceAlpha(e); StretchWave(e, 400, 4, 0, 0))
GEOMETRY_CASE(StretchPolygon, UseSourceAlpha(e); StretchPolygon(e, 100, 3, 0))
GEOMETRY_CASE(ThirteenDivisions, UseSourceAlpha(e); ThirteenDivisions(e, 4))
GEOMETRY_CASE(WarpGrid, UseSourceAlpha(e); WarpGrid(e, 150, 50, 2, 0))
GEOMETRY_CASE(FractalTrace, UseSourceAlpha(e); FractalTrace(e, -100, 50, -100, 100, 3))
GEOMETRY_CASE(LongitudinalSection, UseSourceAlpha(e); SetColumnsFirst(e); LongitudinalSection(e, 50))
GEOMETRY_CASE(RadialSection, UseSourceAlpha(e); RadialSection(e, 50))
GEOMETRY_CASE(WindSmear, UseSourceAlpha(e); WindSmear(e, 50))
GEOMETRY_CASE(Fluctuate, UseSourceAlpha(e); SetColumnsFirst(e); Fluctuate(e, 4, 50))

}  // namespace
}  // namespace kestrova::bench
