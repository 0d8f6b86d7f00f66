// The second neighbourhood stage: turns the output line and the EdgeBuffer
// into the final pixels (StageParams 190..194: type word, p1..p4; wi =
// |pi| * 256 / 100). Types 1, 6, 31, 38 and 39 have their own arithmetic;
// the colour looks (2..26, 34, 36, 37, 44, 45) live in SecondStageLooks.cpp;
// the others combine one tone change of the pixel with one way of drawing
// the edges, as the table below lists.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"
#include "engine/core/ColourValue.h"
#include "engine/core/ToneCurves.h"
#include "engine/stages/EdgeBuffer.h"
#include "engine/stages/PostStages.h"
#include "engine/stages/SecondStageLooks.h"

namespace kestrova {
namespace {

enum SecondTypeBit : int32_t {
    kSecondTypeMask = 0xFF,
    kCopyToAuxiliary = 1 << 28,
    kChannelEdges = 1 << 29,      // type 1: each channel gets its own edge
    kFlatteningTone = 1 << 30,    // type 1: edges blend towards a flattened tone
};
constexpr uint32_t kSquareTone = 0x80000000u;  // type 1: edges blend towards a squared tone

// What a table-driven type does to the pixel before the edges are drawn.
enum class Tone {
    keep,
    lumaPosterise,      // p1 luma levels, hue kept (fewer than 2: 5)
    saturate,           // by w1 (p1 = 0: half strength)
    contrast,           // S-contrast curve with parameter p1 (0: 50)
    lift,               // exponent curve with parameter p1 (0: 50)
    squareRoot,         // 255 x sqrt(c / 255): the colour a multiplication by itself gives back
    deepen,             // the engine's square curve: darker shadows
    solarise,           // 255 - |2c - 255|: bright tones fold back
    duotone,            // black through colour p2 (0: a sepia brown) to white, by the luma
};

// How a table-driven type draws the edges onto the toned pixel.
enum class Edges {
    none,             // the pixel as toned
    paperChannels,    // 255 + E_c: coloured lines on white
    darken,           // c * (256 - k) >> 8, k = min(|E_Y|, 256): dark lines whatever the sign
    ink,              // black where |E_Y| >= p3 (0: 32), the pixel elsewhere
    twoColourLight,   // a light of colour p1 on negative edges, of colour p2 on positive ones, screened
                      // on by min(|E_Y|, 256); p3 dims the picture under it by |p3| % (-100: lights only)
    textureShade,     // a texture's relief: E_Y > 0 lights towards white, E_Y < 0 shades towards black,
                      // each in proportion to the room the channel has (2|E_Y| / 256, at most all)
};

struct SecondType {
    Tone tone;
    Edges edges;
};

// Rows not listed here are the types with their own arithmetic or a colour
// look; they keep the zero row.
constexpr SecondType kTypes[46] = {
    /* 0 */ {Tone::keep, Edges::none},
    /* 1 */ {Tone::keep, Edges::none},
    /* 2 */ {Tone::keep, Edges::none},
    /* 3 */ {Tone::keep, Edges::none},
    /* 4 */ {Tone::keep, Edges::none},
    /* 5 */ {Tone::keep, Edges::none},
    /* 6 */ {Tone::keep, Edges::none},
    /* 7 */ {Tone::keep, Edges::none},
    /* 8 */ {Tone::keep, Edges::none},
    /* 9 */ {Tone::keep, Edges::none},
    /* 10 */ {Tone::keep, Edges::none},
    /* 11 */ {Tone::keep, Edges::none},
    /* 12 */ {Tone::keep, Edges::none},
    /* 13 */ {Tone::keep, Edges::none},
    /* 14 */ {Tone::keep, Edges::none},
    /* 15 */ {Tone::keep, Edges::none},
    /* 16 */ {Tone::keep, Edges::none},
    /* 17 */ {Tone::keep, Edges::none},
    /* 18 */ {Tone::keep, Edges::none},
    /* 19 */ {Tone::keep, Edges::none},
    /* 20 */ {Tone::keep, Edges::none},
    /* 21 */ {Tone::keep, Edges::none},
    /* 22 */ {Tone::keep, Edges::none},
    /* 23 */ {Tone::keep, Edges::none},
    /* 24 */ {Tone::keep, Edges::none},
    /* 25 */ {Tone::keep, Edges::none},
    /* 26 */ {Tone::keep, Edges::none},
    /* 27 */ {Tone::contrast, Edges::darken},
    /* 28 */ {Tone::keep, Edges::textureShade},
    /* 29 */ {Tone::keep, Edges::paperChannels},
    /* 30 */ {Tone::deepen, Edges::darken},
    /* 31 */ {Tone::keep, Edges::none},
    /* 32 */ {Tone::squareRoot, Edges::none},
    /* 33 */ {Tone::duotone, Edges::darken},
    /* 34 */ {Tone::keep, Edges::none},
    /* 35 */ {Tone::keep, Edges::none},
    /* 36 */ {Tone::keep, Edges::none},
    /* 37 */ {Tone::keep, Edges::none},
    /* 38 */ {Tone::keep, Edges::none},
    /* 39 */ {Tone::keep, Edges::none},
    /* 40 */ {Tone::lumaPosterise, Edges::darken},
    /* 41 */ {Tone::lift, Edges::ink},
    /* 42 */ {Tone::keep, Edges::twoColourLight},
    /* 43 */ {Tone::solarise, Edges::darken},
    /* 44 */ {Tone::keep, Edges::none},
    /* 45 */ {Tone::keep, Edges::none},
};

constexpr int32_t kSepia = 0x3C70A0;  // 0x00BBGGRR

int32_t posteriseLevel(int32_t i, int32_t levels) { return ((i * levels) >> 8) * 255 / (levels - 1); }
int32_t levelsOr(int32_t p, int32_t fallback) { return p < 2 ? fallback : std::min(p, 256); }
int32_t saturationWeight(const StageWords& w) { return w[kSecondP1] == 0 ? 128 : weightOf(w[kSecondP1]); }

// The per-channel (or, for the luma tones, by-luma) table of a tone.
void buildToneTable(const ImageEngine& engine, Tone tone, const StageWords& w, ChannelTables& t) {
    const int32_t p1 = w[kSecondP1];
    const PixelRecord duo = ColourValueToPixel(w[kSecondP2] == 0 ? kSepia : w[kSecondP2]);
    const int32_t duoLuma = lumaOf(duo);
    for (int32_t i = 0; i < 256; ++i) {
        int32_t v = i;
        switch (tone) {
        case Tone::lumaPosterise: v = posteriseLevel(i, levelsOr(p1, 5)); break;
        case Tone::contrast: v = int32_t(curveS(i, p1 == 0 ? 50 : p1)); break;
        case Tone::lift: v = int32_t(curveE(i, p1 == 0 ? 50 : p1)); break;
        case Tone::squareRoot: v = int32_t(std::sqrt(double(i) * 255.0)); break;
        case Tone::deepen: v = engine.tables.squareCurve[i]; break;
        case Tone::solarise: v = 255 - std::abs(2 * i - 255); break;
        default: break;
        }
        for (int32_t k = 0; k < 3; ++k) t[k][i] = uint8_t(clamp255(v));
        if (tone != Tone::duotone) continue;
        const uint8_t* d = channels(duo);
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t c = i <= duoLuma ? (duoLuma == 0 ? 0 : d[k] * i / duoLuma)
                                           : d[k] + (255 - d[k]) * (i - duoLuma) / (255 - duoLuma);
            t[k][i] = uint8_t(clamp255(c));
        }
    }
}

// The toned pixel's channels (blue, green, red) before the edges are drawn.
void toned(Tone tone, const ChannelTables& t, const StageWords& w, const PixelRecord& p, int32_t c[3]) {
    const uint8_t* ch = channels(p);
    const int32_t luma = lumaOf(p);
    switch (tone) {
    case Tone::keep:
        for (int32_t k = 0; k < 3; ++k) c[k] = ch[k];
        return;
    case Tone::lumaPosterise:
        for (int32_t k = 0; k < 3; ++k) c[k] = clamp255(ch[k] + t[0][luma] - luma);
        return;
    case Tone::duotone:
        for (int32_t k = 0; k < 3; ++k) c[k] = t[k][luma];
        return;
    case Tone::saturate: {
        const int32_t s = saturationWeight(w);
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t others = ch[(k + 1) % 3] + ch[(k + 2) % 3];
            c[k] = clamp255(ch[k] + (((2 * ch[k] - others) * s) >> 8));
        }
        return;
    }
    default:
        for (int32_t k = 0; k < 3; ++k) c[k] = t[k][ch[k]];
        return;
    }
}

