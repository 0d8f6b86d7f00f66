/*
 * Builds a zoom smear line by line. RadialShakeWeights turns the hue into nine per-channel
 * weights, RadialShakePoints places nine points from the pixel towards a doubled centre, and
 * RadialShakeMix averages what those points read. RadialShake computes the weights, zoom factor
 * and centre once, on the step's first line, into run state that later lines reuse. The shared
 * MixShakeSamplesOfLine then holds each point near the picture, reads all nine in one transfer and
 * mixes them.
 */
#include "engine/primitives/motion/RadialShake.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// A point far outside the picture reads the same edge pixel as one just
// outside; holding it there keeps it inside int32.
int32_t heldNear(int64_t v, int32_t size) { return static_cast<int32_t>(std::clamp<int64_t>(v, -1, size)); }

struct ShakeSettings {
    ShakeWeights weights;
    int64_t zoom;
    int32_t ex, ey;
};

}  // namespace

ShakeWeights RadialShakeWeights(int32_t hue) {
    ShakeWeights w{};
    for (int64_t k = 0; k < 9; ++k) {
        int32_t rgb = 0xFFFFFF;
        if (hue >= 0) {
            const int32_t h = static_cast<int32_t>((hue + 40 * k) % 360);
            rgb = ColourValueToRGB(((h + 360) << 16) | (100 << 8) | 50);
        }
        w.rgb[size_t(k)] = {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF};
    }
    return w;
}

// Works in doubled coordinates. mx is the step from the doubled pixel to its zoomed point, and
// sample k lies k/8 of the way along it. With strength 50 (zoom 512), x = 10 and ex = 100: mx =
// ((20 - 100) * 512 >> 10) + 100 - 20 = 40, so sample 8 is (20 + 40) >> 1 = 30, halfway to the
// centre at 50. Strength 0 gives zoom 1024 and mx 0, so every sample is the pixel itself.
void RadialShakePoints(int64_t zoom, int32_t ex, int32_t ey, int32_t x, int32_t y, std::span<int32_t, 18> points) {
    const int64_t x2 = 2 * int64_t(x), y2 = 2 * int64_t(y);
    const int64_t mx = (((x2 - ex) * zoom) >> 10) + ex - x2;
    const int64_t my = (((y2 - ey) * zoom) >> 10) + ey - y2;
    points[0] = x;
    points[1] = y;
    for (int64_t k = 1; k < 9; ++k) {
        points[size_t(2 * k)] = static_cast<int32_t>(std::clamp<int64_t>((x2 + ((k * mx) >> 3)) >> 1, INT32_MIN, INT32_MAX));
        points[size_t(2 * k + 1)] = static_cast<int32_t>(std::clamp<int64_t>((y2 + ((k * my) >> 3)) >> 1, INT32_MIN, INT32_MAX));
    }
}

PixelRecord RadialShakeMix(const ShakeWeights& weights, std::span<const PixelRecord, 9> samples) {
    // At most 9 * 255^3: unsigned 32-bit sums are wide enough.
    uint32_t sum[3] = {0, 0, 0}, weightSum[3] = {0, 0, 0};
    uint8_t alpha = 0;
    for (size_t k = 0; k < 9; ++k) {
        const PixelRecord& s = samples[k];
        const uint32_t channel[3] = {s.red, s.green, s.blue};
        for (int c = 0; c < 3; ++c) {
            // Each weight is scaled by the sample's alpha, so a fully transparent sample adds
            // nothing to the mean.
            const uint32_t w = uint32_t(weights.rgb[k][size_t(c)]) * s.alpha;
            sum[c] += channel[c] * w;
            weightSum[c] += w;
        }
        alpha = std::max(alpha, s.alpha);
    }
    PixelRecord out = samples[0];
    out.red = static_cast<uint8_t>(sum[0] / std::max(weightSum[0], 1u));
    out.green = static_cast<uint8_t>(sum[1] / std::max(weightSum[1], 1u));
    out.blue = static_cast<uint8_t>(sum[2] / std::max(weightSum[2], 1u));
    out.alpha = alpha;
    out.luma = lumaOf(out);
    return out;
}

void RadialShake(ImageEngine& engine, int32_t strength, int32_t hue, int32_t fromCopyA, int32_t centred) {
    if (!engine.executing()) {
        const int32_t copies = fromCopyA == 1 ? kSampledCopyA : 0;
        RecordStep(engine, RadialShake, EitherWay(IndependentLinesSampling(copies)), strength, hue, fromCopyA,
                   centred);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    ShakeSettings& settings = RunState<ShakeSettings>(engine);
    if (c.firstLineOfStep) {
        settings.weights = RadialShakeWeights(hue);
        // Strengths are held at 10,000 % (a hundred times past the centre, far
        // beyond any slider), which keeps the products below inside int64.
        settings.zoom = 1024 - std::min<int64_t>(std::abs(int64_t(strength)), 10'000) * 1024 / 100;
        // With centred, the region's width and height serve as the doubled centre, which is the
        // region's middle.
        settings.ex = centred == 1 ? r.width : run.doubledCentreX;
        settings.ey = centred == 1 ? r.height : run.doubledCentreY;
    }
    // The lambda below captures this copy of the settings for the whole line.
    const ShakeSettings s = settings;
    // Without a kept copy A there is nothing but the source to read.
    const ImageDescriptor& picture = fromCopyA == 1 && run.copyA.pixels ? run.copyA : run.source;
    MixShakeSamplesOfLine(
        engine, picture, s.weights,
        [&](int32_t x, int32_t y, std::span<int32_t, 18> points) { RadialShakePoints(s.zoom, s.ex, s.ey, x, y, points); },
        heldNear);
}

}  // namespace kestrova
