/*
 * Permutes each line on its own. The stride decides a column count f. Positions are visited column
 * by column with step f, and the visiting counter k pairs each visited position with pixel k.
 */
#include "engine/primitives/mask/MaskTiling.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Recording.h"

namespace kestrova {

void MaskTiling(ImageEngine& engine, int32_t horizontalDivision, int32_t verticalDivision, int32_t inverse) {
    if (!engine.executing()) {
        // Rows, then columns.
        RecordStep(engine, MaskTiling, StepShape{2, 1, 1, 1}, horizontalDivision, verticalDivision, inverse);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    const int32_t length = c.lineLength;
    if (length <= 0) return;
    const int64_t division = c.columns ? verticalDivision : horizontalDivision;
    // A negative division is a piece count. Length 10 with division -3 gives stride 3.
    const int64_t stride = std::clamp<int64_t>(division < 0 ? length / -division : division, 1, length);
    // f is the ceiling of length / stride. Length 10 with stride 3 gives f = 4, and the visiting
    // order is 0 4 8 1 5 9 2 6 3 7.
    const int32_t f = int32_t((length + stride - 1) / stride);
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t k = 0;
    for (int32_t start = 0; start < f; ++start)
        for (int32_t position = start; position < length; position += f, ++k) {
            // Every position is visited exactly once, so gathering (inverse 1) and scattering are
            // exact inverses.
            if (inverse == 1)
                output[k] = input[position];
            else
                output[position] = input[k];
        }
}

}  // namespace kestrova
