// The colour stages of the post-stage block: per-pixel changes of the output
// line driven by single StageParams words. Curve tables are built once per
// step by PrepareColourStages.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/colour/ColourOperations.h"
#include "engine/core/ColourValue.h"
#include "engine/core/ToneCurves.h"
#include "engine/stages/PostStageFamilies.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

int32_t truncatedByte(double v) { return v > 0 ? int32_t(std::trunc(std::min(v, 255.0))) : 0; }

// Mixes a new channel value over the old one by k out of 256.
int32_t mixed(int32_t next, int32_t old, int32_t k) { return clamp255((next * k + old * (256 - k)) >> 8); }

// Rebuilds red, green, blue from an integer luma change and new blue and red
// differences. Green follows from the exact luma sum, so a pixel whose
// differences and luma are unchanged comes back exactly.
void rebuild(PixelRecord& p, int32_t luma, int32_t newLuma, int32_t blueDifference, int32_t redDifference) {
    const int32_t sum = p.red * 299 + p.green * 587 + p.blue * 114 + (newLuma - luma) * 1000;
    const int32_t red = newLuma + redDifference, blue = newLuma + blueDifference;
    p.green = uint8_t(clamp255((sum - red * 299 - blue * 114) / 587));
    p.red = uint8_t(clamp255(red));
    p.blue = uint8_t(clamp255(blue));
}

// n / d to the nearest integer, halves away from zero (d > 0).
int32_t nearestQuotient(int32_t n, int32_t d) { return (n >= 0 ? n + d / 2 : n - d / 2) / d; }

// Luma Y and the colour differences U, V as bytes: Y is the engine's integer
// luma, U = 128 + (B - Y) / 1.772 and V = 128 + (R - Y) / 1.402, the scales
// at which each difference spans one byte, as in the YCbCr operations.
struct LumaDifferences {
    int32_t y, u, v;
};

LumaDifferences lumaDifferencesOf(const PixelRecord& p) {
    const int32_t y = lumaOf(p);
    return {y, clamp255(128 + nearestQuotient((p.blue - y) * 1000, 1772)),
            clamp255(128 + nearestQuotient((p.red - y) * 1000, 1402))};
}

// The pixel with its luma and differences changed from `was` to `now`: the
// changes of U and V scaled back to blue and red differences, the pixel
// rebuilt around the new luma and clamped. Values that did not change leave
// no rounding behind.
PixelRecord withLumaDifferences(const PixelRecord& p, const LumaDifferences& was, const LumaDifferences& now) {
    PixelRecord q = p;
    const int32_t blueDifference = p.blue - was.y + nearestQuotient((now.u - was.u) * 1772, 1000);
    const int32_t redDifference = p.red - was.y + nearestQuotient((now.v - was.v) * 1402, 1000);
    rebuild(q, was.y, now.y, blueDifference, redDifference);
    return q;
}

// Mixes the colour of next over p by k out of 256.
void mixColour(PixelRecord& p, const PixelRecord& next, int32_t k) {
    p.blue = uint8_t(mixed(next.blue, p.blue, k));
    p.green = uint8_t(mixed(next.green, p.green, k));
    p.red = uint8_t(mixed(next.red, p.red, k));
}

}  // namespace

void ApplyValueCurve(const std::array<uint8_t, 256>& table, PixelRecord* line, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        uint8_t* ch = channels(line[i]);
        const int32_t m = maxOf(line[i]);
        if (m == 0) {
            ch[0] = ch[1] = ch[2] = table[0];
            continue;
        }
        const int32_t scale = table[m] * 256 / m;
        for (int32_t k = 0; k < 3; ++k) ch[k] = uint8_t(clamp255((ch[k] * scale) >> 8));
    }
}

void PrepareColourStages(StageLine& s) {
    const StageWords& w = s.words;
    PostStageState& state = s.state;
    const int32_t fill = w[kFillColour];
    state.fill = ColourValueToPixel(fill < 0 ? fill & 0xFFFFFF : fill);
    const int32_t exponent = int16_t(w[kChannelCurve] & 0xFFFF), contrast = w[kChannelCurve] >> 16;
    // Lightness in quarter percent: the panels' value sliders are stored times four.
    const int32_t lightness = std::clamp(w[kLightnessChange], -400, 400);
    for (int32_t i = 0; i < 256; ++i) {
        state.valueCurve[i] = uint8_t(truncatedByte(curveE(i, w[kValueCurve])));
        state.channelCurve[i] = uint8_t(truncatedByte(curveS(curveE(i, exponent), contrast)));
        state.threeParamTone[i] = uint8_t(lightness >= 0 ? i + (255 - i) * lightness / 400 : i * (400 + lightness) / 400);
    }
    const double turn = w[kHueTurn] * std::numbers::pi / 180.0;
    state.hueCos = int32_t(std::lround(std::cos(turn) * 4096));
    state.hueSin = int32_t(std::lround(std::sin(turn) * 4096));
}