void drawEdges(Edges edges, const StageWords& w, const EdgeValues& e, int32_t c[3]) {
    const int32_t k = std::min(std::abs(e.luma), 256);
    switch (edges) {
    case Edges::none:
        return;
    case Edges::paperChannels:
        for (int32_t j = 0; j < 3; ++j) c[j] = 255 + edgeOf(e, j);
        return;
    case Edges::darken:
        for (int32_t j = 0; j < 3; ++j) c[j] = (c[j] * (256 - k)) >> 8;
        return;
    case Edges::twoColourLight: {
        // A colour word of 0 would be a black light, which shows nothing: it means white.
        const int32_t word = e.luma > 0 ? w[kSecondP2] : w[kSecondP1];
        const PixelRecord light = ColourValueToPixel(word == 0 ? 0xFFFFFF : word);
        const int32_t dim = std::min(weightOf(w[kSecondP3]), 256);
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t base = (c[j] * (256 - dim)) >> 8, added = (k * channels(light)[j]) >> 8;
            c[j] = base + added - base * added / 255;
        }
        return;
    }
    case Edges::textureShade: {
        const int32_t t = 2 * std::clamp(e.luma, -128, 128);
        for (int32_t j = 0; j < 3; ++j) c[j] = t < 0 ? (c[j] * (256 + t)) >> 8 : c[j] + (((255 - c[j]) * t) >> 8);
        return;
    }
    case Edges::ink: {
        const int32_t threshold = w[kSecondP3] == 0 ? 32 : std::abs(w[kSecondP3]);
        if (std::abs(e.luma) >= threshold) c[0] = c[1] = c[2] = 0;
        return;
    }
    }
}

