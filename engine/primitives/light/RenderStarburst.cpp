/*
 * Builds the colour of each ray once per step from the engine's random generator and keeps it in
 * per-run state. Each line then maps its pixels to coordinates in radii from the effect centre.
 * Each pixel takes the blended ray colour at its angle, faded towards the rim and whitened at the
 * core. The table is rebuilt on the step's first line, before any pixel reads it, and the step's
 * later lines reuse it.
 */
#include "engine/primitives/light/RenderStarburst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kMostRays = 4096;

std::array<int32_t, 3> rgbOf(int32_t colour) { return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF}; }

// The pure colour of a hue (saturation 100, lightness 50); hue -1 is grey 128.
std::array<int32_t, 3> pureHue(int64_t hue) {
    return rgbOf(ColourValueToRGB(static_cast<int32_t>(hue * 65536 + 0x1686432)));
}

// Clamps before the cast, because converting an out-of-range double to uint8_t is undefined.
uint8_t channelByte(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

StarburstRays RenderStarburstRays(ImageEngine& engine, int32_t size, int32_t rays, int32_t hue, int32_t mix,
                                  int32_t variation) {
    const ProcessRegion& r = engine.run.region;
    StarburstRays s{};
    // A disc of radius 0 would divide by zero: there is no disc to draw.
    const double radius = std::min(r.halfX, r.halfY) * size * 0.01;
    s.inverseRadius = radius != 0 ? 1 / radius : 0;
    const int32_t n = std::clamp(rays, 1, kMostRays);
    // A negative variation would take the random value modulo 0 or less.
    const uint32_t spread = static_cast<uint32_t>(std::max(variation, 0));
    const std::array<int32_t, 3> base = pureHue(hue);
    s.colours.resize(size_t(n));
    for (auto& colour : s.colours) {
        const std::array<int32_t, 3> random = pureHue(EngineRandom(engine) % 360);
        // The lift moves the random hue's luma to 192; each channel is then clamped to 0..255.
        const int32_t lift = 192 - lumaOf(random[0], random[1], random[2]);
        for (int c = 0; c < 3; ++c) {
            const int64_t lifted = clamp255(random[size_t(c)] + lift);
            // Mix 0 keeps the base hue and 100 takes the lifted random one. With base 255, lifted
            // 100 and mix 30: (255 * 70 + 100 * 30) / 100 = 208.
            colour[size_t(c)] = static_cast<int32_t>((base[size_t(c)] * (100 - int64_t(mix)) + lifted * mix) / 100);
        }
        const uint32_t u = EngineRandom(engine), w = EngineRandom(engine);
        // With variation 20, u % 21 lies in 0..20, so D lies in 80..100.
        const int64_t D = int64_t(u % (spread + 1)) - spread + 100;  // 100 - variation .. 100
        const bool towardsWhite = w % 10000 > 4999;
        for (int32_t& channel : colour)
            channel = static_cast<int32_t>(towardsWhite ? ((channel - 255) * D + 25500) / 100 : channel * D / 100);
    }
    return s;
}

PixelRecord StarburstPixel(const StarburstRays& rays, double l, double h) {
    const double d2 = h * h + l * l;
    // The negated test also sends a NaN distance outside.
    if (!(d2 < 1)) return kZeroPixel;
    const double rho = std::sqrt(d2);
    // t is 8 at the centre and 0 at the rim.
    const double t = (1 - rho) * 8;
    const int32_t n = static_cast<int32_t>(rays.colours.size());
    // Turns are counted from the bottom. The large offset keeps the argument positive, and 0.125
    // moves the seam by an eighth turn. Times n, the whole part picks the ray and the fraction f
    // blends it with the next.
    const double u = FractionOf((3 * kPi / 2 - std::atan2(h, l)) / (2 * kPi) + 1'000'000 + 0.125) * n;
    const int32_t v = static_cast<int32_t>(u);
    const double f = u - v;
    const auto& a = rays.colours[size_t(v % n)];
    // Wrapping with % n blends the last ray into the first.
    const auto& b = rays.colours[size_t((v + 1) % n)];
    double colour[3];
    for (int c = 0; c < 3; ++c) colour[c] = a[size_t(c)] * (1 - f) + b[size_t(c)] * f;
    if (t < 7) {
        // This branch covers the outer seven eighths of the radius. At rho 0.5, t is 4 and the
        // fade is (4 / 7)^4, about 0.107.
        const double fade = std::pow(t / 7, 4);
        for (double& channel : colour) channel *= fade;
    } else {
        // White reaches 1 at t 7.8, that is within 0.025 of the centre.
        const double white = std::min((t - 7) * 1.25, 1.0);
        for (double& channel : colour) channel = channel * (1 - white) + 255 * white;
    }
    PixelRecord p{};
    p.red = channelByte(colour[0]);
    p.green = channelByte(colour[1]);
    p.blue = channelByte(colour[2]);
    p.alpha = 255;
    p.luma = lumaOf(p);
    p.inside = 1;
    return p;
}

void RenderStarburst(ImageEngine& engine, int32_t size, int32_t rays, int32_t hue, int32_t mix, int32_t variation) {
    if (!engine.executing()) {
        RecordStep(engine, RenderStarburst, kIndependentLineStep, size, rays, hue, mix, variation);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    StarburstRays& settings = RunState<StarburstRays>(engine);
    // The random draws happen only here, once per step.
    if (c.firstLineOfStep) settings = RenderStarburstRays(engine, size, rays, hue, mix, variation);
    const StarburstRays& s = settings;
    const double q = s.inverseRadius;  // 0: no disc
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    PixelRecord* out = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY)
        out[i] = q != 0 ? StarburstPixel(s, (x - cx) * q, (y - cy) * q) : kZeroPixel;
}

}  // namespace kestrova
