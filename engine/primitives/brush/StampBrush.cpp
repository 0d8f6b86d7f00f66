/*
 * Lays one brush stamp and its extras. StampBrush shifts the position by scatter and looseness,
 * lets ChooseSprite pick a sprite by the orientation rule, takes a colour from that sprite's
 * samples through StrokeColour, and has BlendSprite mix the sprite into the output, again turned
 * by 90° for cross-hatching and once more further along for long strokes. Random draws come from
 * the caller's generator in this order: scatter, looseness, sprite choice, loose turn, colour
 * spread. Samples are read from the sample picture and writes go to the output, which may be the
 * same picture.
 */
#include "engine/primitives/brush/StampBrush.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// Direction k of the 16 orientations (k x 11.25 degrees clockwise from up),
// 1024-scaled: (sin, -cos).
constexpr int32_t kDirectionX[kSpritesPerSet] = {0, 200, 392, 569, 724, 851, 946, 1004,
                                                 1024, 1004, 946, 851, 724, 569, 392, 200};
constexpr int32_t kDirectionY[kSpritesPerSet] = {-1024, -1004, -946, -851, -724, -569, -392, -200,
                                                 0, 200, 392, 569, 724, 851, 946, 1004};

int32_t lumaAt(const ImageDescriptor& picture, int32_t x, int32_t y) {
    PixelRecord p;
    ReadPixel(picture, x, y, p);
    return p.luma;
}

// Sum of |luma - centre luma| over a sprite's six samples along its axis.
int32_t dispersion(const BrushSprite& sprite, const ImageDescriptor& picture, int32_t x, int32_t y, int32_t centre) {
    // Sample 0 is the centre, so the loop starts at 1; a flat neighbourhood gives 0.
    int32_t sum = 0;
    for (int32_t k = 1; k < kSpriteSamples; ++k)
        sum += std::abs(lumaAt(picture, x + sprite.sampleX[k], y + sprite.sampleY[k]) - centre);
    return sum;
}

int32_t randomIn(StrokeGenerator& generator, int32_t reach) {
    // Reach 2 gives next() % 5 - 2, one of -2..2; reach 0 returns 0 without a draw, leaving the
    // generator's sequence unchanged.
    return reach > 0 ? generator.next() % (2 * reach + 1) - reach : 0;
}

int32_t saturationOf(const PixelRecord& p) {
    return std::max({p.red, p.green, p.blue}) - std::min({p.red, p.green, p.blue});
}

}  // namespace

PixelRecord StrokeColour(ColourSource source, const std::array<PixelRecord, kSpriteSamples>& samples) {
    int32_t sum[3] = {0, 0, 0};
    for (const PixelRecord& p : samples) {
        sum[0] += p.blue;
        sum[1] += p.green;
        sum[2] += p.red;
    }
    // The mean starts as a copy of the centre sample, so every field but the three channels and
    // luma is the centre's; channel sums divide with truncation.
    PixelRecord mean = samples[0];
    mean.blue = static_cast<uint8_t>(sum[0] / kSpriteSamples);
    mean.green = static_cast<uint8_t>(sum[1] / kSpriteSamples);
    mean.red = static_cast<uint8_t>(sum[2] / kSpriteSamples);
    mean.luma = lumaOf(mean);
    const PixelRecord& single = samples[0];
    auto perChannel = [&](auto pick) {
        PixelRecord p = single;
        p.blue = static_cast<uint8_t>(pick(single.blue, mean.blue));
        p.green = static_cast<uint8_t>(pick(single.green, mean.green));
        p.red = static_cast<uint8_t>(pick(single.red, mean.red));
        p.luma = lumaOf(p);
        return p;
    };
    switch (source) {
        case ColourSource::kSingle: return single;
        case ColourSource::kSingleAndMean: return perChannel([](int32_t a, int32_t b) { return (a + b) / 2; });
        case ColourSource::kMinimum: return perChannel([](int32_t a, int32_t b) { return std::min(a, b); });
        case ColourSource::kMaximum: return perChannel([](int32_t a, int32_t b) { return std::max(a, b); });
        case ColourSource::kDarkest:
            // min_element returns the first of equal values, so the centre wins a tie for darkest.
            return *std::min_element(samples.begin(), samples.end(),
                                     [](const PixelRecord& a, const PixelRecord& b) { return lumaOf(a) < lumaOf(b); });
        case ColourSource::kMinContrast:
            // The sample whose luma lies nearest the mean's luma, the earliest on a tie.
            return *std::min_element(samples.begin(), samples.end(), [&](const PixelRecord& a, const PixelRecord& b) {
                return std::abs(lumaOf(a) - mean.luma) < std::abs(lumaOf(b) - mean.luma);
            });
        case ColourSource::kMaxSaturation:
            return *std::max_element(samples.begin(), samples.end(), [](const PixelRecord& a, const PixelRecord& b) {
                return saturationOf(a) < saturationOf(b);
            });
        case ColourSource::kMean: break;
    }
    return mean;
}

