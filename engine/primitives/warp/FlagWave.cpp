/*
 * Moves each pixel's source by two waves. The big wave is a per-column vertical lift, with its
 * crest at the centre column, running one and a half periods across the width. The wrinkles are a
 * sine along a turned direction that pushes the cloth along that direction. Each run's first line
 * builds FlagTables in the run state. Every line then comes through SampleShadedLineInPasses as a
 * row or a column, is cut into blocks whose sine table steps are looked up, and placeWavedLine
 * turns those into source positions and shades.
 */
#include "engine/primitives/warp/FlagWave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/warp/ShadedLinePasses.h"

namespace kestrova {
namespace {

constexpr int32_t kSineSteps = 4096;  // one period of the wrinkle's sine table

// Filled on the first line of a step and only read afterwards; lift and columnLight are indexed by
// column within the region.
struct FlagTables {
    std::vector<double> lift;        // per column: the vertical movement of the big wave
    std::vector<double> columnLight;  // per column: its light, -1..1
    std::vector<double> sine;        // one period of sine
    double stepsAcross, stepsDown;   // the wrinkle phase (table steps) per pixel
    double normalX, normalY;         // the direction wrinkles move the cloth in
    double wrinkleDepth, wrinkleLight, light;
    // Whether every position lies within kNearPositions: the sides, the
    // big wave's depth and the wrinkles' add up to less.
    bool near;
};

// The wrinkles' sine table steps of a block of pixels.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void wrinkleSteps(const FlagTables& t, double cx, double cy, const LinePlaces& line, int32_t* __restrict steps) {
    const double stepsAcross = t.stepsAcross, stepsDown = t.stepsDown;
    const int32_t x0 = line.x, y0 = line.y, alongX = line.alongX, alongY = line.alongY, n = line.count;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = x0 + i * alongX, y = y0 + i * alongY;
        const double phase = (x - cx) * stepsAcross + (y - cy) * stepsDown;
        // Flooring before the mask steps negative phases the same way as positive ones, and the
        // mask wraps any phase into one period because kSineSteps is a power of two.
        steps[i] = int32_t(std::floor(phase)) & (kSineSteps - 1);
    }
}

