#include "engine/primitives/rank/MinimumFilter.h"

#include <algorithm>
#include <utility>

#include "engine/colour/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/rank/MaximumFilter.h"

namespace kestrova {
namespace {

struct ChannelMin {
    int32_t blue = 256, green = 256, red = 256;  // 256: nothing counted yet

    void take(const PixelRecord& p) {
        if (!p.inside) return;  // counts as 256: never the smallest
        blue = std::min<int32_t>(blue, p.blue);
        green = std::min<int32_t>(green, p.green);
        red = std::min<int32_t>(red, p.red);
    }
};

}  // namespace

void MinimumFilterLine(const LineNeighbourhood& ring, int32_t r, int32_t w, std::span<uint8_t> scratch,
                       std::span<PixelRecord> out) {
    if (r > 0) {
        ExtremeFilterLine(ring, r, w, true, scratch, out);
        return;
    }
    for (int32_t i = 0; i < ring.length; ++i) {
        const PixelRecord& own = ring.pixel(i, 0, 0);
        ChannelMin m;
        for (const auto& [dx, dy] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}) m.take(ring.pixel(i, dx, dy));
        // The pixel itself lies inside the picture, so every channel of m is
        // at most 255.
        out[i] = own;
        out[i].blue = uint8_t(((256 - w) * own.blue + w * m.blue) >> 8);
        out[i].green = uint8_t(((256 - w) * own.green + w * m.green) >> 8);
        out[i].red = uint8_t(((256 - w) * own.red + w * m.red) >> 8);
    }
}

void MinimumFilter(ImageEngine& engine, int32_t radius, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, MinimumFilter, kIndependentLineStep, radius, ClampPick(dose, 0, 100));
        return;
    }
    const int32_t r = MaximumFilterRadius(radius, engine.run.cursor.longestSide);
    const int32_t w = ClampPick(dose, 0, 100) * 256 / 100;
    const int32_t n = engine.run.cursor.lineLength;
    const size_t scratchBytes = MaximumFilterScratchBytes(n);
    uint8_t* scratch = LineScratch(engine.arena).take<uint8_t>(scratchBytes);
    // Lines too long for the scratch area are left as they are rather than
    // written past its end.
    if (!scratch) {
        CopyInputLine(engine);
        return;
    }
    MinimumFilterLine(RingNeighbourhood(engine), r, w, {scratch, scratchBytes}, {engine.run.lines.output, size_t(n)});
}

}  // namespace kestrova