// Type 1: the edges added, or with bit 30 or 31 a blend towards a tone table
// by the edge's strength.
void addOutline(StageLine& s, const EdgeValues* edges) {
    const uint32_t type = uint32_t(s.words[kSecondType]);
    const bool toneBlend = (type & (kSquareTone | uint32_t(kFlatteningTone))) != 0;
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        const EdgeValues& e = edges[i];
        if (toneBlend) {
            const int32_t k = std::min(std::abs(e.luma), 256);
            for (int32_t j = 0; j < 3; ++j) ch[j] = uint8_t(clamp255((ch[j] * (256 - k) + s.state.outlineTone[ch[j]] * k) >> 8));
        } else {
            const bool perChannel = (type & kChannelEdges) != 0;
            for (int32_t j = 0; j < 3; ++j) ch[j] = uint8_t(clamp255(ch[j] + (perChannel ? edgeOf(e, j) : e.luma)));
        }
    }
}

// Type 6: the colour saturated by its own chroma, mixed back by w1, plus the edge.
void saturateThenOutline(StageLine& s, const EdgeValues* edges) {
    const auto& inverseSquare = s.engine.tables.inverseSquareCurve;
    const int32_t w1 = weightOf(s.words[kSecondP1]);
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        const int32_t k = inverseSquare[inverseSquare[inverseSquare[chromaOf(s.line[i])]]];
        int32_t next[3];
        SaturatedChannels(s.line[i], k, next);
        for (int32_t j = 0; j < 3; ++j) ch[j] = uint8_t(clamp255((((256 - w1) * next[j] + w1 * ch[j]) >> 8) + edges[i].luma));
    }
}

// Type 31: soft-stepped posterising, of the luma (p3 = 0) or of every channel.
void posteriseThenOutline(StageLine& s, const EdgeValues* edges) {
    const auto& t = s.state.outlineTone;
    const bool perChannel = s.words[kSecondP3] != 0;
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        const int32_t luma = lumaOf(s.line[i]);
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t v = perChannel ? t[ch[j]] : ch[j] + t[luma] - luma;
            ch[j] = uint8_t(clamp255(v + edges[i].luma));
        }
    }
}

// Type 38: the edges themselves, around mid-grey (or as dark lines on black
// for magnitudes).
void edgeImage(StageLine& s, const EdgeValues* edges, int32_t magnitude) {
    const int32_t p1 = s.words[kSecondP1], w1 = weightOf(p1);
    for (int32_t i = 0; i < s.n; ++i) {
        PixelRecord& p = s.line[i];
        uint8_t* ch = channels(p);
        const EdgeValues& e = edges[i];
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t ej = edgeOf(e, j);
            const int32_t others = edgeOf(e, (j + 1) % 3) + edgeOf(e, (j + 2) % 3);
            const int32_t v = p1 < 1 ? (w1 * e.luma + (256 - w1) * ej) >> 8 : ej + ((w1 * (2 * ej - others)) >> 8);
            ch[j] = uint8_t(clamp255(magnitude ? -v : v + 128));
        }
        p.inside = 255;
        p.luma = lumaOf(p);
    }
}

