/*
 * Builds one set of tables on the first line of a step and paints every pixel from them. Each
 * pixel's position is shifted by a per-column and per-row wave, turned into an angle and a
 * distance from the effect centre, and the angle, twisted by the distance, picks a brightness
 * between two neighbouring rays. The distance ramp scales that brightness, the tone table shapes
 * it, and the result mixes the spoke colour over the ground. The tables live in the run state, so
 * only the first line draws from the engine's generator and builds them, and later lines reuse
 * them.
 */
#include "engine/primitives/phenomenon/RenderVortexRays.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/colour/HueRamp.h"
#include "engine/core/ColourValue.h"
#include "engine/core/LinePainting.h"
#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/ToneCurves.h"
#include "engine/primitives/texture/RenderClouds.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kMostRays = 369;
// A ground colour equal to this is not a colour: the input pixel is the ground.
constexpr int32_t kGroundOfInput = -1;
constexpr int32_t kMostRainbowWeight = 256;
constexpr double kLineContrast = 800;  // the S-curve that makes shaped lines crisp

// Ray brightnesses: plain rays uniformly random; shaped lines alternately
// faint (even) and strong (odd), scattering mixing in a uniform share.
std::vector<int32_t> rayTable(ImageEngine& engine, int32_t n, int32_t lineShape) {
    // One extra entry, so that interpolating after the last ray reads a copy of the first and the
    // circle has no seam.
    std::vector<int32_t> rays(size_t(n) + 1);
    const int64_t thickness = lineShape & 0xFFFF, scattering = (lineShape >> 16) & 0xFFFF;
    for (int32_t i = 0; i < n; ++i) {
        if (lineShape == 0) {
            // 0..25599 divided by 100 gives 0..255.
            rays[size_t(i)] = int32_t(EngineRandom(engine) % 25600 / 100);
            continue;
        }
        const uint32_t r1 = EngineRandom(engine), r2 = EngineRandom(engine);
        // Even rays get a base of 0..39, odd rays 61..100.
        const int64_t base = i % 2 == 0 ? r1 % 40 : 100 - r1 % 40;
        // Scattering percent of a uniform 0..99 plus the rest of the base, then thickness percent
        // of that. With thickness 80, scattering 50, r2 % 100 = 20 and base 30: (1000 + 1500) /
        // 100 = 25, and 80 * 25 / 100 = 20, which is brightness 51.
        const int64_t G = thickness * ((scattering * (r2 % 100) + base * (100 - scattering)) / 100) / 100;
        // A thickness above 100 would go past 255, so it is capped.
        rays[size_t(i)] = int32_t(std::min<int64_t>(G * 255 / 100, 255));
    }
    rays[size_t(n)] = rays[0];
    return rays;
}

// Three smooth waves over a side of `size` pixels, starting `phase` of the
// side in, of amplitude a.
std::vector<double> warpTable(int32_t size, double phase, double a) {
    std::vector<double> warp(size_t(std::max(size, 0)));
    // The phase shifts the waves, and the factor 3.0 / size fits three repeats of CloudBump across
    // the side, centred by subtracting 0.5.
    const int32_t offset = static_cast<int32_t>(size * phase);
    for (int32_t j = 0; j < size; ++j)
        warp[size_t(j)] = (CloudBump(FractionOf((j + offset) * 3.0 / size)) - 0.5) * a;
    return warp;
}

}  // namespace

VortexRayTables RenderVortexRayTables(ImageEngine& engine, const ProcessRegion& region, int32_t rays,
                                      int32_t rangePercent, int32_t twist, int32_t distortion, int32_t rainbow,
                                      int32_t rayColour, int32_t groundColour, int32_t lineShape) {
    VortexRayTables t{};
    // No rays would leave nothing to interpolate between.
    t.rays = rayTable(engine, std::clamp(rays, 1, kMostRays), lineShape);
    // Scales with the picture: for 640 + 480 = 1120 pixels and distortion 50, a = 35 * 1 = 35
    // pixels.
    const double a = (region.width + region.height) * 0.03125 * distortion * 0.02;
    t.warpX = warpTable(region.width, 0.3333, a);
    // A phase different from the columns', so the two axes do not wobble in step.
    t.warpY = warpTable(region.height, 0.6666, a);
    t.rayColour = ColourValueToPixel(rayColour);
    t.overInput = groundColour == kGroundOfInput;
    t.groundColour = ColourValueToPixel(groundColour);
    BuildHueRamp(t.hueRamp, 0, 100, 50);
    for (int32_t i = 0; i < 256; ++i)
        t.level[size_t(i)] = lineShape != 0 ? uint8_t(clamp255(int32_t(curveS(i, kLineContrast)))) : uint8_t(i);
    t.rainbowWeight = std::clamp(rainbow, 0, kMostRainbowWeight);
    t.twistFactor = twist * 0.01;
    // The floor of 0.5 keeps a zero or negative range from dividing by zero. For range 50 the
    // factor is 2: E climbs from 0.5 at a quarter of the half diagonal to 1.5 at three quarters.
    t.ringFactor = 100 / std::max(double(rangePercent), 0.5);
    // A picture one pixel across has no half diagonal: its one pixel is the centre.
    const double halfDiagonal = std::sqrt(region.halfX * region.halfX + region.halfY * region.halfY);
    t.inverseHalfDiagonal = halfDiagonal > 0 ? 1 / halfDiagonal : 0;
    return t;
}

