// The colour looks of the second neighbourhood stage (see SecondStageLooks.h).
// A style look is one row of kLooks: a colour-difference scale around the
// luma, a tone curve shared by the channels, a per-channel contrast and output
// range (tints and faded blacks), and at most one special step. The curves go
// into a per-channel table on the step's first line; the pixels then take
// integer arithmetic and table look-ups only.
#include "engine/Vocabulary.h"
#include "engine/stages/SecondStageLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/colour/ColourOperations.h"
#include "engine/core/ToneCurves.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

enum class Special : uint8_t {
    none,
    flatten,          // the luma in six flat bands, the colour differences kept
    primaries,        // red, green and blue hues saturated, the others muted
    complementaries,  // cyan, magenta and yellow hues saturated, the others muted
    neutral,          // strong colours muted, near-greys kept
    vignette,         // corners darkened
    hopePoster,       // four flat poster colours by the luma
    rainbowSubtract,  // the complement of a rainbow by the luma subtracted
    rainbowDivide,    // the picture divided by the complement of a rainbow by the luma
};

// A channel's own contrast (curveS) and output range.
struct ChannelRange {
    int32_t contrast, low, high;
};
constexpr ChannelRange kFull{0, 0, 255};

struct Look {
    int32_t chroma;      // percent of the colour difference from the luma kept
    int32_t lift;        // curveE: > 0 lighter, < 0 darker
    int32_t shadows;     // curveD: < 0 opens the shadows, > 0 deepens them
    int32_t highlights;  // curveH: > 0 raises the highlights, < 0 holds them down
    int32_t contrast;    // curveS around mid-grey
    ChannelRange blue, green, red;
    Special special;
};

// Rows 2..25 are the style list of the general adjustments (index + 1); rows
// 0, 1 and 6 are not looks (types 1 and 6 have their own arithmetic).
constexpr Look kLooks[26] = {
    /* 0 */ {100, 0, 0, 0, 0, kFull, kFull, kFull, Special::none},
    /* 1 no processing */ {100, 0, 0, 0, 0, kFull, kFull, kFull, Special::none},
    /* 2 emphasis on dark areas */ {100, 0, -60, 0, 0, kFull, kFull, kFull, Special::none},
    /* 3 flattening color */ {120, 0, 0, 0, 0, kFull, kFull, kFull, Special::flatten},
    /* 4 contrast enhancement */ {100, 0, 0, 0, 40, kFull, kFull, kFull, Special::none},
    /* 5 emphasis on bright areas */ {100, 0, 0, 60, 0, kFull, kFull, kFull, Special::none},
    /* 6 emphasis color */ {100, 0, 0, 0, 0, kFull, kFull, kFull, Special::none},
    /* 7 light color */ {90, 60, 0, 0, 0, kFull, kFull, kFull, Special::none},
    /* 8 water color */ {115, 40, 0, 0, -30, {0, 16, 255}, {0, 16, 255}, {0, 16, 255}, Special::none},
    /* 9 oil painting */ {140, 0, 20, 0, 25, kFull, kFull, kFull, Special::none},
    /* 10 gothic */ {45, -30, 40, 0, 50, kFull, {0, 0, 245}, {0, 0, 230}, Special::none},
    /* 11 tempera */ {80, 0, 0, 0, -25, {0, 10, 220}, {0, 16, 238}, {0, 22, 250}, Special::none},
    /* 12 pastel */ {55, 60, 0, 0, -20, {0, 60, 255}, {0, 60, 255}, {0, 60, 255}, Special::none},
    /* 13 oil pastel */ {165, 10, 0, 0, 30, kFull, kFull, kFull, Special::none},
    /* 14 crayon */ {130, 35, 0, 0, 15, {0, 0, 245}, {0, 0, 250}, kFull, Special::none},
    /* 15 emphasis complementary */ {100, 0, 0, 0, 0, kFull, kFull, kFull, Special::complementaries},
    /* 16 emphasis primary */ {100, 0, 0, 0, 0, kFull, kFull, kFull, Special::primaries},
    /* 17 emphasis neutral */ {100, 0, 0, 0, 15, kFull, kFull, kFull, Special::neutral},
    /* 18 modern */ {75, 0, 0, 0, 35, {0, 12, 255}, {0, 0, 250}, {0, 0, 240}, Special::none},
    /* 19 techni color */ {170, 0, 0, 0, 20, {10, 0, 255}, {0, 0, 240}, {20, 0, 255}, Special::none},
    /* 20 lomo */ {140, 0, 0, 0, 45, {0, 0, 220}, kFull, kFull, Special::vignette},
    /* 21 vintage */ {60, 0, 0, 0, -10, {0, 50, 190}, {0, 30, 230}, {0, 40, 240}, Special::none},
    /* 22 cross process */ {120, 0, 0, 0, 0, {-50, 40, 210}, {25, 0, 255}, {50, 0, 255}, Special::none},
    /* 23 hope poster */ {100, 0, 0, 0, 0, kFull, kFull, kFull, Special::hopePoster},
    /* 24 rainbow color subtract */ {100, 0, 0, 0, 0, kFull, kFull, kFull, Special::rainbowSubtract},
    /* 25 rainbow color division */ {100, 0, 0, 0, 0, kFull, kFull, kFull, Special::rainbowDivide},
};
constexpr int32_t kPastelLook = 12;

