/*
 * Builds a palette by median cut over a histogram of 32 levels per channel, maps pixels to their
 * nearest palette colour through a per-cell cache, and splits a label picture into 4-connected
 * areas, folding the small ones into neighbours. MedianCutPalette and NearestPaletteIndices share
 * the cell packing of cellOf and cellChannel and the use mask, where an empty mask means every
 * pixel. MergeSmallAreas calls connectedRuns twice: once to find the runs it merges, and once to
 * renumber them after merging. Both union-find forests go through rootOf.
 */
#include "engine/primitives/common/ColourPalette.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace kestrova {
namespace {

// One cell per triple of 5-bit red, green and blue levels.
constexpr int32_t kCells = 32 * 32 * 32;

// Red goes in bits 10..14, green in 5..9 and blue in 0..4; for example (200, 100, 50) gives levels
// 25, 12 and 6, which is cell 25 * 1024 + 12 * 32 + 6 = 25,990.
int32_t cellOf(const PixelRecord& p) { return (p.red >> 3) << 10 | (p.green >> 3) << 5 | (p.blue >> 3); }
// The shift is 10, 5 or 0 for channel 0, 1 or 2.
int32_t cellChannel(int32_t cell, int channel) { return (cell >> (10 - 5 * channel)) & 31; }  // 0 red, 1 green, 2 blue

// For each cell, the pixel count and the sums of the full 8-bit channels, so that a box's colour
// is the true mean of its pixels rather than a cell's middle.
struct Histogram {
    std::vector<int64_t> count, red, green, blue;
};

Histogram histogramOf(const std::vector<PixelRecord>& pixels, const std::vector<uint8_t>& use) {
    Histogram h{std::vector<int64_t>(kCells), std::vector<int64_t>(kCells), std::vector<int64_t>(kCells),
                std::vector<int64_t>(kCells)};
    for (size_t i = 0; i < pixels.size(); ++i) {
        // When use is not empty it must be as long as pixels.
        if (!use.empty() && !use[i]) continue;
        const PixelRecord& p = pixels[i];
        const int32_t c = cellOf(p);
        ++h.count[size_t(c)];
        h.red[size_t(c)] += p.red;
        h.green[size_t(c)] += p.green;
        h.blue[size_t(c)] += p.blue;
    }
    return h;
}

// A set of occupied cells, with their pixel total, the channel whose levels spread furthest, and
// that spread.
struct Box {
    std::vector<int32_t> cells;
    int64_t pixels = 0;
    int32_t longest = 0;  // channel
    int32_t range = 0;
};

Box measured(std::vector<int32_t> cells, const Histogram& h) {
    Box box;
    box.cells = std::move(cells);
    // The bounds start inverted so the first cell sets both; a box of one cell has range 0.
    std::array<int32_t, 3> low{31, 31, 31}, high{0, 0, 0};
    for (int32_t c : box.cells) {
        box.pixels += h.count[size_t(c)];
        for (int k = 0; k < 3; ++k) {
            low[size_t(k)] = std::min(low[size_t(k)], cellChannel(c, k));
            high[size_t(k)] = std::max(high[size_t(k)], cellChannel(c, k));
        }
    }
    // The strict comparison lets an earlier channel win ties, so red beats green and green beats
    // blue.
    for (int k = 0; k < 3; ++k)
        if (high[size_t(k)] - low[size_t(k)] > box.range) {
            box.range = high[size_t(k)] - low[size_t(k)];
            box.longest = k;
        }
    return box;
}

}  // namespace

