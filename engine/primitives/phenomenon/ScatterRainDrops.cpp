/*
 * Fills each line with sparse opaque grey drops, one generator draw per pixel in line order, and
 * writes the line into copy A. The step keeps copy A, so it is requested before the step is
 * recorded.
 */
#include "engine/primitives/phenomenon/ScatterRainDrops.h"

#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

PixelRecord RainDrop(uint32_t draw, int32_t density) {
    const int32_t k = static_cast<int32_t>(draw % 10000);
    PixelRecord p{};
    p.alpha = 255;
    p.inside = 1;
    // k < density gives 240..255: for density 100 and k = 50, 240 + 800 / 100 = 248. A density of
    // 0 or less never lights a pixel.
    if (k < density) p.blue = p.green = p.red = p.luma = static_cast<uint8_t>(240 + k * 16 / density);
    return p;
}

void ScatterRainDrops(ImageEngine& engine, int32_t density) {
    if (!engine.executing()) {
        KeepCopyA(engine);
        RecordStep(engine, ScatterRainDrops, StepShape{1, 0, 0, 1}, density);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    PixelRecord* line = engine.run.lines.operand;
    for (int32_t i = 0; i < c.lineLength; ++i) line[i] = RainDrop(EngineRandom(engine), density);
    WriteCurrentLine(engine, engine.run.copyA, line);
}

}  // namespace kestrova