// Hue weights in percent at the six anchors red, yellow, green, cyan, blue, magenta.
using HueWeights = std::array<int32_t, 6>;
constexpr HueWeights kPrimaryWeights{170, 90, 170, 90, 170, 90};
constexpr HueWeights kComplementaryWeights{90, 170, 90, 170, 90, 170};

// The poster's colours (red, green, blue) from the darkest band up, and the
// luma where each next band starts.
constexpr int32_t kPoster[4][3] = {{0, 51, 77}, {215, 26, 33}, {112, 150, 158}, {252, 228, 163}};
constexpr int32_t kPosterStarts[3] = {64, 112, 160};

int32_t floorMod(int64_t v, int32_t m) { return int32_t(((v % m) + m) % m); }
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// The weight of a pixel's hue, interpolated between the two neighbouring anchors.
int32_t hueWeight(const PixelRecord& p, const HueWeights& w) {
    const int32_t h = HuePosition(p.red, p.green, p.blue);
    if (h < 0) return 100;
    const int32_t a = h >> 8, frac = h & 255;
    return (w[size_t(a)] * (256 - frac) + w[size_t((a + 1) % 6)] * frac) >> 8;
}

// Every colour channel moved towards (percent < 100) or away from the luma.
void scaleChroma(const PixelRecord& p, int32_t percent, int32_t c[3]) {
    const uint8_t* ch = channels(p);
    const int32_t luma = lumaOf(p);
    for (int32_t k = 0; k < 3; ++k) c[k] = clamp255(luma + (ch[k] - luma) * percent / 100);
}

void writeWithEdge(PixelRecord& p, const int32_t c[3], int32_t edge) {
    uint8_t* ch = channels(p);
    for (int32_t k = 0; k < 3; ++k) ch[k] = uint8_t(clamp255(c[k] + edge));
}

void buildLookTable(const Look& look, ChannelTables& t) {
    const ChannelRange* ranges[3] = {&look.blue, &look.green, &look.red};
    for (int32_t k = 0; k < 3; ++k) {
        const ChannelRange& r = *ranges[k];
        for (int32_t i = 0; i < 256; ++i) {
            double v = curveE(i, look.lift);
            v = curveD(v, look.shadows);
            v = curveH(v, look.highlights);
            v = curveS(v, look.contrast);
            v = curveS(v, r.contrast);
            v = r.low + v * (r.high - r.low) / 255;
            t[size_t(k)][size_t(i)] = uint8_t(clamp255(int32_t(std::lround(v))));
        }
    }
}

