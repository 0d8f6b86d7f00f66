/*
 * Averages the picture over a grid of square cells in one pass, turns each cell's sum into a mean
 * word and, when levels is nonzero, posterises it with quantisedWord. With regions on, a
 * union-find over the cells joins 4-connected neighbours whose quantised words are equal. Every
 * cell then takes the truncated mean of its whole region's pixel sums, so quantisation only
 * decides where borders fall. Finally each pixel is filled with its cell's word.
 */
#include "engine/primitives/mosaic/LevelMosaic.h"

#include <algorithm>
#include <numeric>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// Channel sums and pixel count of a cell or region; the second add merges cells into a region's
// total.
struct ColourSum {
    int64_t blue = 0, green = 0, red = 0, count = 0;

    void add(const PixelRecord& p) {
        blue += p.blue;
        green += p.green;
        red += p.red;
        ++count;
    }
    void add(const ColourSum& other) {
        blue += other.blue;
        green += other.green;
        red += other.red;
        count += other.count;
    }
    // Truncating mean with alpha forced opaque. The count is nonzero for every grid cell because
    // each cell covers at least one pixel.
    uint32_t meanWord() const {
        return 0xFF000000u | uint32_t(red / count) << 16 | uint32_t(green / count) << 8 | uint32_t(blue / count);
    }
};

// Posterises each of the three colour channels and keeps alpha. With levels 4, a channel of 200
// gives (4 * 200) >> 8 = 3, then 3 * 255 / 3 = 255; a channel of 100 gives 1, then 85.
uint32_t quantisedWord(uint32_t word, int32_t levels) {
    if (levels == 0) return word;
    const uint32_t b = uint32_t(std::clamp(levels, 2, 256));
    uint32_t result = word & 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8)
        result |= (((b * ((word >> shift) & 0xFF)) >> 8) * 255 / (b - 1)) << shift;
    return result;
}

// Union-find over the cells, for merging them into regions.
struct CellSets {
    std::vector<int32_t> parent;
    explicit CellSets(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    // Path halving: each visited node is pointed at its grandparent while climbing to the root.
    int32_t root(int32_t i) {
        while (parent[size_t(i)] != i) i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        return i;
    }
    void join(int32_t a, int32_t b) {
        a = root(a);
        b = root(b);
        // The smaller index always becomes the root, so a region's root is its lowest cell index.
        if (a != b) parent[size_t(std::max(a, b))] = std::min(a, b);
    }
};

}  // namespace

WordPicture LevelMosaicPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height, int32_t size,
                               int32_t levels, int32_t regions) {
    const int32_t side = ClampPick(size, 1, 256);
    // Ceiling division: a width of 10 with side 4 gives 3 columns, the last one two pixels wide.
    const int32_t across = (width + side - 1) / side, down = (height + side - 1) / side;
    std::vector<ColourSum> cells(size_t(across) * size_t(down));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            cells[size_t(x / side) + size_t(y / side) * size_t(across)].add(picture[size_t(x) + size_t(y) * size_t(width)]);
    std::vector<uint32_t> colours(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) colours[i] = quantisedWord(cells[i].meanWord(), levels);

    if (regions != 0) {
        CellSets sets(cells.size());
        // Each cell is compared only with its right and lower neighbours, which covers every
        // 4-connected pair once.
        for (int32_t row = 0; row < down; ++row)
            for (int32_t column = 0; column < across; ++column) {
                const int32_t i = column + row * across;
                if (column + 1 < across && colours[size_t(i)] == colours[size_t(i + 1)]) sets.join(i, i + 1);
                if (row + 1 < down && colours[size_t(i)] == colours[size_t(i + across)]) sets.join(i, i + across);
            }
        std::vector<ColourSum> regionSums(cells.size());
        // Sums are gathered at the roots, then every cell reads back its region's mean. No join
        // happens between the two loops, so each cell finds the same root in both.
        for (size_t i = 0; i < cells.size(); ++i) regionSums[size_t(sets.root(int32_t(i)))].add(cells[i]);
        for (size_t i = 0; i < cells.size(); ++i) colours[i] = regionSums[size_t(sets.root(int32_t(i)))].meanWord();
    }

    WordPicture result = FilledWordPicture(width, height, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) result.at(x, y) = colours[size_t(x / side) + size_t(y / side) * size_t(across)];
    return result;
}

void LevelMosaic(ImageEngine& engine, int32_t size, int32_t levels, int32_t regions) {
    if (!engine.executing()) {
        RecordStep(engine, LevelMosaic, kIndependentLineStep, size, levels, regions);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return LevelMosaicPicture(picture, width, height, size, levels, regions);
    });
}

}  // namespace kestrova
