/*
 * Builds a whole-picture layer of dots and then copies it out line by line. scatter walks a grid
 * of cells and may place one dot in each, at a random spot, of random size and strength. coverage
 * turns an offset from the dot's middle into a 0..1 weight for the chosen shape, with ray
 * supplying the streaks of the cross shapes. Dots lighten the layer channel by channel.
 * ScatterDots builds the layer on the step's first line, keeps it in the run state, and writes the
 * layer's colour into every output pixel.
 */
#include "engine/primitives/pattern/ScatterDots.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/GeneratorRandom.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {
namespace {

enum DotShape : int32_t {
    kDiagonalCross = 0,
    kCross = 1,
    kTwinCross = 2,
    kHorizontalRay = 3,
    kVerticalRay = 4,
    kCircle = 5,
    kRhombus = 6,
    kHexagon = 7,
    kRing = 8,
    kSoftFlake = 9,
    kSpark = 11,
};

// A ray of half length r along (ux, uy) through the middle: bright on its
// line, thinning and fading towards its tips.
double ray(double dx, double dy, double ux, double uy, double r) {
    // The offset is split into components along the ray's unit direction and across it.
    const double along = std::fabs(dx * ux + dy * uy), across = std::fabs(-dx * uy + dy * ux);
    if (along >= r) return 0;
    const double fade = 1 - along / r;
    // The ray narrows from its widest at the middle towards its tips. The constant 0.35 keeps a
    // thin line even at the ends.
    const double halfWidth = std::max(0.6, r * 0.08) * fade + 0.35;
    return across >= halfWidth ? 0 : fade * (1 - across / halfWidth);
}

// How much of a shape of radius r covers the offset (dx, dy) from its middle: 0..1.
double coverage(int32_t shape, double dx, double dy, double r) {
    constexpr double kDiagonal = 0.7071067811865476;
    const double d = std::hypot(dx, dy);
    const auto edge = [](double inside) { return std::clamp(inside + 0.5, 0.0, 1.0); };  // anti-aliased edge
    // A bright core covering the inner 18% of the radius, added to the ray shapes so that their
    // crossing point is solid.
    const double core = d < r * 0.18 ? 1 - d / (r * 0.18) : 0;
    switch (shape) {
        case kDiagonalCross:
            return std::max({ray(dx, dy, kDiagonal, kDiagonal, r), ray(dx, dy, kDiagonal, -kDiagonal, r), core});
        case kCross: return std::max({ray(dx, dy, 1, 0, r), ray(dx, dy, 0, 1, r), core});
        case kTwinCross:
            return std::max({ray(dx, dy, 1, 0, r), ray(dx, dy, 0, 1, r), ray(dx, dy, kDiagonal, kDiagonal, r * 0.6),
                             ray(dx, dy, kDiagonal, -kDiagonal, r * 0.6), core});
        case kHorizontalRay: return std::max(ray(dx, dy, 1, 0, r), core);
        case kVerticalRay: return std::max(ray(dx, dy, 0, 1, r), core);
        case kRhombus: return edge(r - std::fabs(dx) - std::fabs(dy));
        case kHexagon: {
            const double ax = std::fabs(dx), ay = std::fabs(dy);
            // The hexagon is the larger of the horizontal distance and the projection onto the
            // slanted edge normal, at 60 degrees.
            return edge(r - std::max(ax, ax * 0.5 + ay * 0.8660254037844386));
        }
        // The ring is a band 0.44 r wide centred at 0.75 r.
        case kRing: return edge(r * 0.22 - std::fabs(d - r * 0.75));
        case kSoftFlake: {
            const double t = std::max(0.0, 1 - d * d / (r * r));
            return t * t;
        }
        case kSpark: {
            const double glow = std::max(0.0, 1 - d / r);
            // The spark is a solid disc of 0.3 r inside a glow that fades quadratically and is
            // capped at 0.7.
            return std::max(edge(r * 0.3 - d), glow * glow * 0.7);
        }
        default: return edge(r - d);
    }
}

WordPicture scatter(ImageEngine& engine, const std::vector<PixelRecord>& input, int32_t width, int32_t height,
                    int32_t shape, int32_t strengthRange, bool onBlack, int32_t size, int32_t share,
                    int32_t interval, bool onlyWhereDark) {
    // Every pixel is opaque; on a black ground the picture stays black until dots lighten it.
    WordPicture layer = FilledWordPicture(width, height, 0xFF000000u);
    if (!onBlack)
        for (size_t i = 0; i < input.size(); ++i)
            layer.words[i] = 0xFF000000u | uint32_t(input[i].red) << 16 | uint32_t(input[i].green) << 8 | input[i].blue;
    const int32_t largest = std::clamp(size, 1, 512);
    // The cell is at least 2 pixels and at least a third of the largest dot.
    const int32_t cell = std::max({interval, 2, largest / 3});
    // Bytes 0 and 2 are not ordered; low + (high - low) * draw works for either order.
    const int32_t low = strengthRange & 0xFF, high = (strengthRange >> 16) & 0xFF;
    const int32_t chance = std::clamp(share, 0, 100);
    for (int32_t top = 0; top < height; top += cell)
        for (int32_t left = 0; left < width; left += cell) {
            const double cx = left + RandomShare(engine) * cell, cy = top + RandomShare(engine) * cell;
            // All five numbers are drawn before the share test, so every cell uses the generator
            // equally whether it gets a dot or not.
            const double pick = RandomShare(engine), sizeDraw = RandomShare(engine), strengthDraw = RandomShare(engine);
            if (pick * 100 >= chance) continue;
            const int32_t ix = std::min(int32_t(cx), width - 1), iy = std::min(int32_t(cy), height - 1);
            if (onBlack && onlyWhereDark) {
                const PixelRecord& under = input[size_t(ix) + size_t(iy) * size_t(width)];
                // An extra draw keeps a dot with probability (255 - luma) / 255: always on black,
                // and never on white.
                if (RandomShare(engine) * 255 >= 255 - under.luma) continue;
            }
            // Cubing the draw favours small dots: r runs from 0.075 to 0.5 times the largest size.
            // For 40 and a draw of 0.5, r is about 5.1.
            const double r = largest * (0.15 + 0.85 * sizeDraw * sizeDraw * sizeDraw) / 2;
            const double strength = low + (high - low) * strengthDraw;
            const int32_t reach = int32_t(std::ceil(r)) + 1;
            for (int32_t y = std::max(0, int32_t(cy) - reach); y <= std::min(height - 1, int32_t(cy) + reach); ++y)
                for (int32_t x = std::max(0, int32_t(cx) - reach); x <= std::min(width - 1, int32_t(cx) + reach); ++x) {
                    // Coverage is sampled at pixel centres, and the radius is at least half a
                    // pixel so that tiny dots still show.
                    const double cover = coverage(shape, x + 0.5 - cx, y + 0.5 - cy, std::max(r, 0.5));
                    if (cover <= 0) continue;
                    const uint32_t grey = uint32_t(std::lround(strength * cover));
                    uint32_t& word = layer.at(x, y);
                    uint32_t result = 0xFF000000u;
                    // Lighten blend: each channel keeps the larger of its value and the dot's
                    // grey, so overlapping dots never darken each other.
                    for (int k = 0; k < 3; ++k) result |= std::max((word >> (8 * k)) & 0xFF, grey) << (8 * k);
                    word = result;
                }
        }
    return layer;
}

}  // namespace

void ScatterDots(ImageEngine& engine, int32_t shape, int32_t strengthRange, int32_t ground, int32_t size,
                 int32_t share, int32_t interval, int32_t placement) {
    if (!engine.executing()) {
        RecordStep(engine, ScatterDots, kIndependentLineStep, shape, strengthRange, ground, size, share, interval,
                   placement);
        return;
    }
    WordPicture& layer = RunState<WordPicture>(engine);
    // The layer needs the whole picture and the generator's sequence, so it is built once, on the
    // first line, and reused by every later line.
    if (engine.run.cursor.firstLineOfStep) {
        const ProcessRegion& region = engine.run.region;
        layer = scatter(engine, ReadStepPicture(engine), region.width, region.height, shape, strengthRange,
                        ground != 0, size, share, interval, placement != kDotsEverywhere);
    }
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = input[i];
        const uint32_t word = layer.at(x, y);
        out.blue = uint8_t(word);
        out.green = uint8_t(word >> 8);
        out.red = uint8_t(word >> 16);
        // The output is always opaque, and luma is recomputed from the new colour.
        out.alpha = 255;
        out.luma = lumaOf(out);
    }
}

}  // namespace kestrova
