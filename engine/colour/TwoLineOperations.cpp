// Operations that combine the lower line L with the upper line U: masks, keys,
// detail transfer and mixes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"

namespace kestrova {
namespace {

// Runs f(l, u, x) for every pixel and writes the three values x to the
// destination's colour channels (alpha and the other bytes stay).
template <class PixelBlend>
void eachPair(OpContext& c, PixelBlend f) {
    for (int32_t i = 0; i < c.n; ++i) {
        const PixelRecord l = c.lower[i], u = c.upper[i];
        int32_t x[3];
        f(l, u, x, i);
        uint8_t* d = channels(c.destination[i]);
        for (int k = 0; k < 3; ++k) d[k] = uint8_t(x[k]);
    }
}

inline void setGrey(int32_t* x, int32_t v) { x[0] = x[1] = x[2] = v; }

// D = (L * (256 - w) + w * mix(L, U, mask)) >> 8 with mix = ((255 - m) L + m U) / 255.
inline int32_t maskedMix(int32_t l, int32_t u, int32_t mask, int32_t w) {
    return (l * (256 - w) + w * (((255 - mask) * l + mask * u) / 255)) >> 8;
}

// D = (L * (256 - w) + w * ((255 - m) L + m U) / 255) >> 8: the weight scales
// the mix before the division by 255, so the mix's fraction is not lost.
inline int32_t weightedMaskMix(int32_t l, int32_t u, int32_t mask, int32_t w) {
    return int32_t((l * (256 - w) + int64_t(w) * ((255 - mask) * l + mask * u) / 255) >> 8);
}

// Colour key at the picked point: pixels of L (the picture before the step
// changed it) close to the picked colour take U.
void colourKey(OpContext& c) {
    if (c.engine.run.pointFlag == 0) return;
    const PixelRecord key = c.engine.run.pickedColour;
    const int32_t reach = std::abs(c.amount) + 1;
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        const int32_t m = std::max({std::abs(l.blue - key.blue), std::abs(l.green - key.green), std::abs(l.red - key.red)});
        int32_t weight = 0;
        if (m <= reach) {
            weight = (reach - m) * 256 / reach;
            weight = (weight * weight) >> 8;
            weight = (weight * weight) >> 8;
        }
        if (c.amount < 0) weight = 256 - weight;
        if (c.extra != 0) {
            setGrey(x, std::min(weight, 255));
            return;
        }
        for (int k = 0; k < 3; ++k) x[k] = (channels(u)[k] * weight + channels(l)[k] * (256 - weight)) >> 8;
    });
}

// Masks 55..60: where the named channel is the largest (or smallest) of L, by
// how far it leads the next one.
void channelRankMask(OpContext& c) {
    const auto& inverseSquare = c.engine.tables.inverseSquareCurve;
    const bool largest = c.operation <= kBlueDominantMask;
    // Channel index (0 blue, 1 green, 2 red) the mask follows.
    static constexpr int32_t named[6] = {2, 1, 0, 0, 1, 2};
    const int32_t channel = named[c.operation - 55];
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        int32_t sorted[3] = {l.blue, l.green, l.red};
        std::sort(sorted, sorted + 3);
        const int32_t own = channels(l)[channel];
        int32_t mask = 0;
        if (largest && own == sorted[2]) mask = inverseSquare[inverseSquare[sorted[2] - sorted[1]]];
        if (!largest && own == sorted[0]) mask = inverseSquare[inverseSquare[sorted[1] - sorted[0]]];
        if (c.extra != 0) {
            setGrey(x, mask);
            return;
        }
        for (int k = 0; k < 3; ++k) x[k] = maskedMix(channels(l)[k], channels(u)[k], mask, c.weight);
    });
}

// Masks 61..70 from L: per channel (61..64) or one per pixel (65..70).
void lowerMask(OpContext& c) {
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        int32_t mask[3];
        const uint8_t* lc = channels(l);
        for (int k = 0; k < 3; ++k) {
            switch (c.operation) {
            case kInverseChannelMask: mask[k] = 255 - lc[k]; break;
            case kChannelMask: mask[k] = lc[k]; break;
            case kInverseMidDistanceMask: mask[k] = 255 - std::abs(2 * lc[k] - 255); break;
            case kMidDistanceMask: mask[k] = std::abs(2 * lc[k] - 255); break;
            case kInverseChromaMask: mask[k] = 255 - chromaOf(l); break;
            case kChromaMask: mask[k] = chromaOf(l); break;
            case kInverseMaxMask: mask[k] = 255 - maxOf(l); break;
            case kMaxMask: mask[k] = maxOf(l); break;
            case kInverseLumaMask: mask[k] = 255 - lumaOf(l); break;
            default: mask[k] = lumaOf(l); break;
            }
        }
        if (c.extra != 0) {
            setGrey(x, (mask[0] + mask[1] + mask[2]) / 3);
            return;
        }
        for (int k = 0; k < 3; ++k) x[k] = weightedMaskMix(lc[k], channels(u)[k], mask[k], c.weight);
    });
}

