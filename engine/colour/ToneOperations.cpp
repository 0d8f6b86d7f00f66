// Tone and level operations: curves, level ranges, posterize, saturation. The
// curve-type ones build a 256-entry table on the first line of a step and look
// it up per pixel.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"
#include "engine/colour/ShiftByLuma.h"
#include "engine/core/ToneCurves.h"

namespace kestrova {
namespace {

// How a tone table is applied.
enum TableMode : int32_t {
    kSharedTableMode = 1,  // every channel c of U becomes T[c] (one table for all three)
    kLumaMode,             // T's change of the luma is added to every channel (hue kept)
    kPerChannelMode,       // blue, green, red each through their own table
    kAlphaMode,            // the alpha of U goes through T
};

// Fills the table for a curve given per input value. Luma mode keeps the
// change of the luma, so out-of-range targets still shift the channels fully.
template <class Curve>
void fillTable(ColourOpTable& t, int32_t mode, Curve curve) {
    t.mode = mode;
    for (int32_t i = 0; i < 256; ++i) {
        const int32_t v = curve(i);
        t.channel[0][i] = uint8_t(clamp255(v));
        t.lumaShift[i] = int16_t(ClampPick(v, -1024, 1024) - i);
    }
    t.channel[1] = t.channel[2] = t.channel[0];
}

// A double curve value truncated to an integer; the tiny lift keeps values that
// are whole in exact arithmetic (255 * (i / 255)^1) from falling one short.
int32_t truncated(double v) { return int32_t(std::trunc(v + 1e-9)); }

int32_t gammaEntry(int32_t i, int32_t exponentPercent) {
    if (exponentPercent < 1) return 0;
    return truncated(std::pow(i / 255.0, 100.0 / exponentPercent) * 255.0);
}

int32_t posterized(int32_t channel, int32_t levels) {
    if (levels < 2) return 0;
    return int32_t((int64_t(levels) * channel >> 8) * 255 / (levels - 1));
}

void buildTable(const OpContext& c, ColourOpTable& t) {
    const int32_t a = c.amount, e = c.extra;
    const int32_t lo = std::min(a, e), hi = std::max(a, e);
    const int32_t curveMode = e != 0 ? kLumaMode : kSharedTableMode;
    switch (c.operation) {
    case kExponentTone: fillTable(t, curveMode, [&](int32_t i) { return int32_t(curveE(i, a)); }); return;
    case kSContrastTone: fillTable(t, curveMode, [&](int32_t i) { return int32_t(curveS(i, a)); }); return;
    case kExponentContrastTone:
    case kExponentContrastSecond: fillTable(t, kSharedTableMode, [&](int32_t i) { return int32_t(curveS(curveE(i, a), e)); }); return;
    case kExponentContrastLuma: fillTable(t, kLumaMode, [&](int32_t i) { return int32_t(curveS(curveE(i, a), e)); }); return;
    case kTintThenContrast:
        fillTable(t, kSharedTableMode, [&](int32_t i) {
            const int64_t tint = std::abs(int64_t(a)), contrast = std::abs(int64_t(e));
            int64_t h = ((100 - tint) * i + (a >= 0 ? 255 * tint : 0)) / 100;
            if (e < 0) h = ((100 - contrast) * h + contrast * ((h >> 7) + 127)) / 100;
            else h = ((2 * h - 255) * (contrast + 100) / 100 + 255) / 2;
            return int32_t(std::clamp<int64_t>(h, -1024, 1024));
        });
        return;
    case kAlphaCurve:
        fillTable(t, kAlphaMode, [&](int32_t i) { return int32_t(curveS(curveE(i, a), e)); });
        return;
    case kShadowHighlightTone:
        fillTable(t, kLumaMode, [&](int32_t i) {
            double v = i;
            if (a != 0) v = curveD(v, a);
            if (e != 0) v = curveH(v, e);
            return clamp255(int32_t(v));
        });
        return;
    case kGammaTone: fillTable(t, curveMode, [&](int32_t i) { return gammaEntry(i, a); }); return;
    case kGammaByExtra: fillTable(t, kSharedTableMode, [&](int32_t i) { return gammaEntry(i, e); }); return;
    case kLumaClamp: fillTable(t, kLumaMode, [&](int32_t l) { return ClampPick(l, lo, hi); }); return;
    case kChannelClamp: fillTable(t, kSharedTableMode, [&](int32_t v) { return ClampPick(v, lo, hi); }); return;
    case kLumaOutputRange: fillTable(t, kLumaMode, [&](int32_t l) { return lo + (hi - lo) * l / 255; }); return;
    case kChannelOutputRange: fillTable(t, kSharedTableMode, [&](int32_t v) { return lo + (hi - lo) * v / 255; }); return;
    case kLumaInputRange:
        fillTable(t, kLumaMode, [&](int32_t l) { return hi - lo < 1 ? 128 : (ClampPick(l, lo, hi) - lo) * 255 / (hi - lo); });
        return;
    case kChannelInputRange:
        fillTable(t, kSharedTableMode, [&](int32_t v) { return hi <= lo ? 128 : (ClampPick(v, lo, hi) - lo) * 255 / (hi - lo); });
        return;
    case kSplitContrast:
        // Highs scaled around 128 by e percent, lows around 127 by a percent.
        fillTable(t, kSharedTableMode, [&](int32_t v) { return v > 127 ? 128 + (v - 128) * e / 100 : 127 + (v - 127) * a / 100; });
        return;
    case kBrightnessOffset: fillTable(t, kSharedTableMode, [&](int32_t v) { return v + a; }); return;
    case kChannelGain: fillTable(t, kSharedTableMode, [&](int32_t v) { return a >= 0 ? int32_t(std::min<int64_t>(int64_t(v) * a, 255)) : v / -a; }); return;
    case kPosterize: fillTable(t, kSharedTableMode, [&](int32_t v) { return posterized(v, a); }); return;
    case kPosterizePerChannel:
        // Level counts: red from bits 0..7, green 8..15, blue 16..23; a count
        // below 2 leaves its channel as it is.
        t.mode = kPerChannelMode;
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t levels = (a >> (8 * (2 - k))) & 0xFF;
            for (int32_t i = 0; i < 256; ++i) t.channel[k][i] = uint8_t(levels < 2 ? i : posterized(i, levels));
        }
        return;
    case kInvert: fillTable(t, kSharedTableMode, [](int32_t v) { return 255 - v; }); return;
    case kPeriodicMap:
        fillTable(t, curveMode, [&](int32_t i) { return 255 - std::abs(255 - (510000 + i * a) % 510); });
        return;
    case kAlphaExponentCurve: fillTable(t, kAlphaMode, [&](int32_t i) { return int32_t(curveE(i, a)); }); return;
    default: return;
    }
}

// Applies the table to every pixel; the mode is chosen once per line so that
// each loop is a plain lookup per channel.
void applyTable(OpContext& c, const ColourOpTable& t) {
    const PixelRecord* upper = c.upper;
    PixelRecord* destination = c.destination;
    const uint8_t* blue = t.channel[0].data();
    const uint8_t* green = t.channel[t.mode == kPerChannelMode ? 1 : 0].data();
    const uint8_t* red = t.channel[t.mode == kPerChannelMode ? 2 : 0].data();
    switch (t.mode) {
    case kSharedTableMode:
    case kPerChannelMode:
        for (int32_t i = 0; i < c.n; ++i) {
            PixelRecord p = upper[i];
            p.blue = blue[p.blue];
            p.green = green[p.green];
            p.red = red[p.red];
            destination[i] = p;
        }
        return;
    case kLumaMode: ShiftByLuma(destination, upper, c.n, t.lumaShift.data()); return;
    case kAlphaMode:
        for (int32_t i = 0; i < c.n; ++i) {
            PixelRecord p = upper[i];
            p.alpha = blue[p.alpha];
            destination[i] = p;
        }
        return;
    default:
        for (int32_t i = 0; i < c.n; ++i) destination[i] = upper[i];
        return;
    }
}

void fullSaturation(OpContext& c) {
    const auto& inverseSquare = c.engine.tables.inverseSquareCurve;
    const int32_t w = c.weight;
    for (int32_t i = 0; i < c.n; ++i) {
        PixelRecord p = c.upper[i];
        uint8_t* ch = channels(p);
        int32_t next[3];
        if (c.amount < 1) {
            const int32_t average = (p.red + p.green + p.blue) / 3;
            for (int k = 0; k < 3; ++k) next[k] = average;
        } else {
            const int32_t k = c.extra != 0 ? 255 : inverseSquare[inverseSquare[inverseSquare[chromaOf(p)]]];
            SaturatedChannels(p, k, next);
        }
        for (int k = 0; k < 3; ++k) ch[k] = uint8_t((ch[k] * (256 - w) + w * next[k]) >> 8);
        c.destination[i] = p;
    }
}

// Pure hue: the largest channel to 255, the smallest to 0, the middle one kept
// in proportion; grey pixels stay. Mixed over U by the weight.
void pureHue(OpContext& c) {
    const int32_t w = c.weight;
    for (int32_t i = 0; i < c.n; ++i) {
        PixelRecord p = c.upper[i];
        uint8_t* ch = channels(p);
        const RankedChannels r = RankChannels(p);
        const int32_t top = ch[r.top], middle = ch[r.middle], bottom = ch[r.bottom];
        if (top != bottom) {
            int32_t next[3];
            next[r.top] = 255;
            next[r.bottom] = 0;
            next[r.middle] = (middle - bottom) * 255 / (top - bottom);
            for (int k = 0; k < 3; ++k) ch[k] = uint8_t((next[k] * w + ch[k] * (256 - w)) >> 8);
        }
        c.destination[i] = p;
    }
}

}  // namespace

