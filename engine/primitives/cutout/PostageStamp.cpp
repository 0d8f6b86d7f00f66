#include "engine/primitives/cutout/PostageStamp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// The cells of the perforation and the bands they bound, along one axis of
// `size` pixels whose shorter side is `shorter`.
struct StampAxis {
    double cells, cell;
    int32_t inner0, inner1, paper0, paper1, holes0, holes1;

    StampAxis(int32_t size, int32_t shorter, int32_t perforations) {
        cells = std::floor(double(size) / shorter * perforations) + 1;
        cell = size / cells;
        const auto band = [&](double inset, int32_t& low, int32_t& high) {
            low = int32_t(inset);
            high = int32_t(size - inset);
        };
        band(cell, inner0, inner1);
        band(2 * cell / 3, paper0, paper1);
        band(cell / 3, holes0, holes1);
    }
};

bool within(int32_t v, int32_t low, int32_t high) { return low < v && v < high; }

// Twice the offset from the centre of the pixel's cell, -1 .. 1 across it.
double fromHoleCentre(int32_t position, double cells, int32_t size) {
    const double t = position * cells / size;
    return 2 * (t - std::floor(t) - 0.5);
}

}  // namespace

void PostageStamp(ImageEngine& engine, int32_t perforations) {
    if (!engine.executing()) {
        RecordStep(engine, PostageStamp, {1, 1, 1, 1}, std::max(perforations, 1));
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    const ProcessRegion& region = engine.run.region;
    const int32_t W = region.width, H = region.height, n = std::max(perforations, 1);
    const int32_t shorter = std::min(W, H);
    const StampAxis across(W, shorter, n), down(H, shorter, n);
    // The hole's edge sharpens as the perforations get finer.
    const double k = n < 65 ? 68 - n : 4;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t cx = c.lineOffsetX, cy = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, cx += c.alongX, cy += c.alongY) {
        PixelRecord& out = output[i];
        out = kOnesPixel;
        if (within(cx, across.inner0, across.inner1) && within(cy, down.inner0, down.inner1)) {
            out = input[i];
        } else if (within(cx, across.paper0, across.paper1) && within(cy, down.paper0, down.paper1)) {
            out.alpha = 255;
        } else if (within(cx, across.holes0, across.holes1) && within(cy, down.holes0, down.holes1)) {
            const double u = fromHoleCentre(cy, down.cells, H), v = fromHoleCentre(cx, across.cells, W);
            // Clear at the hole's centre, opaque from half the cell's half size out.
            const double twoR = 2 * std::sqrt(u * u + v * v);
            out.alpha = uint8_t(std::floor((twoR >= 1 ? 1.0 : std::pow(twoR, k)) * 255));
            // White paper premultiplied by its alpha, as picture words hold it.
            out.blue = out.green = out.red = out.alpha;
        } else {
            out.blue = out.green = out.red = out.alpha = 0;
        }
    }
}

}  // namespace kestrova
