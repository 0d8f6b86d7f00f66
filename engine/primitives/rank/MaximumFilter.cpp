#include "engine/primitives/rank/MaximumFilter.h"

#include <algorithm>

#include "engine/colour/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

struct ChannelMax {
    int32_t blue = -1, green = -1, red = -1;  // -1: nothing counted yet

    void take(const PixelRecord& p) {
        blue = std::max<int32_t>(blue, p.blue);
        green = std::max<int32_t>(green, p.green);
        red = std::max<int32_t>(red, p.red);
    }
};

void blend(const PixelRecord& own, const ChannelMax& m, int32_t w, PixelRecord& out) {
    out = own;
    out.blue = uint8_t(((256 - w) * own.blue + w * m.blue) >> 8);
    out.green = uint8_t(((256 - w) * own.green + w * m.green) >> 8);
    out.red = uint8_t(((256 - w) * own.red + w * m.red) >> 8);
}

}  // namespace

int32_t MaximumFilterRadius(int32_t radius, int32_t longestSide) {
    if (radius < 0) radius = static_cast<int32_t>(-int64_t(radius) * longestSide / 1000);
    return ClampPick(radius, 0, 8);
}

void MaximumFilterLine(const LineNeighbourhood& ring, int32_t r, int32_t w, std::span<PixelRecord> out) {
    for (int32_t i = 0; i < ring.length; ++i) {
        const PixelRecord& own = ring.pixel(i, 0, 0);
        ChannelMax m;
        if (r == 0) {
            for (const auto& [dx, dy] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}) m.take(ring.pixel(i, dx, dy));
            blend(own, m, w, out[i]);
            continue;
        }
        for (int32_t dx = -r; dx <= r; ++dx) {
            // The side columns reach one row further than a true diamond.
            const int32_t reach = dx == 0 ? r : r - std::abs(dx) + 1;
            for (int32_t dy = -reach; dy <= reach; ++dy) {
                const PixelRecord& p = ring.pixel(i, dx, dy);
                if (p.inside) m.take(p);
            }
        }
        if (m.blue < 0) out[i] = own;
        else blend(own, m, w, out[i]);
    }
}

void MaximumFilter(ImageEngine& engine, int32_t radius, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, MaximumFilter, kIndependentLineStep, radius, ClampPick(dose, 0, 100));
        return;
    }
    const int32_t r = MaximumFilterRadius(radius, engine.run.cursor.longestSide);
    const int32_t w = ClampPick(dose, 0, 100) * 256 / 100;
    MaximumFilterLine(RingNeighbourhood(engine), r, w, {engine.run.lines.output, size_t(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
