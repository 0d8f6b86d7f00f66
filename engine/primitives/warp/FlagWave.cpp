#include "engine/primitives/warp/FlagWave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/warp/WarpMaps.h"

namespace kestrova {
namespace {

constexpr int32_t kSineSteps = 4096;  // one period of the wrinkle's sine table

struct FlagTables {
    std::vector<double> lift;        // per column: the vertical movement of the big wave
    std::vector<double> columnLight;  // per column: its light, -1..1
    std::vector<double> sine;        // one period of sine
    double stepsAcross, stepsDown;   // the wrinkle phase (table steps) per pixel
    double normalX, normalY;         // the direction wrinkles move the cloth in
    double wrinkleDepth, wrinkleLight, light;
};

}  // namespace

void FlagWave(ImageEngine& engine, int32_t held, int32_t strength, int32_t wrinkles, int32_t density,
              int32_t direction, int32_t brightness) {
    if (!engine.executing()) {
        RecordStep(engine, FlagWave, StepShape{1, 0, 1, 1}, held, strength, wrinkles, density, direction,
                   brightness);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    FlagTables& tables = RunState<FlagTables>(engine);
    if (run.cursor.firstLineOfStep) {
        const double pi = std::numbers::pi;
        const double width = std::max(r.spanX, 1.0);
        const double perPixel = 2 * pi * 1.5 / width;
        const double depth = std::clamp(strength, 0, 100) * 0.0006 * r.spanY;
        tables.lift.assign(size_t(r.width), 0);
        tables.columnLight.assign(size_t(r.width), 0);
        for (int32_t x = 0; x < r.width; ++x) {
            const double hold = held != 0 ? x / width : 1;
            const double phase = perPixel * (x - cx) + pi / 2;
            tables.lift[size_t(x)] = depth * std::sin(phase) * hold;
            // Light falls on the slope: the steeper downwards, the darker.
            tables.columnLight[size_t(x)] = depth > 0 ? -std::cos(phase) * hold : 0;
        }
        tables.sine.resize(kSineSteps);
        for (int32_t i = 0; i < kSineSteps; ++i) tables.sine[size_t(i)] = std::sin(2 * pi * i / kSineSteps);
        const double wavelength = std::max(r.spanX, r.spanY) * 4 / std::max(density, 1) + 1;
        const double turn = direction * kRadiansPerDegree;
        // Upright wrinkles (direction 0) move the cloth sideways.
        tables.normalX = std::cos(turn);
        tables.normalY = -std::sin(turn);
        tables.stepsAcross = tables.normalX * kSineSteps / wavelength;
        tables.stepsDown = tables.normalY * kSineSteps / wavelength;
        const double wrinkleShare = std::clamp(wrinkles, 0, 100) * 0.01;
        tables.wrinkleDepth = wrinkleShare * 0.5 * wavelength / (2 * pi);
        tables.wrinkleLight = wrinkleShare;
        tables.light = std::clamp(brightness, 0, 100) * 0.01 * 256;
    }
    const FlagTables& t = tables;
    const double* lift = t.lift.data();
    const double* columnLight = t.columnLight.data();
    const double* sine = t.sine.data();
    SampleShadedLine(engine, run.source, [&](int32_t x, int32_t y, int32_t& shade) {
        const double phase = (x - cx) * t.stepsAcross + (y - cy) * t.stepsDown;
        const int32_t step = int32_t(std::floor(phase)) & (kSineSteps - 1);
        const double s = sine[step], c = sine[(step + kSineSteps / 4) & (kSineSteps - 1)];
        const double across = t.wrinkleDepth * s;
        shade = int32_t(std::lround(t.light * (0.7 * columnLight[x] - 0.5 * t.wrinkleLight * c)));
        return SourceAt(x + across * t.normalX, y - lift[x] + across * t.normalY);
    });
}

}  // namespace kestrova
