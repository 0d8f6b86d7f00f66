#include "engine/primitives/light/RenderLightSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/LinePainting.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/PureHueRamp.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

// An index into a table of last + 1 entries from a value that should be in
// 0..last: NaN (a 0 * infinity on a degenerate picture) and strays held inside.
int32_t tableIndex(double v, int32_t last) {
    // Written as !(v > 0) so that NaN and negatives both give 0; with last 1000, 37.9 gives 37 and
    // 1000.7 gives 1000.
    if (!(v > 0)) return 0;
    return v >= last ? last : static_cast<int32_t>(v);
}

double clamped(double v, double low, double high) { return std::min(std::max(v, low), high); }

// Works on a 0..511 scale and halves at the end: e 0, tint 256, level 256 and background 0 give
// 256, which becomes 128.
int32_t halvedChannel(int64_t e, int64_t sigma, int64_t tint, int64_t level, int64_t background) {
    const int64_t v = ((((e * sigma) >> 8) + tint) * level >> 8) + background;
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 511) >> 1);
}

}  // namespace

LightSourceSetup RenderLightSourceSetup(ImageEngine& engine, int32_t mode, int32_t size, int32_t shape,
                                        int32_t focus, int32_t angle, int32_t rainbow, int32_t hue,
                                        int32_t illuminance, int32_t backgroundLightness) {
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    LightSourceSetup s{};
    // Modes other than spot and point light draw the beams.
    mode = mode == kLightSpot || mode == kLightPoint ? mode : kLightLinear;
    s.mode = mode;
    // A smooth step from 0 to 1 over D 0..2 in 1001 entries, steeper for larger focus; both halves
    // give 0.5 at D 1, so it is continuous. With focus 2, D 0.5 gives 0.125 and D 1.5 gives 0.875.
    for (int32_t i = 0; i <= 1000; ++i) {
        const double D = i * 0.002;
        s.edge[size_t(i)] = D <= 1 ? 0.5 * std::pow(D, focus) : 0.5 * (2 - std::pow(2 - D, focus));
    }
    s.cx = mode == kLightPoint ? run.centre.centreX : r.halfX;
    s.cy = mode == kLightPoint ? run.centre.centreY : r.halfY;
    // The offset keeps the remainder non-negative for ordinary angles; angle 90 gives 270.
    const double theta = mode != kLightPoint && run.pointFlag != 0
                             ? run.pointAngle
                             : static_cast<double>((360'000 - int64_t(angle)) % 360);
    s.sinTheta = std::sin(theta * kRadiansPerDegree);
    s.cosTheta = std::cos(theta * kRadiansPerDegree);
    // 100 / (min(half x, half y) * size), with the region's guarded inverse
    // for a picture one pixel wide or high.
    const double K = 100 * r.inverseHalfMin / std::max(double(size), 0.5);
    // The low 16 bits of shape are this ratio; in beam mode the high 16 bits are the beam count.
    const int32_t ratio = static_cast<int32_t>(static_cast<uint32_t>(shape) & 0xFFFF);
    s.sx = s.sy = K;
    if (mode == kLightPoint) {
        // Ratio 50 keeps a circle; ratio 0 gives sx 0.5K and sy 2K, and ratio 100 the reverse.
        if (ratio <= 50) {
            s.sx = (1 - (50 - ratio) * 0.01) * K;
            s.sy = ((50 - ratio) * 0.02 + 1) * K;
        } else {
            s.sx = ((ratio - 50) * 0.02 + 1) * K;
            s.sy = (1 - (ratio - 50) * 0.01) * K;
        }
    }
    s.spread = mode == kLightSpot ? ratio * 0.01 * 0.5 : (mode == kLightPoint ? 0.0 : ratio * 0.01);
    if (mode == kLightLinear) {
        s.beams = std::clamp(static_cast<int32_t>(static_cast<uint32_t>(shape) >> 16), 2, 100);
        // Dropping this draw would shift every beam level and the hue phase read later.
        EngineRandom(engine);  // one value is drawn and left unused
        s.beamLevels.resize(size_t(s.beams) + 1);
        for (int32_t k = 0; k < s.beams; ++k) s.beamLevels[size_t(k)] = (EngineRandom(engine) % 10001) * 0.0001;
        // A last entry equal to the first lets the last beam blend into the first, so the fan
        // wraps without a seam; the pixel reads beamLevels[k + 1].
        s.beamLevels[size_t(s.beams)] = s.beamLevels[0];
    }
    // Maps 0..100 percent to 0..128.
    s.rainbow = static_cast<int32_t>(int64_t(rainbow) * 128 / 100);
    s.rainbowOn = rainbow != 0;
    s.light = int64_t(illuminance) * 256 / 100;
    s.background = int64_t(backgroundLightness) * 256 / 100;
    if (hue <= -1) {
        s.tint[0] = s.tint[1] = s.tint[2] = 256;
    } else {
        const int32_t rgb = ColourValueToRGB(static_cast<int32_t>(int64_t(hue) * 65536 + 0x1686432));
        // Each channel is scaled so that 255 becomes 256, matching the white tint above.
        for (int c = 0; c < 3; ++c) s.tint[c] = ((rgb >> (8 * c)) & 0xFF) * 256 / 255;
    }
    // The 360000 offset keeps huePhase plus the clamped turn of at least -1440 positive before the
    // remainder.
    s.huePhase = static_cast<int32_t>(engine.randomState % 360) + 360'000;
    s.hues = PureHueRamp();
    return s;
}

void LightSourcePixel(const LightSourceSetup& s, double x, double y, PixelRecord& out) {
    const double dx = x - s.cx, dy = y - s.cy;
    const double u = (s.cosTheta * dx - s.sinTheta * dy) * s.sx;
    const double v = (s.cosTheta * dy + s.sinTheta * dx) * s.sy;
    double I;  // 0 full light .. 1 none
    const std::array<int32_t, 3>* E = nullptr;
    int64_t sigma = s.rainbow;
    if (s.mode == kLightSpot) {
        // a rises from 0 at v = -1 to 1 at v = 0.5 (v = -0.25 gives 0.5), fading the cone out
        // along v. w is |u| plus (1 - v) times spread.
        const double a = (clamped(v, -1, 0.5) + 1) * 2 / 3;
        const double w = clamped(std::abs(u) - (v - 1) * s.spread, 0, 1);
        I = (1 - a) * s.edge[size_t(tableIndex(w * 1000, 1000))] + a;
        if (s.rainbowOn) {
            const double d = std::sqrt((v + 1) * (v + 1) + u * u);
            E = &s.hues[size_t(tableIndex(FractionOf(d) * 360, 359))];
        }
    } else if (s.mode == kLightPoint) {
        // Radius 0 gives full light; r 0.5 reads step 500, where the edge is 0.5.
        const double r = clamped(std::sqrt(u * u + v * v), 0, 1);
        const int32_t step = tableIndex(r * 1000, 1000);
        I = s.edge[size_t(step)];
        if (s.rainbowOn) {
            const double phi = std::atan2(dy, dx);
            // The factor 2 runs the hues twice round the centre, and the large offset keeps the
            // argument positive.
            const double h = FractionOf(2 * ((3 * kPi / 2 - phi) / (2 * kPi) + 1'000'000));
            E = &s.hues[size_t(tableIndex(h * 360, 359))];
            sigma = s.rainbow * int64_t(step) / 1000;  // the colours fade out towards the centre
        }
    } else {
        const double a = (clamped(v, -1, 2) + 1) / 3;
        const double vd = clamped(v, -2, 2);
        // With spread 0, t follows u / 2; with spread 1, the factor 1 / (vd + 3) falls from 1 to
        // 0.2 as vd goes from -2 to 2, fanning the beams out along v.
        const double t = FractionOf(((1 / (vd + 3)) * s.spread + (1 - s.spread)) * u * 0.5 + 10000);
        const double p = s.beams * t;
        // Far outside the beams' reach t turns negative; the beam index stays in the table.
        const int32_t k = tableIndex(p, s.beams - 1);
        // p 3.25 gives beam 3 and f 250 (D 0.5), blending level 3 towards level 4.
        const int32_t f = tableIndex((p - k) * 1000, 1000);
        I = ((1 - s.edge[size_t(f)]) * s.beamLevels[size_t(k)] + s.edge[size_t(f)] * s.beamLevels[size_t(k) + 1]) *
                (1 - a) + a;
        // The hue goes round four times per unit of t.
        const int64_t turn = (s.huePhase + static_cast<int64_t>(clamped(t * 1440, -1440, 1440))) % 360;
        E = &s.hues[size_t(turn < 0 ? turn + 360 : turn)];
    }
    // Clamped so that the cast to int64 stays in range; I 0 with illuminance 100 gives 256.
    const double level = clamped((1 - I) * double(s.light), -1e15, 1e15);
    const int64_t lambda = static_cast<int64_t>(level);
    // Without a hue entry, the channel is tint times level plus background.
    const int64_t e[3] = {E ? (*E)[0] : 0, E ? (*E)[1] : 0, E ? (*E)[2] : 0};
    out.red = static_cast<uint8_t>(halvedChannel(e[0], sigma, s.tint[0], lambda, s.background));
    out.green = static_cast<uint8_t>(halvedChannel(e[1], sigma, s.tint[1], lambda, s.background));
    out.blue = static_cast<uint8_t>(halvedChannel(e[2], sigma, s.tint[2], lambda, s.background));
    out.luma = lumaOf(out);
}

void RenderLightSource(ImageEngine& engine, int32_t mode, int32_t size, int32_t shape, int32_t focus, int32_t angle,
                       int32_t rainbow, int32_t hue, int32_t illuminance, int32_t backgroundLightness) {
    if (!engine.executing()) {
        RecordStep(engine, RenderLightSource, kIndependentLineStep, mode, size, shape, focus, angle, rainbow, hue,
                   illuminance, backgroundLightness);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    LightSourceSetup& setup = RunState<LightSourceSetup>(engine);
    if (c.firstLineOfStep)
        setup = RenderLightSourceSetup(engine, mode, size, shape, focus, angle, rainbow, hue, illuminance,
                                       backgroundLightness);
    const LightSourceSetup& s = setup;
    // The picture's own alpha stays: each pixel starts as the input pixel.
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) { LightSourcePixel(s, x, y, p); });
}

}  // namespace kestrova
