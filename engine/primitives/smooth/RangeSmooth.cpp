#include "engine/primitives/smooth/RangeSmooth.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// The blue value a pixel beyond the picture's edge is given: every difference
// from it exceeds the largest threshold, so it never joins an average.
constexpr int16_t kOutside = 4096;

// R[c] = ceil(2^24 / c) for the counts c = 1..225 of an average. For a sum s
// below 2^16, s * R[c] / 2^24 = s / c + s * e / (c * 2^24) with
// e = R[c] * c - 2^24 < c <= 225, so s * e < 2^24 and the second term is below
// 1 / c. s / c is at most 1 - 1 / c above its whole part, so the sum stays
// below the next whole number: (s * R[c]) >> 24 is exactly s / c.
constexpr int32_t kReciprocalShift = 24;
constexpr auto kReciprocals = [] {
    std::array<uint32_t, 226> r{};
    for (uint32_t c = 1; c < r.size(); ++c) r[c] = ((uint32_t{1} << kReciprocalShift) + c - 1) / c;
    return r;
}();

// |a - b| in 16-bit arithmetic throughout, which the loops below run on
// eight or sixteen values at a time.
inline int16_t distance(int16_t a, int16_t b) {
    const int16_t d = static_cast<int16_t>(a - b), negated = static_cast<int16_t>(b - a);
    return d > negated ? d : negated;
}

}  // namespace

RangeSmoothTaps RangeSmoothNeighbourhood(int32_t radius, bool dense) {
    RangeSmoothTaps taps{};
    const int32_t r = ClampPick(radius, 0, 8);
    for (int32_t across = -r; across <= r; ++across)
        for (int32_t along = -r; along <= r; ++along) {
            if (across == 0 && along == 0) continue;
            if (across * across + along * along > r * r + r) continue;
            const bool near = std::abs(across) <= 1 && std::abs(along) <= 1;
            if (!dense && !near && ((across | along) & 1)) continue;
            taps.offsets[taps.count++] = {static_cast<int8_t>(along), static_cast<int8_t>(across)};
        }
    return taps;
}