void markPlaneMask(OpContext& c) {
    const int32_t low = lowHalf(c.extra), high = highHalf(c.extra);
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t i) {
        int32_t m = markOf(c.engine, i);
        if (c.extra != 0) m = m >= low && m <= high ? 255 : 0;
        const uint8_t* in = channels(c.input[i]);
        for (int k = 0; k < 3; ++k) {
            x[k] = (in[k] * (256 - c.weight) + c.weight * ((channels(u)[k] * m + channels(l)[k] * (255 - m)) / 255)) >> 8;
        }
    });
}

void radialMaskAtPoint(OpContext& c) {
    const RunBlock& run = c.engine.run;
    if (run.pointFlag == 0) return;
    const auto& sCurve = c.engine.tables.sCurve;
    const auto& inverseSquare = c.engine.tables.inverseSquareCurve;
    const int32_t scale = std::max((run.region.width + run.region.height - 2) / 2, 1);
    int32_t k = lowHalf(c.amount) * 256 / 100 * 4;
    if (k == 0) k = 1;
    const int32_t floor = highHalf(c.amount) * 256 / 100;
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t i) {
        const PixelPlace place = placeOf(c.engine, i);
        const int32_t dx = ClampPick((2 * place.x - run.doubledCentreX) * 256 / scale, -256, 256);
        const int32_t dy = ClampPick((2 * place.y - run.doubledCentreY) * 256 / scale, -256, 256);
        const int32_t r = (dx * dx + dy * dy) / k;
        const int32_t weight = ((sCurve[inverseSquare[std::min(r, 255)]] * (256 - floor)) >> 8) + floor;
        for (int j = 0; j < 3; ++j) x[j] = clamp255((channels(u)[j] * weight + channels(l)[j] * (256 - weight)) >> 8);
    });
}

// Luma and chroma mix (75) and its thresholded form (74): the luma moves from
// L towards U by one percent, each channel's distance from the luma by another.
void lumaChromaMix(OpContext& c) {
    const int32_t lumaPart = int16_t(lowHalf(c.amount)) * 256 / 100, chromaPart = int16_t(highHalf(c.amount)) * 256 / 100;
    const int32_t threshold = lowHalf(c.extra), cap = highHalf(c.extra) > 0 ? highHalf(c.extra) : 255;
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        const int32_t lowerLuma = lumaOf(l), upperLuma = lumaOf(u);
        int32_t difference = upperLuma - lowerLuma;
        if (c.operation == kLumaChromaTransferLimited) {
            // Changes up to the threshold are ignored, larger ones capped.
            const int32_t size = std::min(std::max(std::abs(difference) - threshold, 0), cap);
            difference = difference < 0 ? -size : size;
        }
        const int32_t luma = lowerLuma + ((difference * lumaPart) >> 8);
        for (int k = 0; k < 3; ++k) {
            const int32_t lowerChroma = channels(l)[k] - lowerLuma, upperChroma = channels(u)[k] - upperLuma;
            x[k] = clamp255(luma + lowerChroma + (((upperChroma - lowerChroma) * chromaPart) >> 8));
        }
    });
}

// Soft light: the screen of L and U, brought in by a smooth (cubic) step of U
// so that dark U leaves L alone; mixed over L by the weight.
void softLight(OpContext& c) {
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        for (int k = 0; k < 3; ++k) {
            const int32_t lv = channels(l)[k], uv = channels(u)[k];
            const int32_t step = uv * uv * (765 - 2 * uv) / 65025;
            const int32_t soft = lv + (screen(lv, uv) - lv) * step / 255;
            x[k] = (lv * (256 - c.weight) + soft * c.weight) >> 8;
        }
    });
}

// Values outside 0..255 folded back: bit 8 set inverts the low 8 bits.
inline int32_t foldedByte(int32_t v) { return (v & 0x100) ? (~v & 0xFF) : (v & 0xFF); }

