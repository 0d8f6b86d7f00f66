/*
 * Edge-preserving bilateral smoothing, one line at a time. BilateralFilterTables turns the
 * arguments into integer weights in 1/256. BilateralFilterLine copies the window's lines into
 * per-channel planes and adds each neighbour offset to the whole line in one vectorised pass.
 * BilateralFilter records the step, or, while executing, builds the tables on the step's first
 * line and keeps them in the run state for the later lines.
 */
#include "engine/primitives/smooth/BilateralFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {

BilateralTables BilateralFilterTables(int32_t radius, int32_t range, int32_t spatial) {
    BilateralTables t{};
    t.radius = ClampPick(radius, 1, 8);
    const double r = std::max(range, 1);
    // The table covers every possible d, since three channel differences add up to at most 3 x 255
    // = 765. Example with range 10: k = 10 gives floor(exp(-0.5) x 256) = 155, and k = 0 always
    // gives 256.
    for (int32_t k = 0; k < 768; ++k) t.range[k] = static_cast<int32_t>(std::floor(std::exp(-(double(k) * k) / (2.0 * r * r)) * 256.0));
    const double s = spatial;
    for (int32_t i = -t.radius; i <= t.radius; ++i)
        for (int32_t j = -t.radius; j <= t.radius; ++j) {
            const int32_t d2 = i * i + j * j;
            // Sigma 0 would divide 0 by 0 at the centre: it weighs the centre
            // alone, the limit of an ever narrower window.
            const double w = spatial == 0 ? (d2 == 0 ? 1.0 : 0.0) : std::exp(-d2 / (2.0 * s * s));
            // The index keeps the 17 x 17 layout for any radius, so (0, 0) lands at 8 x 17 + 8 =
            // 144. Entries beyond the radius stay zero from the value-initialised t.
            t.spatial[(i + 8) * 17 + (j + 8)] = static_cast<int32_t>(std::floor(w * 256.0));
        }
    return t;
}

namespace {

constexpr int32_t kMostTaps = 17 * 17;

// Adds one neighbour of the window to the sums of every pixel of the line at
// once: qb, qg and qr hold, at index i, the neighbour of pixel i.
KESTROVA_VECTOR_LOOPS
void addTap(const int32_t* __restrict pb, const int32_t* __restrict pg, const int32_t* __restrict pr,
            const int32_t* __restrict qb, const int32_t* __restrict qg, const int32_t* __restrict qr,
            const int32_t* __restrict range, int32_t weight, int32_t length, int32_t* __restrict total,
            int32_t* __restrict blue, int32_t* __restrict green, int32_t* __restrict red) {
    for (int32_t i = 0; i < length; ++i) {
        const int32_t d = std::abs(pr[i] - qr[i]) + std::abs(pg[i] - qg[i]) + std::abs(pb[i] - qb[i]);
        // Weights multiply in 1/256 and shift back: the centre, with range[0] = 256 and spatial
        // weight 256, gets c = 256. The sums fit int32: 289 taps x 256 x 255 = 18,865,920.
        const int32_t c = (range[d] * weight) >> 8;
        total[i] += c;
        blue[i] += c * qb[i];
        green[i] += c * qg[i];
        red[i] += c * qr[i];
    }
}

}  // namespace

// Three channel planes of up to 17 lines, each holding the line's capacity plus 16 positions of
// margin, then the four sum arrays of one line each.
size_t BilateralPlaneCount(size_t capacity) { return 3 * 17 * (capacity + 16) + 4 * capacity; }

void BilateralFilterLine(const LineNeighbourhood& ring, const BilateralTables& tables, std::span<int32_t> planes,
                         std::span<PixelRecord> out) {
    const int32_t r = tables.radius, length = ring.length;
    // The window's lines as channel planes of positions -r..length + r - 1, so
    // that each neighbour is added to the whole line in one pass.
    const size_t stride = size_t(length + 2 * r), lines = size_t(2 * r + 1);
    int32_t* const base = planes.data();
    auto plane = [&](int32_t across, int32_t channel) {
        // Lines are laid out channel by channel, and the pointer moves r positions in, so indices
        // -r .. length + r - 1 are valid on every line.
        return base + (size_t(channel) * lines + size_t(across + r)) * stride + size_t(r);
    };
    for (int32_t across = -r; across <= r; ++across) {
        const PixelRecord* line = ring.line(across);
        int32_t *b = plane(across, 0), *g = plane(across, 1), *red = plane(across, 2);
        for (int32_t x = -r; x < length + r; ++x) {
            b[x] = line[x].blue;
            g[x] = line[x].green;
            red[x] = line[x].red;
        }
    }
    int32_t* sumsStart = base + 3 * lines * stride;
    const BilateralSums sums{sumsStart, sumsStart + length, sumsStart + 2 * length, sumsStart + 3 * length};
    std::fill_n(sumsStart, 4 * size_t(length), 0);
    for (int32_t i = -r; i <= r; ++i)
        for (int32_t j = -r; j <= r; ++j) {
            const int32_t w = tables.spatial[size_t((i + 8) * 17 + (j + 8))];
            // Taps whose weight rounds down to zero add nothing and are skipped, for example every
            // tap but the centre when spatial is 0.
            if (w == 0) continue;
            // Shifting the neighbour planes by j makes index x of the q planes the pixel j
            // positions along and i lines across from pixel x.
            addTap(plane(0, 0), plane(0, 1), plane(0, 2), plane(i, 0) + j, plane(i, 1) + j, plane(i, 2) + j,
                   tables.range.data(), w, length, sums.total, sums.blue, sums.green, sums.red);
        }
    const PixelRecord* own = ring.line(0);
    for (int32_t x = 0; x < length; ++x) {
        const int32_t total = std::max(sums.total[x], 1);
        out[x] = own[x];
        // The quotient truncates. A weighted mean of bytes stays within 0..255, and the limit
        // keeps the cast in range.
        out[x].blue = static_cast<uint8_t>(ClampPick(sums.blue[x] / total, 0, 255));
        out[x].green = static_cast<uint8_t>(ClampPick(sums.green[x] / total, 0, 255));
        out[x].red = static_cast<uint8_t>(ClampPick(sums.red[x] / total, 0, 255));
    }
}

void BilateralFilter(ImageEngine& engine, int32_t radius, int32_t range, int32_t spatial) {
    if (!engine.executing()) {
        RecordStep(engine, BilateralFilter, kIndependentLineStep, ClampPick(radius, 1, 8), std::max(range, 1), spatial);
        return;
    }
    BilateralTables* tables = &RunState<BilateralTables>(engine);
    // Only the step's first line builds the tables; the other lines reuse the copy kept in the run
    // state.
    if (engine.run.cursor.firstLineOfStep) *tables = BilateralFilterTables(radius, range, spatial);
    const size_t count = BilateralPlaneCount(size_t(engine.arena.lineCapacity()));
    LineScratch scratch(engine.arena);
    BilateralFilterLine(RingNeighbourhood(engine), *tables, {scratch.take<int32_t>(count), count},
                        {engine.run.lines.output, static_cast<size_t>(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
