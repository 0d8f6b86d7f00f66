/*
 * Deinterlacing run per line: while recording, ScanLineRemoval only records its two arguments;
 * while executing, it hands each line's starting picture row and row step to ScanLineRemovalLine.
 * That function copies every input pixel and then rebuilds the channels of those on the replaced
 * row parity from the ring rows above and below.
 */
#include "engine/primitives/repair/ScanLineRemoval.h"

#include "engine/core/Recording.h"

namespace kestrova {

void ScanLineRemovalLine(const LineNeighbourhood& ring, int32_t firstRow, int32_t rowStep, bool odd,
                         bool interpolate, std::span<PixelRecord> out) {
    // Row r is odd-numbered (counting from 1) when r is even.
    const int32_t replacedParity = odd ? 0 : 1;
    const PixelRecord* input = ring.line(0);
    for (int32_t i = 0; i < ring.length; ++i) {
        out[size_t(i)] = input[i];
        // With odd set, replacedParity is 0, so rows 0, 2, 4 are rebuilt. Along a row, rowStep is
        // 0, so every pixel shares one verdict.
        if (((firstRow + i * rowStep) & 1) != replacedParity) continue;
        const PixelRecord& above = ring.pixel(i, 0, -1);
        const PixelRecord& below = ring.pixel(i, 0, 1);
        const bool hasAbove = above.inside != 0, hasBelow = below.inside != 0;
        if (!hasAbove && !hasBelow) continue;  // a picture one row high keeps its row
        PixelRecord& p = out[size_t(i)];
        if (interpolate && hasAbove && hasBelow) {
            // The +1 rounds halves up: 10 and 13 give 24 >> 1 = 12.
            p.blue = uint8_t((above.blue + below.blue + 1) >> 1);
            p.green = uint8_t((above.green + below.green + 1) >> 1);
            p.red = uint8_t((above.red + below.red + 1) >> 1);
        } else {
            const PixelRecord& from = hasAbove ? above : below;
            p.blue = from.blue;
            p.green = from.green;
            p.red = from.red;
        }
        // Luma is recomputed because the colour changed; alpha stays the input's.
        p.luma = lumaOf(p);
    }
}

void ScanLineRemoval(ImageEngine& engine, int32_t odd, int32_t interpolate) {
    if (!engine.executing()) {
        RecordStep(engine, ScanLineRemoval, kIndependentLineStep, odd, interpolate);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    ScanLineRemovalLine(RingNeighbourhood(engine), c.lineStartY, c.alongY, odd != 0, interpolate != 0,
                        {engine.run.lines.output, size_t(c.lineLength)});
}

}  // namespace kestrova