void detailAdd(OpContext& c) {
    const int32_t signedAmount = int16_t(lowHalf(c.amount));
    const int32_t w = std::abs(signedAmount) * 256 / 100;
    const int32_t threshold = (c.amount >> 16) & 0xFF, limit = (c.amount >> 24) & 0xFF;
    // A positive weight pushes the lower line away from the upper one (the
    // detail an unsharp mask adds); a negative weight exchanges the lines'
    // roles in the difference and moves the lower line towards the upper one,
    // so -100 with no threshold or limit gives the upper line itself and
    // smaller weights, thresholds and limits give gentler smoothing.
    eachPair(c, [&](const PixelRecord& lower, const PixelRecord& upper, int32_t* x, int32_t) {
        const PixelRecord& from = signedAmount < 0 ? upper : lower;
        const PixelRecord& to = signedAmount < 0 ? lower : upper;
        for (int k = 0; k < 3; ++k) {
            const int32_t d = channels(from)[k] - channels(to)[k];
            const int32_t past = d < 0 ? std::min(d + threshold, 0) : std::max(d - threshold, 0);
            const int32_t v = channels(lower)[k] + ClampPick((past * w) >> 8, -limit, limit);
            x[k] = c.operation == kDetailAdd ? clamp255(v) : foldedByte(v);
        }
    });
}

// Parity dither: the low bit of the input pixel's luma picks one of two
// thresholds packed in a (bits 0..7 for even, 8..15 for odd); U is set to black
// or white per channel (81) or by its luma (82).
void parityDither(OpContext& c) {
    eachPair(c, [&](const PixelRecord&, const PixelRecord& u, int32_t* x, int32_t i) {
        const int32_t threshold = (c.amount >> ((lumaOf(c.input[i]) & 1) * 8)) & 0xFF;
        if (c.operation == kParityDitherLuma) {
            setGrey(x, lumaOf(u) > threshold ? 255 : 0);
            return;
        }
        for (int k = 0; k < 3; ++k) x[k] = channels(u)[k] > threshold ? 255 : 0;
    });
}

// Radial ramp: the weight of U grows from a_lo at the centre to a_hi with the
// fourth power of the distance; out of 256 (83) or in percent (84).
void radialRamp(OpContext& c) {
    const RunBlock& run = c.engine.run;
    const int32_t low = lowHalf(c.amount), high = highHalf(c.amount);
    const double scale = c.operation == kRadialRampNarrow ? 0.85 : 1.0;
    const int32_t full = c.operation == kRadialRampNarrow ? 100 : 256;
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t i) {
        const PixelPlace place = placeOf(c.engine, i);
        const double dy = (place.y - run.centre.centreY) * run.region.inverseHalfY * scale;
        const double dx = (place.x - run.centre.centreX) * run.region.inverseHalfX * scale;
        const double reach = dy * dy * dy * dy + dx * dx * dx * dx;
        const int32_t weight = int32_t(std::clamp(low + (high - low) * reach, 0.0, double(full)));
        for (int k = 0; k < 3; ++k) x[k] = (channels(u)[k] * weight + channels(l)[k] * (full - weight)) / full;
    });
}

void lumaTransferCompressed(OpContext& c) {
    static constexpr int32_t gain[3] = {224, 192, 128}, lift[3] = {4096, 8192, 16384};
    const int32_t which = c.operation - 85;
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        const int32_t lowerLuma = lumaOf(l);
        const int32_t luma = clamp255(lowerLuma + ((c.weight * (lumaOf(u) - lowerLuma)) >> 8));
        const int32_t shift = ((luma * gain[which] + lift[which]) >> 8) - lowerLuma;
        for (int k = 0; k < 3; ++k) x[k] = clamp255(channels(l)[k] + shift);
    });
}

// The sharpener's snap (as in xsharpen): of two levels, typically a local
// minimum in L and maximum in U, each pixel takes the one nearer to the
// step's input, so a blurred edge falls back to its two sides; on a tie, L.
void nearerToInput(OpContext& c) {
    for (int32_t i = 0; i < c.n; ++i) {
        const PixelRecord l = c.lower[i], u = c.upper[i], in = c.input[i];
        if (c.operation == kNearerLuma) {
            const int32_t inputLuma = lumaOf(in);
            c.destination[i] = std::abs(lumaOf(u) - inputLuma) < std::abs(lumaOf(l) - inputLuma) ? u : l;
            continue;
        }
        uint8_t* d = channels(c.destination[i]);
        for (int k = 0; k < 3; ++k) {
            const int32_t lv = channels(l)[k], uv = channels(u)[k], iv = channels(in)[k];
            d[k] = uint8_t(std::abs(uv - iv) < std::abs(lv - iv) ? uv : lv);
        }
    }
}