void VortexRayPixel(const VortexRayTables& t, int32_t x, int32_t y, double cx, double cy, PixelRecord& p) {
    // Warp tables are indexed by region position, so x and y must lie inside the region.
    const double u = (y - cy) + t.warpY[size_t(y)];
    const double v = (x - cx) + t.warpX[size_t(x)];
    const double rho = std::sqrt(u * u + v * v) * t.inverseHalfDiagonal;
    // The million whole turns keep the argument positive when a negative twist pulls the angle
    // below zero.
    const double turn = FractionOf((3 * kPi / 2 - std::atan2(u, v)) / (2 * kPi) + 1'000'000 + rho * t.twistFactor);
    // Two hue turns per revolution: turn 0.75 gives 540, which is hue 180.
    const PixelRecord& hue = t.hueRamp[size_t(static_cast<int32_t>(turn * 720) % 360)];
    const int32_t n = static_cast<int32_t>(t.rays.size()) - 1;
    const double D = n * turn;
    // Capped at n - 1 in case turn reaches 1. With n = 8 and turn 0.3: D = 2.4, k = 2, f = 0.4, so
    // the result is 0.6 of ray 2 plus 0.4 of ray 3.
    const int32_t k = std::min(static_cast<int32_t>(D), n - 1);
    const double f = D - k;
    const double ray = t.rays[size_t(k)] * (1 - f) + t.rays[size_t(k) + 1] * f;
    const double E = std::clamp(rho * t.ringFactor, 0.5, 1.5);
    // E - 0.5 runs from 0 to 1, fading the ray in over the ring.
    const int32_t H = static_cast<int32_t>(ray * (E - 0.5));
    const int32_t I = t.level[size_t(std::clamp(H, 0, 255))];
    // When overInput is set, p still holds the input here, because the three channels are written
    // only after all three are mixed.
    const PixelRecord& ground = t.overInput ? p : t.groundColour;
    const int32_t w = t.rainbowWeight;
    auto mix = [&](uint8_t hueChannel, uint8_t rayChannel, uint8_t groundChannel) {
        // A weight of 256 gives the hue alone; 0 gives the ray colour alone.
        const int32_t spoke = (w * hueChannel + (256 - w) * rayChannel) >> 8;
        return static_cast<uint8_t>((I * spoke + (255 - I) * groundChannel) / 255);
    };
    const uint8_t red = mix(hue.red, t.rayColour.red, ground.red);
    const uint8_t green = mix(hue.green, t.rayColour.green, ground.green);
    const uint8_t blue = mix(hue.blue, t.rayColour.blue, ground.blue);
    p.red = red;
    p.green = green;
    p.blue = blue;
}

void RenderVortexRays(ImageEngine& engine, int32_t rays, int32_t rangePercent, int32_t twist, int32_t distortion,
                      int32_t rainbow, int32_t rayColour, int32_t groundColour, int32_t lineShape) {
    // Outside execution the call only records the step and its arguments.
    if (!engine.executing()) {
        RecordStep(engine, RenderVortexRays, EitherWay(kIndependentLineStep), rays, rangePercent, twist, distortion,
                   rainbow, rayColour, groundColour, lineShape);
        return;
    }
    const RunBlock& run = engine.run;
    VortexRayTables& tables = RunState<VortexRayTables>(engine);
    if (run.cursor.firstLineOfStep)
        tables = RenderVortexRayTables(engine, run.region, rays, rangePercent, twist, distortion, rainbow, rayColour,
                                       groundColour, lineShape);
    const VortexRayTables& t = tables;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) { VortexRayPixel(t, x, y, cx, cy, p); });
}

}  // namespace kestrova
