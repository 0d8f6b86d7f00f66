// Colour operations on single pixels: colour spaces, tints, saturation and
// channel moves. Each reads U (a few also L) and writes D.
#include <cmath>
#include <cstdlib>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"

namespace kestrova {
namespace {

// D = (X * w + U * (256 - w)) >> 8 for a computed X, per channel.
inline void mixByWeight(uint8_t* ch, const int32_t* x, int32_t w) {
    // p is a copy of the upper pixel, so ch starts as U and moves towards x by w/256: x 200, U 100
    // and w 128 give (25600 + 12800) >> 8 = 150; w 0 keeps U and w 256 gives x.
    for (int k = 0; k < 3; ++k) ch[k] = uint8_t((x[k] * w + ch[k] * (256 - w)) >> 8);
}

// Clamping before the conversion keeps out-of-range results at 0 or 255; the conversion then
// truncates the fraction.
inline uint8_t clampedByte(double v) { return uint8_t(std::clamp(v, 0.0, 255.0)); }

// Each channel becomes the pixel's luma moved by how far the colour's channel lies from 128, so a
// grey colour of 128 gives plain grey. Luma 100 with a red of 178 gives a red of 150.
void tint(OpContext& c) {
    const PixelRecord colour = ColourValueToPixel(c.extra);
    const uint8_t* tone = channels(colour);
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        const int32_t luma = lumaOf(p);
        int32_t x[3];
        for (int k = 0; k < 3; ++k) x[k] = clamp255(luma + tone[k] - 128);
        mixByWeight(channels(p), x, c.weight);
    });
}

// Red receives the luma and green and blue the two colour differences, each centred on 127.5 so a
// grey pixel lands near the middle: grey 100 gives 100, 127 and 127.
void toLumaAndDifferences(OpContext& c) {
    eachUpper(c, [](PixelRecord& p, int32_t) {
        const double r = p.red, g = p.green, b = p.blue;
        p.red = clampedByte(0.299 * r + 0.587 * g + 0.114 * b);
        p.green = clampedByte(0.5 * b - 0.1684 * r - 0.3316 * g + 127.5);
        p.blue = clampedByte(0.5 * r - 0.0813 * b - 0.4187 * g + 127.5);
    });
}

// Reads the layout written by toLumaAndDifferences: luma in red, the differences in green and blue
// about 127.5.
void fromLumaAndDifferences(OpContext& c) {
    eachUpper(c, [](PixelRecord& p, int32_t) {
        const double y = p.red, cb = p.green - 127.5, cr = p.blue - 127.5;
        p.red = clampedByte(y + 1.402 * cr);
        p.green = clampedByte(y - 0.3441 * cb - 0.7139 * cr);
        p.blue = clampedByte(y + 1.7718 * cb - 0.0012 * cr);
    });
}

// Hue in 1/256 of a turn, chroma and value (the largest channel).
void toHueChromaValue(OpContext& c) {
    eachUpper(c, [](PixelRecord& p, int32_t) {
        const int32_t r = p.red, g = p.green, b = p.blue;
        const int32_t top = maxOf(p), chroma = chromaOf(p);
        int32_t hueTimesChroma = 0;  // hue in degrees times the chroma
        if (chroma != 0) {
            // The hue is kept multiplied by the chroma so the division happens once at the end; a
            // red-topped pixel with green below blue adds a full turn to stay positive. Red 255,
            // green 0, blue 128 give -7680 + 91800 = 84120.
            if (top == r) hueTimesChroma = 60 * (g - b) + (g < b ? 360 * chroma : 0);
            else if (top == g) hueTimesChroma = 60 * (b - r) + 120 * chroma;
            else hueTimesChroma = 60 * (r - g) + 240 * chroma;
        }
        // 84120 * 256 / (360 * 255) is 234, in 256ths of a turn; greys get hue 0.
        p.red = uint8_t(chroma == 0 ? 0 : hueTimesChroma * 256 / (360 * chroma));
        p.green = uint8_t(chroma);
        p.blue = uint8_t(top);
    });
}

