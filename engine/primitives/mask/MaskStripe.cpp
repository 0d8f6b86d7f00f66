/*
 * Works on independent lines. Every line is copied or reversed according to its own row or column
 * index, with no shared state.
 */
#include "engine/primitives/mask/MaskStripe.h"

#include <algorithm>

#include "engine/core/Recording.h"

namespace kestrova {

void MaskStripe(ImageEngine& engine, int32_t interval) {
    if (!engine.executing()) {
        RecordStep(engine, MaskStripe, kIndependentLineStep, interval);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    // The line's index across the picture: x for columns, y for rows.
    const int32_t line = c.columns ? c.lineStartX : c.lineStartY;
    if (interval != 0 && (line / interval) % 2 != 0)
        std::reverse_copy(input, input + c.lineLength, output);
    else
        std::copy(input, input + c.lineLength, output);
}

}  // namespace kestrova
