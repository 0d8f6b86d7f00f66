#include "engine/primitives/rank/RankFilter.h"

#include <algorithm>

#include "engine/colour/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// Three 256-bin histograms (blue, green, red) of the window, each with the
// value last found at its rank and the count of entries below that value.
// The window moves by a column at a time, so the value at a rank moves little
// and is found again by walking from where it was.
struct ChannelHistograms {
    int32_t fine[3][256];
    int32_t value[3];  // the value found last
    int32_t below[3];  // entries less than value
    int32_t count;

    void add(const PixelRecord& p, int32_t sign) {
        if (!p.inside) return;
        const int32_t v[3] = {p.blue, p.green, p.red};
        for (int ch = 0; ch < 3; ++ch) {
            fine[ch][v[ch]] += sign;
            if (v[ch] < value[ch]) below[ch] += sign;
        }
        count += sign;
    }

    // The smallest value whose cumulative count reaches k (1 <= k <= count).
    uint8_t valueAt(int ch, int32_t k) {
        int32_t& v = value[ch];
        int32_t& under = below[ch];
        const int32_t* bins = fine[ch];
        while (v > 0 && under >= k) under -= bins[--v];
        while (v < 255 && under + bins[v] < k) under += bins[v++];
        return static_cast<uint8_t>(v);
    }
};

}  // namespace

void RankFilterLine(const LineNeighbourhood& ring, int32_t n, int32_t rank, std::span<PixelRecord> out) {
    const int32_t e = rank * 256 / 100;
    ChannelHistograms h{};
    for (int32_t dy = -n; dy <= n; ++dy)
        for (int32_t a = -n; a <= n; ++a) h.add(ring.at(0, a, dy), 1);
    const PixelRecord* input = ring.line(0);
    const PixelRecord* entering[2 * LineNeighbourhood::kReach + 1];
    const PixelRecord* leaving[2 * LineNeighbourhood::kReach + 1];
    for (int32_t dy = -n; dy <= n; ++dy) {
        entering[dy + n] = ring.line(dy) + n + 1;
        leaving[dy + n] = ring.line(dy) - n;
    }
    for (int32_t i = 0; i < ring.length; ++i) {
        if (h.count == 0) {
            out[i] = PixelRecord{};
        } else {
            const int32_t k = std::max((h.count * e) >> 8, 1);
            out[i] = input[i];
            out[i].blue = h.valueAt(0, k);
            out[i].green = h.valueAt(1, k);
            out[i].red = h.valueAt(2, k);
        }
        if (i + 1 == ring.length) break;
        // Move the window one position on: on every line the pixel at i + n + 1
        // enters and the one at i - n leaves.
        for (int32_t line = 0; line <= 2 * n; ++line) {
            h.add(entering[line][i], 1);
            h.add(leaving[line][i], -1);
        }
    }
}

void RankFilter(ImageEngine& engine, int32_t radius, int32_t rank) {
    if (!engine.executing()) {
        RecordStep(engine, RankFilter, kIndependentLineStep, ClampPick(radius, 0, 8), ClampPick(rank, 0, 100));
        return;
    }
    const int32_t n = ClampPick(radius, 0, 8);
    if (n == 0) {
        CopyInputLine(engine);
        return;
    }
    RankFilterLine(RingNeighbourhood(engine), n, ClampPick(rank, 0, 100),
                   {engine.run.lines.output, size_t(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
