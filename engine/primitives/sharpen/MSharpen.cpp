/*
 * Masked unsharp sharpening of one line. MSharpen reads the current line of the unblurred source
 * into scratch from the engine's arena. MSharpenLine then decides edges from the blurred picture
 * in the ring, comparing each pixel with its right, lower and lower-right neighbours, and only on
 * an edge blends a gain-3 unsharp value into the source pixel. Both spans take their length from
 * the cursor's line length. Outside execution the call only records its step.
 */
#include "engine/primitives/sharpen/MSharpen.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// Index 0, 1 and 2 pick blue, green and red, the same order as the channels array in MSharpenLine;
// any other index also yields red.
int32_t channelOf(const PixelRecord& p, int ch) { return ch == 0 ? p.blue : ch == 1 ? p.green : p.red; }

}  // namespace

void MSharpenLine(const LineNeighbourhood& blurred, std::span<const PixelRecord> source, int32_t threshold,
                  int32_t strength, bool showMask, std::span<PixelRecord> out) {
    const int32_t t = std::max(threshold, 0);
    const int32_t w = ClampPick(strength, 0, 255);
    for (int32_t i = 0; i < blurred.length; ++i) {
        const PixelRecord& here = blurred.pixel(i, 0, 0);
        const PixelRecord& right = blurred.pixel(i, 1, 0);
        const PixelRecord& below = blurred.pixel(i, 0, 1);
        const PixelRecord& diagonal = blurred.pixel(i, 1, 1);
        PixelRecord& o = out[i];
        o = source[i];
        uint8_t* channels[3] = {&o.blue, &o.green, &o.red};
        bool edge = false;
        // The search stops at the first channel that crosses the threshold, since one channel is
        // enough to mark the pixel.
        for (int ch = 0; ch < 3 && !edge; ++ch) {
            const int32_t b = channelOf(here, ch), r = channelOf(right, ch), d = channelOf(below, ch);
            // Example with threshold 10: blurred blue 100 here and 115 to the right gives 15 > 10,
            // an edge; a difference of exactly 10 is not one.
            edge = std::abs(b - r) > t || std::abs(b - d) > t || std::abs(b - channelOf(diagonal, ch)) > t ||
                   std::abs(r - d) > t;
        }
        // One mask for the three channels: sharpening only some of them
        // would tint the edge.
        for (int ch = 0; ch < 3; ++ch) {
            if (showMask) {
                *channels[ch] = edge ? 255 : 0;
            } else if (edge) {
                const int32_t s = channelOf(source[i], ch);
                // Example: source 120, blurred 100 gives 4 * 120 - 300 = 180; with strength 128
                // the channel becomes (128 * 180 + 127 * 120) / 255 = 150.
                const int32_t sharp = clamp255(4 * s - 3 * channelOf(here, ch));
                *channels[ch] = static_cast<uint8_t>((w * sharp + (255 - w) * s) / 255);
            }
        }
        // The channels may have changed, so the luma copied from the source would no longer match
        // them.
        o.luma = lumaOf(o);
    }
}

void MSharpen(ImageEngine& engine, int32_t threshold, int32_t strength, int32_t showMask) {
    if (!engine.executing()) {
        RecordStep(engine, MSharpen, kIndependentLineStep, threshold, strength, showMask);
        return;
    }
    const size_t length = size_t(engine.run.cursor.lineLength);
    LineScratch scratch(engine.arena);
    PixelRecord* source = scratch.take<PixelRecord>(length);
    // The ring holds only the blurred picture, so the unblurred line comes from run.source.
    ReadCurrentLine(engine, engine.run.source, source);
    MSharpenLine(RingNeighbourhood(engine), {source, length}, threshold, strength, showMask != 0,
                 {engine.run.lines.output, length});
}

}  // namespace kestrova