void FillColourStage(StageLine& s) {
    for (int32_t i = 0; i < s.n; ++i) {
        s.line[i].blue = s.state.fill.blue;
        s.line[i].green = s.state.fill.green;
        s.line[i].red = s.state.fill.red;
    }
}

// Type (word 157), the channel swap list: 0 R <-> G, 1 G <-> B, 2 B <-> R,
// 3 R <- G <- B (red takes green, green blue, blue red), 4 R -> G -> B (green
// takes red, blue green, red blue); 5..9 the same five moves on the luma Y and
// the colour differences U, V, the pixel rebuilt from the moved values. Mixed
// over the pixel by word 156 percent. Other types change nothing.
void ChannelOperationStage(StageLine& s) {
    // Per move: where the first, second and third value (R, G, B or Y, U, V) come from.
    static constexpr int32_t kTakenFrom[5][3] = {{1, 0, 2}, {0, 2, 1}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}};
    const int32_t type = s.words[kChannelOperationType];
    if (type < 0 || type > 9) return;
    const int32_t* from = kTakenFrom[type % 5];
    const int32_t k = weightOf(s.words[kChannelOperationWeight]);
    for (int32_t i = 0; i < s.n; ++i) {
        PixelRecord& p = s.line[i];
        PixelRecord next = p;
        if (type < 5) {
            const int32_t old[3] = {p.red, p.green, p.blue};
            next.red = uint8_t(old[from[0]]);
            next.green = uint8_t(old[from[1]]);
            next.blue = uint8_t(old[from[2]]);
        } else {
            const LumaDifferences was = lumaDifferencesOf(p);
            const int32_t old[3] = {was.y, was.u, was.v};
            next = withLumaDifferences(p, was, {old[from[0]], old[from[1]], old[from[2]]});
        }
        mixColour(p, next, k);
    }
}

// Channel substitution: the source channel (word 159) takes the place of the
// target channel (word 160), mixed over the pixel by the dose (word 158
// percent). Channels as in the substitution list: 0 red, 1 green, 2 blue,
// 3 luma Y, 4 difference U, 5 difference V; a Y, U or V target rebuilds the
// pixel. Indices outside the list, or a channel put into itself, change nothing.
void ChannelSubstitutionStage(StageLine& s) {
    const int32_t source = s.words[kSubstitutionSource], target = s.words[kSubstitutionTarget];
    if (source < 0 || source > 5 || target < 0 || target > 5 || source == target) return;
    const int32_t k = weightOf(s.words[kSubstitutionDose]);
    for (int32_t i = 0; i < s.n; ++i) {
        PixelRecord& p = s.line[i];
        const LumaDifferences was = lumaDifferencesOf(p);
        int32_t values[6] = {p.red, p.green, p.blue, was.y, was.u, was.v};
        values[target] = values[source];
        PixelRecord next = p;
        if (target < 3) {
            next.red = uint8_t(values[0]);
            next.green = uint8_t(values[1]);
            next.blue = uint8_t(values[2]);
        } else {
            next = withLumaDifferences(p, was, {values[3], values[4], values[5]});
        }
        mixColour(p, next, k);
    }
}

void CrossProcessTintStage(StageLine& s) {
    const int32_t w = s.words[kCrossProcessTint];
    const int32_t k = weightOf(w), half = k >> 1, k3 = (k * 192) >> 8;
    const auto& inverseSquare = s.engine.tables.inverseSquareCurve;
    const auto& square = s.engine.tables.squareCurve;
    for (int32_t i = 0; i < s.n; ++i) {
        PixelRecord& p = s.line[i];
        const int32_t r = p.red, g = p.green, b = p.blue;
        p.green = uint8_t(clamp255((inverseSquare[g] * half + g * (256 - half)) >> 8));
        if (w >= 0) {
            p.red = uint8_t(clamp255((inverseSquare[r] * k + r * (256 - k)) >> 8));
            p.blue = uint8_t(clamp255((square[b] * k3 + b * (256 - k3)) >> 8));
        } else {
            p.red = uint8_t(clamp255((square[r] * k3 + r * (256 - k3)) >> 8));
            p.blue = uint8_t(clamp255((inverseSquare[b] * k + b * (256 - k)) >> 8));
        }
    }
}