// A table by the luma: the colour of each luma (blue, green, red).
void buildRainbowByLuma(int32_t repetition, int32_t phase, ChannelTables& t) {
    for (int32_t i = 0; i < 256; ++i) {
        int32_t c[3];
        RainbowColour(floorMod(int64_t(i) * repetition * 1536 / 256 + phase * 1536 / 360, 1536), c);
        for (int32_t k = 0; k < 3; ++k) t[size_t(k)][size_t(i)] = uint8_t(c[k]);
    }
}

void buildSpecialTable(Special special, ChannelTables& t) {
    if (special == Special::hopePoster) {
        for (int32_t i = 0; i < 256; ++i) {
            const int32_t band = int32_t(std::count_if(std::begin(kPosterStarts), std::end(kPosterStarts),
                                                       [i](int32_t start) { return i >= start; }));
            for (int32_t k = 0; k < 3; ++k) t[size_t(k)][size_t(i)] = uint8_t(kPoster[band][2 - k]);
        }
        return;
    }
    buildRainbowByLuma(1, 0, t);
}

// The corners' darkening (0..128 of 256): the square of the distance from
// the middle, measured in half extents.
int32_t vignetteOf(const ImageEngine& engine, int32_t i) {
    const PixelPlace place = placeOf(engine, i);
    const int64_t w = std::max(engine.run.region.width, 1), h = std::max(engine.run.region.height, 1);
    const int64_t dx = 2 * int64_t(place.x) - (w - 1), dy = 2 * int64_t(place.y) - (h - 1);
    const int64_t r2 = dx * dx * 256 / (w * w) + dy * dy * 256 / (h * h);  // 0 middle .. 512 corners
    return int32_t(std::min<int64_t>(r2 * r2 / 2048, 128));
}

// edges null: no edge added.
void styleLook(StageLine& s, const Look& look, const EdgeValues* edges) {
    const ChannelTables& t = s.state.secondStageTone;
    for (int32_t i = 0; i < s.n; ++i) {
        PixelRecord& p = s.line[i];
        const uint8_t* ch = channels(p);
        const int32_t luma = lumaOf(p);
        int32_t c[3];
        switch (look.special) {
        case Special::hopePoster:
            for (int32_t k = 0; k < 3; ++k) c[k] = t[size_t(k)][size_t(luma)];
            break;
        case Special::rainbowSubtract:
            for (int32_t k = 0; k < 3; ++k) c[k] = clamp255(ch[k] - (255 - t[size_t(k)][size_t(luma)]) / 2);
            break;
        case Special::rainbowDivide:
            for (int32_t k = 0; k < 3; ++k) c[k] = clamp255(ch[k] * 255 / (255 - t[size_t(k)][size_t(luma)] / 2));
            break;
        default: {
            int32_t percent = look.chroma;
            if (look.special == Special::primaries) percent = percent * hueWeight(p, kPrimaryWeights) / 100;
            if (look.special == Special::complementaries) percent = percent * hueWeight(p, kComplementaryWeights) / 100;
            if (look.special == Special::neutral) percent = percent * (100 - chromaOf(p) * 50 / 255) / 100;
            scaleChroma(p, percent, c);
            if (look.special == Special::flatten) {
                const int32_t shift = ((luma * 6) >> 8) * 255 / 5 - luma;
                for (int32_t k = 0; k < 3; ++k) c[k] = clamp255(c[k] + shift);
            }
            for (int32_t k = 0; k < 3; ++k) c[k] = t[size_t(k)][size_t(c[k])];
            if (look.special == Special::vignette) {
                const int32_t dark = vignetteOf(s.engine, i);
                for (int32_t k = 0; k < 3; ++k) c[k] = (c[k] * (256 - dark)) >> 8;
            }
            break;
        }
        }
        writeWithEdge(p, c, edges == nullptr ? 0 : edges[i].luma);
    }
}

