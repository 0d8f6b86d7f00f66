/*
 * Shows the picture as two tiles along each axis whose ends join. Each tile maps onto the
 * picture's first kept pixels and, over a band at its start, fades in from what lies past kept.
 * Tables of SeamlessTileSource per column and per row are built on the first line of the step and
 * used by every line. Each line samples the primary point for every pixel and the three partner
 * corners only for pixels in a band. It then mixes them bilinearly by the two weights. Outside
 * execution the call only records the step.
 */
#include "engine/primitives/tile/SeamlessDuplicate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"

namespace kestrova {
namespace {

struct SeamlessTables {
    std::vector<SeamlessSource> columns, rows;
};

// Weight 256 gives b and weight 0 gives a. With a 0, b 255 and weight 251, (64005 + 128) >> 8 =
// 250.
int32_t mixed(int32_t a, int32_t b, int32_t weightB) { return (a * (256 - weightB) + b * weightB + 128) >> 8; }

void mixInto(PixelRecord& p, const PixelRecord& q, int32_t weight) {
    p.red = uint8_t(mixed(p.red, q.red, weight));
    p.green = uint8_t(mixed(p.green, q.green, weight));
    p.blue = uint8_t(mixed(p.blue, q.blue, weight));
    p.alpha = uint8_t(mixed(p.alpha, q.alpha, weight));
}

}  // namespace

SeamlessSource SeamlessTileSource(int32_t at, int32_t length, double band) {
    // Lines of 0 or 1 pixel map every position to 0 with no blend.
    if (length <= 1) return {0, 0, 0};
    const double tile = length / 2.0;
    const double kept = std::max(length - std::max(band, 0.0), 1.0);  // the tile's source length
    const double within = std::fmod(at + 0.5, tile);
    const double s = within / tile * kept;  // edge coordinates in the picture
    auto centre = [&](double e) { return std::clamp(e - 0.5, 0.0, double(length - 1)); };
    if (band > 0 && s < band) {
        // Fading in: at the tile's start mostly what lies past its end.
        const int32_t weight = int32_t(std::lround((1 - s / band) * 256));
        return {centre(s), centre(s + kept), weight};
    }
    return {centre(s), centre(s), 0};
}

void SeamlessDuplicate(ImageEngine& engine, int32_t opacity, int32_t direction) {
    if (!engine.executing()) {
        RecordStep(engine, SeamlessDuplicate, StepShape{1, 0, 1, 1}, opacity, direction);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    // Opacity 0..10 makes the band 0 to half the axis. Direction 2 drops the band across and
    // direction 1 drops the band down.
    const double share = std::clamp(opacity, 0, 10) * 0.05;
    SeamlessTables& tables = RunState<SeamlessTables>(engine);
    if (run.cursor.firstLineOfStep) {
        tables.columns.assign(size_t(r.width), {});
        tables.rows.assign(size_t(r.height), {});
        const double bandX = direction == 2 ? 0 : share * r.width, bandY = direction == 1 ? 0 : share * r.height;
        for (int32_t x = 0; x < r.width; ++x) tables.columns[size_t(x)] = SeamlessTileSource(x, r.width, bandX);
        for (int32_t y = 0; y < r.height; ++y) tables.rows[size_t(y)] = SeamlessTileSource(y, r.height, bandY);
    }
    const ExecutionCursor& c = run.cursor;
    const int32_t n = c.lineLength;
    LineScratch scratch(engine.arena);
    SamplePoints corners[4] = {{scratch, n}, {scratch, n}, {scratch, n}, {scratch, n}};
    PixelRecord* samples[3] = {scratch.take<PixelRecord>(size_t(std::max(n, 0))),
                               scratch.take<PixelRecord>(size_t(std::max(n, 0))),
                               scratch.take<PixelRecord>(size_t(std::max(n, 0)))};
    int32_t* blended = scratch.take<int32_t>(size_t(std::max(n, 0)));  // the pixels in a fade band
    for (const SamplePoints& p : corners)
        if (!p.valid()) return;
    for (PixelRecord* s : samples)
        if (!s) return;
    if (!blended) return;
    const double x0 = r.x0, y0 = r.y0;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY, count = 0;
    // The line runs from (lineOffsetX, lineOffsetY) in steps of (alongX, alongY), in region
    // coordinates. Adding x0 and y0 turns these into source positions.
    for (int32_t i = 0; i < n; ++i, x += c.alongX, y += c.alongY) {
        const SeamlessSource& h = tables.columns[size_t(x)];
        const SeamlessSource& v = tables.rows[size_t(y)];
        corners[0].set(i, x0 + h.primary, y0 + v.primary);
        if (h.partnerWeight == 0 && v.partnerWeight == 0) continue;
        // Only the pixels in a fade band read the partners across the seams.
        corners[1].set(count, x0 + h.partner, y0 + v.primary);
        corners[2].set(count, x0 + h.primary, y0 + v.partner);
        corners[3].set(count, x0 + h.partner, y0 + v.partner);
        blended[count++] = i;
    }
    PixelRecord* line = run.lines.output;
    corners[0].read(run.source, line);
    corners[1].read(run.source, count, samples[0]);
    corners[2].read(run.source, count, samples[1]);
    corners[3].read(run.source, count, samples[2]);
    for (int32_t k = 0; k < count; ++k) {
        const int32_t i = blended[k];
        // The first loop advanced x and y past the line, so each band pixel's position is
        // recomputed from its index.
        x = c.lineOffsetX + i * c.alongX, y = c.lineOffsetY + i * c.alongY;
        const int32_t wx = tables.columns[size_t(x)].partnerWeight, wy = tables.rows[size_t(y)].partnerWeight;
        mixInto(line[i], samples[0][k], wx);        // the top pair across the seam
        mixInto(samples[1][k], samples[2][k], wx);  // the bottom pair
        // The vertical mix comes last. With wy 0 only the horizontal blend remains; with wx 0 the
        // two primary-column samples are mixed by wy alone.
        mixInto(line[i], samples[1][k], wy);
        // The channels changed, so luma is recomputed from them.
        line[i].luma = lumaOf(line[i]);
    }
}

}  // namespace kestrova