void ChannelOrderContrastStage(StageLine& s) {
    const int32_t w = s.words[kChannelOrderContrast];
    const int32_t k = weightOf(w);
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        const RankedChannels r = RankChannels(s.line[i]);
        const int32_t top = ch[r.top], middle = ch[r.middle], bottom = ch[r.bottom];
        const int32_t next = w >= 0 ? std::min(2 * middle - bottom, top) : std::max(2 * middle - top, bottom);
        // Only the middle channel changes; the others mix with themselves.
        ch[r.middle] = uint8_t(mixed(next, middle, k));
    }
}

void LumaDifferenceOffsetStage(StageLine& s) {
    const double lumaOffset = s.words[kLumaOffset], blueOffset = s.words[kBlueDifferenceOffset],
                 redOffset = s.words[kRedDifferenceOffset];
    for (int32_t i = 0; i < s.n; ++i) {
        PixelRecord& p = s.line[i];
        const double R = p.red, G = p.green, B = p.blue;
        const double cr = 0.5 * R - 0.0813 * B - 0.4187 * G + redOffset;
        const double cb = 0.5 * B - 0.1684 * R - 0.3316 * G + blueOffset;
        const double y = 0.299 * R + 0.587 * G + 0.114 * B + lumaOffset;
        p.red = uint8_t(truncatedByte(y + 1.402 * cr));
        p.green = uint8_t(truncatedByte(y - 0.3441 * cb - 0.7139 * cr));
        p.blue = uint8_t(truncatedByte(y + 1.7718 * cb - 0.0012 * cr));
    }
}

// Hue turn (129, degrees), chroma change (130, percent added to 100) and
// lightness (131, quarter percent towards white or black): the blue and red
// differences are turned and scaled, the luma goes through the lightness
// table, and the differences fade as the lightness nears white or black.
void ThreeParameterToneStage(StageLine& s) {
    const PostStageState& state = s.state;
    const int32_t fade = 400 - std::min(std::abs(s.words[kLightnessChange]), 400);
    const int32_t chroma = std::max(100 + s.words[kChromaChange], 0) * fade / 400;
    for (int32_t i = 0; i < s.n; ++i) {
        PixelRecord& p = s.line[i];
        const int32_t luma = lumaOf(p);
        const int32_t cb = p.blue - luma, cr = p.red - luma;
        const int32_t turnedBlue = (cb * state.hueCos - cr * state.hueSin) >> 12;
        const int32_t turnedRed = (cb * state.hueSin + cr * state.hueCos) >> 12;
        rebuild(p, luma, state.threeParamTone[luma], turnedBlue * chroma / 100, turnedRed * chroma / 100);
    }
}

void ValueCurveStage(StageLine& s) { ApplyValueCurve(s.state.valueCurve, s.line, s.n); }

void DifferencePowerStage(StageLine& s) {
    // An exponent of 0 or below would send small differences to infinity.
    const double exponent = std::max(1.0 + s.words[kDifferencePower] / 100.0, 0.01);
    auto bend = [&](double d) { return std::copysign(127.5 * std::pow(std::fabs(d) / 127.5, exponent), d); };
    for (int32_t i = 0; i < s.n; ++i) {
        PixelRecord& p = s.line[i];
        const double R = p.red, G = p.green, B = p.blue;
        const double y = 0.299 * R + 0.587 * G + 0.114 * B;
        const double cr = bend(0.5 * R - 0.0813 * B - 0.4187 * G);
        const double cb = bend(0.5 * B - 0.1684 * R - 0.3316 * G);
        p.red = uint8_t(truncatedByte(y + 1.402 * cr));
        p.green = uint8_t(truncatedByte(y - 0.3441 * cb - 0.7139 * cr));
        p.blue = uint8_t(truncatedByte(y + 1.7718 * cb - 0.0012 * cr));
    }
}

namespace {

// One pixel of the saturation stage: each channel moved towards the luma
// (towardsGrey) or away from the other two by k / 256, then the pixel's luma
// restored twice, since clamping moves it.
template <bool towardsGrey>
void saturateKeepingLuma(PixelRecord& p, int32_t k) {
    const int32_t blue = p.blue, green = p.green, red = p.red;
    const int32_t luma = lumaOf(red, green, blue);
    int32_t b, g, r;
    if constexpr (towardsGrey) {
        b = clamp255(((256 - k) * blue + luma * k) >> 8);
        g = clamp255(((256 - k) * green + luma * k) >> 8);
        r = clamp255(((256 - k) * red + luma * k) >> 8);
    } else {
        b = clamp255(blue + (((2 * blue - green - red) * k) >> 8));
        g = clamp255(green + (((2 * green - red - blue) * k) >> 8));
        r = clamp255(red + (((2 * red - blue - green) * k) >> 8));
    }
    for (int32_t pass = 0; pass < 2; ++pass) {
        const int32_t d = luma - lumaOf(r, g, b);
        b = clamp255(b + d);
        g = clamp255(g + d);
        r = clamp255(r + d);
    }
    p.blue = uint8_t(b);
    p.green = uint8_t(g);
    p.red = uint8_t(r);
}

}  // namespace