// Type 39: a drawing on paper: white where there is no edge.
void drawingOnPaper(StageLine& s, const EdgeValues* edges) {
    const int32_t p1 = s.words[kSecondP1], w1 = weightOf(p1);
    const auto& inverseSquare = s.engine.tables.inverseSquareCurve;
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        const EdgeValues& e = edges[i];
        const int32_t luma = lumaOf(s.line[i]);
        if (p1 >= 0) {
            for (int32_t j = 0; j < 3; ++j) {
                const int32_t ej = edgeOf(e, j);
                const int32_t saturated = ej + (2 * ej - edgeOf(e, (j + 1) % 3) - edgeOf(e, (j + 2) % 3));
                ch[j] = uint8_t(clamp255((((256 - w1) * e.luma + w1 * saturated) >> 8) + 255));
            }
            continue;
        }
        const int32_t k = std::clamp(-e.luma, 0, 256);
        const int32_t paper = s.words[kSecondP2] == 0 ? 255 : ((inverseSquare[inverseSquare[luma]] * 192) >> 8) + 64;
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t reduced = clamp255(luma + ((w1 * (ch[j] - luma)) >> 8));
            ch[j] = uint8_t(clamp255((k * reduced + (256 - k) * paper) >> 8));
        }
    }
}

}  // namespace

void PrepareSecondNeighbourhood(StageLine& s) {
    const StageWords& w = s.words;
    const int32_t type = w[kSecondType] & kSecondTypeMask;
    auto& outline = s.state.outlineTone;
    const EngineTables& tables = s.engine.tables;
    if (type == kSecondAddOutline) {
        const bool square = (uint32_t(w[kSecondType]) & kSquareTone) != 0;
        for (int32_t i = 0; i < 256; ++i) {
            const int32_t v = i * 224 / 255;
            outline[i] = square ? tables.squareCurve[tables.squareCurve[v]]
                                : tables.flatteningCurve[tables.flatteningCurve[v + 16]];
        }
    } else if (type == kSecondSoftPosterise) {
        const int32_t levels = w[kSecondP1] < 2 ? 7 : w[kSecondP1] - 1;
        for (int32_t i = 0; i < 256; ++i) {
            const double h = double(i) * levels / 256;
            const double whole = std::trunc(h);
            const double u = curveS((h - whole) * 255, w[kSecondP2]);
            outline[i] = uint8_t(clamp255(int32_t(std::trunc((u / 256 + whole) * 255 / levels))));
        }
    } else if (IsSecondStageLook(type)) {
        PrepareSecondStageLook(s, type);
    } else if (type < 46) {
        buildToneTable(s.engine, kTypes[type].tone, w, s.state.secondStageTone);
    }
}

void SecondNeighbourhoodStage(StageLine& s, int32_t magnitude) {
    const int32_t word = s.words[kSecondType];
    if (word & kCopyToAuxiliary)
        std::memcpy(s.engine.run.lines.auxiliary, s.line, size_t(s.n) * sizeof(PixelRecord));
    const EdgeValues* edges = EdgeBufferLine(s.engine);
    const int32_t type = word & kSecondTypeMask;
    switch (type) {
    case kSecondAddOutline: addOutline(s, edges); return;
    case kSecondSaturateThenOutline: saturateThenOutline(s, edges); return;
    case kSecondSoftPosterise: posteriseThenOutline(s, edges); return;
    case kSecondEdgeImage: edgeImage(s, edges, magnitude); return;
    case kSecondDrawingOnPaper: drawingOnPaper(s, edges); return;
    default: break;
    }
    if (IsSecondStageLook(type)) return SecondStageLook(s, type, edges);
    if (type == 0 || type >= 46) return;
    const SecondType& t = kTypes[type];
    for (int32_t i = 0; i < s.n; ++i) {
        int32_t c[3];
        toned(t.tone, s.state.secondStageTone, s.words, s.line[i], c);
        drawEdges(t.edges, s.words, edges[i], c);
        uint8_t* ch = channels(s.line[i]);
        for (int32_t j = 0; j < 3; ++j) ch[j] = uint8_t(clamp255(c[j]));
    }
}

}  // namespace kestrova
