/*
 * Kuwahara smoothing by running sums. Each line keeps two arrays of per-column sums: the r lines
 * up to the current one, and the r lines from it down. A band's first line builds them from the
 * ring; later lines move them on by one line. They are then slid along the line into r x r window
 * sums, and each pixel takes the mean of its lowest-scoring window of four. KuwaharaMoveColumns
 * needs the columns to still hold the previous line's sums.
 */
#include "engine/primitives/smooth/KuwaharaFilter.h"

#include <algorithm>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr int32_t kMaxRadius = 8;

// Sign 1 adds the pixel and -1 takes it out again, so one routine serves both ends of a sliding
// window.
void add(SquareSums& s, const PixelRecord& p, int32_t sign) {
    s.blue += sign * p.blue;
    s.green += sign * p.green;
    s.red += sign * p.red;
    s.squares += sign * (p.blue * p.blue + p.green * p.green + p.red * p.red);
}

void add(SquareSums& s, const SquareSums& t, int32_t sign) {
    s.blue += sign * t.blue;
    s.green += sign * t.green;
    s.red += sign * t.red;
    s.squares += sign * t.squares;
}

// Adds (sign 1) or removes (sign -1) ring line `across` to the columns.
void addLine(std::span<SquareSums> columns, const LineNeighbourhood& ring, int32_t r, int32_t across, int32_t sign) {
    const PixelRecord* line = ring.line(across);
    // Covers positions 1 - r .. length + r - 2, the r - 1 beyond each end that the outermost
    // windows reach; for r = 1 that is just 0 .. length - 1.
    for (int32_t p = 1 - r; p < ring.length + r - 1; ++p) add(columns[size_t(p + r - 1)], line[p], sign);
}

int32_t scoreOf(const SquareSums& s, int32_t n) {
    // At most 64 * 3 * 64 * 255^2 = 798,912,000: the score fits an int32.
    return n * s.squares - s.blue * s.blue - s.green * s.green - s.red * s.red;
}

}  // namespace

void KuwaharaSumColumns(const LineNeighbourhood& ring, int32_t r, const KuwaharaColumns& columns) {
    std::fill(columns.up.begin(), columns.up.end(), SquareSums{});
    std::fill(columns.down.begin(), columns.down.end(), SquareSums{});
    for (int32_t k = 0; k < r; ++k) {
        addLine(columns.up, ring, r, -k, 1);
        addLine(columns.down, ring, r, k, 1);
    }
}

void KuwaharaMoveColumns(const LineNeighbourhood& ring, int32_t r, const KuwaharaColumns& columns) {
    // The previous line's up held lines -r..-1 relative to this one, and its down held -1..r - 2.
    // So each gains the line at its leading edge and loses the one at its trailing edge.
    addLine(columns.up, ring, r, 0, 1);
    addLine(columns.up, ring, r, -r, -1);
    addLine(columns.down, ring, r, r - 1, 1);
    addLine(columns.down, ring, r, -1, -1);
}

void KuwaharaLine(std::span<const PixelRecord> in, int32_t r, const KuwaharaColumns& columns,
                  std::span<SquareSums> windowSums, std::span<PixelRecord> out) {
    const int32_t length = static_cast<int32_t>(in.size());
    const int32_t n = r * r;
    const size_t windows = size_t(length + r - 1);
    // windowSums[j] = columns j .. j + r - 1, the window whose left edge is at
    // position j - (r - 1).
    auto slide = [&](std::span<const SquareSums> cols, std::span<SquareSums> sums) {
        SquareSums s{};
        for (int32_t p = 0; p < r; ++p) add(s, cols[size_t(p)], 1);
        // Each window is stored before the slide. The last one is not advanced, since cols[j + r]
        // would then lie past the columns.
        for (size_t j = 0; j < windows; ++j) {
            sums[j] = s;
            if (j + 1 < windows) {
                add(s, cols[j + size_t(r)], 1);
                add(s, cols[j], -1);
            }
        }
    };
    const std::span<SquareSums> upSums = windowSums.first(windows), downSums = windowSums.subspan(windows, windows);
    slide(columns.up, upSums);
    slide(columns.down, downSums);
    for (int32_t i = 0; i < length; ++i) {
        // For pixel i the left window (index i) covers positions i - r + 1 .. i, and the right one
        // (index i + r - 1) covers i .. i + r - 1. With r = 2 and i = 0 these are positions -1..0
        // and 0..1.
        const SquareSums* candidates[4] = {&upSums[size_t(i)], &upSums[size_t(i + r - 1)], &downSums[size_t(i)],
                                           &downSums[size_t(i + r - 1)]};
        // The best starts at the first window's score rather than at a fixed
        // ceiling: from radius 7 a window can score above any such ceiling,
        // and every pixel must still be written. Ties keep the earlier window.
        const SquareSums* best = candidates[0];
        int32_t bestScore = scoreOf(*best, n);
        for (int k = 1; k < 4; ++k) {
            const int32_t score = scoreOf(*candidates[k], n);
            if (score < bestScore) bestScore = score, best = candidates[k];
        }
        PixelRecord& o = out[size_t(i)];
        o = in[size_t(i)];
        // The mean truncates; r x r bytes summed and divided by n = r x r stay within 0..255. With
        // r = 1 every window is the pixel alone, so its colour is unchanged.
        o.blue = uint8_t(best->blue / n);
        o.green = uint8_t(best->green / n);
        o.red = uint8_t(best->red / n);
    }
}

void KuwaharaFilter(ImageEngine& engine, int32_t radius) {
    if (!engine.executing()) {
        // A thread starting a band sums its columns afresh from the ring.
        RecordStep(engine, KuwaharaFilter, kIndependentLineStep, ClampPick(radius, 1, kMaxRadius));
        return;
    }
    const int32_t r = ClampPick(radius, 1, kMaxRadius);
    const LineNeighbourhood ring = RingNeighbourhood(engine);
    const size_t length = size_t(ring.length);
    const size_t capacity = size_t(engine.arena.lineCapacity());
    LineScratch scratch(engine.arena);
    // Each column array spans length + 2(r - 1) positions, the extent addLine writes.
    const KuwaharaColumns columns{{scratch.take<SquareSums>(capacity), length + 2 * size_t(r - 1)},
                                  {scratch.take<SquareSums>(capacity), length + 2 * size_t(r - 1)}};
    // Two halves of length + r - 1 windows each: the up windows first, then the down windows.
    const std::span<SquareSums> windowSums{scratch.take<SquareSums>(2 * capacity), 2 * (length + size_t(r - 1))};
    // A band's first line has no previous columns to move on, so it sums them from the ring.
    if (engine.run.cursor.firstLineOfBand) KuwaharaSumColumns(ring, r, columns);
    else KuwaharaMoveColumns(ring, r, columns);
    KuwaharaLine({engine.run.lines.input, length}, r, columns, windowSums, {engine.run.lines.output, length});
}

}  // namespace kestrova