int32_t ChooseSprite(const StampSettings& settings, const SpriteSet& set, const ImageDescriptor& picture, int32_t x,
                     int32_t y, StrokeGenerator& generator) {
    const OrientationRule rule = settings.direction.rule;
    // In a size set, indices are tried from the last down, and the first whose dispersion averages
    // at most kSizeFitTolerance per axis sample wins; index 0 is the fallback and is never
    // measured.
    if (settings.sizeSet) {
        if (rule == OrientationRule::kRandom) return generator.next() % kSpritesPerSet;
        const int32_t centre = lumaAt(picture, x, y);
        for (int32_t i = kSpritesPerSet - 1; i > 0; --i)
            if (dispersion(set[i], picture, x, y, centre) <= kSizeFitTolerance * (kSpriteSamples - 1)) return i;
        return 0;
    }
    const StrokeDirection& d = settings.direction;
    // No orientations gives 0; a single one is returned whatever the rule.
    if (d.count <= 1) return d.count == 1 ? d.orientations[0] : 0;
    switch (rule) {
        case OrientationRule::kFixed: return d.orientations[0];
        case OrientationRule::kRandom: return d.orientations[generator.next() % d.count];
        case OrientationRule::kGradient: {
            // The orientation most nearly perpendicular to the luma gradient wins, so strokes
            // follow contours: a vertical edge with gx = 100, gy = 0 scores |100 x
            // kDirectionX[k]|, which is 0 only at k = 0, the vertical stroke.
            const int32_t r = std::max(set[0].size / 4, 1);
            const int32_t gx = lumaAt(picture, x + r, y) - lumaAt(picture, x - r, y);
            const int32_t gy = lumaAt(picture, x, y + r) - lumaAt(picture, x, y - r);
            int32_t best = d.orientations[0], bestValue = INT32_MAX;
            for (int32_t i = 0; i < d.count; ++i) {
                const int32_t k = d.orientations[i];
                const int32_t value = std::abs(gx * kDirectionX[k] + gy * kDirectionY[k]);
                if (value < bestValue) best = k, bestValue = value;
            }
            return best;
        }
        case OrientationRule::kBestFit: {
            const int32_t centre = lumaAt(picture, x, y);
            int32_t best = d.orientations[0], bestValue = INT32_MAX;
            for (int32_t i = 0; i < d.count; ++i) {
                const int32_t k = d.orientations[i];
                // set[k] is the sprite for orientation k, so this is the luma change along that
                // axis, and the flattest axis wins.
                const int32_t value = dispersion(set[k], picture, x, y, centre);
                if (value < bestValue) best = k, bestValue = value;
            }
            return best;
        }
    }
    return d.orientations[0];
}

