// The nine-parameter tone stage (StageParams 146..155): a gradient map. A
// 256-entry colour table is built once per step, either from up to eight stop
// colours or from one colour bent by the engine's curves; every pixel is
// replaced by the entry its chosen index (a channel, the luma, a colour
// difference) points at.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"
#include "engine/core/ColourValue.h"
#include "engine/stages/EdgeBuffer.h"
#include "engine/stages/PostStageFamilies.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

// Entries i of a gradient through m stop colours, evenly spread.
void buildStops(const std::array<PixelRecord, 10>& stops, int32_t m, ChannelTables& table) {
    const int32_t segments = m - 1;
    for (int32_t i = 0; i < 256; ++i) {
        const int32_t d = i * segments / 255;
        const int32_t next = std::min(d + 1, segments);
        const int32_t start = d * 255 / segments;
        const int32_t width = (d * 255 + 255) / segments - start;
        const int32_t f = (i - start) * 256 / width;
        const uint8_t* from = channels(stops[d]);
        const uint8_t* to = channels(stops[next]);
        for (int32_t k = 0; k < 3; ++k) table[k][i] = uint8_t(clamp255((from[k] * (256 - f) + to[k] * f) >> 8));
    }
}

// One colour P through the tones: black below, P at P's own luma, white above,
// with the tones bent by twice the inverse-square curve (low byte J of the
// colour word above 50) or twice the square curve (below 50).
void buildFromColour(const ImageEngine& engine, int32_t word, ChannelTables& table) {
    const PixelRecord p = ColourValueToPixel(int32_t((uint32_t(word) & ~0xFFu) | 0x32u));
    const int32_t j = word & 0xFF;
    const int32_t d = std::abs(j - 50) * 256 / 50;
    const int32_t g = lumaOf(p);
    const auto& inverseSquare = engine.tables.inverseSquareCurve;
    const auto& square = engine.tables.squareCurve;
    const uint8_t* colour = channels(p);
    for (int32_t i = 0; i < 256; ++i) {
        const int32_t bent = j >= 50 ? inverseSquare[inverseSquare[i]] : square[square[i]];
        // Low bytes above 100 would weigh past the curve; the tone stays in range.
        const int32_t h = clamp255(((256 - d) * i + d * bent) >> 8);
        for (int32_t k = 0; k < 3; ++k) {
            int32_t v = colour[k];
            if (h < g) v = colour[k] * h / g;
            else if (h > g) v = ((h - g) * 255 + (255 - h) * colour[k]) / (255 - g);
            table[k][i] = uint8_t(clamp255(v));
        }
    }
}

// Types 1..10 index the table by a measure of their own; the others by the
// luma, keeping part of the pixel.
bool indexesByLuma(int32_t type) { return type < 1 || type > 10; }

int32_t indexOf(int32_t type, const PixelRecord& p) {
    switch (type) {
    case kGradientByRed: return p.red;
    case kGradientByGreen: return p.green;
    case kGradientByBlue: return p.blue;
    case kGradientBySmallest: return minOf(p);
    case kGradientByMidRange: return (minOf(p) + maxOf(p)) >> 1;
    case kGradientByLargest: return maxOf(p);
    case kGradientByMean: return (p.red + p.green + p.blue) / 3;
    case kGradientByChroma: return chromaOf(p);
    case kGradientByBlueDifference: return clamp255(int32_t(std::trunc((5000 * p.blue - 1684 * p.red - 3316 * p.green) * 0.0001 + 127.5)));
    case kGradientByRedDifference: return clamp255(int32_t(std::trunc((5000 * p.red - 4187 * p.green - 813 * p.blue) * 0.0001 + 127.5)));
    default: return -1;  // by the luma, keeping part of the pixel
    }
}

}  // namespace

void PrepareGradientMap(StageLine& s) {
    const StageWords& w = s.words;
    const int32_t type = w[kGradientType] & 0xFF;
    if (type < 11 || type > 17) {
        buildFromColour(s.engine, w[kGradientColours], s.state.gradientMap);
        return;
    }
    std::array<PixelRecord, 10> stops{};
    int32_t m = 0;
    const bool framed = w[kGradientType] < 0;  // bit 31: black first, white last
    if (framed) stops[m++] = ColourValueToPixel(0);
    for (int32_t k = 0; k < type - 9; ++k) stops[m++] = ColourValueToPixel(w[kGradientColours + k]);
    if (framed) stops[m++] = ColourValueToPixel(0xFFFFFF);
    buildStops(stops, m, s.state.gradientMap);
}

void GradientMapStage(StageLine& s) {
    const ChannelTables& table = s.state.gradientMap;
    const int32_t type = s.words[kGradientType] & 0xFF;
    const int32_t keepWord = s.words[kGradientKeep];
    const int32_t keep = std::clamp(keepWord, 0, 100) * 256 / 100;
    const EdgeValues* edges = EdgeBufferLine(s.engine);
    if (keepWord == 0 && indexesByLuma(type)) {
        // By the luma, keeping nothing of the pixel: a plain table look-up.
        for (int32_t i = 0; i < s.n; ++i) {
            PixelRecord& p = s.line[i];
            const int32_t luma = lumaOf(p);
            p.blue = table[0][luma];
            p.green = table[1][luma];
            p.red = table[2][luma];
        }
        return;
    }
    for (int32_t i = 0; i < s.n; ++i) {
        uint8_t* ch = channels(s.line[i]);
        const int32_t index = indexOf(type, s.line[i]);
        if (index >= 0) {
            for (int32_t k = 0; k < 3; ++k) ch[k] = table[k][index];
            continue;
        }
        const int32_t luma = lumaOf(s.line[i]);
        for (int32_t k = 0; k < 3; ++k) ch[k] = uint8_t(clamp255((keep * ch[k] + table[k][luma] * (256 - keep)) >> 8));
        if (keepWord < 0) {
            for (int32_t k = 0; k < 3; ++k) ch[k] = uint8_t(clamp255(ch[k] + edges[i].luma));
        }
    }
}

}  // namespace kestrova