// Inverse of the above: red holds the hue, green the chroma, blue the value.
void fromHueChromaValue(OpContext& c) {
    eachUpper(c, [](PixelRecord& p, int32_t) {
        // The hue times six falls in 0..1530, so the sextant is 0..5 and fraction is the place
        // within it. Hue 234 gives 1404, sextant 5, fraction 124.
        const int32_t position = p.red * 6, sextant = position >> 8, fraction = position & 255;
        // Chroma is capped at the value so that bottom is never negative.
        const int32_t top = p.blue, chroma = std::min<int32_t>(p.green, top), bottom = top - chroma;
        const int32_t rising = bottom + chroma * fraction / 256, falling = bottom + chroma * (256 - fraction) / 256;
        // Each row lists red, green, blue for one sextant. Sextant 5 with top 255 and chroma 255
        // gives blue 255 * 132 / 256 = 131.
        const int32_t table[6][3] = {{top, rising, bottom}, {falling, top, bottom}, {bottom, top, rising},
                                     {bottom, falling, top}, {rising, bottom, top}, {top, bottom, falling}};
        p.red = uint8_t(table[sextant][0]);
        p.green = uint8_t(table[sextant][1]);
        p.blue = uint8_t(table[sextant][2]);
    });
}

void balanceTowardsHue(OpContext& c) {
    // A negative extra leaves the destination untouched.
    if (c.extra < 0) return;
    const PixelRecord colour = ColourValueToPixel(int32_t(uint32_t(c.extra) * 65536u + 23618610u));  // hue e, saturation 100, lightness 50
    const uint8_t* hue = channels(colour);
    for (int32_t i = 0; i < c.n; ++i) {
        const uint8_t* l = channels(c.lower[i]);
        const uint8_t* u = channels(c.upper[i]);
        int32_t x[3];
        for (int k = 0; k < 3; ++k) {
            // Each channel mixes L towards U by amount times the colour's channel over 100; amount
            // 100 with a channel of 255 takes U whole. The clamp covers amounts outside 0..100.
            const int64_t weight = int64_t(c.amount) * hue[k] / 100;
            x[k] = int32_t(std::clamp<int64_t>((l[k] * (255 - weight) + u[k] * weight) / 255, 0, 255));
        }
        uint8_t* d = channels(c.destination[i]);
        for (int k = 0; k < 3; ++k) d[k] = uint8_t(x[k]);
    }
}

// With extra 0 every channel below the largest is zeroed, otherwise every channel above the
// smallest; channels that tie keep their value.
void keepStrongest(OpContext& c) {
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        const int32_t top = maxOf(p), bottom = minOf(p);
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) {
            if (c.extra == 0 ? *ch < top : *ch > bottom) *ch = 0;
        }
    });
}

// k grows with the squared distance to the colour over the squared amount and reaches 256 at a
// distance of |amount|: amount 10 and squared distance 25 give 64. k 0 keeps the pixel and 256
// makes it grey, so colours near the key stay and far ones turn grey. A negative amount reverses k
// and passes the grey three times through inverseSquareCurve.
void colourDistance(OpContext& c) {
    const PixelRecord colour = ColourValueToPixel(c.extra);
    const auto& inverseSquare = c.engine.tables.inverseSquareCurve;
    const int64_t tolerance = int64_t(c.amount) * c.amount;
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        const int32_t db = p.blue - colour.blue, dg = p.green - colour.green, dr = p.red - colour.red;
        const int64_t distance = int64_t(db) * db + int64_t(dg) * dg + int64_t(dr) * dr;
        // With amount 0 only an exact match keeps its colour.
        int32_t k = tolerance == 0 ? (distance == 0 ? 0 : 256) : int32_t(std::min<int64_t>(256, 256 * distance / tolerance));
        int32_t grey = lumaOf(p);
        if (c.amount < 0) {
            k = 256 - k;
            grey = inverseSquare[inverseSquare[inverseSquare[grey]]];
        }
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t((k * grey + *ch * (256 - k)) >> 8);
    });
}

void fourColours(OpContext& c) {
    static constexpr uint8_t palette[4][3] = {{0, 128, 0}, {85, 180, 85}, {128, 255, 255}, {128, 192, 192}};  // b, g, r
    eachUpper(c, [](PixelRecord& p, int32_t) {
        // The top bit of red, green and blue gives 1, 2 and 4. Halving drops the red bit, so the
        // palette entry depends only on green and blue.
        const int32_t index = (p.red >> 7) + 2 * (p.green >> 7) + 4 * (p.blue >> 7);
        const uint8_t* colour = palette[index / 2];
        p.blue = colour[0];
        p.green = colour[1];
        p.red = colour[2];
    });
}

