/*
 * Breaks the picture into straight-edged facets and re-lights each one. Random lines cut the
 * picture into pieces, and small connected pieces are then merged. Each facet gets a random light
 * direction and a random sampling offset, and is shaded along that direction, optionally flattened
 * toward its mean, and darkened near its borders. Every random value comes from the engine in a
 * fixed order, so reordering the draws changes the result.
 */
#include "engine/primitives/mosaic/Cubism.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/common/ColourPalette.h"
#include "engine/primitives/common/GeneratorRandom.h"

namespace kestrova {
namespace {

// One full turn in radians.
constexpr double kTurn = 6.283185307179586;

// Holds each facet's coordinate sums and pixel count for its centroid, and its colour sums for the
// mean. It also holds its light direction and the offset its pixels are sampled from.
struct Facet {
    double sumX = 0, sumY = 0;
    int64_t count = 0;
    int64_t red = 0, green = 0, blue = 0;
    double lightX = 0, lightY = 0;  // the direction the facet is lit from
    int32_t shiftX = 0, shiftY = 0;
};

}  // namespace

WordPicture CubismPicture(ImageEngine& engine, const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                          int32_t size, int32_t light, int32_t lines) {
    const int32_t longer = std::max(width, height);
    // The facet width is a share of the longer side, at least 4 pixels. A longer side of 1000 with
    // size 50 gives 100.
    const double facetWidth = std::max(4.0, double(std::clamp(size, 1, 500)) * longer / 500.0);
    // A 1000 x 600 picture with facet width 100 gives 24 cuts.
    const int32_t cuts = std::clamp(int32_t(3.0 * (width + height) / (2.0 * facetWidth)), 2, 200);
    // Each cut splits every piece it crosses: a pixel's piece is its old
    // piece and its side of the cut, renumbered densely after every cut.
    const size_t n = picture.size();
    std::vector<int32_t> piece(n, 0), renumber;
    int32_t pieces = 1;
    for (int32_t k = 0; k < cuts; ++k) {
        const double px = RandomShare(engine) * width, py = RandomShare(engine) * height;
        // Half a turn is enough, because a line and its reverse cut the same way.
        const double angle = RandomShare(engine) * kTurn * 0.5;
        const double nx = std::cos(angle), ny = std::sin(angle);
        // There are two slots per existing piece, one for each side of the cut. A slot gets a new
        // dense number the first time a pixel reaches it in scan order.
        renumber.assign(size_t(pieces) * 2, -1);
        int32_t next = 0;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const size_t i = size_t(x) + size_t(y) * size_t(width);
                // The sign of the dot product with the normal (nx, ny) gives the pixel's side of
                // the line through (px, py).
                const int32_t side = (x - px) * nx + (y - py) * ny >= 0 ? 1 : 0;
                int32_t& to = renumber[size_t(piece[i]) * 2 + size_t(side)];
                if (to < 0) to = next++;
                piece[i] = to;
            }
        pieces = next;
    }
    // The same side of every cut can still be two pieces apart; pieces are
    // the connected runs, small ones merged.
    const int64_t least = int64_t(facetWidth * facetWidth / 9);
    FlatAreas facets = MergeSmallAreas(piece, width, height, least);
    std::vector<Facet> facet(size_t(facets.count));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = size_t(x) + size_t(y) * size_t(width);
            Facet& f = facet[size_t(facets.area[i])];
            f.sumX += x, f.sumY += y, ++f.count;
            f.red += picture[i].red, f.green += picture[i].green, f.blue += picture[i].blue;
        }
    // Only the size of light sets the strength. Its sign chooses flattening.
    const double share = std::clamp(std::abs(light), 0, 100) / 100.0;
    // Sampling offsets reach at most a sixth of a facet width at full strength.
    const double reach = facetWidth * share / 6;
    for (Facet& f : facet) {
        const double angle = RandomShare(engine) * kTurn;
        f.lightX = std::cos(angle), f.lightY = std::sin(angle);
        f.shiftX = int32_t(std::lround((RandomShare(engine) * 2 - 1) * reach));
        f.shiftY = int32_t(std::lround((RandomShare(engine) * 2 - 1) * reach));
    }
    // With a negative light, colours move toward the facet mean by the same share.
    const double flatten = light < 0 ? share : 0;
    WordPicture result = FilledWordPicture(width, height, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = size_t(x) + size_t(y) * size_t(width);
            const int32_t a = facets.area[i];
            const Facet& f = facet[size_t(a)];
            const double cx = f.sumX / double(f.count), cy = f.sumY / double(f.count);
            // The ramp: 1 at the facet's middle, 1 +- 0.6 half a facet width
            // away, whatever the facet's own size, so all planes lean alike.
            const double ramp = ((x - cx) * f.lightX + (y - cy) * f.lightY) / (facetWidth / 2);
            const double shade = 1 + share * 0.6 * std::clamp(ramp, -1.0, 1.0);
            const int32_t sx = std::clamp(x + f.shiftX, 0, width - 1), sy = std::clamp(y + f.shiftY, 0, height - 1);
            const PixelRecord& seen = picture[size_t(sx) + size_t(sy) * size_t(width)];
            // The channel means are truncated integer averages.
            const double mean[3] = {double(f.red / f.count), double(f.green / f.count), double(f.blue / f.count)};
            const double own[3] = {double(seen.red), double(seen.green), double(seen.blue)};
            bool border = false;
            for (int32_t d = 1; d <= lines && !border; ++d)
                border = (x + d < width && facets.area[i + size_t(d)] != a) ||
                         (y + d < height && facets.area[i + size_t(d) * size_t(width)] != a);
            uint32_t word = 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                double v = (own[k] + (mean[k] - own[k]) * flatten) * shade;
                // Border pixels keep 35 percent of their shaded value.
                if (border) v *= 0.35;
                // k = 0 is red, and it goes to bits 16..23. Values are rounded and limited to
                // 0..255, with alpha opaque.
                word |= uint32_t(std::clamp(std::lround(v), 0L, 255L)) << (16 - 8 * k);
            }
            result.words[i] = word;
        }
    return result;
}

void Cubism(ImageEngine& engine, int32_t kind, int32_t size, int32_t light, int32_t lines) {
    if (!engine.executing()) {
        RecordStep(engine, Cubism, kIndependentLineStep, kind, size, light, lines);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return CubismPicture(engine, picture, width, height, size, light, lines);
    });
}

}  // namespace kestrova
