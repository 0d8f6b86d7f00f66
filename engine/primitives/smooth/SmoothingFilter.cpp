/*
 * Smooths each line by averaging the pixels inside a sliding window of 2 radius + 1 whose
 * brightness key falls in, or next to, the centre pixel's bin. SmoothingFilterSettings builds the
 * key-to-bin table once per step, and it is kept in run state. SmoothingFilterLine first writes
 * each pixel's key into its luma byte. It then slides the window, adding the entering pixel to its
 * bin's sums and taking the leaving one away.
 */
#include "engine/primitives/smooth/SmoothingFilter.h"

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr int32_t kMaxBins = 32;
// Bins -2 .. bins + 1: the two on each side stay empty, so the weighting
// never needs a bounds test.
constexpr int32_t kBinMargin = 2;

struct BinSums {
    int32_t red, green, blue, count;
};

void addTo(BinSums& bin, const PixelRecord& p, int32_t sign) {
    bin.red += sign * p.red;
    bin.green += sign * p.green;
    bin.blue += sign * p.blue;
    bin.count += sign;
}

}  // namespace

SmoothingSettings SmoothingFilterSettings(int32_t radius, int32_t bins, int32_t flags) {
    SmoothingSettings s{};
    s.radius = ClampPick(radius, 0, 100);
    s.fiveBins = (uint32_t(flags) & kSmoothingFiveBins) != 0;
    s.channelMean = (uint32_t(flags) & kSmoothingChannelMean) != 0;
    const int32_t b = ClampPick(bins, 4, kMaxBins);
    // Keys 0..255 map to bins 0..b-1; for example, with b = 8, key 200 gives 200 * 8 >> 8 = 6.
    for (int32_t key = 0; key < 256; ++key) s.binOf[size_t(key)] = uint8_t(key * b >> 8);
    return s;
}

void SmoothingFilterLine(std::span<PixelRecord> in, const SmoothingSettings& settings, std::span<PixelRecord> out) {
    const int32_t length = static_cast<int32_t>(in.size());
    const int32_t r = settings.radius;
    // The key is stored in in itself, so the input line is changed and must be writable.
    for (PixelRecord& p : in)
        p.luma = settings.channelMean ? uint8_t((p.red + p.green + p.blue) / 3) : lumaOf(p);

    BinSums bins[kMaxBins + 2 * kBinMargin] = {};
    auto binOf = [&](const PixelRecord& p) -> BinSums& { return bins[settings.binOf[p.luma] + kBinMargin]; };
    // Output o = i - r lags the input by r, so the window holds in[o - r .. o + r], clipped to the
    // line. The loop runs r past the end to emit the last r pixels.
    for (int32_t i = 0; i < length + r; ++i) {
        if (i < length) addTo(binOf(in[size_t(i)]), in[size_t(i)], 1);
        if (const int32_t leaving = i - 2 * r - 1; leaving >= 0) addTo(binOf(in[size_t(leaving)]), in[size_t(leaving)], -1);
        const int32_t o = i - r;
        if (o < 0) continue;
        const PixelRecord& own = in[size_t(o)];
        // k points at the centre's bin, and weigh reads k[-2..2], which the margins keep inside
        // the array.
        const BinSums* k = &binOf(own);
        BinSums sum{};
        auto weigh = [&](int32_t j, int32_t weight) {
            sum.red += weight * k[j].red;
            sum.green += weight * k[j].green;
            sum.blue += weight * k[j].blue;
            sum.count += weight * k[j].count;
        };
        if (settings.fiveBins) {
            weigh(-2, 1), weigh(-1, 2), weigh(0, 3), weigh(1, 2), weigh(2, 1);
        } else {
            weigh(-1, 1), weigh(0, 2), weigh(1, 1);
        }
        PixelRecord& result = out[size_t(o)];
        if (sum.count < 1) {  // cannot happen: the pixel itself is in its window
            result = kZeroPixel;
            continue;
        }
        // The channels are truncated means. Because own is copied first, the key written into luma
        // is carried to out.
        result = own;
        result.red = uint8_t(sum.red / sum.count);
        result.green = uint8_t(sum.green / sum.count);
        result.blue = uint8_t(sum.blue / sum.count);
    }
}

void SmoothingFilter(ImageEngine& engine, int32_t radius, int32_t bins, int32_t flags) {
    if (!engine.executing()) {
        // Every line clears its bins and slides its own window.
        const StepShape shape{flags < 0 ? 1 : 2, 1, 1, 1};
        RecordStep(engine, SmoothingFilter, shape, radius, bins, flags);
        return;
    }
    SmoothingSettings& settings = RunState<SmoothingSettings>(engine);
    // Later lines of the step reuse the settings built on its first line.
    if (engine.run.cursor.firstLineOfStep) settings = SmoothingFilterSettings(radius, bins, flags);
    const size_t length = size_t(engine.run.cursor.lineLength);
    SmoothingFilterLine({engine.run.lines.input, length}, settings, {engine.run.lines.output, length});
}

}  // namespace kestrova
