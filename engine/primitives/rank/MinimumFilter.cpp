/*
 * Spreads each channel's darkest neighbourhood value. While recording, MinimumFilter stores the
 * step with the dose limited to 0..100. While executing, RunExtremeFilter hands each line to
 * MinimumFilterLine. That function handles radius 0 itself and passes larger radii to
 * ExtremeFilterLine with darkest set.
 */
#include "engine/primitives/rank/MinimumFilter.h"

#include <algorithm>
#include <utility>

#include "engine/core/ColourValue.h"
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
    // Radius 1 and up share the maximum filter's scan; only the kept extreme differs.
    if (r > 0) {
        ExtremeFilterLine(ring, r, w, true, scratch, out);
        return;
    }
    for (int32_t i = 0; i < ring.length; ++i) {
        const PixelRecord& own = ring.pixel(i, 0, 0);
        ChannelMin m;
        // The 2x2 block ending at the pixel: above-left, above, left and the pixel itself; take
        // skips any of these outside the picture.
        for (const auto& [dx, dy] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}) m.take(ring.pixel(i, dx, dy));
        // The pixel itself lies inside the picture, so every channel of m is
        // at most 255.
        BlendExtreme(own, m.blue, m.green, m.red, w, out[i]);
    }
}

void MinimumFilter(ImageEngine& engine, int32_t radius, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, MinimumFilter, kIndependentLineStep, radius, ClampPick(dose, 0, 100));
        return;
    }
    RunExtremeFilter(engine, radius, dose, MinimumFilterLine);
}

}  // namespace kestrova
