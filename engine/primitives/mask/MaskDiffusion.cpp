/*
 * Swaps each pixel of the output picture, in walk order, with a random unmarked pixel near it. The
 * reach b is size capped at half the shorter side. The mark plane stops any pixel from being moved
 * twice in one step.
 */
#include "engine/primitives/mask/MaskDiffusion.h"

#include <algorithm>

#include "engine/core/Recording.h"
#include "engine/primitives/mask/MarkedSwaps.h"

namespace kestrova {

void MaskDiffusion(ImageEngine& engine, int32_t size) {
    if (!engine.executing()) {
        // Swaps reach into the lines around: lines in order.
        RecordStep(engine, MaskDiffusion, StepShape{1, 0, 0}, size);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int64_t width = run.output.width, height = run.output.height;
    const int64_t b = std::min<int64_t>(size, std::min(width, height) / 2);
    if (b < 1) return;
    AttachMarkPlane(engine);
    int64_t x = c.lineStartX, y = c.lineStartY;
    for (int32_t p = 0; p < c.lineLength; ++p, x += c.alongX, y += c.alongY) {
        if (IsMarked(engine, int32_t(x), int32_t(y))) continue;
        const int64_t left = std::max<int64_t>(x - b, 0), top = std::max<int64_t>(y - b, 0);
        // The window is clipped at the edges: x = 0 with b = 3 gives left 0 and w 4.
        const int64_t w = std::min(width, x + b + 1) - left, h = std::min(height, y + b + 1) - top;
        // At most eight draws; a pixel whose draws all land on marked pixels stays where it is.
        for (int32_t attempt = 0; attempt < 8; ++attempt) {
            const int64_t v = int32_t(EngineRandom(engine));
            const int64_t tx = left + v % (1234 * w) / 1234, ty = top + v % (9876 * h) / 9876;
            if (IsMarked(engine, int32_t(tx), int32_t(ty))) continue;
            SwapMarked(engine, int32_t(x), int32_t(y), int32_t(tx), int32_t(ty));
            break;
        }
    }
}

}  // namespace kestrova