std::vector<PaletteColour> MedianCutPalette(const std::vector<PixelRecord>& pixels, const std::vector<uint8_t>& use,
                                            int32_t colours) {
    const Histogram h = histogramOf(pixels, use);
    std::vector<int32_t> occupied;
    for (int32_t c = 0; c < kCells; ++c)
        if (h.count[size_t(c)]) occupied.push_back(c);
    // Nothing was counted (no pixels, or every use flag clear), so the palette is empty.
    if (occupied.empty()) return {};
    std::vector<Box> boxes{measured(std::move(occupied), h)};
    while (int32_t(boxes.size()) < std::max(colours, 1)) {
        // The box whose split removes the most error: many pixels over a long range.
        size_t pick = boxes.size();
        // Any box of two or more distinct cells has a range above 0 and a pixel count above 0, so
        // only single-cell boxes stay unpicked.
        int64_t best = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            const int64_t weight = boxes[b].pixels * boxes[b].range;
            if (boxes[b].cells.size() > 1 && weight > best) {
                best = weight;
                pick = b;
            }
        }
        // Every box is a single cell, so no split can add a colour and the palette ends short of
        // the count asked for.
        if (pick == boxes.size()) break;
        Box box = std::move(boxes[pick]);
        const int channel = box.longest;
        // The stable sort keeps the cells' existing order among equal levels, which makes the
        // split repeatable.
        std::stable_sort(box.cells.begin(), box.cells.end(),
                         [&](int32_t a, int32_t b) { return cellChannel(a, channel) < cellChannel(b, channel); });
        // The median pixel's cell ends the lower half; both halves keep a cell.
        int64_t seen = 0;
        // The loop stops before the last cell, so the upper half always keeps at least one cell.
        // For example, counts 1, 1 and 10 (total 12) never reach half, so the split ends at 2:
        // lower holds two cells and upper holds one.
        size_t split = 1;
        for (size_t i = 0; i + 1 < box.cells.size(); ++i) {
            seen += h.count[size_t(box.cells[i])];
            split = i + 1;
            if (2 * seen >= box.pixels) break;
        }
        std::vector<int32_t> lower(box.cells.begin(), box.cells.begin() + std::ptrdiff_t(split));
        std::vector<int32_t> upper(box.cells.begin() + std::ptrdiff_t(split), box.cells.end());
        // The lower half takes the old box's slot and the upper half is appended, so the other
        // boxes keep their positions.
        boxes[pick] = measured(std::move(lower), h);
        boxes.push_back(measured(std::move(upper), h));
    }
    std::vector<PaletteColour> palette;
    for (const Box& box : boxes) {
        int64_t r = 0, g = 0, b = 0;
        for (int32_t c : box.cells) {
            r += h.red[size_t(c)];
            g += h.green[size_t(c)];
            b += h.blue[size_t(c)];
        }
        // box.pixels is above 0 because every box holds an occupied cell; the division truncates
        // the mean.
        palette.push_back({int32_t(r / box.pixels), int32_t(g / box.pixels), int32_t(b / box.pixels)});
    }
    return palette;
}

std::vector<int32_t> NearestPaletteIndices(const std::vector<PixelRecord>& pixels, const std::vector<uint8_t>& use,
                                           const std::vector<PaletteColour>& palette) {
    // One cached palette index per histogram cell, filled on the first pixel of that cell, so each
    // cell is searched at most once.
    std::vector<int32_t> nearest(kCells, -1);
    std::vector<int32_t> indices(pixels.size(), -1);
    if (palette.empty()) return indices;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (!use.empty() && !use[i]) continue;
        const int32_t c = cellOf(pixels[i]);
        int32_t& index = nearest[size_t(c)];
        if (index < 0) {
            // A level's middle is level * 8 + 4; for example, level 25 covers 200..207 and gives
            // 204.
            const int32_t r = cellChannel(c, 0) * 8 + 4, g = cellChannel(c, 1) * 8 + 4, b = cellChannel(c, 2) * 8 + 4;
            int64_t best = INT64_MAX;
            for (size_t k = 0; k < palette.size(); ++k) {
                const int64_t dr = r - palette[k].red, dg = g - palette[k].green, db = b - palette[k].blue;
                const int64_t d = dr * dr + dg * dg + db * db;
                // The strict comparison keeps the lowest index among equally near colours.
                if (d < best) {
                    best = d;
                    index = int32_t(k);
                }
            }
        }
        indices[i] = index;
    }
    return indices;
}

namespace {

// Path halving: each step points a node at its grandparent, so later lookups walk shorter chains.
int32_t rootOf(std::vector<int32_t>& parent, int32_t a) {
    while (parent[size_t(a)] != a) {
        parent[size_t(a)] = parent[size_t(parent[size_t(a)])];
        a = parent[size_t(a)];
    }
    return a;
}

// The 4-connected runs of one label, numbered in reading order, with their
// sizes and labels.
struct Runs {
    std::vector<int32_t> area;
    std::vector<int64_t> size;
    std::vector<int32_t> label;
};

Runs connectedRuns(const std::vector<int32_t>& labels, int32_t width, int32_t height) {
    const size_t n = size_t(width) * size_t(height);
    std::vector<int32_t> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    const auto unite = [&](size_t a, size_t b) {
        const int32_t ra = rootOf(parent, int32_t(a)), rb = rootOf(parent, int32_t(b));
        // Making the smaller index the root keeps each run's root at its first pixel in reading
        // order. The numbering pass below therefore meets a root before any other member of its
        // run.
        parent[size_t(std::max(ra, rb))] = std::min(ra, rb);  // the root is the run's first pixel
    };
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = size_t(x) + size_t(y) * size_t(width);
            if (labels[i] < 0) continue;
            // Only the left and upper neighbours are checked, which is enough to join every
            // 4-connected pair once; a neighbour with an equal label is itself non-negative.
            if (x > 0 && labels[i - 1] == labels[i]) unite(i, i - 1);
            if (y > 0 && labels[i - size_t(width)] == labels[i]) unite(i, i - size_t(width));
        }
    Runs runs;
    runs.area.assign(n, -1);
    for (size_t i = 0; i < n; ++i) {
        if (labels[i] < 0) continue;
        const int32_t r = rootOf(parent, int32_t(i));
        // Runs are numbered as their first pixels appear in reading order.
        if (size_t(r) == i) {
            runs.area[i] = int32_t(runs.size.size());
            runs.size.push_back(0);
            runs.label.push_back(labels[i]);
        } else {
            // The root comes earlier in reading order, so its number is already set.
            runs.area[i] = runs.area[size_t(r)];
        }
        ++runs.size[size_t(runs.area[i])];
    }
    return runs;
}

}  // namespace

