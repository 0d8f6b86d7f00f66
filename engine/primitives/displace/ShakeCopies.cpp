/*
 * Averages tinted, shifted copies of the picture for each pixel of a line. BuildShakeTaps turns
 * the arguments into a table of tap offsets and per-channel weights, which ShakeCopies fills only
 * when the cursor is on the step's first line. For each pixel, TransferPixels then reads the
 * picture at every tap offset and MixShakeTaps blends those samples into one output record.
 */
#include "engine/primitives/displace/ShakeCopies.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/colour/ColourOperations.h"
#include "engine/colour/HueRamp.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

ShakeTaps BuildShakeTaps(int32_t taps, int32_t distance, int32_t weighting, int32_t angle, int32_t hue,
                         double halfX, double halfY) {
    constexpr double kRadians = std::numbers::pi / 180;
    ShakeTaps t{};
    // Adding 360,000 keeps the remainder non-negative for any angle down to -360,000 degrees.
    const int32_t theta = (angle + 360000) % 360;
    // v is half the diagonal of the half spans, scaled by the distance percent and halved; for
    // example, half spans 300 and 400 at distance 100 give 500 * 0.5 = 250.
    const double v = std::sqrt(halfX * halfX + halfY * halfY) * distance / 100 * 0.5;
    if (taps > 1) {
        t.count = std::min(taps, kMaxShakeTaps);  // the table holds 9 taps
        for (int32_t i = 0; i < t.count; ++i) {
            // The integer division spaces the taps evenly; with 4 taps they sit at 0, 90, 180 and
            // 270 degrees plus theta.
            const double phi = (i * 360 / taps + theta) * kRadians;
            t.offsets[2 * i] = static_cast<int32_t>(-std::sin(phi) * v);
            t.offsets[2 * i + 1] = static_cast<int32_t>(std::cos(phi) * v);
        }
    } else {
        // Nine taps on a line through the pixel, factors 1, 0.75 ... -1.
        t.count = kMaxShakeTaps;
        const double s = -std::sin(theta * kRadians) * v, co = std::cos(theta * kRadians) * v;
        for (int32_t i = 0; i < t.count; ++i) {
            // The factor 1 - i/4 runs 1, 0.75, ..., 0 at i = 4, down to -1 at i = 8, so the line
            // is centred on the pixel.
            t.offsets[2 * i] = static_cast<int32_t>((1 - i * 0.25) * s);
            t.offsets[2 * i + 1] = static_cast<int32_t>(co * (1 - i * 0.25));
        }
    }
    std::array<PixelRecord, kMaxShakeTaps> tints;
    BuildHueRamp({tints.data(), static_cast<size_t>(t.count)}, hue, 100, 50);
    for (int32_t i = 0; i < t.count; ++i) {
        // Every tap weighs 255 at weighting 100; below it the first taps weigh more.
        const int32_t n = (((100 - weighting) << (t.count - i - 1)) + weighting + 25400) / 100;
        for (int ch = 0; ch < 3; ++ch) t.weights[i][ch] = n * channels(tints[i])[ch] / 255;
    }
    return t;
}

PixelRecord MixShakeTaps(std::span<const PixelRecord> samples, const ShakeTaps& taps, bool fade) {
    int64_t sum[3] = {0, 0, 0}, weight[3] = {0, 0, 0};
    int32_t alpha = 0;
    for (int32_t i = 0; i < taps.count; ++i) {
        const PixelRecord& s = samples[static_cast<size_t>(i)];
        // With fade, alpha is scaled by count - i, so the first tap counts count times as much as
        // the last.
        const int32_t d = fade ? s.alpha * (taps.count - i) : s.alpha;
        for (int ch = 0; ch < 3; ++ch) {
            const int64_t w = int64_t(d) * taps.weights[i][ch];
            sum[ch] += w * channels(s)[ch];
            weight[ch] += w;
        }
        alpha = std::max(alpha, fade ? s.alpha * (taps.count - i) / taps.count : int32_t(s.alpha));
    }
    PixelRecord out{};
    // Dividing by at least 1 gives 0 for a channel whose taps all have zero alpha.
    for (int ch = 0; ch < 3; ++ch) channels(out)[ch] = static_cast<uint8_t>(sum[ch] / std::max<int64_t>(weight[ch], 1));
    out.alpha = static_cast<uint8_t>(alpha);
    out.luma = lumaOf(out);
    out.inside = 1;
    return out;
}

void ShakeCopies(ImageEngine& engine, int32_t taps, int32_t distance, int32_t weighting, int32_t angle,
                 int32_t hue, int32_t source, int32_t fade) {
    if (!engine.executing()) {
        RecordStep(engine, ShakeCopies, kLineStep, taps, distance, weighting, angle, hue, source, fade);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    LineScratch scratch(engine.arena);
    ShakeTaps& table = *scratch.take<ShakeTaps>(1);
    PixelRecord* samples = scratch.take<PixelRecord>(kMaxShakeTaps);
    if (c.firstLineOfStep)
        table = BuildShakeTaps(taps, distance, weighting, angle, hue, run.region.halfX, run.region.halfY);

    // Without a kept copy A there is nothing but the source to read.
    const ImageDescriptor& picture = source == 1 && run.copyA.pixels ? run.copyA : run.source;
    PixelRecord* output = run.lines.output;
    int32_t x = c.lineStartX, y = c.lineStartY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        TransferPixels(picture, kTransferPoints | kTransferAdvance, x, y, table.count, table.offsets.data(), samples);
        // The span covers the whole scratch buffer, but MixShakeTaps reads only table.count
        // samples.
        output[i] = MixShakeTaps({samples, kMaxShakeTaps}, table, fade != 0);
    }
}

}  // namespace kestrova
