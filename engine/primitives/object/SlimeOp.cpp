/*
 * Draws a glossy one-colour blob, or a pattern of ring blobs. On the first line of a step
 * PrepareSlime fills SlimeState in run state: random phases, the distance scale, the colour bytes,
 * the wave frequencies and amplitudes, and the per-wave heights. Per pixel, the line loop measures
 * the distance J from the centre in radii. When waves are on, the position is first displaced by
 * the bump wave and folded back into the picture. J is then reshaped for rings and turned into
 * shading, a highlight and a soft edge. Pixels the blob skips stay all-zero.
 */
#include "engine/primitives/object/SlimeOp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

struct SlimeState {
    double phaseX = 0, phaseY = 0;
    double scale = 1;
    uint8_t red = 0, green = 0, blue = 0;
    double frequencyX = 0, frequencyY = 0, amplitudeX = 0, amplitudeY = 0;
    std::array<double, 256> heightsX{}, heightsY{};
};

SlimeState PrepareSlime(ImageEngine& engine, int32_t waveforms, int32_t distortion, int32_t size, int32_t colour,
                        int32_t seed) {
    SlimeState s;
    // The seed replaces the engine's random state before any draw, so one seed always gives the
    // same phases and heights.
    if (seed != 0) engine.randomState = uint32_t(seed);
    // A phase of 0..0.9999 of one wave.
    s.phaseX = (EngineRandom(engine) % 10000) * 0.0001;
    s.phaseY = (EngineRandom(engine) % 10000) * 0.0001;
    const ProcessRegion& region = engine.run.region;
    const double halfMin = std::min(region.halfX, region.halfY);
    // Sizes below 0.5, zero and negatives included, count as 0.5.
    const double c = std::max(double(size), 0.5);
    const double radius = c * halfMin * 0.01;
    // A picture one pixel wide has no half side: its single pixel is the centre.
    s.scale = halfMin > 0 ? 100 / c / halfMin : 0;
    const int32_t rgb = ColourValueToRGB(colour);
    // The low byte is red, then green, then blue.
    s.red = uint8_t(rgb & 0xFF);
    s.green = uint8_t((rgb >> 8) & 0xFF);
    s.blue = uint8_t((rgb >> 16) & 0xFF);
    const double extra = std::max(waveforms - 1, 0);
    // Half side over radius plus the extra waveforms, clamped to 1..16. For example, halfX 200,
    // radius 100 and waveforms 3 give 2 + 2 = 4 waves.
    const auto waves = [&](double half) { return radius > 0 ? std::clamp(half / radius + extra, 1.0, 16.0) : 1.0; };
    s.frequencyX = waves(region.halfX) * region.inverseSpanX;
    s.frequencyY = waves(region.halfY) * region.inverseSpanY;
    const double strength = std::abs(double(distortion)) * 0.01;
    // Scaled by halfMin over this axis's half side, so the longer axis gets a proportionally
    // smaller amplitude.
    s.amplitudeX = region.halfX > 0 ? halfMin / region.halfX * strength : 0;
    s.amplitudeY = region.halfY > 0 ? halfMin / region.halfY * strength : 0;
    // This tests the run's seed setting, not the seed argument; seeded heights fall in 0.1..1.0,
    // and unseeded ones are all 1.
    const bool seeded = engine.run.settings.seed != 0;
    for (size_t k = 0; k < 256; ++k) {
        s.heightsX[k] = seeded ? (EngineRandom(engine) % 9001 + 1000) * 0.0001 : 1.0;
        s.heightsY[k] = seeded ? (EngineRandom(engine) % 9001 + 1000) * 0.0001 : 1.0;
    }
    return s;
}

// Linear between the two heights the wave position falls between.
double WaveHeight(const std::array<double, 256>& heights, double whole, double fraction) {
    const int64_t i = int64_t(whole);
    // Masking with 255 wraps any whole wave count, negative ones included, into the 256-entry
    // table.
    return (1 - fraction) * heights[size_t(i & 255)] + fraction * heights[size_t((i + 1) & 255)];
}

// The fraction of a position, mirrored when its whole part is odd, so the
// displaced picture folds back at its edges.
double Folded(double v) {
    const double whole = std::floor(v), fraction = v - whole;
    // For example, 2.3 gives 0.3 and 3.3 gives 0.7, so neighbouring periods mirror one another.
    return int64_t(whole) % 2 != 0 ? 1 - fraction : fraction;
}

}  // namespace

// A piecewise quadratic through 0, 0.5, 1, 0.5 and 0 at phases 0, 0.25, 0.5, 0.75 and 1, with
// matching slopes where the pieces meet.
double SlimeBump(double phase) {
    if (phase < 0.25) return 0.5 * (4 * phase) * (4 * phase);
    if (phase < 0.5) return 0.5 + 0.5 * (1 - (2 - 4 * phase) * (2 - 4 * phase));
    if (phase < 0.75) return 0.5 + 0.5 * (1 - (4 * phase - 2) * (4 * phase - 2));
    return 0.5 * (4 - 4 * phase) * (4 - 4 * phase);
}

