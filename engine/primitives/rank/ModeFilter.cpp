#include "engine/primitives/rank/ModeFilter.h"

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// The sliding histogram: per bin the sums of red, green and blue times the
// inside flag, and of the flag.
struct ModeHistogram {
    int32_t red[128], green[128], blue[128], weight[128];

    void add(const PixelRecord& p, int32_t sign) {
        const int32_t b = ModeFilterBin(p), f = p.inside * sign;
        red[b] += p.red * f;
        green[b] += p.green * f;
        blue[b] += p.blue * f;
        weight[b] += f;
    }

    // The column of the window at along-line position i.
    void addColumn(const LineNeighbourhood& ring, int32_t i, int32_t radius, int32_t sign) {
        for (int32_t k = -radius; k <= radius; ++k) add(ring.line(k)[i], sign);
    }
};

}  // namespace

void ModeFilterLine(const LineNeighbourhood& ring, int32_t radius, std::span<PixelRecord> out) {
    ModeHistogram h{};
    for (int32_t i = -radius; i <= radius; ++i) h.addColumn(ring, i, radius, 1);
    const PixelRecord* centre = ring.line(0);
    for (int32_t x = 0; x < ring.length; ++x) {
        int32_t chosen = ModeFilterBin(centre[x]);
        for (int32_t b = 0; b < 128; ++b)
            if (h.weight[b] > h.weight[chosen]) chosen = b;
        const int32_t f = h.weight[chosen];
        if (f < 1) {
            out[x] = PixelRecord{};
        } else {
            out[x] = centre[x];
            out[x].red = static_cast<uint8_t>(h.red[chosen] / f);
            out[x].green = static_cast<uint8_t>(h.green[chosen] / f);
            out[x].blue = static_cast<uint8_t>(h.blue[chosen] / f);
        }
        if (x + 1 == ring.length) break;
        // The column x + radius + 1 enters, the column x - radius leaves.
        h.addColumn(ring, x + radius + 1, radius, 1);
        h.addColumn(ring, x - radius, radius, -1);
    }
}

void ModeFilter(ImageEngine& engine, int32_t radius) {
    if (!engine.executing()) {
        RecordStep(engine, ModeFilter, kIndependentLineStep, ClampPick(radius, 0, 8));
        return;
    }
    const int32_t r = ClampPick(radius, 0, 8);
    if (r == 0) {
        CopyInputLine(engine);
        return;
    }
    ModeFilterLine(RingNeighbourhood(engine), r, {engine.run.lines.output, static_cast<size_t>(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
