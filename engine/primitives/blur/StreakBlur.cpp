/*
 * Streaks the picture along an angle: each pixel is blended with a weighted mean of the pixels on
 * a straight line from it, or pushed away from that mean to sharpen. On the first line of a step
 * StreakBlur builds the taps with StreakBlurTaps and snapshots the source picture into a
 * StreakState kept for the whole step. Every line then samples each pixel's taps from that
 * snapshot and mixes them with StreakBlurMix.
 */
#include "engine/primitives/blur/StreakBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/common/RegionSnapshot.h"

namespace kestrova {
namespace {

constexpr int32_t kLongestStreak = 1000;

struct StreakState {
    StreakTaps taps;
    WordPicture picture;
};

// Sines and cosines held to a millionth, so that 90 degrees is exactly (1, 0)
// and not (1, 6e-17), which would round some taps the other way.
double heldToMillionths(double v) { return std::round(v * 1e6) / 1e6; }

}  // namespace

StreakTaps StreakBlurTaps(int32_t length, double degrees) {
    const double radians = degrees * kRadiansPerDegree;
    // The offsets are scaled so the longer component moves exactly one pixel per tap: at 45
    // degrees and length 10, longer is 0.707107, count is round(7.07) + 1 = 8 and tap k sits at
    // (k, k); at 0 degrees tap k sits at (0, k).
    const double ux = heldToMillionths(-std::sin(radians)), uy = heldToMillionths(-std::cos(radians));
    const double longer = std::max(std::fabs(ux), std::fabs(uy));
    StreakTaps taps;
    taps.count = static_cast<int32_t>(std::lround(ClampPick(length, 0, kLongestStreak) * longer)) + 1;
    // The weights count, count - 1, ..., 1 used by StreakBlurMix add up to this: 36 for 8 taps.
    taps.weightSum = taps.count * (taps.count + 1) / 2;
    taps.points.resize(size_t(2 * taps.count));
    for (int32_t k = 0; k < taps.count; ++k) {
        taps.points[size_t(2 * k)] = -static_cast<int32_t>(std::lround(k * ux / longer));
        taps.points[size_t(2 * k + 1)] = -static_cast<int32_t>(std::lround(k * uy / longer));
    }
    return taps;
}

PixelRecord StreakBlurMix(std::span<const PixelRecord> samples, int32_t weightSum, int32_t amount,
                          const PixelRecord& own) {
    // At most 1001 * 1002 / 2 * 255 per channel: inside int32.
    const int32_t count = static_cast<int32_t>(samples.size());
    int32_t sum[3] = {0, 0, 0};
    for (int32_t k = 0; k < count; ++k) {
        // The first sample, at offset (0, 0), weighs most and the last weighs 1, so the streak
        // fades away from the pixel.
        const int32_t w = count - k;
        sum[0] += w * samples[size_t(k)].blue;
        sum[1] += w * samples[size_t(k)].green;
        sum[2] += w * samples[size_t(k)].red;
    }
    const int32_t a = ClampPick(amount, -100, 1000);
    const int32_t t = std::abs(a) * 256 / 100;
    const uint8_t mine[3] = {own.blue, own.green, own.red};
    uint8_t result[3];
    for (int ch = 0; ch < 3; ++ch) {
        const int32_t s = sum[ch] / std::max(weightSum, 1);
        // A positive amount pushes the pixel away from the mean; otherwise t blends: amount 0
        // keeps the pixel, -100 gives the mean, and -50 with pixel 200 and mean 100 gives (128 *
        // 200 + 128 * 100) >> 8 = 150.
        result[ch] = a > 0 ? uint8_t(clamp255(mine[ch] + (((mine[ch] - s) * t) >> 8)))
                           : uint8_t(((256 - t) * mine[ch] + t * s) >> 8);
    }
    PixelRecord out = own;
    out.blue = result[0];
    out.green = result[1];
    out.red = result[2];
    out.luma = lumaOf(out);
    return out;
}

void StreakBlur(ImageEngine& engine, int32_t length, int32_t amount, int32_t angle, int32_t fromCopyA) {
    if (!engine.executing()) {
        RecordStep(engine, StreakBlur, kIndependentLineStep, length, amount, angle, fromCopyA);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    StreakState& state = RunState<StreakState>(engine);
    if (c.firstLineOfStep) {
        // Without a picked point the angle is reversed, so 30 becomes 330; the sum is taken in 64
        // bits so no int32 angle overflows it.
        const double degrees = run.pointFlag != 0 ? run.pointAngle : double((360'000 - int64_t(angle)) % 360);
        state.taps = StreakBlurTaps(length, degrees);
        // Without a kept copy A the step streaks its own input.
        state.picture = RegionWords(fromCopyA == 1 && run.copyA.pixels ? run.copyA : run.stepInput, run.region);
    }
    const StreakTaps& taps = state.taps;
    const ImageDescriptor picture = state.picture.descriptor();
    LineScratch scratch(engine.arena);
    // The samples of one pixel are gathered here, so a line copies its input unchanged if the
    // scratch has no room for taps.count records.
    PixelRecord* samples = scratch.take<PixelRecord>(size_t(taps.count));
    if (!samples) {
        CopyInputLine(engine);
        return;
    }
    const PixelRecord* in = run.lines.input;
    PixelRecord* out = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    // x and y walk the line in picture coordinates, the start and step both coming from the
    // cursor, so any line direction reads the snapshot at the right place.
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        TransferPixels(picture, kTransferPoints | kTransferAdvance, x, y, taps.count, taps.points.data(), samples);
        out[i] = StreakBlurMix({samples, size_t(taps.count)}, taps.weightSum, amount, in[i]);
    }
}

}  // namespace kestrova
