#include "engine/primitives/phenomenon/RenderRingFan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/LinePainting.h"
#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RingArcBand.h"

namespace kestrova {
namespace {

constexpr int32_t kHueBase = 360 << 16;  // a packed colour value's hue field holds hue + 360

}  // namespace

RingFanTables RenderRingFanTables(ImageEngine& engine, double halfMin, int32_t sizePercent, int32_t ratioPercent,
                                  int32_t angle, int32_t spread, int32_t rings, int32_t colourValue, int32_t random) {
    RingFanTables t{};
    // Rings of radius 0 (size 0, a picture one pixel high) cover no pixel.
    t.radius = std::max(halfMin * sizePercent * 0.01, 0.0);
    // Ratio 0 would flatten the ellipses to a line: held at 1 percent.
    t.squeeze = 100.0 / std::max(ratioPercent, 1);
    const int32_t n = std::max(rings, 0);
    const int32_t u = std::max(n, 2) - 1;
    for (int32_t i = 0; i < n; ++i) {
        FanRing ring{};
        const double fan = (double(i) / u - 0.5) * spread;
        const int32_t hue =
            static_cast<int32_t>(((colourValue >> 16) + angle + static_cast<int64_t>(2 * fan) + 36000) % 360);
        const int32_t rgb = ColourValueToRGB(((hue << 16) | (colourValue & 0xFFFF)) + kHueBase);
        ring.red = (rgb & 0xFF) / 255.0;
        ring.green = ((rgb >> 8) & 0xFF) / 255.0;
        ring.blue = ((rgb >> 16) & 0xFF) / 255.0;
        const double turn = random == 0 ? std::fmod(fan + 36000 - angle, 360)
                                        : std::fmod((EngineRandom(engine) % 3600000) * 0.0001 + 36000 - angle, 360);
        ring.sinPhi = std::sin(turn * kRadiansPerDegree);
        ring.cosPhi = std::cos(turn * kRadiansPerDegree);
        t.rings.push_back(ring);
    }
    return t;
}

void RingFanPixel(const RingFanTables& t, double dx, double dy, PixelRecord& p) {
    double red = 0, green = 0, blue = 0;
    const double R = t.radius;
    // Every ellipse lies within R and within ratio percent of R: farther out no ring reaches.
    const double reach = std::max(1.0, 1 / t.squeeze) * R;
    if (R > 0 && dx * dx + dy * dy <= reach * reach * (1 + 1e-9))
        for (const FanRing& ring : t.rings) {
            const double a = (ring.sinPhi * dx + ring.cosPhi * dy) / R * t.squeeze;
            const double b = (ring.cosPhi * dx - ring.sinPhi * dy) / R;
            const double H = RingArcBand(a * a + b * b);
            if (H < 0) continue;
            red = std::max(red, H * ring.red);
            green = std::max(green, H * ring.green);
            blue = std::max(blue, H * ring.blue);
        }
    p.red = static_cast<uint8_t>(clamp255(static_cast<int32_t>(red * 255)));
    p.green = static_cast<uint8_t>(clamp255(static_cast<int32_t>(green * 255)));
    p.blue = static_cast<uint8_t>(clamp255(static_cast<int32_t>(blue * 255)));
}

void RenderRingFan(ImageEngine& engine, int32_t sizePercent, int32_t ratioPercent, int32_t angle, int32_t spread,
                   int32_t rings, int32_t colourValue, int32_t random) {
    if (!engine.executing()) {
        RecordStep(engine, RenderRingFan, EitherWay(kIndependentLineStep), sizePercent, ratioPercent, angle, spread,
                   rings, colourValue, random);
        return;
    }
    const RunBlock& run = engine.run;
    RingFanTables& tables = RunState<RingFanTables>(engine);
    if (run.cursor.firstLineOfStep)
        tables = RenderRingFanTables(engine, run.region.halfMin, sizePercent, ratioPercent, angle, spread, rings,
                                     colourValue, random);
    const RingFanTables& t = tables;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) { RingFanPixel(t, x - cx, y - cy, p); });
}

}  // namespace kestrova