// White-protected blend: where U is pure white L is lightened halfway to white;
// elsewhere U replaces L where their lumas agree and L stays where they differ
// (S-curve weight of the luma difference). Mixed over L by the weight.
void whiteProtectedBlend(OpContext& c) {
    const auto& sCurve = c.engine.tables.sCurve;
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        const int32_t upperLuma = lumaOf(u);
        const int32_t keep = sCurve[std::abs(lumaOf(l) - upperLuma)];
        for (int k = 0; k < 3; ++k) {
            const int32_t lv = channels(l)[k], uv = channels(u)[k];
            const int32_t blended = upperLuma == 255 ? (lv + 255) / 2 : (lv * keep + uv * (255 - keep)) / 255;
            x[k] = (lv * (256 - c.weight) + blended * c.weight) >> 8;
        }
    });
}

void lumaScaled(OpContext& c) {
    eachPair(c, [&](const PixelRecord& l, const PixelRecord&, int32_t* x, int32_t) {
        const int32_t factor = ClampPick(lumaOf(l) * c.extra / 100, 0, 255);
        for (int k = 0; k < 3; ++k) {
            const int32_t lv = channels(l)[k];
            x[k] = ((lv * factor / 255) * c.weight + lv * (256 - c.weight)) >> 8;
        }
    });
}

void lumaInterpolatedMix(OpContext& c) {
    const int32_t low = lowHalf(c.amount), high = highHalf(c.amount);
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        const int32_t weight = low + (high - low) * lumaOf(u) / 255;
        for (int k = 0; k < 3; ++k) x[k] = clamp255((channels(u)[k] * weight + channels(l)[k] * (100 - weight)) / 100);
    });
}

void maxThresholdSelect(OpContext& c) {
    const int32_t low = lowHalf(c.amount), high = highHalf(c.amount);
    for (int32_t i = 0; i < c.n; ++i) {
        const int32_t s = (maxOf(c.lower[i]) * low) >> 8;
        if (s > high) c.destination[i] = c.upper[i];
        else if (s == high) c.destination[i] = c.lower[i];
        else if (low == high + 1) c.destination[i] = kOnesPixel;
    }
}

void lowBitMark(OpContext& c) {
    const int32_t low = lowHalf(c.amount), high = highHalf(c.amount);
    for (int32_t i = 0; i < c.n; ++i) {
        const PixelRecord l = c.lower[i], u = c.upper[i];
        const int32_t probe = c.extra != 0 ? l.alpha : lumaOf(l);
        PixelRecord& d = c.destination[i];
        d.green = u.green & 0xFE;
        d.red = u.red & 0xFE;
        d.blue = uint8_t((u.blue & 0xFE) | (probe >= low && probe <= high ? 1 : 0));
    }
}

void screenWithMaxAlpha(OpContext& c) {
    for (int32_t i = 0; i < c.n; ++i) {
        const PixelRecord l = c.lower[i], u = c.upper[i];
        PixelRecord& d = c.destination[i];
        for (int k = 0; k < 3; ++k) {
            channels(d)[k] = uint8_t((screen(channels(l)[k], channels(u)[k]) * c.weight + channels(u)[k] * (256 - c.weight)) >> 8);
        }
        d.alpha = uint8_t(std::max({maxOf(l), maxOf(u), int32_t(l.alpha), int32_t(u.alpha)}));
    }
}

void reliefFromLuma(OpContext& c) {
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        setGrey(x, clamp255(128 + ((c.weight * std::max(lumaOf(l) - lumaOf(u) - c.extra, 0)) >> 8)));
    });
}

void reliefDifference(OpContext& c) {
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        const int32_t lumaDifference = lumaOf(l) - lumaOf(u);
        for (int k = 0; k < 3; ++k) {
            const int32_t d = c.extra != 0 ? lumaDifference : channels(l)[k] - channels(u)[k];
            x[k] = clamp255(128 + ((c.weight * d) >> 8));
        }
    });
}

// Colour-distance mix: channels where L and U differ strongly take U (S-curve
// of the difference), scaled by the weight and, when e != 0, by the MarkPlane.
void colourDistanceMix(OpContext& c) {
    const auto& sCurve = c.engine.tables.sCurve;
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t i) {
        const int32_t scale = c.extra != 0 ? c.weight * markOf(c.engine, i) / 255 : c.weight;
        for (int k = 0; k < 3; ++k) {
            const int32_t lv = channels(l)[k], uv = channels(u)[k];
            const int32_t weight = (sCurve[std::abs(lv - uv)] * scale) >> 8;
            x[k] = (uv * weight + lv * (256 - weight)) >> 8;
        }
    });
}

