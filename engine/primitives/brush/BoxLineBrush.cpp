/*
 * Paints the picture as layered, outlined boxes. BoxLineBrush records the step when the engine is
 * not executing; when it runs, it chooses the colour picture (source, copy A or the step's own
 * input) and passes it to BoxLineBrushPicture. That function goes through the layers from large
 * boxes to small ones. In each layer it compares the box fills laid so far with a box-smoothed
 * copy of the colours to decide where boxes go. The canvas, fills and painted planes carry over
 * from layer to layer, and the last box drawn over a pixel wins.
 */
#include "engine/primitives/brush/BoxLineBrush.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Recording.h"
#include "engine/primitives/common/EdgePlanes.h"
#include "engine/primitives/common/PlaneMeans.h"
#include "engine/primitives/common/RegionSnapshot.h"

namespace kestrova {
namespace {

struct Plane3 {
    std::vector<int32_t> channel[3];
};

// Splits the colours into red, green and blue planes (channel 0, 1, 2) and box-averages each one
// at the given radius.
Plane3 smoothed(const std::vector<PixelRecord>& picture, int32_t width, int32_t height, int32_t radius) {
    Plane3 out;
    for (int k = 0; k < 3; ++k) {
        std::vector<int32_t> plane(picture.size());
        for (size_t i = 0; i < picture.size(); ++i)
            plane[i] = k == 0 ? picture[i].red : k == 1 ? picture[i].green : picture[i].blue;
        out.channel[k] = BoxMeansOfPlane(plane, width, height, radius);
    }
    return out;
}

}  // namespace

WordPicture BoxLineBrushPicture(ImageEngine& engine, const std::vector<PixelRecord>& colours, int32_t width,
                                int32_t height, int32_t mode, int32_t size, int32_t colourFade, int32_t layers,
                                int32_t outline) {
    const int32_t longer = std::max(width, height);
    const size_t n = colours.size();
    const std::vector<float> angles = GradientAngles(LumaPlaneOf(colours, width, height), 2);
    const int32_t fade = std::clamp(colourFade, 0, 255);
    const int32_t darkness = std::clamp(outline, 0, 255);
    // For example, size 40 on a longer side of 1,000 gives boxes 40 pixels long; the length is
    // never below 4.
    const double firstLength = std::max(4.0, double(std::clamp(size, 1, 1000)) * longer / 1000.0);
    const double firstLine = std::max(1.0, double(mode & kBoxLineWidth) * longer / 1000.0);
    // The painting, and the boxes' fills alone: the outlines are drawing,
    // not paint, and do not count as a difference from the picture.
    std::vector<int32_t> canvas(n * 3, 255), fills(n * 3, 255);
    std::vector<uint8_t> painted(n, 0);
    for (int32_t layer = 0; layer < std::clamp(layers, 1, 8); ++layer) {
        // Each layer halves the length, with a floor of 3, and the breadth is half the length with
        // a floor of 2. Starting from 40, the layers give 40x20, then 20x10, then 10x5.
        const double length = std::max(3.0, firstLength / double(1 << layer)), breadth = std::max(2.0, length / 2);
        // The outline shrinks in proportion to the box length.
        const double line = std::max(1.0, firstLine * length / firstLength);
        // Each layer compares against the colours smoothed at a quarter of its box length, so a
        // length of 40 uses radius 10.
        const Plane3 reference = smoothed(colours, width, height, int32_t(length / 4));
        // Places on a grid of half a box's breadth, jittered, in random order.
        const int32_t grid = std::max(1, int32_t(breadth / 2));
        std::vector<int32_t> places;
        for (int32_t y = 0; y < height; y += grid)
            for (int32_t x = 0; x < width; x += grid) {
                // The jitter stays within one grid cell, and the clamp keeps places on the last
                // row and column inside the picture.
                const int32_t px = std::min(width - 1, x + int32_t(EngineRandom(engine) % uint32_t(grid)));
                const int32_t py = std::min(height - 1, y + int32_t(EngineRandom(engine) % uint32_t(grid)));
                const size_t i = size_t(px) + size_t(py) * size_t(width);
                int32_t error = 0;
                for (int k = 0; k < 3; ++k) error += std::abs(fills[3 * i + size_t(k)] - reference.channel[k][i]);
                // The first layer takes every place. Later layers take a place only if no box has
                // reached it yet or its fill differs from the reference by more than 60 summed
                // over three channels.
                if (layer == 0 || !painted[i] || error > 3 * 20) places.push_back(int32_t(i));
            }
        // A Fisher–Yates shuffle; because later boxes overwrite earlier ones, this order decides
        // which box shows where boxes overlap.
        for (size_t i = places.size(); i > 1; --i) std::swap(places[i - 1], places[EngineRandom(engine) % i]);
        for (int32_t place : places) {
            const int32_t cx = place % width, cy = place / width;
            int32_t fill[3];
            // Moves each channel by a uniform amount in -fade..fade. With fade 0 the modulus is 1,
            // but a random number is still drawn, so the generator advances the same way.
            for (int k = 0; k < 3; ++k)
                fill[k] = std::clamp(
                    reference.channel[k][size_t(place)] + int32_t(EngineRandom(engine) % uint32_t(2 * fade + 1)) - fade,
                    0, 255);
            // The box lies across the gradient, along the edge.
            const double a = angles[size_t(place)] + 1.5707963267948966;
            const double ux = std::cos(a), uy = std::sin(a);
            const double halfLength = length / 2, halfBreadth = breadth / 2;
            const int32_t reach = int32_t(std::ceil(halfLength)) + 1;
            for (int32_t y = std::max(0, cy - reach); y <= std::min(height - 1, cy + reach); ++y)
                for (int32_t x = std::max(0, cx - reach); x <= std::min(width - 1, cx + reach); ++x) {
                    const double dx = x - cx, dy = y - cy;
                    // u is the distance along the box's long axis and v the distance across it,
                    // both from the box centre.
                    const double u = std::fabs(dx * ux + dy * uy), v = std::fabs(-dx * uy + dy * ux);
                    if (u > halfLength || v > halfBreadth) continue;
                    // The rim is the band of width line just inside the box edge.
                    const bool rim = u > halfLength - line || v > halfBreadth - line;
                    const size_t i = size_t(x) + size_t(y) * size_t(width);
                    for (int k = 0; k < 3; ++k) {
                        // Outline pixels are darkened, so outline 64 gives fill * 191 / 255.
                        canvas[3 * i + size_t(k)] = rim ? fill[k] * (255 - darkness) / 255 : fill[k];
                        // fills keeps the undarkened colour, so outlines do not add to the later
                        // error test.
                        fills[3 * i + size_t(k)] = fill[k];
                    }
                    painted[i] = 1;
                }
        }
    }
    WordPicture result = FilledWordPicture(width, height, 0);
    for (size_t i = 0; i < n; ++i) {
        // A pixel no box reached keeps the picture.
        const int32_t r = painted[i] ? canvas[3 * i] : colours[i].red;
        const int32_t g = painted[i] ? canvas[3 * i + 1] : colours[i].green;
        const int32_t b = painted[i] ? canvas[3 * i + 2] : colours[i].blue;
        // Packs the colour as an opaque word with red in bits 16..23, green in 8..15 and blue in
        // 0..7.
        result.words[i] = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }
    return result;
}

void BoxLineBrush(ImageEngine& engine, int32_t mode, int32_t size, int32_t colourFade, int32_t layers,
                  int32_t outline) {
    if (!engine.executing()) {
        // The source bit takes precedence: copy A is sampled only when it is asked for and the
        // source is not.
        const int32_t copies = (mode & kBoxLineFromCopyA) && !(mode & kBoxLineFromSource) ? kSampledCopyA : 0;
        RecordStep(engine, BoxLineBrush, IndependentLinesSampling(copies), mode, size, colourFade, layers, outline);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        const ImageDescriptor* from = (mode & kBoxLineFromSource)  ? &engine.run.source
                                      : (mode & kBoxLineFromCopyA) ? &engine.run.copyA
                                                                   : nullptr;
        // Falls back to the step's input when no other picture is chosen or the chosen one has no
        // pixels.
        if (!from || !from->pixels)
            return BoxLineBrushPicture(engine, picture, width, height, mode, size, colourFade, layers, outline);
        const std::vector<PixelRecord> colours = RegionRecords(*from, engine.run.region);
        return BoxLineBrushPicture(engine, colours, width, height, mode, size, colourFade, layers, outline);
    });
}

}  // namespace kestrova