// Folds a value at 127 (bright values come back down) and stretches 0..127 to 0..255.
inline int32_t folded(int32_t v) { return std::max(127 - std::abs(v - 127), 0) * 255 / 127; }

// Amount 2 scales all channels so the largest becomes its folded value and the ratios stay. Any
// other amount shifts every channel by the same step, moving the luma to its folded value.
void lumaFold(OpContext& c) {
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        uint8_t* ch = channels(p);
        if (c.amount == 2) {
            const int32_t top = maxOf(p);
            if (top == 0) return;
            // folded(200) is (127 - 73) * 255 / 127 = 108.
            const int32_t target = folded(top);
            for (int k = 0; k < 3; ++k) ch[k] = uint8_t(ch[k] * target / top);
            return;
        }
        const int32_t luma = lumaOf(p), shift = folded(luma) - luma;
        for (int k = 0; k < 3; ++k) ch[k] = uint8_t(clamp255(ch[k] + shift));
    });
}

// The low 24 bits of amount and extra are the colours for grey and for vivid pixels. Each is
// darkened by the pixel's largest channel and the two are mixed by its chroma, so a white pixel
// gives the grey colour exactly.
void twoColoursByChroma(OpContext& c) {
    const PixelRecord grey = ColourValueToPixel(c.amount & 0xFFFFFF), vivid = ColourValueToPixel(c.extra & 0xFFFFFF);
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        const int32_t top = maxOf(p), chroma = chromaOf(p);
        uint8_t* ch = channels(p);
        for (int k = 0; k < 3; ++k) {
            ch[k] = uint8_t(((channels(grey)[k] * top / 255) * (255 - chroma) + (channels(vivid)[k] * top / 255) * chroma) / 255);
        }
    });
}

void softColour(OpContext& c) {
    const auto& sCurve = c.engine.tables.sCurve;
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        const int32_t top = maxOf(p);
        // The pull towards the S curve is top/319, so even a pixel whose largest channel is 255
        // keeps about a fifth of its own value.
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t((*ch * (319 - top) + sCurve[*ch] * top) / 319);
    });
}

// Chroma stretch: the smallest channel goes to 0 and the others in proportion,
// the largest keeps its value; mixed over U by the weight. Greys stay.
void chromaStretch(OpContext& c) {
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        const int32_t top = maxOf(p), bottom = minOf(p);
        if (top == bottom) return;
        int32_t x[3];
        // Channels 200, 100, 50 become 200, 66, 0.
        for (int k = 0; k < 3; ++k) x[k] = (channels(p)[k] - bottom) * top / (top - bottom);
        mixByWeight(channels(p), x, c.weight);
    });
}

void ratioDarkening(OpContext& c) {
    // Positive amounts invert the channels before and after the rounds, so the darkening acts on
    // the inverse and lightens; amount 0 leaves the pixel as it was.
    const uint8_t flip = c.amount >= 1 ? 255 : 0;
    const int32_t rounds = std::abs(c.amount);
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        uint8_t* ch = channels(p);
        for (int k = 0; k < 3; ++k) ch[k] ^= flip;
        for (int32_t round = 0; round < rounds; ++round) {
            const int32_t average = (ch[0] + ch[1] + ch[2]) / 3, top = maxOf(p);
            // Each round scales all channels by average/top, bringing the largest close to the old
            // average: 200, 100, 0 give 100, 50, 0.
            for (int k = 0; k < 3; ++k) ch[k] = uint8_t(top < 1 ? average : (ch[k] * (average * 256 / top)) >> 8);
        }
        for (int k = 0; k < 3; ++k) ch[k] ^= flip;
    });
}

// Colour by max channel: the brighter the pixel's largest channel, the more it
// takes the colour of e; the weight scales the pull.
void colourByMax(OpContext& c) {
    const PixelRecord colour = ColourValueToPixel(c.extra);
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        // Weight 256 with a largest channel of 255 gives k 255 and the colour whole; the clamp
        // holds results for weights above 256.
        const int32_t k = (maxOf(p) * c.weight) >> 8;
        uint8_t* ch = channels(p);
        for (int j = 0; j < 3; ++j) ch[j] = uint8_t(clamp255((ch[j] * (255 - k) + channels(colour)[j] * k) / 255));
    });
}