void RangeSmoothLine(const LineNeighbourhood& ring, const RangeSmoothTaps& taps, int32_t threshold,
                     const RangeSmoothScratch& scratch, std::span<PixelRecord> out) {
    const int32_t n = ring.length;
    const int16_t t = static_cast<int16_t>(ClampPick(threshold, 0, 766));
    const ptrdiff_t planeLength = static_cast<ptrdiff_t>(RangeSmoothPlaneLength(n));
    // The lines the taps read, as separate channel arrays (indexed from -8) so
    // that the loops below run over plain arrays of numbers.
    bool used[17] = {};
    used[8] = true;
    for (int32_t k = 0; k < taps.count; ++k) used[taps.offsets[k][1] + 8] = true;
    for (int32_t across = -8; across <= 8; ++across) {
        if (!used[across + 8]) continue;
        const PixelRecord* line = ring.line(across);
        int16_t* blue = scratch.planes + 3 * (across + 8) * planeLength + 8;
        int16_t* green = blue + planeLength;
        int16_t* red = green + planeLength;
        for (int32_t x = -8; x < n + 8; ++x) {
            blue[x] = line[x].inside ? line[x].blue : kOutside;
            green[x] = line[x].green;
            red[x] = line[x].red;
        }
        // What the last block reads beyond the ring's padding joins no average.
        std::fill(blue + n + 8, blue + planeLength - 8, kOutside);
        std::fill(green + n + 8, green + planeLength - 8, int16_t{0});
        std::fill(red + n + 8, red + planeLength - 8, int16_t{0});
    }
    for (int32_t k = 0; k < taps.count; ++k) {
        const int32_t along = taps.offsets[k][0], across = taps.offsets[k][1];
        scratch.tapOffsets[k] = 3 * (across + 8) * planeLength + 8 + along;
    }
    const int16_t* centre = scratch.planes + 3 * 8 * planeLength + 8;
    const PixelRecord* centreLine = ring.line(0);
    constexpr int32_t B = kRangeSmoothBlock;
    for (int32_t x0 = 0; x0 < n; x0 += B) {
        // At most 224 neighbours and the pixel, each at most 255: the sums
        // stay below 65,536.
        int16_t cb[B], cg[B], cr[B];
        uint16_t sumBlue[B], sumGreen[B], sumRed[B], count[B];
        for (int32_t j = 0; j < B; ++j) {
            cb[j] = centre[x0 + j];
            cg[j] = centre[planeLength + x0 + j];
            cr[j] = centre[2 * planeLength + x0 + j];
            sumBlue[j] = static_cast<uint16_t>(cb[j]);
            sumGreen[j] = static_cast<uint16_t>(cg[j]);
            sumRed[j] = static_cast<uint16_t>(cr[j]);
            count[j] = 1;
        }
        for (int32_t k = 0; k < taps.count; ++k) {
            const int16_t* qb = scratch.planes + scratch.tapOffsets[k] + x0;
            const int16_t* qg = qb + planeLength;
            const int16_t* qr = qg + planeLength;
            // Two loops over the block rather than one: a single loop nest
            // is jammed with the next tap's by the compiler and then no
            // longer runs as vector code.
            uint16_t take[B];
            for (int32_t j = 0; j < B; ++j) {
                const int16_t d =
                    static_cast<int16_t>(distance(qb[j], cb[j]) + distance(qg[j], cg[j]) + distance(qr[j], cr[j]));
                take[j] = d < t ? 0xFFFF : 0;
            }
            for (int32_t j = 0; j < B; ++j) {
                sumBlue[j] = static_cast<uint16_t>(sumBlue[j] + (static_cast<uint16_t>(qb[j]) & take[j]));
                sumGreen[j] = static_cast<uint16_t>(sumGreen[j] + (static_cast<uint16_t>(qg[j]) & take[j]));
                sumRed[j] = static_cast<uint16_t>(sumRed[j] + (static_cast<uint16_t>(qr[j]) & take[j]));
                count[j] = static_cast<uint16_t>(count[j] + (take[j] & 1));
            }
        }
        for (int32_t j = 0; j < std::min(B, n - x0); ++j) {
            const uint32_t c = count[j], half = c >> 1, reciprocal = kReciprocals[c];
            PixelRecord& o = out[x0 + j];
            o = centreLine[x0 + j];
            o.blue = static_cast<uint8_t>((sumBlue[j] + half) * uint64_t{reciprocal} >> kReciprocalShift);
            o.green = static_cast<uint8_t>((sumGreen[j] + half) * uint64_t{reciprocal} >> kReciprocalShift);
            o.red = static_cast<uint8_t>((sumRed[j] + half) * uint64_t{reciprocal} >> kReciprocalShift);
        }
    }
}

void RangeSmooth(ImageEngine& engine, int32_t radius, int32_t threshold, int32_t dense) {
    if (!engine.executing()) {
        RecordStep(engine, RangeSmooth, kIndependentLineStep, radius, threshold, dense);
        return;
    }
    if (ClampPick(radius, 0, 8) == 0) {
        CopyInputLine(engine);
        return;
    }
    RangeSmoothTaps& taps = RunState<RangeSmoothTaps>(engine);
    if (engine.run.cursor.firstLineOfStep) taps = RangeSmoothNeighbourhood(radius, dense != 0);
    const int32_t n = engine.run.cursor.lineLength;
    LineScratch area(engine.arena);
    const RangeSmoothScratch scratch{area.take<int16_t>(17 * 3 * RangeSmoothPlaneLength(n)),
                                     area.take<ptrdiff_t>(static_cast<size_t>(taps.count))};
    // Lines too long for the scratch area (tens of thousands of pixels) are
    // left as they are rather than written past its end.
    if (!scratch.planes || !scratch.tapOffsets) {
        CopyInputLine(engine);
        return;
    }
    RangeSmoothLine(RingNeighbourhood(engine), taps, threshold, scratch,
                    {engine.run.lines.output, static_cast<size_t>(n)});
}

}  // namespace kestrova
