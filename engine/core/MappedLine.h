#pragma once

// The line loop every coordinate mapping shares: for each output pixel of the
// current line, the mapping names the source position to read, and the line's
// bilinear samples are read in one call.

#include <cstdint>

#include "engine/core/ImageEngine.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/SamplePoints.h"

namespace kestrova {

// A source position in 1/10,000 pixel, relative to the region's origin.
struct SourcePosition {
    int32_t x, y;
};

// A position well outside any picture: its sample is the edge pixel with
// alpha 0, as every read from beyond the picture is.
inline constexpr SourcePosition kOffPicture{-1'000'000, -1'000'000};

// A position in pixels (relative to the region) as a SourcePosition; far
// positions are held 100,000 pixels out, so that adding the region's origin
// stays inside int32 (NaN reads as 0).
inline SourcePosition SourceAt(double x, double y) {
    auto held = [](double v) { return TenThousandths(v > 100'000 ? 100'000 : v < -100'000 ? -100'000 : v); };
    return {held(x), held(y)};
}

// Reads the current line of the step from picture: sourceOf(x, y), with x and
// y the output pixel's column and row in the region, returns the
// SourcePosition to sample. Nothing is read when the line's scratch is short.
template <class SourceOf>
void SampleMappedLine(ImageEngine& engine, const ImageDescriptor& picture, SourceOf&& sourceOf) {
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    if (!points.valid()) return;
    const int32_t originX = run.region.x0 * 10'000, originY = run.region.y0 * 10'000;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        const SourcePosition p = sourceOf(x, y);
        points.setTenThousandths(i, originX + p.x, originY + p.y);
    }
    points.read(picture, run.lines.output);
}

// The picture a mapping reads: 1 copy A when one is kept, else the source.
inline const ImageDescriptor& MappedPicture(const RunBlock& run, int32_t source) {
    return source == 1 && run.copyA.pixels ? run.copyA : run.source;
}

}  // namespace kestrova