void saturationLimit(OpContext& c) {
    // |amount| 0 gives limit 255 and no change, 100 gives 0 and plain grey, and 50 gives 127.
    const int32_t limit = (100 - std::min(std::abs(c.amount), 100)) * 255 / 100;
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        const int32_t chroma = chromaOf(p);
        if (chroma <= limit) return;
        const int32_t luma = lumaOf(p);
        // Channels move towards the luma in proportion, so the chroma drops to about the limit.
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t(clamp255(luma + (*ch - luma) * limit / chroma));
    });
}

void saturation(OpContext& c) {
    const int32_t w = c.weight;
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        uint8_t* ch = channels(p);
        // Amounts below 1 desaturate by the weight towards the largest channel when extra is set,
        // otherwise towards the luma.
        if (c.amount < 1) {
            const int32_t grey = c.extra != 0 ? maxOf(p) : lumaOf(p);
            for (int k = 0; k < 3; ++k) ch[k] = uint8_t((ch[k] * (256 - w) + grey * w) >> 8);
            return;
        }
        const int32_t before = lumaOf(p);
        int32_t x[3];
        // Each channel moves away from the sum of the other two by the weight, which raises the
        // chroma.
        for (int k = 0; k < 3; ++k) x[k] = clamp255(ch[k] + ((w * (2 * ch[k] - ch[(k + 1) % 3] - ch[(k + 2) % 3])) >> 8));
        if (c.extra == 0) {
            // With extra 0, two rounds shift all channels to restore the luma measured before;
            // clamping can leave a remainder.
            for (int round = 0; round < 2; ++round) {
                const int32_t shift = before - lumaOf(x[2], x[1], x[0]);
                for (int k = 0; k < 3; ++k) x[k] = clamp255(x[k] + shift);
            }
        }
        for (int k = 0; k < 3; ++k) ch[k] = uint8_t(x[k]);
    });
}

void partialDesaturation(OpContext& c) {
    const int32_t greyWeight = std::min(std::abs(c.extra), 100) * 256 / 100;
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        // Blue first moves towards green by the weight; then every channel moves towards the luma
        // by |extra| capped at 100.
        p.blue = uint8_t((p.blue * (256 - c.weight) + p.green * c.weight) >> 8);
        const int32_t luma = lumaOf(p);
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t((*ch * (256 - greyWeight) + luma * greyWeight) >> 8);
    });
}

// Per channel, luma 0 maps to the first colour and 255 to the second, linearly in between.
// StepTable builds this once per step.
void buildGradientMap(const OpContext& c, ColourOpTable& t) {
    const PixelRecord from = ColourValueToPixel(c.amount), to = ColourValueToPixel(c.extra);
    for (int32_t k = 0; k < 3; ++k) {
        for (int32_t i = 0; i < 256; ++i) t.channel[k][i] = uint8_t(channels(from)[k] + (channels(to)[k] - channels(from)[k]) * i / 255);
    }
}

void gradientMap(OpContext& c) {
    const ColourOpTable& t = StepTable(c, buildGradientMap);
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        const int32_t luma = lumaOf(p);
        for (int k = 0; k < 3; ++k) channels(p)[k] = t.channel[k][luma];
    });
}

void threshold(OpContext& c) {
    // Luma at or above the amount gives white. An amount of 0 or less makes every pixel white, and
    // one above 255 makes every pixel black.
    eachUpper(c, [&](PixelRecord& p, int32_t) { p.blue = p.green = p.red = lumaOf(p) >= c.amount ? 255 : 0; });
}

void lumaInverseOverlay(OpContext& c) {
    const auto& sCurve = c.engine.tables.sCurve;
    for (int32_t i = 0; i < c.n; ++i) {
        const int32_t m = lumaOf(c.upper[i]);
        // An overlay whose strength is U's luma: with luma 0, values from 128 up become 255 and
        // lower values double.
        auto overlay = [m](int32_t v) { return v >= 128 ? 255 - 2 * (255 - v) * m / 255 : 2 * v * (255 - m) / 255; };
        const uint8_t* l = channels(c.lower[i]);
        const int32_t top = maxOf(c.lower[i]);
        int32_t x[3];
        for (int k = 0; k < 3; ++k) {
            int32_t r = overlay(overlay(l[k]));
            if (c.extra != 0) {
                // With extra set, bright pixels of L lean back towards L by their largest channel
                // over 319, and the result is then averaged with the S curve.
                r = (r * (319 - top) + l[k] * top) / 319;
                r = (r + sCurve[clamp255(r)]) / 2;
            }
            // Unlike most operations here, this one mixes over L rather than U.
            x[k] = (l[k] * (256 - c.weight) + c.weight * clamp255(r)) >> 8;
        }
        uint8_t* d = channels(c.destination[i]);
        for (int k = 0; k < 3; ++k) d[k] = uint8_t(x[k]);
    }
}