RankedChannels RankChannels(const PixelRecord& p) {
    const uint8_t* ch = channels(p);
    int32_t top = 2, bottom = 0;
    for (int32_t k : {2, 1, 0}) if (ch[k] > ch[top]) top = k;
    for (int32_t k : {2, 1, 0}) if (ch[k] <= ch[bottom] && k != top) bottom = k;
    if (bottom == top) bottom = top == 0 ? 1 : 0;
    return {top, 3 - top - bottom, bottom};
}

void SaturatedChannels(const PixelRecord& p, int32_t k, int32_t next[3]) {
    const uint8_t* ch = channels(p);
    const RankedChannels r = RankChannels(p);
    const int32_t top = ch[r.top], middle = ch[r.middle], bottom = ch[r.bottom];
    const int32_t position = top == bottom ? 0 : (middle - bottom) * 256 / (top - bottom);
    int32_t newTop, newBottom;
    if (top + bottom > 255) {
        newBottom = ((256 - k) * bottom + k * (top + bottom - 255)) >> 8;
        newTop = ((256 - k) * top + k * 255) >> 8;
    } else {
        newBottom = ((256 - k) * bottom) >> 8;
        newTop = ((256 - k) * top + k * (top + bottom)) >> 8;
    }
    next[r.top] = clamp255(newTop);
    next[r.bottom] = clamp255(newBottom);
    next[r.middle] = clamp255(newBottom + ((position * (newTop - newBottom)) >> 8));
}

bool ToneOperation(OpContext& c) {
    switch (c.operation) {
    case kExponentTone: case kSContrastTone: case kExponentContrastTone: case kTintThenContrast:
    case kAlphaCurve: case kExponentContrastLuma: case kShadowHighlightTone: case kGammaTone: case kLumaClamp:
    case kChannelClamp:
    case kLumaOutputRange: case kChannelOutputRange: case kLumaInputRange: case kChannelInputRange:
    case kGammaByExtra: case kSplitContrast: case kBrightnessOffset: case kChannelGain:
    case kExponentContrastSecond:
    case kPosterize: case kPosterizePerChannel: case kInvert: case kPeriodicMap: case kAlphaExponentCurve:
        applyTable(c, StepTable(c, buildTable));
        return true;
    case kFullSaturation: fullSaturation(c); return true;
    case kPureHue: pureHue(c); return true;
    default: return false;
    }
}

}  // namespace kestrova
