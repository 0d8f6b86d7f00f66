/*
 * Permutes fixed groups of 16 pixels in each line independently. Output position p of a group
 * takes input position kWinPermutation[p], with optional colour inversion. Any tail shorter than
 * 16 is copied unchanged.
 */
#include "engine/primitives/mask/MaskWin.h"

#include <algorithm>

#include "engine/core/Recording.h"
#include "engine/primitives/mask/MaskPixels.h"

namespace kestrova {

void MaskWin(ImageEngine& engine, int32_t invert) {
    if (!engine.executing()) {
        RecordStep(engine, MaskWin, kIndependentLineStep, invert);
        return;
    }
    const int32_t length = engine.run.cursor.lineLength;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    // A length of 37 gives 32 grouped pixels, so the last 5 are copied.
    const int32_t grouped = length - length % 16;
    for (int32_t start = 0; start < grouped; start += 16)
        for (int32_t p = 0; p < 16; ++p) {
            PixelRecord pixel = input[start + kWinPermutation[size_t(p)]];
            if (invert == 1) InvertColourBytes(pixel);
            output[start + p] = pixel;
        }
    std::copy(input + grouped, input + length, output + grouped);
}

}  // namespace kestrova
