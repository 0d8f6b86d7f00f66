#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

// The nine sample weights of RadialShake, one colour each (red, green, blue).
struct ShakeWeights {
    std::array<std::array<int32_t, 3>, 9> rgb;
};
// White for every sample when hue < 0; else the pure colours of the hues
// hue, hue + 40, ... hue + 320 (saturation 100, lightness 50).
ShakeWeights RadialShakeWeights(int32_t hue);

// The nine sample points of the pixel at (x, y): the pixel and eight points on
// the way a fraction strength / 100 towards the doubled centre (ex, ey).
// zoom is l = 1024 - |strength| * 1024 / 100.
void RadialShakePoints(int64_t zoom, int32_t ex, int32_t ey, int32_t x, int32_t y, std::span<int32_t, 18> points);

// The smeared pixel of nine samples: every colour channel the mean of the
// samples weighted by the weight's channel and the sample's alpha (a sum of
// 0 divides by 1); alpha the largest sample alpha.
PixelRecord RadialShakeMix(const ShakeWeights& weights, std::span<const PixelRecord, 9> samples);

// The current line of a nine-sample shake: for every pixel, pointsAt(x, y,
// points) names its nine samples in region coordinates, hold(v, size) keeps
// each coordinate where it may be read, and RadialShakeMix weighs what one
// point-list transfer of picture reads there. Shared by the radial and the
// rotational shake.
template <class PointsAt, class Hold>
void MixShakeSamplesOfLine(ImageEngine& engine, const ImageDescriptor& picture, const ShakeWeights& weights,
                           PointsAt pointsAt, Hold hold) {
    const ExecutionCursor& c = engine.run.cursor;
    const ProcessRegion& r = engine.run.region;
    PixelRecord* out = engine.run.lines.output;
    int32_t points[18];
    PixelRecord samples[9];
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        pointsAt(x, y, std::span<int32_t, 18>(points));
        for (int k = 0; k < 9; ++k) {
            points[2 * k] = hold(points[2 * k], r.width);
            points[2 * k + 1] = hold(points[2 * k + 1], r.height);
        }
        TransferPixels(picture, kTransferPoints | kTransferAdvance, r.x0, r.y0, 9, points, samples);
        out[i] = RadialShakeMix(weights, samples);
    }
}

// RadialShake(strength, hue, from copy A, centred): a zoom smear of nine
// samples from the pixel a fraction strength / 100 of the way towards the
// centre (the picture's middle when centred is 1, else the effect centre),
// read from copy A (from copy A = 1) or the source. With hue >= 0 each sample
// is tinted by its own hue, 40 degrees apart, so the smear splits into a
// rainbow. Nine reads per pixel, in one point-list transfer. Recorded with
// four arguments; one step, ring 1, write-back 1, lines independent.
void RadialShake(ImageEngine& engine, int32_t strength, int32_t hue, int32_t fromCopyA, int32_t centred);

}  // namespace kestrova