// Line shift by |a| whole pixels: a < 0 pulls from ahead, a >= 0 from behind
// (the first pixel repeats). Walks so that it can work in place.
void lineShift(OpContext& c) {
    const int32_t last = c.n - 1;
    if (c.amount < 0) {
        for (int32_t i = 0; i < c.n; ++i) c.destination[i] = c.upper[std::min(int64_t(i) - c.amount, int64_t(last))];
        return;
    }
    for (int32_t i = last; i >= 0; --i) c.destination[i] = c.upper[std::max(int64_t(i) - c.amount, int64_t(0))];
}

void lineSmear(OpContext& c) {
    const int32_t reach = std::max(c.extra, 0), last = c.n - 1, w = c.weight;
    for (int32_t i = 0; i < c.n; ++i) {
        const int32_t ahead = c.upper[std::min(int64_t(i) + reach, int64_t(last))].red;
        c.destination[i].red = uint8_t((c.upper[i].red * (256 - w) + w * ahead) >> 8);
        c.destination[i].green = c.upper[i].green;
    }
    for (int32_t j = last; j >= 0; --j) {
        const int32_t behind = c.upper[std::max(int64_t(j) - reach, int64_t(0))].blue;
        c.destination[j].blue = uint8_t((c.upper[j].blue * (256 - w) + w * behind) >> 8);
    }
}

// Average of copy B, L and U; without a copy B the average of L and U.
void threeWayAverage(OpContext& c) {
    const PixelRecord* copyB = ReadPictureLine(c, c.engine.run.copyB);
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t i) {
        for (int k = 0; k < 3; ++k) {
            const int32_t pair = channels(l)[k] + channels(u)[k];
            x[k] = copyB ? (channels(copyB[i])[k] + pair) / 3 : pair / 2;
        }
    });
}

// Winnemöller's extended difference of Gaussians (XDoG, 2011), thresholded
// softly: with G1 the lower line (the narrower blur) and G2 the upper line
// (the wider), D = (1 + p) G1 - p G2; where D >= eps the pixel is white, else
// it falls off as 1 + tanh(phi (D - eps)), so strong edges ink dark on their
// darker side and flat areas stay white. a: low 16 bits p in 1/250 (the
// panel's 0..10,000 give p = 0..40; at 40 every clear edge inks, the classic
// ink-drawing look), bit 16 grey from the lumas of G1 and G2 instead of one
// curve per channel; e: low 16 bits eps in percent of white, high 16 bits phi
// in 1/100 (white = 1). Fixed point in 1/1000 of a byte level; tanh comes
// from a table.
constexpr int32_t kTanhStepsPerUnit = 256;
constexpr int32_t kTanhTableSize = 4 * kTanhStepsPerUnit;  // 255 (1 - tanh x) rounds to 0 from x = 3.5 on

// 255 (1 - tanh(k / kTanhStepsPerUnit)), rounded.
const std::array<uint8_t, kTanhTableSize>& softFallTable() {
    static const std::array<uint8_t, kTanhTableSize> table = [] {
        std::array<uint8_t, kTanhTableSize> t{};
        for (int32_t k = 0; k < kTanhTableSize; ++k)
            t[size_t(k)] = uint8_t(std::lround(255.0 * (1.0 - std::tanh(double(k) / kTanhStepsPerUnit))));
        return t;
    }();
    return table;
}

void dogSoftThreshold(OpContext& c) {
    const int64_t p = lowHalf(c.amount);
    const bool grey = (c.amount & 0x10000) != 0;
    const int64_t threshold = int64_t(lowHalf(c.extra)) * 2550;  // eps % of 255, in 1/1000
    const int64_t phi = std::max(highHalf(c.extra), 0);
    const std::array<uint8_t, kTanhTableSize>& fall = softFallTable();
    // D = ((250 + p) g1 - p g2) / 250 levels, here in 1/1000; the table's
    // step k = phi / 100 * (eps - D) / 255 in 1/256.
    auto level = [&](int32_t g1, int32_t g2) -> int32_t {
        const int64_t d = ((250 + p) * g1 - p * g2) * 4;
        if (d >= threshold) return 255;
        const int64_t k = (threshold - d) * phi * kTanhStepsPerUnit / 25500000;
        return k < kTanhTableSize ? fall[size_t(k)] : 0;
    };
    eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
        if (grey) {
            setGrey(x, level(lumaOf(l), lumaOf(u)));
            return;
        }
        for (int k = 0; k < 3; ++k) x[k] = level(channels(l)[k], channels(u)[k]);
    });
}

