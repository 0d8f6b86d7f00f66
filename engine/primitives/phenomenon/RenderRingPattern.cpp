#include "engine/primitives/phenomenon/RenderRingPattern.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"

namespace kestrova {

RingPattern RingPatternGeometry(const ProcessRegion& region, int32_t radius, int32_t sharpness, int32_t rings,
                                int32_t ratio, int32_t angle) {
    RingPattern p{};
    const double theta = ((36000 - angle) % 360) * kRadiansPerDegree;
    p.sine = std::sin(theta);
    p.cosine = std::cos(theta);
    // A radius of 0 (or a picture one pixel high) would divide by zero: the
    // ellipse then has no inside.
    const double size = region.halfMin * radius * 0.01;
    p.inverseRadius = size != 0 ? 1 / size : 0;
    // A ratio of 0 would divide by zero: it is held at 1 percent.
    p.widening = 100.0 / (ratio != 0 ? ratio : 1);
    p.sharpness = sharpness * 0.01;
    p.rings = rings;
    return p;
}

void RingPatternPixel(const RingPattern& p, double dx, double dy, PixelRecord& pixel) {
    if (p.inverseRadius == 0) {
        pixel = kZeroPixel;
        return;
    }
    const double t = p.inverseRadius;
    const double s = (dy * p.cosine + dx * p.sine) * t;
    const double q = (dx * p.cosine - dy * p.sine) * t * p.widening;
    const double D = std::sqrt(s * s + q * q);
    if (!(D < 1)) {
        pixel = kZeroPixel;
        return;
    }
    const double E = p.rings * D;
    const double fr = E - static_cast<double>(static_cast<int64_t>(E));  // E - trunc(E)
    // Below a half, fr^64 is under 2^-64 and 1 - fr^64 is exactly 1.
    const double fall = fr < 0.5 ? 1.0 : 1 - std::pow(fr, 64);
    const double level = std::min(std::pow(fr, p.sharpness), fall) * 255;
    // Only a negative ring count leaves 0..255 (a negative fraction): black.
    const uint8_t H = level >= 0 ? static_cast<uint8_t>(std::min(level, 255.0)) : 0;
    pixel.blue = pixel.green = pixel.red = H;
    pixel.luma = H;
}

void RenderRingPattern(ImageEngine& engine, int32_t radius, int32_t sharpness, int32_t rings, int32_t ratio,
                       int32_t angle) {
    if (!engine.executing()) {
        RecordStep(engine, RenderRingPattern, EitherWay(kIndependentLineStep), radius, sharpness, rings, ratio,
                   angle);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const RingPattern p = RingPatternGeometry(run.region, radius, sharpness, rings, ratio, angle);
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const PixelRecord* in = run.lines.input;
    PixelRecord* out = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        out[i] = in[i];
        RingPatternPixel(p, x - cx, y - cy, out[i]);
    }
}

}  // namespace kestrova