void BlendSprite(const BrushSprite& sprite, const PixelRecord& colour, int32_t weight, bool darkenRims,
                 const ImageDescriptor& picture, int32_t left, int32_t top, bool deposits) {
    const int32_t n = sprite.size;
    // Rows are clipped to the picture; top = -3 starts at sprite row 3.
    const int32_t j0 = std::max(0, -top), j1 = std::min(n, picture.height - top);
    std::array<PixelRecord, kSpriteSide> row;
    const int32_t colours[3] = {colour.blue, colour.green, colour.red};
    for (int32_t j = j0; j < j1; ++j) {
        // Only the part of the row the sprite touches, clipped to the picture.
        const int32_t i0 = std::max<int32_t>(sprite.rowFirst[j], -left);
        const int32_t i1 = std::min<int32_t>(sprite.rowEnd[j], picture.width - left);
        if (i0 >= i1) continue;
        ReadRectangle(picture, left + i0, top + j, i1 - i0, 1, row.data());
        for (int32_t i = i0; i < i1; ++i) {
            const int32_t index = i + j * kSpriteSide;
            const int32_t c = sprite.coverage[index];
            // A body pixel is written even with zero coverage and loses bit 0 in every channel,
            // which clears its candidate mark; other pixels keep their old bit 0.
            const bool clears = sprite.body[index] != 0;
            if (c == 0 && !clears) continue;
            // c + (c >> 7) lifts c = 255 to 256, so full coverage gives a = weight, e.g. 128 at
            // weight 128.
            const int32_t a = ((c + (c >> 7)) * weight) >> 8;
            // With darkened rims the paint is scaled by (192 + (c + 1) / 4) / 256: c = 255 leaves
            // it whole and c = 3 takes it to about three quarters.
            const int32_t rim = darkenRims ? 192 + ((c + 1) >> 2) : 256;
            uint8_t* channels[3] = {&row[i - i0].blue, &row[i - i0].green, &row[i - i0].red};
            for (int ch = 0; ch < 3; ++ch) {
                const int32_t old = *channels[ch];
                const int32_t paint = (colours[ch] * rim) >> 8;
                const int32_t blended =
                    deposits ? old * ((paint * a + 255 * (256 - a)) >> 8) / 255 : (paint * a + old * (256 - a)) >> 8;
                *channels[ch] = static_cast<uint8_t>(clears ? blended & ~1 : (blended & ~1) | (old & 1));
            }
        }
        WriteRectangle(picture, left + i0, top + j, i1 - i0, 1, row.data());
    }
}

void StampBrush(const StampSettings& settings, const SpriteSet& set, const ImageDescriptor& sample,
                const ImageDescriptor& output, int32_t x, int32_t y, StrokeGenerator& generator) {
    // n sets only the scatter and looseness reach: the last sprite's size in a size set, else
    // sprite 0's.
    const int32_t n = set[settings.sizeSet ? kSpritesPerSet - 1 : 0].size;
    if (settings.scatter > 0) {
        // Scatter is a percentage of n / 2: scatter 50 with n 32 gives reach 8.
        const int32_t reach = settings.scatter * n / 200;
        x += randomIn(generator, reach);
        y += randomIn(generator, reach);
    }
    if (settings.loose) {
        x += randomIn(generator, n / 4);
        y += randomIn(generator, n / 4);
    }
    int32_t index = ChooseSprite(settings, set, sample, x, y, generator);
    // The loose turn adds -1, 0 or +1 and wraps over the 16 orientations, so 0 - 1 becomes 15.
    if (settings.loose && !settings.sizeSet) index = (index + generator.next() % 3 - 1) & (kSpritesPerSet - 1);
    const BrushSprite& sprite = set[index];

    std::array<PixelRecord, kSpriteSamples> samples;
    for (int32_t k = 0; k < kSpriteSamples; ++k) ReadPixel(sample, x + sprite.sampleX[k], y + sprite.sampleY[k], samples[k]);
    PixelRecord colour = StrokeColour(settings.colourSource, samples);
    if (settings.spread > 0) {
        // One shift goes to all three channels, so the stroke lightens or darkens as a whole,
        // except where clamp255 limits a channel.
        const int32_t shift = randomIn(generator, settings.spread);
        colour.blue = static_cast<uint8_t>(clamp255(colour.blue + shift));
        colour.green = static_cast<uint8_t>(clamp255(colour.green + shift));
        colour.red = static_cast<uint8_t>(clamp255(colour.red + shift));
    }

    BlendSprite(sprite, colour, settings.weight, settings.darkenRims, output, x - sprite.size / 2, y - sprite.size / 2,
                settings.deposits);
    if (settings.crossHatch && !settings.sizeSet) {
        // Index + 8 of the 16 orientations turns the stroke by 90°.
        const BrushSprite& across = set[(index + kSpritesPerSet / 2) & (kSpritesPerSet - 1)];
        BlendSprite(across, colour, settings.weight, settings.darkenRims, output, x - across.size / 2, y - across.size / 2,
                    settings.deposits);
    }
    if (settings.longStrokes) {
        // The stroke goes on: a second stamp about one and two thirds half
        // lengths further along its axis.
        const int32_t ax = x + sprite.sampleX[6] + sprite.sampleX[4], ay = y + sprite.sampleY[6] + sprite.sampleY[4];
        BlendSprite(sprite, colour, settings.weight, settings.darkenRims, output, ax - sprite.size / 2, ay - sprite.size / 2,
                    settings.deposits);
    }
}

}  // namespace kestrova