// Type 26: saturation per hue range. p1 bytes: red, green, blue; p2 bytes:
// cyan, magenta, yellow; each 0..200 in percent (100 unchanged), weights
// interpolated between neighbouring hues.
void vividness(StageLine& s, const EdgeValues* edges) {
    const int32_t p1 = s.words[kSecondP1], p2 = s.words[kSecondP2];
    const auto byte = [](int32_t word, int32_t n) { return (word >> (8 * n)) & 0xFF; };
    const HueWeights w{byte(p1, 0), byte(p2, 2), byte(p1, 1), byte(p2, 0), byte(p1, 2), byte(p2, 1)};
    for (int32_t i = 0; i < s.n; ++i) {
        int32_t c[3];
        scaleChroma(s.line[i], hueWeight(s.line[i], w), c);
        writeWithEdge(s.line[i], c, edges[i].luma);
    }
}

// Type 37: the colour differences to p1 percent (0: unchanged), then the
// S-contrast p3; the outline shades the paint rather than inking it: every
// channel times 1024 / (1024 + |E_Y|), so the fine edges of a texture tint
// it and only strong contours go deep, never clipped flat to black.
void saturationContrast(StageLine& s, const EdgeValues* edges) {
    const int32_t percent = s.words[kSecondP1] == 0 ? 100 : std::abs(s.words[kSecondP1]);
    const ChannelTables& t = s.state.secondStageTone;
    for (int32_t i = 0; i < s.n; ++i) {
        int32_t c[3];
        scaleChroma(s.line[i], percent, c);
        const int32_t shade = 1024 + std::min(std::abs(edges[i].luma), 1 << 20);
        uint8_t* ch = channels(s.line[i]);
        for (int32_t k = 0; k < 3; ++k) ch[k] = uint8_t(t[size_t(k)][size_t(c[k])] * 1024 / shade);
    }
}

// Types 34 and 36: the pastel look with black ink lines where |E_Y| reaches
// p3 (0: 32), or with lines darkened by |E_Y|.
void pastelWithLines(StageLine& s, int32_t type, const EdgeValues* edges) {
    styleLook(s, kLooks[kPastelLook], nullptr);
    const int32_t threshold = s.words[kSecondP3] == 0 ? 32 : std::abs(s.words[kSecondP3]);
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        const int32_t e = edges[i].luma, k = std::min(std::abs(e), 256);
        for (int32_t j = 0; j < 3; ++j) {
            if (type == kSecondPastel) ch[j] = std::abs(e) >= threshold ? 0 : ch[j];
            else ch[j] = uint8_t((ch[j] * (256 - k)) >> 8);
        }
    }
}

// Type 44: the luma mapped onto the rainbow (p4 repetitions over 0..255,
// turned by p1 degrees) at saturation p2 and value p3 (percent) around the
// middle grey.
void prepareRainbowTones(const StageWords& w, ChannelTables& t) {
    buildRainbowByLuma(std::max(w[kSecondP4], 1), w[kSecondP1], t);
    const int32_t value = std::clamp(w[kSecondP3], 0, 100) * 255 / 100;
    const int32_t saturation = std::clamp(w[kSecondP2], 0, 100);
    for (auto& channel : t)
        for (auto& v : channel) v = uint8_t(clamp255(value + (v - 128) * saturation / 100));
}

// Type 45: rainbow bands across the picture at p1 degrees, one rainbow every
// (p2 + 1) percent of the longer side, turned by p3 degrees; each pixel takes
// its band's colour at its own luma.
void rainbowBands(StageLine& s, const EdgeValues* edges) {
    const double angle = s.words[kSecondP1] * 3.14159265358979323846 / 180;
    const int64_t cosA = std::lround(std::cos(angle) * 4096), sinA = std::lround(std::sin(angle) * 4096);
    const ProcessRegion& region = s.engine.run.region;
    const int64_t period = std::max<int64_t>(2, int64_t(std::max(region.width, region.height)) *
                                                    (std::clamp(s.words[kSecondP2], 0, 1000) + 1) / 100);
    const int64_t phase = int64_t(s.words[kSecondP3]) * 1536 / 360;
    for (int32_t i = 0; i < s.n; ++i) {
        const PixelPlace place = placeOf(s.engine, i);
        const int64_t along = place.x * cosA + place.y * sinA;  // pixels x 4096
        int32_t c[3];
        RainbowColour(floorMod(floorDiv(along * 1536, period * 4096) + phase, 1536), c);
        const int32_t shift = lumaOf(s.line[i]) - lumaOf(c[2], c[1], c[0]);
        for (int32_t k = 0; k < 3; ++k) c[k] = clamp255(c[k] + shift);
        writeWithEdge(s.line[i], c, edges[i].luma);
    }
}

}  // namespace

