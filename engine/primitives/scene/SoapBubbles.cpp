#include "engine/primitives/scene/SoapBubbles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/LinePainting.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kBubbles = 7;

struct Bubble {
    double cx, cy, radius, film;  // film: the bubble's own thickness offset
};

struct BubbleSetup {
    std::array<Bubble, kBubbles> bubbles;
    double lift;       // added to every film channel, -0.5..0.5
    bool tinted;
    double tint[3];    // blue, green, red 0..1 of the hue
};

BubbleSetup MakeBubbles(const RunBlock& run, int32_t size, int32_t brightness, int32_t hue) {
    BubbleSetup s{};
    const double radius = std::max(std::max(run.region.halfMin, 1.0) * std::clamp(size, 1, 400) / 100.0, 1.0);
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    // Offsets and sizes relative to the largest bubble; drawn in this order,
    // the later ones in front.
    const double place[kBubbles][3] = {
        {-1.05, -0.75, 0.38}, {1.2, -0.6, 0.3}, {1.05, 0.85, 0.45}, {-1.25, 0.7, 0.25},
        {0.1, -1.25, 0.2},    {-0.3, 1.3, 0.18}, {0, 0, 1},
    };
    for (int32_t k = 0; k < kBubbles; ++k)
        s.bubbles[size_t(k)] = {cx + place[k][0] * radius, cy + place[k][1] * radius,
                                std::max(place[k][2] * radius, 0.5), 0.37 * k};
    s.lift = std::clamp(brightness, -100, 100) / 200.0;
    s.tinted = hue >= 0;
    if (s.tinted) {
        const int32_t rgb = ColourValueToRGB(((std::clamp(hue, 0, 360) % 360 + 360) << 16) + (100 << 8) + 50);
        s.tint[0] = ((rgb >> 16) & 0xFF) / 255.0;
        s.tint[1] = ((rgb >> 8) & 0xFF) / 255.0;
        s.tint[2] = (rgb & 0xFF) / 255.0;
    }
    return s;
}

// The colour of a thin film of the given thickness (in wavelengths of green):
// each channel's interference with its own wavelength.
void FilmColour(double thickness, double (&bgr)[3]) {
    const double waves[3] = {1.22, 1.0, 0.82};  // blue, green, red: shorter waves turn faster
    for (int c = 0; c < 3; ++c) bgr[c] = 0.5 - 0.5 * std::cos(2 * kPi * thickness * waves[c]);
}

void BubblePixel(const BubbleSetup& s, double x, double y, PixelRecord& out) {
    double colour[3] = {0, 0, 0}, alpha = 0;
    for (const Bubble& b : s.bubbles) {
        const double u = (x - b.cx) / b.radius, v = (y - b.cy) / b.radius;
        const double r2 = u * u + v * v;
        const double edgeWidth = 1.5 / b.radius;  // a pixel and a half of smoothing
        if (r2 >= (1 + edgeWidth) * (1 + edgeWidth)) continue;
        const double r = std::sqrt(r2);
        const double inside = std::clamp((1 + edgeWidth - r) / edgeWidth, 0.0, 1.0);
        // Seen edge-on at the rim the film reflects most: a Fresnel-like rise.
        const double slope = std::sqrt(std::max(1 - std::min(r2, 1.0), 0.0));
        const double reflect = 0.06 + 0.9 * (1 - slope) * (1 - slope);
        // The film drains: thinner at the top, with a swirl around the middle.
        const double thickness =
            1.1 + b.film + 0.9 * (v + 1) + 0.25 * std::sin(5 * u + 3 * v + b.film * 4) + 0.5 * (1 - slope);
        double film[3];
        FilmColour(thickness, film);
        for (int c = 0; c < 3; ++c) {
            double level = film[c] * 0.85 + 0.15;
            if (s.tinted) level = 0.45 * level + 0.55 * level * s.tint[c] * 1.6;
            film[c] = std::clamp(level + s.lift, 0.0, 1.0);
        }
        // Highlights: the bright window at the upper left, a dim one opposite.
        const double hx = u + 0.42, hy = v + 0.45;
        const double high = std::exp(-(hx * hx * 28 + hy * hy * 40));
        const double lx = u - 0.5, ly = v - 0.55;
        const double low = 0.35 * std::exp(-(lx * lx * 60 + ly * ly * 20));
        const double light = std::min(high + low, 1.0);
        double a = std::clamp(reflect + light, 0.0, 1.0) * inside;
        double mine[3];
        for (int c = 0; c < 3; ++c) mine[c] = (film[c] * reflect + light) / std::max(reflect + light, 1e-6);
        // Later bubbles lie in front: their film over what is behind.
        for (int c = 0; c < 3; ++c) {
            const double total = a + alpha * (1 - a);
            colour[c] = total > 0 ? (std::min(mine[c], 1.0) * a + colour[c] * alpha * (1 - a)) / total : 0;
        }
        alpha = a + alpha * (1 - a);
    }
    // The film's colour premultiplied by its alpha, as picture words hold it.
    const double cover = std::clamp(alpha, 0.0, 1.0);
    out.blue = uint8_t(std::lround(std::clamp(colour[0], 0.0, 1.0) * cover * 255));
    out.green = uint8_t(std::lround(std::clamp(colour[1], 0.0, 1.0) * cover * 255));
    out.red = uint8_t(std::lround(std::clamp(colour[2], 0.0, 1.0) * cover * 255));
    out.alpha = uint8_t(std::lround(cover * 255));
    out.luma = lumaOf(out);
}

}  // namespace

void SoapBubbles(ImageEngine& engine, int32_t size, int32_t brightness, int32_t hue) {
    if (!engine.executing()) {
        RecordStep(engine, SoapBubbles, kIndependentLineStep, size, brightness, hue);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    BubbleSetup& setup = RunState<BubbleSetup>(engine);
    if (c.firstLineOfStep) setup = MakeBubbles(run, size, brightness, hue);
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) { BubblePixel(setup, x, y, p); });
}

}  // namespace kestrova
