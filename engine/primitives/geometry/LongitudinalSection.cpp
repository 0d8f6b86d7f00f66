#include "engine/primitives/geometry/LongitudinalSection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {

void SectionLine(const uint8_t* lumas, int32_t length, int32_t height, float* sources) {
    if (length <= 0) return;
    const double lift = std::clamp(height, 0, 100) * 0.01 * length / 4.0 / 255.0;
    for (int32_t i = 0; i < length; ++i) sources[i] = -1;
    // The line is drawn out by the greatest lift, so that black ground sinks
    // as far as white ground rises: the drawing reaches from above the line's
    // start to below its end, leaving no stretch of the last pixel.
    const double drawnOut = length > 1 ? 1 + 255 * lift / (length - 1) : 1;
    auto lifted = [&](int32_t s) { return s * drawnOut - lift * lumas[s]; };
    // Each piece between two neighbouring pixels covers the output positions
    // it spans, and nearer pieces (later along the line) cover farther ones.
    // Drawn from the nearest back, the pieces drawn so far form one unbroken
    // curve from the line's end, so they cover every position from the
    // highest they reached on: a farther piece shows only above that, and
    // every position is written once however steep the ground.
    int32_t covered = length;  // positions from here on are drawn
    double bottom = lifted(length - 1);
    for (int32_t s = length - 2; s >= 0; --s) {
        const double top = lifted(s);
        const double low = std::min(top, bottom), high = std::max(top, bottom);
        const int32_t first = std::max(0, int32_t(std::ceil(low)));
        const int32_t last = std::min(covered - 1, int32_t(std::floor(high)));
        const double rise = bottom - top;
        for (int32_t p = first; p <= last; ++p)
            sources[p] = float(s + (rise != 0 ? std::clamp((p - top) / rise, 0.0, 1.0) : 1.0));
        if (first <= last) covered = first;
        bottom = top;
    }
    // The drawing is one unbroken curve from above the line's start to below
    // its end; a single pixel has no pieces and shows itself.
    for (int32_t p = 0; p < length; ++p)
        if (sources[p] < 0) sources[p] = float(length - 1);
}

void LongitudinalSection(ImageEngine& engine, int32_t height) {
    if (!engine.executing()) {
        RecordStep(engine, LongitudinalSection, kIndependentLineStep, height);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int32_t n = c.lineLength;
    LineScratch scratch(engine.arena);
    uint8_t* lumas = scratch.take<uint8_t>(size_t(std::max(n, 0)));
    float* sources = scratch.take<float>(size_t(std::max(n, 0)));
    SamplePoints points(scratch, n);
    if (!lumas || !sources || !points.valid()) return;
    for (int32_t i = 0; i < n; ++i) lumas[i] = run.lines.input[i].luma;
    SectionLine(lumas, n, height, sources);
    const double startX = run.region.x0 + c.lineOffsetX, startY = run.region.y0 + c.lineOffsetY;
    for (int32_t i = 0; i < n; ++i)
        points.set(i, startX + c.alongX * double(sources[i]), startY + c.alongY * double(sources[i]));
    points.read(run.source, run.lines.output);
}

}  // namespace kestrova