// labels must hold width * height entries.
FlatAreas MergeSmallAreas(std::vector<int32_t>& labels, int32_t width, int32_t height, int64_t minArea) {
    const size_t n = size_t(width) * size_t(height);
    Runs runs = connectedRuns(labels, width, height);
    const std::vector<int32_t>& area = runs.area;
    std::vector<int64_t>& size = runs.size;
    const std::vector<int32_t>& label = runs.label;
    const int32_t count = int32_t(size.size());
    // The pixels of every area, for walking a small area's border.
    std::vector<int32_t> start(size_t(count) + 1, 0), pixelsOf(n);
    // A counting sort of pixels by area: these are the counts, and partial_sum turns them into
    // start offsets, so sizes 3 and 2 give starts 0, 3 and 5.
    for (size_t i = 0; i < n; ++i)
        if (area[i] >= 0) ++start[size_t(area[i]) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    {
        // A copy of the starts, used as write cursors.
        std::vector<int32_t> fill(start.begin(), start.end() - 1);
        for (size_t i = 0; i < n; ++i)
            if (area[i] >= 0) pixelsOf[size_t(fill[size_t(area[i])]++)] = int32_t(i);
    }
    // Only areas below minArea are visited; they are ordered once by their first sizes, and equal
    // sizes keep reading order.
    std::vector<int32_t> order;
    for (int32_t a = 0; a < count; ++a)
        if (size[size_t(a)] < minArea) order.push_back(a);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return size[size_t(a)] < size[size_t(b)]; });
    std::vector<int32_t> joined(static_cast<size_t>(count));
    std::iota(joined.begin(), joined.end(), 0);
    std::vector<int32_t> border(static_cast<size_t>(count), 0), touched;
    for (int32_t a : order) {
        const int32_t self = rootOf(joined, a);
        // The area may have reached minArea by absorbing smaller areas, and in that case it stays.
        if (size[size_t(self)] >= minArea) continue;
        touched.clear();
        // The walk covers the area's own pixels and counts each pixel edge shared with another
        // current root, skipping pixels that already joined this area.
        for (int32_t k = start[size_t(a)]; k < start[size_t(a) + 1]; ++k) {
            const int32_t i = pixelsOf[size_t(k)], x = i % width, y = i / width;
            const int32_t neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& q : neighbours) {
                if (q[0] < 0 || q[0] >= width || q[1] < 0 || q[1] >= height) continue;
                const int32_t other = area[size_t(q[0]) + size_t(q[1]) * size_t(width)];
                if (other < 0) continue;
                const int32_t root = rootOf(joined, other);
                if (root == self) continue;
                // touched lists each counted root once, so the counts can be reset afterwards
                // without clearing the whole array.
                if (border[size_t(root)]++ == 0) touched.push_back(root);
            }
        }
        int32_t best = -1;
        for (int32_t t : touched) {
            // The longest shared border wins, and equal borders go to the lower root.
            if (best < 0 || border[size_t(t)] > border[size_t(best)] ||
                (border[size_t(t)] == border[size_t(best)] && t < best))
                best = t;
        }
        for (int32_t t : touched) border[size_t(t)] = 0;
        if (best < 0) continue;
        joined[size_t(self)] = best;
        // Growing the target's size lets later areas test it against minArea.
        size[size_t(best)] += size[size_t(self)];
    }
    // Every pixel takes the label of the area it joined; areas of one label
    // that now touch (a merged speck joined its two sides) are one area.
    for (size_t i = 0; i < n; ++i)
        if (area[i] >= 0) labels[i] = label[size_t(rootOf(joined, area[i]))];
    // The second pass merges same-label areas that now touch and renumbers them from 0.
    Runs merged = connectedRuns(labels, width, height);
    FlatAreas result;
    result.area = std::move(merged.area);
    result.count = int32_t(merged.size.size());
    return result;
}

}  // namespace kestrova
