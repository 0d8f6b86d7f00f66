#include "engine/primitives/motion/ShakeRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// Turned points leave the picture near its corners; they read the nearest
// edge pixel as a pixel of the picture, so that every copy keeps its weight
// (a copy read from outside would weigh nothing and tint the corners).
int32_t heldInside(int32_t v, int32_t size) { return std::clamp(v, 0, std::max(size - 1, 0)); }

struct ShakeRotateSettings {
    ShakeWeights weights;
    ShakeRotateTurns turns;
    int32_t ex, ey;
};

}  // namespace

ShakeRotateTurns ShakeRotateTurnsOf(int32_t distance) {
    ShakeRotateTurns t{};
    for (size_t k = 0; k < 9; ++k) {
        const double degrees = double(k) * distance * 30.0 / 800.0;
        t.cosine[k] = std::llround(std::cos(degrees * kRadiansPerDegree) * 65536.0);
        t.sine[k] = std::llround(std::sin(degrees * kRadiansPerDegree) * 65536.0);
    }
    return t;
}

void ShakeRotatePoints(const ShakeRotateTurns& turns, int32_t ex, int32_t ey, int32_t x, int32_t y,
                       std::span<int32_t, 18> points) {
    // Doubled coordinates keep the half-pixel centre exact.
    const int64_t dx = 2 * int64_t(x) - ex, dy = 2 * int64_t(y) - ey;
    for (size_t k = 0; k < 9; ++k) {
        const int64_t c = turns.cosine[k], s = turns.sine[k];
        const int64_t u = ex + ((dx * c + dy * s) >> 16);
        const int64_t v = ey + ((dy * c - dx * s) >> 16);
        points[2 * k] = static_cast<int32_t>(std::clamp<int64_t>(u >> 1, INT32_MIN, INT32_MAX));
        points[2 * k + 1] = static_cast<int32_t>(std::clamp<int64_t>(v >> 1, INT32_MIN, INT32_MAX));
    }
}

void ShakeRotate(ImageEngine& engine, int32_t distance, int32_t hue, int32_t fromCopyA) {
    if (!engine.executing()) {
        const int32_t copies = fromCopyA == 1 ? kSampledCopyA : 0;
        RecordStep(engine, ShakeRotate, EitherWay(IndependentLinesSampling(copies)), distance, hue, fromCopyA);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    ShakeRotateSettings& settings = RunState<ShakeRotateSettings>(engine);
    if (c.firstLineOfStep) {
        settings.weights = RadialShakeWeights(hue);
        settings.turns = ShakeRotateTurnsOf(distance);
        settings.ex = run.doubledCentreX;
        settings.ey = run.doubledCentreY;
    }
    const ShakeRotateSettings& s = settings;
    // Without a kept copy A there is nothing but the source to read.
    const ImageDescriptor& picture = fromCopyA == 1 && run.copyA.pixels ? run.copyA : run.source;
    MixShakeSamplesOfLine(
        engine, picture, s.weights,
        [&](int32_t x, int32_t y, std::span<int32_t, 18> points) { ShakeRotatePoints(s.turns, s.ex, s.ey, x, y, points); },
        heldInside);
}

}  // namespace kestrova
