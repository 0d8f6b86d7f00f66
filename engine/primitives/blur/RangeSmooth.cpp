#include "engine/primitives/blur/RangeSmooth.h"

#include <cstdlib>

#include "engine/colour/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// The blue value a pixel beyond the picture's edge is given: every difference
// from it exceeds the largest threshold, so it never joins an average.
constexpr int16_t kOutside = 4096;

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
    const int32_t t = ClampPick(threshold, 0, 766);
    // The lines the taps read, as separate channel arrays (indexed from -8) so
    // that the loops below run over plain arrays of numbers.
    bool used[17] = {};
    used[8] = true;
    for (int32_t k = 0; k < taps.count; ++k) used[taps.offsets[k][1] + 8] = true;
    for (int32_t across = -8; across <= 8; ++across) {
        if (!used[across + 8]) continue;
        const PixelRecord* line = ring.line(across);
        int16_t* const* planes = scratch.lines[across + 8].data();
        int16_t* blue = planes[0] + 8;
        int16_t* green = planes[1] + 8;
        int16_t* red = planes[2] + 8;
        for (int32_t x = -8; x < n + 8; ++x) {
            blue[x] = line[x].inside ? line[x].blue : kOutside;
            green[x] = line[x].green;
            red[x] = line[x].red;
        }
    }
    const int16_t* cb = scratch.lines[8][0] + 8;
    const int16_t* cg = scratch.lines[8][1] + 8;
    const int16_t* cr = scratch.lines[8][2] + 8;
    uint16_t* sumBlue = scratch.sums[0];
    uint16_t* sumGreen = scratch.sums[1];
    uint16_t* sumRed = scratch.sums[2];
    uint16_t* count = scratch.sums[3];
    for (int32_t x = 0; x < n; ++x) {
        sumBlue[x] = static_cast<uint16_t>(cb[x]);
        sumGreen[x] = static_cast<uint16_t>(cg[x]);
        sumRed[x] = static_cast<uint16_t>(cr[x]);
        count[x] = 1;
    }
    // At most 224 neighbours and the pixel, each at most 255: the sums stay
    // below 65,536.
    for (int32_t k = 0; k < taps.count; ++k) {
        const int32_t along = taps.offsets[k][0], across = taps.offsets[k][1];
        const int16_t* qb = scratch.lines[across + 8][0] + 8 + along;
        const int16_t* qg = scratch.lines[across + 8][1] + 8 + along;
        const int16_t* qr = scratch.lines[across + 8][2] + 8 + along;
        for (int32_t x = 0; x < n; ++x) {
            const int32_t d = std::abs(qb[x] - cb[x]) + std::abs(qg[x] - cg[x]) + std::abs(qr[x] - cr[x]);
            const uint16_t take = d < t ? 0xFFFF : 0;
            sumBlue[x] = static_cast<uint16_t>(sumBlue[x] + (static_cast<uint16_t>(qb[x]) & take));
            sumGreen[x] = static_cast<uint16_t>(sumGreen[x] + (static_cast<uint16_t>(qg[x]) & take));
            sumRed[x] = static_cast<uint16_t>(sumRed[x] + (static_cast<uint16_t>(qr[x]) & take));
            count[x] = static_cast<uint16_t>(count[x] + (take & 1));
        }
    }
    const PixelRecord* centre = ring.line(0);
    for (int32_t x = 0; x < n; ++x) {
        const int32_t c = count[x], half = c >> 1;
        out[x] = centre[x];
        out[x].blue = static_cast<uint8_t>((sumBlue[x] + half) / c);
        out[x].green = static_cast<uint8_t>((sumGreen[x] + half) / c);
        out[x].red = static_cast<uint8_t>((sumRed[x] + half) / c);
    }
}

void RangeSmooth(ImageEngine& engine, int32_t radius, int32_t threshold, int32_t dense) {
    if (!engine.executing()) {
        RecordStep(engine, RangeSmooth, kLineStep, radius, threshold, dense);
        return;
    }
    if (ClampPick(radius, 0, 8) == 0) {
        CopyInputLine(engine);
        return;
    }
    // The neighbourhood is built on the first line of the step and kept at the
    // start of the step's scratch; the line arrays follow it.
    LineScratch area(engine.arena);
    RangeSmoothTaps* taps = area.take<RangeSmoothTaps>(1);
    if (taps && engine.run.cursor.firstLineOfStep) *taps = RangeSmoothNeighbourhood(radius, dense != 0);
    const size_t capacity = static_cast<size_t>(engine.arena.lineCapacity()) + 2 * LineNeighbourhood::kReach;
    RangeSmoothScratch scratch;
    for (auto& line : scratch.lines)
        for (auto& plane : line) plane = area.take<int16_t>(capacity);
    for (auto& sum : scratch.sums) sum = area.take<uint16_t>(capacity);
    // Lines too long for the scratch area (tens of thousands of pixels) are
    // left as they are rather than written past its end.
    if (!taps || !scratch.sums[3]) {
        CopyInputLine(engine);
        return;
    }
    RangeSmoothLine(RingNeighbourhood(engine), *taps, threshold, scratch,
                    {engine.run.lines.output, static_cast<size_t>(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
