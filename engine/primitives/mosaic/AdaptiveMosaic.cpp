/*
 * Builds a mosaic over a whole picture. A grid of cells is split as a quadtree wherever the guide
 * luma over a cell varies too much. Each leaf becomes one tile, or two tiles under the cut chosen
 * for the shape, and every tile is filled with the mean colour of its pixels. A per-pixel tile
 * number then lets the joints between tiles be darkened. MosaicBuilder holds references to the
 * picture and the guide, and serves the busy test, the part sums and the cut choice.
 */
#include "engine/primitives/mosaic/AdaptiveMosaic.h"

#include <algorithm>
#include <array>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/RegionSnapshot.h"

namespace kestrova {
namespace {

// These values match the shape argument after it is limited to 0..3.
enum MosaicShape : int32_t { kRectangleAndTriangle = 0, kRectangle = 1, kTriangle = 2, kFan = 3 };

// Bounds of a cell in picture pixels. busy is filled in when the cell is taken off the stack.
struct Cell {
    int32_t x, y, width, height;
    bool busy;
};

// Which of a cut cell's two tiles pixel (px, py) of the cell belongs to.
// Cuts: 0 none, 1 "\" (the upper right triangle is tile 1), 2 "/" (the lower
// right one), 3..6 a quarter disc around the top-left, top-right,
// bottom-left or bottom-right corner (the disc is tile 1).
int32_t partOf(const Cell& c, int32_t cut, int32_t px, int32_t py) {
    const int64_t w = c.width, h = c.height;
    switch (cut) {
    // The comparison px/w > py/h is cross-multiplied to stay in integers. In a 4 x 4 cell, pixel
    // (3, 1) gives 12 > 4 and falls in tile 1.
    case 1: return px * h > py * w ? 1 : 0;
    // The test is px/w + py/h >= 1, cross-multiplied.
    case 2: return px * h + py * w >= w * h ? 1 : 0;
    case 0: return 0;
    default: {
        // Distances in half pixels, from the corner to the pixel's centre.
        const int64_t r = 2 * std::min(w, h);
        // Cuts 4 and 6 measure from the right edge, and cuts 5 and 6 from the bottom edge.
        const int64_t dx = 2 * ((cut == 4 || cut == 6) ? w - 1 - px : px) + 1;
        const int64_t dy = 2 * ((cut == 5 || cut == 6) ? h - 1 - py : py) + 1;
        return dx * dx + dy * dy < r * r ? 1 : 0;
    }
    }
}

// Per-channel sums and sums of squares in blue, green, red order, plus the pixel count.
struct Sums {
    std::array<int64_t, 3> sum{}, squares{};
    int64_t count = 0;

    void add(const PixelRecord& p) {
        const int32_t v[3] = {p.blue, p.green, p.red};
        for (int k = 0; k < 3; ++k) {
            sum[size_t(k)] += v[k];
            squares[size_t(k)] += int64_t(v[k]) * v[k];
        }
        ++count;
    }
    // n times the sum of squared differences from the mean (kept integral).
    int64_t scatterTimesCount() const {
        int64_t s = 0;
        // For each channel this is n * sum(x^2) - (sum x)^2, which is n times the squared
        // deviation. Summing over channels avoids any division.
        for (size_t k = 0; k < 3; ++k) s += squares[k] * count - sum[k] * sum[k];
        return s;
    }
    uint32_t meanWord() const {
        // A part can be empty, for example tile 1 of an uncut cell. It then gets opaque black.
        if (count == 0) return 0xFF000000u;
        // The word is packed with alpha in the top byte, then red, green and blue. Each channel
        // mean is truncated.
        return 0xFF000000u | uint32_t(sum[2] / count) << 16 | uint32_t(sum[1] / count) << 8 | uint32_t(sum[0] / count);
    }
};

// It keeps references only, so the picture and the guide must outlive it.
class MosaicBuilder {
public:
    MosaicBuilder(const std::vector<PixelRecord>& picture, const std::vector<uint8_t>& guide, int32_t width)
        : picture_(picture), guide_(guide), width_(width) {}

    // Finds the range of guide luma over the cell and compares it with the threshold. The
    // comparison is strict, so a range equal to the threshold counts as flat.
    bool busy(const Cell& c, int32_t threshold) const {
        uint8_t low = 255, high = 0;
        for (int32_t y = c.y; y < c.y + c.height; ++y)
            for (int32_t x = c.x; x < c.x + c.width; ++x) {
                const uint8_t l = guide_[size_t(x) + size_t(y) * size_t(width_)];
                low = std::min(low, l);
                high = std::max(high, l);
            }
        return high - low > threshold;
    }

    // The two tiles' sums of a cell under a cut.
    std::array<Sums, 2> sums(const Cell& c, int32_t cut) const {
        std::array<Sums, 2> parts;
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x)
                parts[size_t(partOf(c, cut, x, y))].add(at(c.x + x, c.y + y));
        return parts;
    }

    // The cut among first..last whose tiles scatter least (the earliest on ties).
    int32_t bestCut(const Cell& c, int32_t first, int32_t last) const {
        int32_t best = first;
        int64_t bestScatter = 0;
        for (int32_t cut = first; cut <= last; ++cut) {
            const std::array<Sums, 2> parts = sums(c, cut);
            const int64_t scatter = scatterOf(parts[0]) + scatterOf(parts[1]);
            if (cut == first || scatter < bestScatter) {
                best = cut;
                bestScatter = scatter;
            }
        }
        return best;
    }

    const PixelRecord& at(int32_t x, int32_t y) const { return picture_[size_t(x) + size_t(y) * size_t(width_)]; }

private:
    // The sum of squared differences from the mean: sum(x^2) - sum(x)^2 / n.
    static int64_t scatterOf(const Sums& s) { return s.count == 0 ? 0 : s.scatterTimesCount() / s.count; }

