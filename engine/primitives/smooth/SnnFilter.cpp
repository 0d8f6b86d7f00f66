#include "engine/primitives/smooth/SnnFilter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr int32_t kMaxRadius = LineNeighbourhood::kReach;

// Adds the chosen pixel of the pairs (i + offset, i - offset) along two lines
// of the window, line a holding i + offset and line b holding i - offset.
void addPairs(const PixelRecord* centre, const PixelRecord* a, const PixelRecord* b, int32_t length,
              const SnnSums& sums) {
    for (int32_t i = 0; i < length; ++i) {
        const PixelRecord& c = centre[i];
        const PixelRecord& p = a[i];
        const PixelRecord& q = b[i];
        const int32_t nearP = std::abs(p.blue - c.blue) + std::abs(p.green - c.green) + std::abs(p.red - c.red);
        const int32_t nearQ = std::abs(q.blue - c.blue) + std::abs(q.green - c.green) + std::abs(q.red - c.red);
        // +1 takes p twice, -1 takes q twice, 0 takes each once.
        const int32_t side = (nearP < nearQ) - (nearQ < nearP);
        sums.blue[size_t(i)] += p.blue + q.blue + side * (p.blue - q.blue);
        sums.green[size_t(i)] += p.green + q.green + side * (p.green - q.green);
        sums.red[size_t(i)] += p.red + q.red + side * (p.red - q.red);
    }
}

}  // namespace

void SnnFilterLine(const LineNeighbourhood& ring, int32_t radius, const SnnSums& sums, std::span<PixelRecord> out) {
    const int32_t length = ring.length;
    std::fill_n(sums.blue.begin(), length, 0);
    std::fill_n(sums.green.begin(), length, 0);
    std::fill_n(sums.red.begin(), length, 0);
    const PixelRecord* centre = ring.line(0);
    // Half the window: the pixels after the centre on its own line and every
    // pixel of the lines after it; their mirror images make up the other half.
    for (int32_t along = 1; along <= radius; ++along) addPairs(centre, centre + along, centre - along, length, sums);
    for (int32_t across = 1; across <= radius; ++across)
        for (int32_t along = -radius; along <= radius; ++along)
            addPairs(centre, ring.line(across) + along, ring.line(-across) - along, length, sums);
    const int32_t pairs = 2 * radius * (radius + 1);
    for (int32_t i = 0; i < length; ++i) {
        PixelRecord& o = out[size_t(i)];
        o = centre[i];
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
    const SnnSums sums{{scratch.take<int32_t>(capacity), capacity},
                       {scratch.take<int32_t>(capacity), capacity},
                       {scratch.take<int32_t>(capacity), capacity}};
    SnnFilterLine(RingNeighbourhood(engine), std::min(radius, kMaxRadius), sums,
                  {engine.run.lines.output, size_t(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
