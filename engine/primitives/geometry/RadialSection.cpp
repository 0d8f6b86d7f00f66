#include "engine/primitives/geometry/RadialSection.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/LineNeighbourhood.h"
#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {
namespace {

// How far the steepest slopes lighten or darken, out of 256.
inline constexpr int32_t kSteepestShade = 224;

// The slope of the input's luma at pixel i as light from the upper left sees
// it: Sobel differences to the right plus downwards, over neighbours d pixels
// away, positive where the surface faces the light.
int32_t litSlope(const LineNeighbourhood& n, int32_t i, int d) {
    auto luma = [&](int dx, int dy) { return int32_t(n.pixel(i, dx * d, dy * d).luma); };
    const int32_t right = luma(1, -1) + 2 * luma(1, 0) + luma(1, 1) - luma(-1, -1) - 2 * luma(-1, 0) - luma(-1, 1);
    const int32_t down = luma(-1, 1) + 2 * luma(0, 1) + luma(1, 1) - luma(-1, -1) - 2 * luma(0, -1) - luma(1, -1);
    return right + down;
}

}  // namespace

void RadialSection(ImageEngine& engine, int32_t height) {
    if (!engine.executing()) {
        RecordStep(engine, RadialSection, kIndependentLineStep, height);
        return;
    }
    const RunBlock& run = engine.run;
    const int32_t h = std::clamp(height, 0, 100);
    const double pull = h / 200.0 / 255.0;
    const double middleX = run.region.halfX, middleY = run.region.halfY;
    const PixelRecord* input = run.lines.input;
    const ExecutionCursor& c = run.cursor;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        // The line's own pixels in order: the i-th along the line.
        const int32_t i = c.alongX != 0 ? (x - c.lineOffsetX) * c.alongX : (y - c.lineOffsetY) * c.alongY;
        const double scale = 1 - pull * input[i].luma;
        return SourceAt(middleX + (x - middleX) * scale, middleY + (y - middleY) * scale);
    });
    // The heights are a relief too: the section is lit from the upper left,
    // its slopes lighter or darker by their steepness times the height (steep
    // ones approach, but never reach, white or black), so whatever shapes the
    // input holds stand out of the picture.
    const LineNeighbourhood n = RingNeighbourhood(engine);
    LineScratch scratch(engine.arena);
    int32_t* shades = scratch.take<int32_t>(size_t(std::max(c.lineLength, 0)));
    if (!shades) return;
    PixelRecord* output = run.lines.output;
    for (int32_t i = 0; i < c.lineLength; ++i) {
        const int32_t lit = (litSlope(n, i, 1) + litSlope(n, i, 3)) * h / 24;
        shades[i] = kSteepestShade * lit / (std::abs(lit) + kSteepestShade);
    }
    ShadeSamples(output, shades, c.lineLength);
    // Where the step's input was cut away, so is the section.
    for (int32_t i = 0; i < c.lineLength; ++i) output[i].alpha = std::min(output[i].alpha, input[i].alpha);
}

}  // namespace kestrova