// Channel exchange: one of the six orders of L's channels, mixed over U by the
// weight. Order 4 (operation 165) keeps red, green, blue, so that it lays a
// line kept aside back over the result at a dose; 2 swaps red and green; 0
// and 3 rotate.
void channelExchange(OpContext& c) {
    // Source of red, green and blue for each order (0 blue, 1 green, 2 red).
    static constexpr int32_t orders[6][3] = {{0, 2, 1}, {2, 0, 1}, {1, 2, 0}, {1, 0, 2}, {2, 1, 0}, {0, 1, 2}};
    // kChannelExchange picks the order from |extra| modulo 6; the other three operations take
    // order number operation - 161.
    const int32_t choice = c.operation == kChannelExchange ? std::abs(c.extra) % 6 : c.operation - 161;
    const int32_t* order = orders[choice];
    for (int32_t i = 0; i < c.n; ++i) {
        const uint8_t* l = channels(c.lower[i]);
        // An order lists the sources of red, green and blue, so it is read backwards into blue,
        // green, red. Order 4 gives L's own channels.
        const int32_t x[3] = {l[order[2]], l[order[1]], l[order[0]]};  // blue, green, red
        PixelRecord p = c.upper[i];
        mixByWeight(channels(p), x, c.weight);
        c.destination[i] = p;
    }
}

void maxWeightedMix(OpContext& c) {
    for (int32_t i = 0; i < c.n; ++i) {
        // U's largest channel acts as U's opacity over L: black keeps L, and a channel of 255
        // gives U. Only blue, green and red of the destination are written.
        const int32_t weight = maxOf(c.upper[i]);
        const uint8_t* l = channels(c.lower[i]);
        const uint8_t* u = channels(c.upper[i]);
        int32_t x[3];
        for (int k = 0; k < 3; ++k) x[k] = (u[k] * weight + l[k] * (255 - weight)) / 255;
        uint8_t* d = channels(c.destination[i]);
        for (int k = 0; k < 3; ++k) d[k] = uint8_t(x[k]);
    }
}

}  // namespace

// False lets RunColourOperation try the next family.
bool ColourSpaceOperation(OpContext& c) {
    switch (c.operation) {
    case kTint: tint(c); return true;
    case kToLumaDifferences: toLumaAndDifferences(c); return true;
    case kFromLumaDifferences: fromLumaAndDifferences(c); return true;
    case kToHueChromaValue: toHueChromaValue(c); return true;
    case kFromHueChromaValue: fromHueChromaValue(c); return true;
    case kBalanceTowardsHue: balanceTowardsHue(c); return true;
    case kKeepStrongest: keepStrongest(c); return true;
    case kColourDistance: colourDistance(c); return true;
    case kFourColourQuantise: fourColours(c); return true;
    case kLumaFold: lumaFold(c); return true;
    case kTwoColourByChroma: twoColoursByChroma(c); return true;
    case kSoftColour: softColour(c); return true;
    case kChromaStretch: chromaStretch(c); return true;
    case kRatioDarkening: ratioDarkening(c); return true;
    case kColourByMax: colourByMax(c); return true;
    case kSaturationLimit: saturationLimit(c); return true;
    case kSaturation: saturation(c); return true;
    case kPartialDesaturation: partialDesaturation(c); return true;
    case kTwoColourGradientMap: gradientMap(c); return true;
    case kThreshold: threshold(c); return true;
    case kLumaInverseOverlay: lumaInverseOverlay(c); return true;
    case kChannelsGrb: case kChannelsGbr: case kChannelsKept: case kChannelExchange: channelExchange(c); return true;
    case kMaxWeightedMix: maxWeightedMix(c); return true;
    default: return false;
    }
}

}  // namespace kestrova
