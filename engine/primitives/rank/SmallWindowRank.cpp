#include "engine/primitives/rank/SmallWindowRank.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>

#include "engine/core/VectorLoops.h"

namespace kestrova {
namespace {

// One channel's values of 32 neighbouring pixels.
constexpr int32_t kBlock = 32;
using Bytes = int8_t __attribute__((vector_size(kBlock)));
// The same read from any address.
using UnalignedBytes = int8_t __attribute__((vector_size(kBlock), aligned(1), may_alias));

// A value v is kept as v ^ 0x80, so that signed comparisons order values as
// unsigned ones do. A pixel outside the picture is kept as 255, which no
// candidate exceeds: it is never counted below one.
constexpr int8_t kSignFlip = -128;
constexpr int8_t kNeverBelow = 127;

constexpr int32_t kMostLines = 2 * kSmallRankReach + 1;

// The line's arrays in the scratch area: for every channel and every line
// across, the values along it from n before the first pixel to n after the
// last, then padding to whole blocks; per pixel the rank k to find and the
// answers per channel.
struct RankPlanes {
    int32_t stride;  // bytes of one line's values
    int32_t blocks;
    int8_t* values;  // [channel][line across][stride]
    int8_t* rankOf;  // k per pixel, 0 where the window counts nothing
    uint8_t* found;  // [channel][blocks * kBlock]
};

int32_t blocksOf(size_t length) { return static_cast<int32_t>((length + kBlock - 1) / kBlock); }

size_t strideOf(size_t length) { return (size_t(blocksOf(length)) + 1) * kBlock; }

size_t planeBytes(size_t length) {
    const size_t whole = size_t(blocksOf(length)) * kBlock;
    return 3 * kMostLines * strideOf(length) + whole + 3 * whole + strideOf(length);
}

// The values of the 2n + 1 lines across into their planes, and k per pixel
// from the count of window pixels inside the picture.
template <int32_t n>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void spreadLines(const LineNeighbourhood& ring, int32_t rank,
                                                                 const RankPlanes& planes, uint8_t* insideColumn) {
    constexpr int32_t side = 2 * n + 1;
    const int32_t span = ring.length + 2 * n;
    const int32_t stride = planes.stride;
    std::fill(insideColumn, insideColumn + stride, uint8_t{0});
    for (int32_t l = 0; l < side; ++l) {
        const PixelRecord* from = ring.line(l - n) - n;
        int8_t* blue = planes.values + (0 * kMostLines + l) * stride;
        int8_t* green = planes.values + (1 * kMostLines + l) * stride;
        int8_t* red = planes.values + (2 * kMostLines + l) * stride;
        for (int32_t j = 0; j < span; ++j) {
            const PixelRecord p = from[j];
            const bool inside = p.inside != 0;
            blue[j] = inside ? static_cast<int8_t>(p.blue ^ 0x80) : kNeverBelow;
            green[j] = inside ? static_cast<int8_t>(p.green ^ 0x80) : kNeverBelow;
            red[j] = inside ? static_cast<int8_t>(p.red ^ 0x80) : kNeverBelow;
            insideColumn[j] = static_cast<uint8_t>(insideColumn[j] + p.inside);
        }
        for (int32_t j = span; j < stride; ++j) blue[j] = green[j] = red[j] = kNeverBelow;
    }
    const int32_t e = rank * 256 / 100;
    const int32_t whole = planes.blocks * kBlock;
    int8_t* rankOf = planes.rankOf;
    for (int32_t i = 0; i < whole; ++i) {
        int32_t counted = 0;
        for (int32_t a = 0; a < side; ++a) counted += insideColumn[i + a];
        const int32_t k = std::max((counted * e) >> 8, 1);
        rankOf[i] = static_cast<int8_t>(counted == 0 ? 0 : k);
    }
}

// For every block of one channel, the largest value with fewer than k window
// values below it, bit by bit from the highest.
template <int32_t n>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void searchChannel(const int8_t* values, int32_t stride,
                                                                   const int8_t* rankOf, int32_t blocks,
                                                                   uint8_t* found) {
    constexpr int32_t side = 2 * n + 1;
    for (int32_t b = 0; b < blocks; ++b) {
        const int32_t first = b * kBlock;
        const Bytes k = *reinterpret_cast<const UnalignedBytes*>(rankOf + first);
        Bytes value = {};
        for (int32_t bit = 0x80; bit != 0; bit >>= 1) {
            const Bytes candidate = value | static_cast<int8_t>(bit);
            const Bytes flipped = candidate ^ kSignFlip;
            // One count per line across, so that the additions do not wait
            // for each other.
            Bytes below = {};
            for (int32_t l = 0; l < side; ++l) {
                const int8_t* line = values + l * stride + first;
                Bytes lineBelow = {};
                for (int32_t a = 0; a < side; ++a)
                    lineBelow -= *reinterpret_cast<const UnalignedBytes*>(line + a) < flipped;
                below += lineBelow;
            }
            value |= (below < k) & static_cast<int8_t>(bit);
        }
        *reinterpret_cast<UnalignedBytes*>(found + first) = value;
    }
}

template <int32_t n>
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void rankBlocks(const LineNeighbourhood& ring, int32_t rank,
                                                        const RankPlanes& planes, uint8_t* insideColumn,
                                                        std::span<PixelRecord> out) {
    spreadLines<n>(ring, rank, planes, insideColumn);
    const int32_t whole = planes.blocks * kBlock;
    for (int32_t ch = 0; ch < 3; ++ch)
        searchChannel<n>(planes.values + ch * kMostLines * planes.stride, planes.stride, planes.rankOf, planes.blocks,
                         planes.found + ch * whole);
    // Each record as one 64-bit word, its first three bytes blue, green and
    // red, so that the loop works in vector lanes.
    static_assert(sizeof(PixelRecord) == sizeof(uint64_t) && offsetof(PixelRecord, blue) == 0 &&
                  offsetof(PixelRecord, green) == 1 && offsetof(PixelRecord, red) == 2);
    const PixelRecord* input = ring.line(0);
    const uint8_t* blue = planes.found;
    const uint8_t* green = planes.found + whole;
    const uint8_t* red = planes.found + 2 * whole;
    const int8_t* rankOf = planes.rankOf;
    const int32_t length = ring.length;
    PixelRecord* records = out.data();
    for (int32_t i = 0; i < length; ++i) {
        uint64_t word;
        std::memcpy(&word, &input[i], sizeof word);
        word = (word & ~uint64_t{0xFFFFFF}) | blue[i] | uint64_t(green[i]) << 8 | uint64_t(red[i]) << 16;
        word = rankOf[i] == 0 ? 0 : word;
        std::memcpy(&records[i], &word, sizeof word);
    }
}

}  // namespace

size_t SmallWindowRankScratchBytes(size_t lineCapacity) { return planeBytes(lineCapacity); }

void SmallWindowRankLine(const LineNeighbourhood& ring, int32_t n, int32_t rank, std::span<uint8_t> scratch,
                         std::span<PixelRecord> out) {
    const size_t length = size_t(ring.length);
    assert(scratch.size() >= planeBytes(length));
    RankPlanes planes{};
    planes.stride = static_cast<int32_t>(strideOf(length));
    planes.blocks = blocksOf(length);
    const size_t whole = size_t(planes.blocks) * kBlock;
    uint8_t* next = scratch.data();
    planes.values = reinterpret_cast<int8_t*>(next);
    next += 3 * kMostLines * size_t(planes.stride);
    planes.rankOf = reinterpret_cast<int8_t*>(next);
    next += whole;
    planes.found = next;
    next += 3 * whole;
    uint8_t* insideColumn = next;
    switch (n) {
        case 1:
            rankBlocks<1>(ring, rank, planes, insideColumn, out);
            break;
        case 2:
            rankBlocks<2>(ring, rank, planes, insideColumn, out);
            break;
        default:
            rankBlocks<3>(ring, rank, planes, insideColumn, out);
            break;
    }
}

}  // namespace kestrova
