/*
 * Pulls each pixel of the current line toward the picture's centre by swapping it with a randomly
 * drawn pixel on the way there. Pixels that IsMarked reports are skipped, both as movers and as
 * targets, and SwapMarked does each exchange.
 */
#include "engine/primitives/mask/MaskRupture.h"

#include "engine/core/Recording.h"
#include "engine/primitives/mask/MarkedSwaps.h"

namespace kestrova {

void MaskRupture(ImageEngine& engine, int32_t dose) {
    if (!engine.executing()) {
        // Swaps reach anywhere in the output picture: lines in order.
        RecordStep(engine, MaskRupture, StepShape{1, 0, 0}, dose);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int64_t width = run.output.width, height = run.output.height;
    AttachMarkPlane(engine);
    // a is the dose scaled to 0..256, so dose 50 gives 128. (o, u) is the centre.
    const int64_t a = int64_t(dose) * 256 / 100, o = width / 2, u = height / 2;
    int64_t x = c.lineStartX, y = c.lineStartY;
    for (int32_t p = 0; p < c.lineLength; ++p, x += c.alongX, y += c.alongY) {
        // Mirrors the right and bottom halves about the centre. With width 10 (o = 5), x = 6 gives
        // m = 9 and x = 9 gives m = 6, so those halves are walked from the edge inwards.
        const int64_t m = x > o ? width + o - x : x, t = y > u ? height + u - y : y;
        if (IsMarked(engine, int32_t(m), int32_t(t))) continue;
        // Eight draws at most. If every draw misses, the pixel stays where it is.
        for (int32_t attempt = 0; attempt < 8; ++attempt) {
            const int64_t v = EngineRandom(engine) % 10000;
            // o + v*(m-o)/10000 is a random point between the centre and m. The target blends m
            // and that point by a/256, so dose 100 lands anywhere on that stretch.
            const int64_t tx = ((256 - a) * m + a * (o + v * (m - o) / 10000)) / 256;
            const int64_t ty = ((256 - a) * t + a * (u + v * (t - u) / 10000)) / 256;
            // Doses beyond 0 ... 100 can aim outside the picture: such a
            // draw counts as a miss.
            if (tx < 0 || tx >= width || ty < 0 || ty >= height) continue;
            if (IsMarked(engine, int32_t(tx), int32_t(ty))) continue;
            SwapMarked(engine, int32_t(m), int32_t(t), int32_t(tx), int32_t(ty));
            break;
        }
    }
}

}  // namespace kestrova