    const std::vector<PixelRecord>& picture_;
    const std::vector<uint8_t>& guide_;
    int32_t width_;
};

}  // namespace

WordPicture AdaptiveMosaicPicture(const std::vector<PixelRecord>& picture, const std::vector<uint8_t>& guideLuma,
                                  int32_t width, int32_t height, int32_t size, int32_t minimum, int32_t shape,
                                  int32_t threshold, int32_t grout) {
    const int32_t side = ClampPick(size, 2, 256);
    const int32_t smallest = ClampPick(minimum, 1, side);
    const int32_t form = ClampPick(shape, 0, 3);
    const int32_t limit = ClampPick(threshold, 0, 255);
    const int32_t darken = ClampPick(grout, 0, 100);
    const bool cutsCells = form != kRectangle;
    // Cut cells stop one level earlier.
    const int32_t splitBelow = cutsCells ? 2 * smallest : smallest;
    const MosaicBuilder builder(picture, guideLuma, width);

    // The quadtree, depth first from the grid of cells.
    std::vector<Cell> leaves, pending;
    // Width 100 with side 32 gives cells at x = 0, 32, 64 and 96, and the last one is 4 wide.
    for (int32_t y = 0; y < height; y += side)
        for (int32_t x = 0; x < width; x += side)
            pending.push_back({x, y, std::min(side, width - x), std::min(side, height - y), false});
    // The pending list is a stack, so cells are refined depth first. Leaves come out in that
    // order, not in raster order.
    while (!pending.empty()) {
        Cell c = pending.back();
        pending.pop_back();
        c.busy = builder.busy(c, limit);
        const int32_t halfWidth = c.width / 2, halfHeight = c.height / 2;
        // The busy flag stays on the leaf, because shape 0 cuts only busy leaves.
        if (!c.busy || std::min(halfWidth, halfHeight) < splitBelow) {
            leaves.push_back(c);
            continue;
        }
        // When halving truncates, the right and lower quadrants take the odd pixel.
        pending.push_back({c.x, c.y, halfWidth, halfHeight, false});
        pending.push_back({c.x + halfWidth, c.y, c.width - halfWidth, halfHeight, false});
        pending.push_back({c.x, c.y + halfHeight, halfWidth, c.height - halfHeight, false});
        pending.push_back({c.x + halfWidth, c.y + halfHeight, c.width - halfWidth, c.height - halfHeight, false});
    }

    // Tiles: every leaf's cut, its parts' mean colours, and a tile number per
    // pixel for the joints.
    WordPicture result = FilledWordPicture(width, height, 0);
    // Every leaf reserves the two tile numbers number and number + 1. An uncut leaf uses only the
    // first, and no two leaves share a number.
    std::vector<int32_t> tile(size_t(width) * size_t(height), 0);
    int32_t number = 0;
    for (const Cell& c : leaves) {
        int32_t cut = 0;
        // Triangles choose between the two diagonals, fans between the four corners, and
        // rectangles stay uncut.
        if (form == kTriangle || (form == kRectangleAndTriangle && c.busy)) cut = builder.bestCut(c, 1, 2);
        else if (form == kFan) cut = builder.bestCut(c, 3, 6);
        const std::array<Sums, 2> parts = builder.sums(c, cut);
        const uint32_t colours[2] = {parts[0].meanWord(), parts[1].meanWord()};
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x) {
                const int32_t part = partOf(c, cut, x, y);
                result.at(c.x + x, c.y + y) = colours[part];
                tile[size_t(c.x + x) + size_t(c.y + y) * size_t(width)] = number + part;
            }
        number += 2;
    }

    if (darken > 0) {
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const size_t i = size_t(x) + size_t(y) * size_t(width);
                // A pixel is a joint when its right or lower neighbour belongs to another tile.
                // Only the earlier side of each joint is darkened.
                const bool joint = (x + 1 < width && tile[i + 1] != tile[i]) ||
                                   (y + 1 < height && tile[i + size_t(width)] != tile[i]);
                if (!joint) continue;
                // Alpha is kept. Each colour byte is scaled, so grout 25 turns 200 into 150.
                uint32_t word = result.words[i], dark = word & 0xFF000000u;
                for (int shift = 0; shift <= 16; shift += 8)
                    dark |= (((word >> shift) & 0xFF) * uint32_t(100 - darken) / 100) << shift;
                result.words[i] = dark;
            }
    }
    return result;
}

void AdaptiveMosaic(ImageEngine& engine, int32_t size, int32_t minimum, int32_t shape, int32_t threshold,
                    int32_t grout) {
    if (!engine.executing()) {
        RecordStep(engine, AdaptiveMosaic, kIndependentLineStep, size, minimum, shape, threshold, grout);
        return;
    }
    // The guide is luma from copy A when the run has copy A, and otherwise luma of the picture
    // itself.
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        std::vector<uint8_t> guide(picture.size());
        const RunBlock& run = engine.run;
        if (run.copyA.pixels) {
            const WordPicture copyA = RegionWords(run.copyA, run.region);
            for (size_t i = 0; i < guide.size(); ++i) {
                const uint32_t w = copyA.words[i];
                guide[i] = lumaOf(int(w >> 16 & 0xFF), int(w >> 8 & 0xFF), int(w & 0xFF));
            }
        } else {
            for (size_t i = 0; i < guide.size(); ++i) guide[i] = lumaOf(picture[i]);
        }
        return AdaptiveMosaicPicture(picture, guide, width, height, size, minimum, shape, threshold, grout);
    });
}

}  // namespace kestrova
