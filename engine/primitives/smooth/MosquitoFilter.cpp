/*
 * Removes ringing with a per-channel weighted mean of each pixel's eight neighbours, weighing each
 * by how close it is to the pixel's own value. MosquitoFilter records itself when not executing
 * and otherwise smooths one line from the ring.
 */
#include "engine/primitives/smooth/MosquitoFilter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/StepRecord.h"

namespace kestrova {
namespace {

template <class Channel>
uint8_t smoothChannel(const PixelRecord* const (&neighbours)[8], int32_t c, Channel channel) {
    int32_t d[8], m = 0;
    for (int k = 0; k < 8; ++k) {
        d[k] = std::abs(channel(*neighbours[k]) - c);
        m = std::max(m, d[k]);
    }
    // Adding one keeps every weight m - d_k at least 1. Example: c = 100, seven neighbours at 100
    // and one at 200 weigh 101 each and 1, giving (70,700 + 200) / 708 = 100, so the outlier
    // hardly counts.
    ++m;
    int32_t sum = 0, divisor = 0;
    // A weighted mean of bytes, so the truncated quotient always fits uint8_t.
    for (int k = 0; k < 8; ++k) {
        sum += (m - d[k]) * channel(*neighbours[k]);
        divisor += m - d[k];
    }
    return static_cast<uint8_t>(sum / divisor);  // every term is at least 1
}

}  // namespace

void MosquitoFilterLine(const LineNeighbourhood& ring, std::span<PixelRecord> out) {
    const PixelRecord* above = ring.line(-1);
    const PixelRecord* centre = ring.line(0);
    const PixelRecord* below = ring.line(1);
    for (int32_t x = 0; x < ring.length; ++x) {
        const PixelRecord* const n[8] = {&above[x - 1], &above[x],  &above[x + 1], &centre[x - 1],
                                         &centre[x + 1], &below[x - 1], &below[x], &below[x + 1]};
        const PixelRecord& p = centre[x];
        out[x] = p;
        out[x].blue = smoothChannel(n, p.blue, [](const PixelRecord& q) { return int32_t(q.blue); });
        out[x].green = smoothChannel(n, p.green, [](const PixelRecord& q) { return int32_t(q.green); });
        out[x].red = smoothChannel(n, p.red, [](const PixelRecord& q) { return int32_t(q.red); });
    }
}

void MosquitoFilter(ImageEngine& engine, const StepRecord&) {
    if (!engine.executing()) {
        PushCallbackStep(engine, MosquitoFilter, 1, 1);
        return;
    }
    MosquitoFilterLine(RingNeighbourhood(engine), {engine.run.lines.output, static_cast<size_t>(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