// The source positions and shades of a block of pixels from their
// wrinkles' sines and cosines. Along a row the column's lift and light
// change from pixel to pixel; down a column they stay.
template <bool kAlongRow, bool kNear>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void placeWavedLineOf(const FlagTables& t, const LinePlaces& line,
                                                                      const double* __restrict sines,
                                                                      const double* __restrict cosines,
                                                                      int32_t* __restrict xs, int32_t* __restrict ys,
                                                                      int32_t* __restrict shades) {
    const double wrinkleDepth = t.wrinkleDepth, light = t.light, halfWrinkleLight = 0.5 * t.wrinkleLight;
    const double normalX = t.normalX, normalY = t.normalY;
    const int32_t x0 = line.x, y0 = line.y, n = line.count;
    const double* lifts = t.lift.data() + x0;
    const double* columnLights = t.columnLight.data() + x0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = kAlongRow ? x0 + i : x0, y = kAlongRow ? y0 : y0 + i;
        const double lift = kAlongRow ? lifts[i] : lifts[0];
        const double columnLight = kAlongRow ? columnLights[i] : columnLights[0];
        const double across = wrinkleDepth * sines[i];
        // The big wave's slope counts at 0.7 and the wrinkles' cosine at half their share, so at
        // full brightness and wrinkles the shade can reach about 1.2 x 256.
        shades[i] = NearestWholeInLine(light * (0.7 * columnLight - halfWrinkleLight * cosines[i]));
        xs[i] = SourceCoordinateInLine<kNear>(x + across * normalX);
        // Reading lift pixels higher shows a raised column's content lift pixels lower.
        ys[i] = SourceCoordinateInLine<kNear>(y - lift + across * normalY);
    }
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void placeWavedLine(const FlagTables& t, const LinePlaces& line, const double* sines, const double* cosines,
                    int32_t* xs, int32_t* ys, int32_t* shades) {
    // Each of the four instantiations has its row-or-column choice and near flag fixed, which
    // keeps those tests out of the per-pixel loop.
    if (line.alongX != 0) {
        if (t.near) placeWavedLineOf<true, true>(t, line, sines, cosines, xs, ys, shades);
        else placeWavedLineOf<true, false>(t, line, sines, cosines, xs, ys, shades);
    } else {
        if (t.near) placeWavedLineOf<false, true>(t, line, sines, cosines, xs, ys, shades);
        else placeWavedLineOf<false, false>(t, line, sines, cosines, xs, ys, shades);
    }
}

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
        // With 1.5 periods over the width, a spanX of 600 gives a period of 400 pixels.
        const double perPixel = 2 * pi * 1.5 / width;
        // The lift is at most 0.06 of the height: strength 100 on a 500-high region lifts columns
        // by up to 30 pixels.
        const double depth = std::clamp(strength, 0, 100) * 0.0006 * r.spanY;
        tables.lift.assign(size_t(r.width), 0);
        tables.columnLight.assign(size_t(r.width), 0);
        for (int32_t x = 0; x < r.width; ++x) {
            // With held set, both lift and light scale linearly from 0 at column 0 across the
            // columns.
            const double hold = held != 0 ? x / width : 1;
            // The quarter-period offset puts the crest, where the sine is 1, at the centre column,
            // where the slope light -cos is 0.
            const double phase = perPixel * (x - cx) + pi / 2;
            tables.lift[size_t(x)] = depth * std::sin(phase) * hold;
            // Light falls on the slope: the steeper downwards, the darker.
            tables.columnLight[size_t(x)] = depth > 0 ? -std::cos(phase) * hold : 0;
        }
        tables.sine.resize(kSineSteps);
        for (int32_t i = 0; i < kSineSteps; ++i) tables.sine[size_t(i)] = std::sin(2 * pi * i / kSineSteps);
        // Example: a 1000-pixel span at density 40 gives a wavelength of 101. A density below 1
        // counts as 1.
        const double wavelength = std::max(r.spanX, r.spanY) * 4 / std::max(density, 1) + 1;
        const double turn = direction * kRadiansPerDegree;
        // Upright wrinkles (direction 0) move the cloth sideways.
        tables.normalX = std::cos(turn);
        tables.normalY = -std::sin(turn);
        // With these factors the phase advances one whole table period per wavelength measured
        // along the normal.
        tables.stepsAcross = tables.normalX * kSineSteps / wavelength;
        tables.stepsDown = tables.normalY * kSineSteps / wavelength;
        const double wrinkleShare = std::clamp(wrinkles, 0, 100) * 0.01;
        // Along the normal the shift's slope is wrinkleDepth x 2 pi / wavelength x cos, which is
        // at most 0.5. The source coordinate there therefore rises at least half a pixel per
        // pixel, and the cloth never folds over.
        tables.wrinkleDepth = wrinkleShare * 0.5 * wavelength / (2 * pi);
        tables.wrinkleLight = wrinkleShare;
        tables.light = std::clamp(brightness, 0, 100) * 0.01 * 256;
        // When this holds, the placing loops use the kNear form of SourceCoordinateInLine.
        tables.near = r.spanX + r.spanY + depth + tables.wrinkleDepth < kNearPositions;
    }
    const FlagTables& t = tables;
    const double* sine = t.sine.data();
    SampleShadedLineInPasses(engine, run.source, [&](const LinePlaces& line, int32_t* xs, int32_t* ys, int32_t* shades) {
        int32_t steps[kLaneBlock];
        double sines[kLaneBlock], cosines[kLaneBlock];
        for (int32_t start = 0; start < line.count; start += kLaneBlock) {
            // Each block begins start pixels along the line and holds at most kLaneBlock pixels;
            // the last block takes whatever remains.
            const LinePlaces block{line.x + start * line.alongX, line.y + start * line.alongY, line.alongX,
                                   line.alongY, std::min(kLaneBlock, line.count - start)};
            wrinkleSteps(t, cx, cy, block, steps);
            for (int32_t i = 0; i < block.count; ++i) {
                sines[i] = sine[steps[i]];
                // The cosine is the sine a quarter period ahead, kSineSteps / 4 steps, wrapped by
                // the mask.
                cosines[i] = sine[(steps[i] + kSineSteps / 4) & (kSineSteps - 1)];
            }
            placeWavedLine(t, block, sines, cosines, xs + start, ys + start, shades + start);
        }
    });
}

}  // namespace kestrova
