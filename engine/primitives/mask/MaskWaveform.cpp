/*
 * Rotates each row, then each column, by an amount that follows a piecewise-parabolic wave over
 * the line index. Each line's shift depends only on its number, the line count, its length and the
 * amplitude for its direction.
 */
#include "engine/primitives/mask/MaskWaveform.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Recording.h"
#include "engine/primitives/mask/MaskPixels.h"

namespace kestrova {

// The values are 0 at e = 0, -256 at 256, 0 at 512, +256 at 768, and back to 0 at 1024.
int64_t ParabolicWave(int64_t e) {
    if (e <= 512) return (e - 256) * (e - 256) / 256 - 256;
    const int64_t f = e > 768 ? e - 768 : 768 - e;
    return 256 - f * f / 256;
}

int64_t WaveformShift(int32_t division, int32_t amplitude, int32_t line, int32_t lines, int32_t length) {
    // Lines are spread over division periods. The max keeps a single line from dividing by zero.
    const int64_t e = int64_t(division) * line * 1024 / std::max(lines - 1, 1) % 1024;
    // Length 200 with amplitude 10 gives f = 20.
    const int64_t f = int64_t(length) * amplitude / 100;
    // length * |f| is a whole number of turns. It keeps the sum non-negative, because |f * wave /
    // 256| never exceeds |f|.
    return length * std::abs(f) + f * ParabolicWave(e) / 256;
}

void MaskWaveform(ImageEngine& engine, int32_t division, int32_t horizontal, int32_t vertical) {
    if (!engine.executing()) {
        // Rows, then columns.
        RecordStep(engine, MaskWaveform, StepShape{2, 1, 1, 1}, division, horizontal, vertical);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    RotateLine(engine.run.lines.input, engine.run.lines.output, c.lineLength,
               WaveformShift(division, c.columns ? vertical : horizontal, c.lineNumber, c.lineCount, c.lineLength));
}

}  // namespace kestrova
