#include "engine/primitives/tear/BurntHoles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/TornEdge.h"

namespace kestrova {
namespace {

constexpr int32_t kMostHoles = 400;
constexpr int32_t kTongueSamples = 8;  // field readings down from a flame to its rim
// Disc values below which neither a rim nor its noise can be: the rim burns
// at field values above -0.06, the noise adds at most kNoise.
constexpr double kFlameReach = -0.06 - 0.3;
constexpr double kNoise = 0.3;      // the noise's weight in the burn field
constexpr double kCharred = -0.14;  // field values: the charred rim from here to the hole
constexpr double kScorched = -0.45; // the scorch from here to the charred rim

struct Hole {
    double x, y, inverseRadius;
};

struct BurnTables {
    uint32_t seed = 0;
    std::vector<Hole> holes;
    std::vector<std::vector<int32_t>> cells;  // the holes reaching each grid cell
    int32_t across = 1, down = 1;
    double cellSize = 1, inverseCellSize = 1, reach = 1;
    // Fractal noise on a lattice of `step` pixels, and a second one stretched
    // upright for the flames.
    std::vector<float> noise, flicker;
    int32_t noiseAcross = 1, noiseDown = 1;
    double step = 1, inverseStep = 1;
    double radius = 1;  // the holes' middle radius
    double tallest = 1; // the highest a flame rises
    double shrink = 0, buckle = 0;
    uint32_t scorch = 0, char_ = 0;  // 0x00RRGGBB
    bool flames = false;
};

double latticeNoise(uint32_t seed, int32_t salt, double x, double y) {
    const int32_t ix = int32_t(std::floor(x)), iy = int32_t(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto v = [&](int32_t a, int32_t b) { return TearHash01(seed, salt * 65536 + a, b) * 2 - 1; };
    const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * sx;
    const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// A noise table value at pixel (x, y), bilinear between lattice points.
double tableAt(const BurnTables& t, const std::vector<float>& table, double x, double y) {
    const double u = std::clamp(x * t.inverseStep, 0.0, t.noiseAcross - 1.001);
    const double v = std::clamp(y * t.inverseStep, 0.0, t.noiseDown - 1.001);
    const int32_t i = int32_t(u), j = int32_t(v);
    const double fu = u - i, fv = v - j;
    const float* row = &table[size_t(j) * size_t(t.noiseAcross) + size_t(i)];
    const double top = row[0] + (row[1] - row[0]) * fu;
    const double bottom = row[t.noiseAcross] + (row[t.noiseAcross + 1] - row[t.noiseAcross]) * fu;
    return top + (bottom - top) * fv;
}

void buildTables(BurnTables& t, const RunBlock& run, int32_t size, int32_t strength, int32_t colour) {
    const ProcessRegion& r = run.region;
    t.seed = uint32_t(run.settings.seed) ^ 0xB0B17u;
    const double radius = std::max(std::max(size, 1) * std::min(r.width, r.height) / 1000.0, 2.0);
    const double area = double(r.width) * r.height;
    const int32_t count = std::clamp(int32_t(std::lround(area * 0.16 / (std::numbers::pi * radius * radius))), 1, kMostHoles);
    t.radius = radius;
    t.tallest = radius * (0.12 + 0.8 * 1.3);
    t.reach = radius * 1.4 * (1 - kScorched + kNoise);
    t.cellSize = std::max(t.reach, 4.0);
    t.inverseCellSize = 1 / t.cellSize;
    t.across = int32_t(r.width / t.cellSize) + 1;
    t.down = int32_t(r.height / t.cellSize) + 1;
    t.holes.clear();
    t.cells.assign(size_t(t.across) * size_t(t.down), {});
    for (int32_t h = 0; h < count; ++h) {
        // A picked point is where the first and largest hole burns.
        const bool picked = h == 0 && run.pointFlag != 0;
        const double x = picked ? run.centre.centreX : -radius + TearHash01(t.seed, 1, h) * (r.width + 2 * radius);
        const double y = picked ? run.centre.centreY : -radius + TearHash01(t.seed, 2, h) * (r.height + 2 * radius);
        const double own = radius * (picked ? 1.4 : 0.6 + 0.8 * TearHash01(t.seed, 3, h));
        t.holes.push_back({x, y, 1 / own});
        const double reach = own * (1 - kScorched + kNoise);
        const int32_t i0 = std::max(int32_t(std::floor((x - reach) / t.cellSize)), 0);
        const int32_t i1 = std::min(int32_t(std::floor((x + reach) / t.cellSize)), t.across - 1);
        const int32_t j0 = std::max(int32_t(std::floor((y - reach) / t.cellSize)), 0);
        const int32_t j1 = std::min(int32_t(std::floor((y + reach) / t.cellSize)), t.down - 1);
        for (int32_t j = j0; j <= j1; ++j)
            for (int32_t i = i0; i <= i1; ++i) t.cells[size_t(j) * size_t(t.across) + size_t(i)].push_back(h);
    }
    t.step = std::max(radius / 6, 2.0);
    t.inverseStep = 1 / t.step;
    t.noiseAcross = int32_t(r.width / t.step) + 3;
    t.noiseDown = int32_t(r.height / t.step) + 3;
    t.noise.assign(size_t(t.noiseAcross) * size_t(t.noiseDown), 0);
    t.flicker.assign(t.noise.size(), 0);
    for (int32_t j = 0; j < t.noiseDown; ++j)
        for (int32_t i = 0; i < t.noiseAcross; ++i) {
            const double x = i * t.step / radius, y = j * t.step / radius;
            const double n = 0.55 * latticeNoise(t.seed, 1, x * 1.5, y * 1.5) + 0.3 * latticeNoise(t.seed, 2, x * 4, y * 4) +
                             0.15 * latticeNoise(t.seed, 3, x * 9, y * 9);
            const double f = 0.7 * latticeNoise(t.seed, 4, x * 5, y * 0.9) + 0.3 * latticeNoise(t.seed, 5, x * 12, y * 2);
            t.noise[size_t(j) * size_t(t.noiseAcross) + size_t(i)] = float(n);
            t.flicker[size_t(j) * size_t(t.noiseAcross) + size_t(i)] = float(f);
        }
    const double s = std::clamp(strength, 0, 100) / 100.0;
    t.shrink = s * radius * 0.35;
    t.buckle = s * 110;
    t.flames = (uint32_t(colour) & uint32_t(kBurntHoleFlames)) != 0;
    const int32_t bgr = ColourValueToRGB(int32_t(uint32_t(colour) & ~uint32_t(kBurntHoleFlames)));
    const uint32_t red = uint32_t(bgr) & 0xFF, green = uint32_t(bgr) >> 8 & 0xFF, blue = uint32_t(bgr) >> 16 & 0xFF;
    t.scorch = red << 16 | green << 8 | blue;
    t.char_ = (red * 12 / 100) << 16 | (green * 12 / 100) << 8 | (blue * 12 / 100);
}

// a mixed share of the way towards b, both 0x00RRGGBB.
uint32_t blend(uint32_t a, uint32_t b, double share) {
    uint32_t mixed = 0;
    for (int32_t shift = 0; shift <= 16; shift += 8) {
        const double from = a >> shift & 0xFF, to = b >> shift & 0xFF;
        mixed |= uint32_t(std::lround(from + (to - from) * share)) << shift;
    }
    return mixed;
}

// The burn field at (x, y) without its noise: above 0 inside a hole's
// disc; the nearest hole's outward direction and its radius.
double discAt(const BurnTables& t, double x, double y, double& outX, double& outY) {
    const int32_t i = std::clamp(int32_t(x * t.inverseCellSize), 0, t.across - 1);
    const int32_t j = std::clamp(int32_t(y * t.inverseCellSize), 0, t.down - 1);
    // The hole whose rim is nearest in its own radii: the smallest d / r.
    double nearest = 1e30, dxBest = 0, dyBest = 0;
    for (const int32_t h : t.cells[size_t(j) * size_t(t.across) + size_t(i)]) {
        const Hole& hole = t.holes[size_t(h)];
        const double dx = x - hole.x, dy = y - hole.y;
        const double scaled = (dx * dx + dy * dy) * hole.inverseRadius * hole.inverseRadius;
        if (scaled < nearest) nearest = scaled, dxBest = dx, dyBest = dy;
    }
    if (nearest >= 1e30) {
        outX = outY = 0;
        return -1e9;
    }
    const double d = std::sqrt(dxBest * dxBest + dyBest * dyBest);
    outX = d > 0 ? dxBest / d : 0, outY = d > 0 ? dyBest / d : 0;
    return 1 - std::sqrt(nearest);
}

double burnAt(const BurnTables& t, double x, double y, double& outX, double& outY) {
    return discAt(t, x, y, outX, outY) + kNoise * tableAt(t, t.noise, x, y);
}

// Flame colours from dark red through orange to yellow-white, 0..1.
PixelRecord flameColour(double heat) {
    PixelRecord p{};
    p.red = uint8_t(std::lround(255 * std::clamp(1.6 * heat + 0.25, 0.0, 1.0)));
    p.green = uint8_t(std::lround(255 * std::clamp(1.5 * heat - 0.4, 0.0, 1.0)));
    p.blue = uint8_t(std::lround(255 * std::clamp(2.2 * heat - 1.5, 0.0, 1.0)));
    p.alpha = uint8_t(std::lround(255 * std::clamp(heat * 1.6, 0.0, 1.0)));
    p.inside = 1;
    p.luma = lumaOf(p);
    return p;
}

}  // namespace

void BurntHoles(ImageEngine& engine, int32_t size, int32_t strength, int32_t colour) {
    if (!engine.executing()) {
        RecordStep(engine, BurntHoles, kIndependentLineStep, size, strength, colour);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    BurnTables& g = RunState<BurnTables>(engine);
    if (c.firstLineOfStep) buildTables(g, run, size, strength, colour);
    const BurnTables& t = g;
    if (t.flames) {
        PixelRecord* out = run.lines.output;
        const PixelRecord* below = run.lines.input;
        int32_t x = c.lineOffsetX, y = c.lineOffsetY;
        // How brightly the rim burns at field value f.
        auto rim = [](double f) { return std::max(0.0, 1 - std::abs(f + 0.005) / 0.055); };
        for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
            double ox = 0, oy = 0;
            // No rim within a flame's height of here: nothing burns.
            if (discAt(t, x, y, ox, oy) < kFlameReach && discAt(t, x, y + t.tallest / 2, ox, oy) < kFlameReach &&
                discAt(t, x, y + t.tallest, ox, oy) < kFlameReach) {
                out[i] = below[i];
                continue;
            }
            double heat = rim(burnAt(t, x, y, ox, oy));
            // Tongues rise from the rim below, as high as the flicker lets them,
            // bending with it.
            const double flick = tableAt(t, t.flicker, x, y);
            const double tongue = t.radius * (0.12 + 0.8 * std::max(0.0, flick + 0.3));
            // The readings' heights jittered per pixel, so that no contour steps show.
            const double jitter = TearHash01(t.seed, x, y);
            for (int32_t k = 1; k <= kTongueSamples; ++k) {
                const double d = tongue * (k - jitter) / kTongueSamples;
                const double h = rim(burnAt(t, x + flick * 0.15 * d, y + d, ox, oy)) * (1 - d / (tongue + 1e-9));
                heat = std::max(heat, h);
            }
            out[i] = heat > 0.02 ? CompositeOver(flameColour(heat), below[i]) : below[i];
        }
        return;
    }
    SampleTornLine(engine, run.source, [&](int32_t x, int32_t y, TornPaint& paint) {
        double ox = 0, oy = 0;
        const double disc = discAt(t, x, y, ox, oy);
        if (disc < kScorched * 1.6 - kNoise) return kInPlace;  // no noise brings a rim here
        const double f = disc + kNoise * tableAt(t, t.noise, x, y);
        if (f >= 0) {
            paint.cover = 0;
            return kOffPicture;
        }
        if (f < kScorched * 1.6) return kInPlace;
        // Shrunk towards the hole and buckled, most just outside the char.
        const double bump = std::max(0.0, 1 - std::abs(f - kCharred * 2) / 0.5);
        const double pull = t.shrink * bump;
        const double ripple = tableAt(t, t.flicker, x, y);
        paint.shade = int16_t(std::lround(t.buckle * bump * ripple));
        if (f >= kCharred) {
            paint.paper = 255;
            paint.colour = t.char_;
            paint.shade = int16_t(-int32_t(TearHash(t.seed, x, y) & 31));
            if (f > -0.02) paint.cover = uint8_t(160 + (TearHash(t.seed ^ 7u, x, y) & 95));
        } else if (f >= kScorched) {
            // Browner and darker towards the char.
            const double k = (f - kScorched) / (kCharred - kScorched);
            paint.paper = uint8_t(std::lround(255 * std::min(1.0, 1.3 * k * std::sqrt(k))));
            paint.colour = blend(t.scorch, t.char_, k * k);
        }
        return SourceAt(x + ox * pull, y + oy * pull);
    });
}

}  // namespace kestrova
