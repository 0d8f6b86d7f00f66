#include "engine/primitives/smooth/SnnFilter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {
namespace {

constexpr int32_t kMaxRadius = LineNeighbourhood::kReach;

// Adds the chosen pixel of the pairs (i + offset, i - offset) along two lines
// of the window, given as planes of blue, green and red: a holds i + offset
// and b holds i - offset at index i. A pair's distances (at most 3 x 255) and
// its contribution (at most 2 x 255) fit 16 bits, which lets the loop run
// on many pixels at once.
KESTROVA_VECTOR_LOOPS
void addPairs(const SnnPlanes& centre, const SnnPlanes& a, const SnnPlanes& b, int32_t length, const SnnSums& sums) {
    const int16_t* __restrict cB = centre.blue;
    const int16_t* __restrict cG = centre.green;
    const int16_t* __restrict cR = centre.red;
    const int16_t* __restrict aB = a.blue;
    const int16_t* __restrict aG = a.green;
    const int16_t* __restrict aR = a.red;
    const int16_t* __restrict bB = b.blue;
    const int16_t* __restrict bG = b.green;
    const int16_t* __restrict bR = b.red;
    int32_t* __restrict sumB = sums.blue.data();
    int32_t* __restrict sumG = sums.green.data();
    int32_t* __restrict sumR = sums.red.data();
    auto distance = [](int16_t x, int16_t y) { return int16_t(x > y ? x - y : y - x); };
    for (int32_t i = 0; i < length; ++i) {
        const int16_t nearP = int16_t(distance(aB[i], cB[i]) + distance(aG[i], cG[i]) + distance(aR[i], cR[i]));
        const int16_t nearQ = int16_t(distance(bB[i], cB[i]) + distance(bG[i], cG[i]) + distance(bR[i], cR[i]));
        // The nearer pixel of the pair counts twice; a tie takes each once.
        const bool takeP = nearP < nearQ, takeQ = nearQ < nearP;
        sumB[i] += int16_t(takeP ? 2 * aB[i] : takeQ ? 2 * bB[i] : aB[i] + bB[i]);
        sumG[i] += int16_t(takeP ? 2 * aG[i] : takeQ ? 2 * bG[i] : aG[i] + bG[i]);
        sumR[i] += int16_t(takeP ? 2 * aR[i] : takeQ ? 2 * bR[i] : aR[i] + bR[i]);
    }
}

}  // namespace

size_t SnnPlaneCount(size_t capacity) { return 3 * size_t(2 * kMaxRadius + 1) * (capacity + 2 * kMaxRadius); }

void SnnFilterLine(const LineNeighbourhood& ring, int32_t radius, std::span<int16_t> planes, const SnnSums& sums,
                   std::span<PixelRecord> out) {
    const int32_t length = ring.length;
    // Channel planes of the window's lines, positions -radius..length + radius - 1,
    // so that the comparisons run over plain arrays.
    const size_t stride = size_t(length + 2 * radius);
    const size_t channelSize = stride * size_t(2 * radius + 1);
    auto planesAt = [&](int32_t across, int32_t along) {
        const size_t start = size_t(across + radius) * stride + size_t(radius + along);
        return SnnPlanes{planes.data() + start, planes.data() + channelSize + start, planes.data() + 2 * channelSize + start};
    };
    for (int32_t across = -radius; across <= radius; ++across) {
        const PixelRecord* line = ring.line(across);
        const SnnPlanes row = planesAt(across, 0);
        for (int32_t x = -radius; x < length + radius; ++x) {
            row.blue[x] = line[x].blue;
            row.green[x] = line[x].green;
            row.red[x] = line[x].red;
        }
    }
    std::fill_n(sums.blue.begin(), length, 0);
    std::fill_n(sums.green.begin(), length, 0);
    std::fill_n(sums.red.begin(), length, 0);
    const SnnPlanes centre = planesAt(0, 0);
    // Half the window: the pixels after the centre on its own line and every
    // pixel of the lines after it; their mirror images make up the other half.
    for (int32_t along = 1; along <= radius; ++along)
        addPairs(centre, planesAt(0, along), planesAt(0, -along), length, sums);
    for (int32_t across = 1; across <= radius; ++across)
        for (int32_t along = -radius; along <= radius; ++along)
            addPairs(centre, planesAt(across, along), planesAt(-across, -along), length, sums);
    const int32_t pairs = 2 * radius * (radius + 1);
    const PixelRecord* own = ring.line(0);
    for (int32_t i = 0; i < length; ++i) {
        PixelRecord& o = out[size_t(i)];
        o = own[i];
        // The sums hold every chosen pixel twice: the mean is sum / (2 pairs).
        o.blue = uint8_t((sums.blue[size_t(i)] + pairs) / (2 * pairs));
        o.green = uint8_t((sums.green[size_t(i)] + pairs) / (2 * pairs));
        o.red = uint8_t((sums.red[size_t(i)] + pairs) / (2 * pairs));
        o.luma = lumaOf(o);
    }
}

void SnnFilter(ImageEngine& engine, int32_t radius) {
    if (!engine.executing()) {
        RecordStep(engine, SnnFilter, kIndependentLineStep, radius);
        return;
    }
    if (radius <= 0) {
        CopyInputLine(engine);
        return;
    }
    const size_t capacity = size_t(engine.arena.lineCapacity());
    LineScratch scratch(engine.arena);
    const size_t planeCount = SnnPlaneCount(capacity);
    const std::span<int16_t> planes{scratch.take<int16_t>(planeCount), planeCount};
    const SnnSums sums{{scratch.take<int32_t>(capacity), capacity},
                       {scratch.take<int32_t>(capacity), capacity},
                       {scratch.take<int32_t>(capacity), capacity}};
    SnnFilterLine(RingNeighbourhood(engine), std::min(radius, kMaxRadius), planes, sums,
                  {engine.run.lines.output, size_t(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
