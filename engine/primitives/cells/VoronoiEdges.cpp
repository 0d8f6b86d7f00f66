/*
 * Shades each pixel from its nearest two seeds and the distance to their shared border, in a fixed
 * order: the cell's relief scales the colour, the colour then fades towards the ink near the
 * border, and finally an anti-aliased border line is laid over it. VoronoiEdges reuses the run's
 * layout when it matches the region and otherwise builds a Euclidean 16 x 16 one on the step's
 * first line.
 */
#include "engine/primitives/cells/VoronoiEdges.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// Packs 16 columns in the low half and 16 rows in the high half, which VoronoiGrid reads as a grid
// because it is at least 0x10000.
constexpr int32_t kDefaultDivision = 16 * 65537;

// The profile's height (0..1) at (x, y) of the cell of seed n.first.
double profileHeight(const VoronoiLayout& l, int32_t profile, int32_t x, int32_t y, const VoronoiNearest& n,
                     double border) {
    // The ring shape comes from the profile, not from the layout's metric.
    const int32_t metric = profile == kVoronoiSquare    ? kVoronoiChebyshev
                           : profile == kVoronoiRhombus ? kVoronoiManhattan
                                                        : kVoronoiEuclidean;
    const double fromSeed = VoronoiDistance(metric, x - l.seedX[size_t(n.first)], y - l.seedY[size_t(n.first)]);
    const double total = fromSeed + std::max(border, 0.0);
    // t is the fraction of the way from seed to border: 6 pixels from the seed and 2 from the
    // border give t = 0.75, a circle height of about 0.66.
    const double t = total > 1e-9 ? std::clamp(fromSeed / total, 0.0, 1.0) : 0.0;
    switch (profile) {
        case kVoronoiCircle: return std::sqrt(1 - t * t);
        case kVoronoiSquare:
        case kVoronoiRhombus: return 1 - t;
        case kVoronoiMirror: return t;
        default: return 1;
    }
}

}  // namespace

void VoronoiEdgePixel(const VoronoiLayout& layout, int32_t x, int32_t y, int32_t profileWord, int32_t width,
                      int32_t bgr, int32_t fade, PixelRecord& pixel) {
    const VoronoiNearest n = layout.nearest(x, y);
    const double border = layout.borderDistance(x, y, n);
    const int32_t profile = profileWord & 0xFF;
    const bool bordersOnly = profileWord & kVoronoiBordersOnly;
    int32_t channel[3] = {pixel.red, pixel.green, pixel.blue};
    // Borders only start from white and skip the relief.
    if (bordersOnly) channel[0] = channel[1] = channel[2] = 255;
    // bgr is 0x00BBGGRR, so red is the low byte.
    const int32_t ink[3] = {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF};
    if (!bordersOnly && profile != kVoronoiFlat) {
        // scale runs from 64 (height 0) to 256 (height 1, colour kept); height 0.66 gives 191.
        const int32_t scale = 64 + int32_t(192 * profileHeight(layout, profile, x, y, n, border) + 0.5);
        for (int32_t& c : channel) c = c * scale >> 8;
    }
    if (fade > 0 && border < fade) {
        // k is 256 on the border and falls to 0 at fade pixels away: border 2 with fade 8 gives
        // 192.
        const int32_t k = int32_t(256 * (1 - std::max(border, 0.0) / fade));
        for (int i = 0; i < 3; ++i) channel[i] = (channel[i] * (256 - k) + ink[i] * k) >> 8;
    }
    if (width > 0) {
        // Full ink within width / 2 - 0.5 of the border, ramping to none over one pixel: width 3
        // at border 1.2 gives 0.8, k = 204.
        const int32_t k = int32_t(256 * std::clamp(width / 2.0 + 0.5 - border, 0.0, 1.0));
        for (int i = 0; i < 3; ++i) channel[i] = (channel[i] * (256 - k) + ink[i] * k) >> 8;
    }
    // Every step is a scale of at most 256 or a mix of two 0..255 values, so channels fit a byte.
    pixel.red = uint8_t(channel[0]), pixel.green = uint8_t(channel[1]), pixel.blue = uint8_t(channel[2]);
    pixel.luma = lumaOf(pixel);
}

void VoronoiEdges(ImageEngine& engine, int32_t profileWord, int32_t width, int32_t colour, int32_t fade) {
    if (!engine.executing()) {
        RecordStep(engine, VoronoiEdges, kIndependentLineStep, profileWord, width, colour, fade);
        return;
    }
    const ProcessRegion& region = engine.run.region;
    VoronoiLayout& layout = RunState<VoronoiRunState>(engine).layout;
    // Only on the first line, and only when no layout exists or its size differs, so seeds from
    // VoronoiCells survive.
    if (engine.run.cursor.firstLineOfStep &&
        (layout.seeds() == 0 || layout.width != region.width || layout.height != region.height))
        layout = MakeVoronoiLayout(engine, kVoronoiEuclidean, kDefaultDivision, region.width, region.height);
    const int32_t bgr = ColourValueToRGB(colour);
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        // Copying first keeps alpha and whatever VoronoiEdgePixel does not touch.
        output[i] = input[i];
        VoronoiEdgePixel(layout, x, y, profileWord, width, bgr, fade, output[i]);
    }
}

}  // namespace kestrova