// The six stretches of the hue circle, 256 positions each.
enum HueSextant : int32_t { kRedToYellow, kYellowToGreen, kGreenToCyan, kCyanToBlue, kBlueToMagenta, kMagentaToRed };

void RainbowColour(int32_t h, int32_t out[3]) {
    const int32_t f = h & 255;
    int32_t red = 0, green = 0, blue = 0;
    switch ((h >> 8) % 6) {
    case kRedToYellow: red = 255, green = f; break;
    case kYellowToGreen: red = 255 - f, green = 255; break;
    case kGreenToCyan: green = 255, blue = f; break;
    case kCyanToBlue: green = 255 - f, blue = 255; break;
    case kBlueToMagenta: red = f, blue = 255; break;
    default: red = 255, blue = 255 - f; break;  // kMagentaToRed
    }
    out[0] = blue, out[1] = green, out[2] = red;
}

int32_t HuePosition(int32_t red, int32_t green, int32_t blue) {
    const int32_t high = std::max({red, green, blue}), chroma = high - std::min({red, green, blue});
    if (chroma == 0) return -1;
    if (red == high) return green >= blue ? (green - blue) * 256 / chroma : 1536 - (blue - green) * 256 / chroma;
    if (green == high) return blue >= red ? 512 + (blue - red) * 256 / chroma : 512 - (red - blue) * 256 / chroma;
    return red >= green ? 1024 + (red - green) * 256 / chroma : 1024 - (green - red) * 256 / chroma;
}

bool IsSecondStageLook(int32_t type) {
    return (type >= 2 && type <= kSecondVividness && type != kSecondSaturateThenOutline) || type == kSecondPastel ||
           type == kSecondPastelLines || type == kSecondSaturationContrast || type == kSecondRainbowByTone || type == kSecondRainbowByPlace;
}

void PrepareSecondStageLook(StageLine& s, int32_t type) {
    ChannelTables& t = s.state.secondStageTone;
    if (type == kSecondRainbowByTone) return prepareRainbowTones(s.words, t);
    if (type == kSecondSaturationContrast) {
        for (int32_t i = 0; i < 256; ++i) t[0][size_t(i)] = uint8_t(clamp255(int32_t(std::lround(curveS(i, s.words[kSecondP3])))));
        t[1] = t[2] = t[0];
        return;
    }
    if (type == kSecondPastel || type == kSecondPastelLines) type = kPastelLook;
    if (type > 25) return;
    const Look& look = kLooks[type];
    const bool byLuma = look.special == Special::hopePoster || look.special == Special::rainbowSubtract ||
                        look.special == Special::rainbowDivide;
    if (byLuma) buildSpecialTable(look.special, t);
    else buildLookTable(look, t);
}

void SecondStageLook(StageLine& s, int32_t type, const EdgeValues* edges) {
    switch (type) {
    case kSecondVividness: return vividness(s, edges);
    case kSecondPastel:
    case kSecondPastelLines: return pastelWithLines(s, type, edges);
    case kSecondSaturationContrast: return saturationContrast(s, edges);
    case kSecondRainbowByTone:
        for (int32_t i = 0; i < s.n; ++i) {
            const int32_t luma = lumaOf(s.line[i]);
            const int32_t c[3] = {s.state.secondStageTone[0][size_t(luma)], s.state.secondStageTone[1][size_t(luma)],
                                  s.state.secondStageTone[2][size_t(luma)]};
            writeWithEdge(s.line[i], c, edges[i].luma);
        }
        return;
    case kSecondRainbowByPlace: return rainbowBands(s, edges);
    default: return styleLook(s, kLooks[type], edges);
    }
}

}  // namespace kestrova