void SlimeOp(ImageEngine& engine, int32_t waveforms, int32_t distortion, int32_t size, int32_t colour,
             int32_t rings, int32_t seed) {
    if (!engine.executing()) {
        RecordStep(engine, SlimeOp, kIndependentLineStep, waveforms, distortion, size, colour, rings, seed);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& cursor = run.cursor;
    const ProcessRegion& region = run.region;
    SlimeState& s = RunState<SlimeState>(engine);
    if (cursor.firstLineOfStep) s = PrepareSlime(engine, waveforms, distortion, size, colour, seed);
    PixelRecord* output = run.lines.output;
    int32_t x = cursor.lineOffsetX, y = cursor.lineOffsetY;
    for (int32_t i = 0; i < cursor.lineLength; ++i, x += cursor.alongX, y += cursor.alongY) {
        PixelRecord& out = output[i];
        // Cleared first, so the continue statements below leave skipped pixels fully transparent.
        out = kZeroPixel;
        const double hx = x * s.frequencyX + s.phaseX, hy = y * s.frequencyY + s.phaseY;
        const double wholeX = std::floor(hx), wholeY = std::floor(hy);
        const double fx = hx - wholeX, fy = hy - wholeY;
        double E = (x - run.centre.centreX) * s.scale, H = (y - run.centre.centreY) * s.scale;
        // With waveforms 0 the undisplaced distance from above is used.
        if (waveforms >= 1) {
            const double R = WaveHeight(s.heightsX, wholeX, fx), Q = WaveHeight(s.heightsY, wholeY, fy);
            const double tx = SlimeBump(fx), ty = SlimeBump(fy);
            // The wave along y pushes x sideways, and the wave along x pushes y. Adding 10000, an
            // even number, leaves the folding's parity unchanged and keeps the value positive.
            const double X = Folded(((ty - 0.5) * Q * region.spanX * s.amplitudeX + x) * region.inverseSpanX + 10000);
            const double Y = Folded(((tx - 0.5) * R * region.spanY * s.amplitudeY + y) * region.inverseSpanY + 10000);
            E = (region.spanX * X - run.centre.centreX) * s.scale;
            H = (region.spanY * Y - run.centre.centreY) * s.scale;
        }
        double J = std::sqrt(E * E + H * H);
        // Each ring's fraction f maps to 0.9 - f below one half and f - 0.1 above, so J never
        // exceeds 0.9 and every pixel is drawn.
        if (rings < 0) {
            J -= std::floor(J);
            J = J < 0.5 ? 0.9 - J : J - 0.1;
        } else if (rings > 0) {
            // Rings with an even whole part are skipped; in the others J is 1 at both ring borders
            // and 0 in the middle.
            if (int64_t(J) % 2 == 0) continue;
            J = std::abs(2 * (J - std::floor(J)) - 1);
        }
        if (J > 1) continue;
        const double shading = 0.5 + 0.5 * (1 - J * J);
        const double j2 = J * J, j4 = j2 * j2, j8 = j4 * j4, j16 = j8 * j8;
        // 1 - J^32 stays near 1 until close to the rim. For example, J 0.9 gives 0.9^32 ≈ 0.034,
        // so the edge is about 0.97.
        const double edge = 1 - j16 * j16;
        // The highlight: brightest on the ring at two thirds of the radius,
        // toward the upper left and the lower right.
        const double turn = (1.5 * std::numbers::pi - std::atan2(H, E)) / (2 * std::numbers::pi) + 1000000 + 0.125;
        const double g = turn - std::floor(turn);
        // This is 0 where g is 0.25 or 0.75 and ±1 where g is 0 or 0.5, so 1 - gPrime² peaks in
        // two opposite directions.
        const double gPrime = (std::min(g, 1 - g) - 0.25) * 4;
        // The factor is about 1/0.6666: ring is 0 at J = 0.6666 and 1 at the centre; at J = 1 it
        // is about 0.5, so the highlight is a quarter.
        const double ring = std::min(std::abs(J - 0.6666) * 1.5001500150015001, 1.0);
        const double highlight = (1 - ring) * (1 - ring) * (1 - gPrime * gPrime);
        // The highlight fades with the edge as the colour does: words hold
        // colours premultiplied by their alpha.
        const auto channel = [&](uint8_t c) { return uint8_t(c * shading * edge * (1 - highlight) + 255 * highlight * edge); };
        out.red = channel(s.red);
        out.green = channel(s.green);
        out.blue = channel(s.blue);
        // The same edge that scales the colours gives the alpha, keeping the pixel premultiplied.
        out.alpha = uint8_t(edge * 255);
    }
}

}  // namespace kestrova
