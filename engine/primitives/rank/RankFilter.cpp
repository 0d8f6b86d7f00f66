#include "engine/primitives/rank/RankFilter.h"

#include <algorithm>

#include "engine/colour/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// Three 256-bin histograms (blue, green, red) with 16 coarse bins of 16 values
// each, so a rank is found in at most 16 + 16 steps.
struct ChannelHistograms {
    int32_t fine[3][256];
    int32_t coarse[3][16];
    int32_t count;

    void add(const PixelRecord& p, int32_t sign) {
        if (!p.inside) return;
        const uint8_t v[3] = {p.blue, p.green, p.red};
        for (int ch = 0; ch < 3; ++ch) {
            fine[ch][v[ch]] += sign;
            coarse[ch][v[ch] >> 4] += sign;
        }
        count += sign;
    }

    // The smallest value whose cumulative count reaches k.
    uint8_t valueAt(int ch, int32_t k) const {
        int32_t below = 0, bin = 0;
        while (bin < 15 && below + coarse[ch][bin] < k) below += coarse[ch][bin++];
        int32_t value = bin * 16;
        while (value < bin * 16 + 15 && below + fine[ch][value] < k) below += fine[ch][value++];
        return static_cast<uint8_t>(value);
    }
};

}  // namespace

void RankFilterLine(const LineNeighbourhood& ring, int32_t n, int32_t rank, std::span<PixelRecord> out) {
    const int32_t e = rank * 256 / 100;
    ChannelHistograms h{};
    for (int32_t dy = -n; dy <= n; ++dy)
        for (int32_t a = -n; a <= n; ++a) h.add(ring.at(0, a, dy), 1);
    const PixelRecord* input = ring.line(0);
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
        for (int32_t dy = -n; dy <= n; ++dy) {
            h.add(ring.at(i, n + 1, dy), 1);
            h.add(ring.at(i, -n, dy), -1);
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
