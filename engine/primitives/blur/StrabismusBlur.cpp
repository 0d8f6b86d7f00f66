/*
 * Doubles the picture sideways: each pixel's colour is mixed with the pixels radius places left
 * and right of it, read through the line ring, and StrabismusBlur passes each line to
 * StrabismusBlurLine or copies it when radius is not positive.
 */
#include "engine/primitives/blur/StrabismusBlur.h"

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {

void StrabismusBlurLine(const LineNeighbourhood& ring, int32_t radius, std::span<PixelRecord> out) {
    // Radii beyond the ring's reach are held to it. Example: left 100, own 200, right 40 give (100
    // + 400 + 40) / 4 = 135.
    const int32_t d = ClampPick(radius, 0, LineNeighbourhood::kReach);
    for (int32_t i = 0; i < ring.length; ++i) {
        const PixelRecord& left = ring.pixel(i, -d, 0);
        const PixelRecord& own = ring.pixel(i, 0, 0);
        const PixelRecord& right = ring.pixel(i, d, 0);
        PixelRecord& o = out[size_t(i)];
        o = own;
        o.blue = uint8_t((left.blue + 2 * own.blue + right.blue) / 4);
        o.green = uint8_t((left.green + 2 * own.green + right.green) / 4);
        o.red = uint8_t((left.red + 2 * own.red + right.red) / 4);
        o.luma = lumaOf(o);
    }
}

void StrabismusBlur(ImageEngine& engine, int32_t radius) {
    if (!engine.executing()) {
        RecordStep(engine, StrabismusBlur, kIndependentLineStep, radius);
        return;
    }
    if (radius <= 0) {
        CopyInputLine(engine);
        return;
    }
    StrabismusBlurLine(RingNeighbourhood(engine), radius,
                       {engine.run.lines.output, static_cast<size_t>(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
