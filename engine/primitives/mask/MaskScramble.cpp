#include "engine/primitives/mask/MaskScramble.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Recording.h"
#include "engine/primitives/mask/MaskPixels.h"

namespace kestrova {

int64_t ScrambleShift(int32_t size, int32_t length, uint32_t draw) {
    const int64_t limit = length / 2;
    const int64_t d = std::clamp<int64_t>(size, -limit, limit);
    const int64_t span = std::abs(d);
    // The draw read as a signed number; the remainder keeps its sign.
    const int64_t q = (int64_t(int32_t(draw)) % (2022 * span + 1011)) / 1011;
    return d > 0 ? q - d : span - q;
}

void MaskScramble(ImageEngine& engine, int32_t size) {
    if (!engine.executing()) {
        // Each line draws from its own random sequence, which the executor
        // sets from the line's index, so lines do not depend on one another.
        RecordStep(engine, MaskScramble, kIndependentLineStep, size);
        return;
    }
    const int32_t length = engine.run.cursor.lineLength;
    RotateLine(engine.run.lines.input, engine.run.lines.output, length,
               ScrambleShift(size, length, EngineRandom(engine)));
}

}  // namespace kestrova