void reverse(OpContext& c) {
    if (c.destination == c.lower) {
        std::reverse(c.destination, c.destination + c.n);
        return;
    }
    for (int32_t i = 0; i < c.n; ++i) c.destination[i] = c.lower[c.n - 1 - i];
}

}  // namespace

bool TwoLineOperation(OpContext& c) {
    switch (c.operation) {
    case kColourKey: colourKey(c); return true;
    case kRedDominantMask: case kGreenDominantMask: case kBlueDominantMask:
    case kBlueWeakestMask: case kGreenWeakestMask: case kRedWeakestMask:
        channelRankMask(c);
        return true;
    case kInverseChannelMask: case kChannelMask: case kInverseMidDistanceMask: case kMidDistanceMask:
    case kInverseChromaMask: case kChromaMask: case kInverseMaxMask: case kMaxMask:
    case kInverseLumaMask: case kLumaMask:
        lowerMask(c);
        return true;
    case kMarkPlaneMask: markPlaneMask(c); return true;
    case kKeepMoreSaturated:
        eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
            const PixelRecord& more = chromaOf(u) > chromaOf(l) ? u : l;
            for (int k = 0; k < 3; ++k) x[k] = (channels(l)[k] * (256 - c.weight) + channels(more)[k] * c.weight) >> 8;
        });
        return true;
    case kRadialMaskAtPoint: radialMaskAtPoint(c); return true;
    case kLumaChromaTransferLimited: case kLumaChromaMix: lumaChromaMix(c); return true;
    case kLimitedChange:
        eachPair(c, [&](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
            for (int k = 0; k < 3; ++k) {
                const int32_t lv = channels(l)[k];
                x[k] = clamp255(ClampPick(channels(u)[k], lv - lowHalf(c.amount), lv + highHalf(c.amount)));
            }
        });
        return true;
    case kSoftenedScreen: softLight(c); return true;
    case kDetailAdd: case kDetailAddFolded: detailAdd(c); return true;
    case kParityDitherChannels: case kParityDitherLuma: parityDither(c); return true;
    case kRadialRamp: case kRadialRampNarrow: radialRamp(c); return true;
    case kLumaTransferTo16: case kLumaTransferTo32: case kLumaTransferTo64: lumaTransferCompressed(c); return true;
    case kNearerLuma: case kNearerChannel: nearerToInput(c); return true;
    case kWhiteProtectedBlend: whiteProtectedBlend(c); return true;
    case kDarkerReplace:
        for (int32_t i = 0; i < c.n; ++i) {
            const PixelRecord l = c.lower[i];
            c.destination[i] = lumaOf(l) - lumaOf(c.upper[i]) >= c.amount ? l : kZeroPixel;
        }
        return true;
    case kLumaScaled: lumaScaled(c); return true;
    case kLumaInterpolatedMix: lumaInterpolatedMix(c); return true;
    case kMaxThresholdSelect: maxThresholdSelect(c); return true;
    case kLowBitMark: lowBitMark(c); return true;
    case kScreenWithMaxAlpha: screenWithMaxAlpha(c); return true;
    case kReliefFromLumaDifference: reliefFromLuma(c); return true;
    case kDoGSoftThreshold: dogSoftThreshold(c); return true;
    case kReliefDifference: reliefDifference(c); return true;
    case kColourDistanceMix: colourDistanceMix(c); return true;
    case kLineShift: lineShift(c); return true;
    case kLineSmear: lineSmear(c); return true;
    case kReverse: reverse(c); return true;
    case kThreeWayAverage: threeWayAverage(c); return true;
    case kBitMerge:
        eachPair(c, [](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
            for (int k = 0; k < 3; ++k) x[k] = (channels(u)[k] & 0xFE) | (channels(l)[k] & 1);
        });
        return true;
    case kAddLines:
        eachPair(c, [](const PixelRecord& l, const PixelRecord& u, int32_t* x, int32_t) {
            for (int k = 0; k < 3; ++k) x[k] = std::min(channels(l)[k] + channels(u)[k], 255);
        });
        return true;
    default: return false;
    }
}

}  // namespace kestrova