void SaturationStage(StageLine& s, int32_t word) {
    const int32_t w = s.words[word], k = weightOf(w);
    if (w < 1) {
        for (int32_t i = 0; i < s.n; ++i) saturateKeepingLuma<true>(s.line[i], k);
    } else {
        for (int32_t i = 0; i < s.n; ++i) saturateKeepingLuma<false>(s.line[i], k);
    }
}

// The largest channel m is compared with a triangle wave read at
// frequency * m + phase; the difference moves every channel, fully for
// mid-grey pixels and less the nearer the largest and smallest channels are
// to black or white: factor 256 - |max - 128| - |min - 128|.
void PeriodicBrightnessStage(StageLine& s) {
    const int64_t frequency = s.words[kPeriodicFrequency], phase = s.words[kPeriodicPhase];
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        const int32_t m = maxOf(s.line[i]), low = minOf(s.line[i]);
        int64_t position = (frequency * m + phase + 5100) % 510;
        if (position < 0) position += 510;
        const int32_t wave = int32_t(255 - std::abs(255 - position));
        const int32_t factor = std::max(256 - std::abs(m - 128) - std::abs(low - 128), 0);
        const int32_t d = ((wave - m) * factor) >> 8;
        for (int32_t k = 0; k < 3; ++k) ch[k] = uint8_t(clamp255(ch[k] + d));
    }
}

void ChannelCurveStage(StageLine& s) {
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        for (int32_t k = 0; k < 3; ++k) ch[k] = s.state.channelCurve[ch[k]];
    }
}

void SaturationMixStage(StageLine& s) {
    // Indexed 0 blue, 1 green, 2 red.
    const int32_t words[3] = {s.words[kBlueMix], s.words[kGreenMix], s.words[kRedMix]};
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        const int32_t luma = lumaOf(s.line[i]);
        const int32_t old[3] = {ch[0], ch[1], ch[2]};
        for (int32_t c = 0; c < 3; ++c) {
            const int32_t k = weightOf(words[c]);
            const int32_t others = old[(c + 1) % 3] + old[(c + 2) % 3];
            ch[c] = uint8_t(words[c] > 0 ? clamp255(old[c] + (((2 * old[c] - others) * k) >> 8))
                                         : clamp255((k * luma + old[c] * (256 - k)) >> 8));
        }
    }
}

// A chosen pixel is mixed by the strength (171) with a random colour that the
// greyness (172) pulls towards one random grey. Random draws per chosen
// pixel: the grey, then blue, green, red.
void RandomSpeckleStage(StageLine& s) {
    const int64_t limit = int64_t(s.words[kSpeckleProbability]) * 1'234'567 / 100;
    const int32_t strength = weightOf(s.words[kSpeckleStrength]), greyness = weightOf(s.words[kSpeckleGreyness]);
    for (int32_t i = 0; i < s.n; ++i) {
        if (int64_t(EngineRandom(s.engine) % 1'234'567u) >= limit) continue;
        const int32_t grey = int32_t(EngineRandom(s.engine) % 256u);
        uint8_t* ch = channels(s.line[i]);
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t colour = int32_t(EngineRandom(s.engine) % 256u);
            const int32_t noise = (colour * (256 - greyness) + grey * greyness) >> 8;
            ch[k] = uint8_t(mixed(noise, ch[k], strength));
        }
    }
}

// Every channel posterised to |word 125| levels (1 counts as off), mixed over
// the pixel by the pixel's alpha: opaque pixels take the palette colour,
// transparent ones keep theirs.
void PaletteStage(StageLine& s) {
    const int32_t levels = std::abs(s.words[kPaletteLevels]);
    if (levels < 2) return;
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        const int32_t alpha = s.line[i].alpha;
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t level = clamp255(int32_t((int64_t(ch[k]) * levels >> 8) * 255 / (levels - 1)));
            ch[k] = uint8_t((level * alpha + ch[k] * (255 - alpha)) / 255);
        }
    }
}

}  // namespace kestrova
