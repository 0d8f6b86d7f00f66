#include "engine/primitives/scene/Stain.h"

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
constexpr int32_t kOutlineSteps = 1024;
constexpr int32_t kBlotches = 6;

// One blotch: its middle, its radius and its outline as a radius factor per
// direction; `body` is how dense its inside is, `rim` how dark its rim.
struct Blotch {
    double cx, cy, radius, body, rim;
    std::array<float, kOutlineSteps + 1> outline;
};

struct StainSetup {
    std::array<Blotch, kBlotches> blotches;
    int32_t count;
    double colour[3];  // blue, green, red 0..255
};

void MakeOutline(Blotch& b, double wobble, int32_t salt) {
    // A few harmonics of fixed, salted phases: lobes and dents of a spill.
    for (int32_t i = 0; i <= kOutlineSteps; ++i) {
        const double a = 2 * kPi * i / kOutlineSteps;
        double r = 0;
        for (int32_t k = 2; k <= 7; ++k) r += std::sin(k * a + salt * 1.3 + k * k * 0.7) / k;
        r += 0.15 * std::sin(13 * a + salt);
        b.outline[size_t(i)] = float(1 + wobble * 0.45 * r);
    }
}

StainSetup MakeStain(const RunBlock& run, int32_t size, int32_t distortion, int32_t colour) {
    StainSetup s{};
    const double radius = std::max(std::max(run.region.halfMin, 1.0) * std::clamp(size, 1, 400) / 100.0, 1.0);
    const double wobble = std::clamp(distortion, 0, 100) / 100.0;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    // The main spill, the second ring and four drops thrown off to one side.
    const double place[kBlotches][5] = {
        {0, 0, 1, 1, 1},          {0.55, 0.35, 0.9, 0.15, 0.8}, {1.35, -0.55, 0.12, 1, 0.7},
        {1.6, -0.2, 0.07, 1, 0.6}, {-1.2, 0.9, 0.09, 1, 0.7},   {1.15, 0.95, 0.05, 1, 0.5},
    };
    s.count = kBlotches;
    for (int32_t k = 0; k < kBlotches; ++k) {
        Blotch& b = s.blotches[size_t(k)];
        b.cx = cx + place[k][0] * radius;
        b.cy = cy + place[k][1] * radius;
        b.radius = std::max(place[k][2] * radius, 0.5);
        b.body = place[k][3];
        b.rim = place[k][4];
        MakeOutline(b, k < 2 ? wobble : wobble * 0.5, k);
    }
    const int32_t rgb = ColourValueToRGB(colour);
    s.colour[0] = (rgb >> 16) & 0xFF;
    s.colour[1] = (rgb >> 8) & 0xFF;
    s.colour[2] = rgb & 0xFF;
    return s;
}

void StainPixel(const StainSetup& s, double x, double y, PixelRecord& out) {
    double alpha = 0, darkness = 0;
    for (int32_t k = 0; k < s.count; ++k) {
        const Blotch& b = s.blotches[size_t(k)];
        const double dx = x - b.cx, dy = y - b.cy;
        const double reach = b.radius * 1.8 + 2;
        if (dx * dx + dy * dy > reach * reach) continue;
        const double a = std::atan2(dy, dx);
        const int32_t step = std::clamp(int32_t((a + kPi) * (kOutlineSteps / (2 * kPi))), 0, kOutlineSteps);
        const double edge = b.radius * b.outline[size_t(step)];
        const double d = std::sqrt(dx * dx + dy * dy);
        const double inside = std::clamp(edge + 0.5 - d, 0.0, 1.0);  // smoothed over a pixel
        if (inside <= 0) continue;
        // The rim: dense over a band of a twelfth of the radius inside the outline.
        const double band = std::max(b.radius / 12, 1.0);
        const double fromEdge = std::max(edge - d, 0.0) / band;
        const double rim = std::exp(-fromEdge * fromEdge) * b.rim;
        const double a1 = inside * std::min(0.35 * b.body + 0.6 * rim, 0.92);
        alpha = alpha + a1 * (1 - alpha);
        darkness = std::max(darkness, rim * inside);
    }
    // The shaded colour premultiplied by the stain's alpha, as picture words hold it.
    const double cover = std::clamp(alpha, 0.0, 1.0), shade = (1 - 0.45 * darkness) * cover;
    out.blue = uint8_t(std::lround(s.colour[0] * shade));
    out.green = uint8_t(std::lround(s.colour[1] * shade));
    out.red = uint8_t(std::lround(s.colour[2] * shade));
    out.alpha = uint8_t(std::lround(cover * 255));
    out.luma = lumaOf(out);
}

}  // namespace

void Stain(ImageEngine& engine, int32_t size, int32_t distortion, int32_t colour) {
    if (!engine.executing()) {
        RecordStep(engine, Stain, kIndependentLineStep, size, distortion, colour);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    StainSetup& setup = RunState<StainSetup>(engine);
    if (c.firstLineOfStep) setup = MakeStain(run, size, distortion, colour);
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) { StainPixel(setup, x, y, p); });
}

}  // namespace kestrova
