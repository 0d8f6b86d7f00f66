#include "engine/primitives/rank/RankFilter.h"

#include <algorithm>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/rank/SmallWindowRank.h"

namespace kestrova {
namespace {

// Per channel (blue, green, red) a 256-bin histogram of the window and a
// cursor: a value and the count of values below it. In a large window the
// value at a rank moves little from one pixel to the next, so each search
// starts from the last answer. A small window's rank jumps about, so there
// 16 coarse bins of 16 values are kept instead and each search counts from 0,
// through 15 coarse bins and then 15 values of one bin.
template <bool coarseBins>
struct RankCursors {
    int32_t fine[3][256];
    int32_t coarse[3][16];
    int32_t cursor[3];
    int32_t below[3];
    int32_t count;

    // sign is +1 or -1; a pixel outside the picture counts nothing.
    void add(const PixelRecord& p, int32_t sign) {
        const int32_t w = sign * p.inside;  // inside is 0 or 1
        const int32_t v[3] = {p.blue, p.green, p.red};
        for (int ch = 0; ch < 3; ++ch) {
            fine[ch][v[ch]] += w;
            if constexpr (coarseBins)
                coarse[ch][v[ch] >> 4] += w;
            else
                below[ch] += v[ch] < cursor[ch] ? w : 0;
        }
        count += w;
    }

    // The smallest value whose cumulative count reaches k (1 <= k <= count):
    // the value v with below(v) < k <= below(v) + fine[v].
    uint8_t valueAt(int ch, int32_t k) {
        const int32_t* f = fine[ch];
        if constexpr (coarseBins) {
            // Scans of fixed length, with no exits to mispredict: the bins
            // below the answer are those whose running sum stays under k.
            const int32_t* c = coarse[ch];
            int32_t run = 0, b = 0, bin = 0;
            for (int32_t j = 0; j < 15; ++j) {
                run += c[j];
                const int32_t under = run < k;
                bin += under;
                b += under * c[j];
            }
            const int32_t* values = f + bin * 16;
            int32_t step = 0;
            for (int32_t j = 0; j < 15; ++j) {
                b += values[j];
                step += b < k;
            }
            return static_cast<uint8_t>(bin * 16 + step);
        } else {
            int32_t v = cursor[ch], b = below[ch];
            while (b >= k) b -= f[--v];        // below(0) = 0 < k, so v > 0 here
            while (b + f[v] < k) b += f[v++];  // k <= count: a larger value is counted
            cursor[ch] = v;
            below[ch] = b;
            return static_cast<uint8_t>(v);
        }
    }
};

template <bool coarseBins>
void rankLine(const LineNeighbourhood& ring, int32_t n, int32_t rank, std::span<PixelRecord> out) {
    const int32_t e = rank * 256 / 100;
    RankCursors<coarseBins> h{};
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

}  // namespace

void RankFilterLine(const LineNeighbourhood& ring, int32_t n, int32_t rank, std::span<PixelRecord> out) {
    if (n <= 2)
        rankLine<true>(ring, n, rank, out);
    else
        rankLine<false>(ring, n, rank, out);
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
    const std::span<PixelRecord> out{engine.run.lines.output, size_t(engine.run.cursor.lineLength)};
    if (n <= kSmallRankReach) {
        // Small windows are counted through faster than histograms are kept.
        LineScratch scratch(engine.arena);
        const size_t bytes = SmallWindowRankScratchBytes(size_t(engine.arena.lineCapacity()));
        SmallWindowRankLine(RingNeighbourhood(engine), n, ClampPick(rank, 0, 100),
                            {scratch.take<uint8_t>(bytes), bytes}, out);
        return;
    }
    RankFilterLine(RingNeighbourhood(engine), n, ClampPick(rank, 0, 100), out);
}

}  // namespace kestrova
