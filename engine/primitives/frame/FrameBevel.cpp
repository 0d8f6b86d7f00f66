#include "engine/primitives/frame/FrameBevel.h"

#include <algorithm>
#include <cmath>

#include "engine/colour/ColourOperations.h"
#include "engine/core/Recording.h"
#include "engine/primitives/frame/FrameGeometry.h"

namespace kestrova {
namespace {

// How far a slope facing the light moves a channel towards white (or away
// from it, towards black), at the outer edge and at the inner one.
constexpr double kOuterLight = 0.6;
constexpr double kInnerLight = 0.25;

// Coverage of a pixel by the rounded corner of radius r: 1 inside, 0 outside,
// a one-pixel ramp on the arc.
double cornerCoverage(int32_t x, int32_t y, int32_t width, int32_t height, double r) {
    const double px = x + 0.5, py = y + 0.5;
    const double cx = std::clamp(px, r, width - r), cy = std::clamp(py, r, height - r);
    if (cx == px || cy == py) return 1;
    const double beyond = std::hypot(px - cx, py - cy) - r;
    return std::clamp(0.5 - beyond, 0.0, 1.0);
}

}  // namespace

void FrameBevel(ImageEngine& engine, int32_t size) {
    if (!engine.executing()) {
        RecordStep(engine, FrameBevel, kIndependentLineStep, size);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    const ProcessRegion& region = engine.run.region;
    const double frame = edgeBandWidth(size, region.width, region.height);
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = input[i];
        const EdgeBand band = edgeBandAt(x, y, region.width, region.height);
        if (band.depth >= frame) continue;
        const double t = band.depth / frame;
        const double light = litFromTopLeft(kOuterLight + (kInnerLight - kOuterLight) * t, band.inX, band.inY);
        // Colours are premultiplied: white at this pixel's alpha is the alpha
        // itself, and the rounded corner scales colour and alpha alike.
        const double alpha = out.alpha;
        const double cover = cornerCoverage(x, y, region.width, region.height, frame / 2);
        for (uint8_t* ch = channels(out); ch != channels(out) + 3; ++ch) {
            const double v = *ch;
            *ch = uint8_t(std::lround((light >= 0 ? v + (alpha - v) * light : v * (1 + light)) * cover));
        }
        out.luma = lumaOf(out);
        out.alpha = uint8_t(std::lround(alpha * cover));
    }
}

}  // namespace kestrova
