#include "engine/primitives/geometry/RadialSection.h"

#include <algorithm>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {

void RadialSection(ImageEngine& engine, int32_t height) {
    if (!engine.executing()) {
        RecordStep(engine, RadialSection, kIndependentLineStep, height);
        return;
    }
    const RunBlock& run = engine.run;
    const double pull = std::clamp(height, 0, 100) / 200.0 / 255.0;
    const double middleX = run.region.halfX, middleY = run.region.halfY;
    const PixelRecord* input = run.lines.input;
    const ExecutionCursor& c = run.cursor;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        // The line's own pixels in order: the i-th along the line.
        const int32_t i = c.alongX != 0 ? (x - c.lineOffsetX) * c.alongX : (y - c.lineOffsetY) * c.alongY;
        const double scale = 1 - pull * input[i].luma;
        return SourceAt(middleX + (x - middleX) * scale, middleY + (y - middleY) * scale);
    });
    // Where the step's input was cut away, so is the section.
    PixelRecord* output = run.lines.output;
    for (int32_t i = 0; i < c.lineLength; ++i) output[i].alpha = std::min(output[i].alpha, input[i].alpha);
}

}  // namespace kestrova
