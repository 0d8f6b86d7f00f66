#include "engine/primitives/warp/DiagonalWrinkles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/common/GeneratorRandom.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {
namespace {

inline constexpr double kTwoPi = 6.283185307179586;

struct Wrinkle {
    double centre, halfWidth, height;
    double inverseHalfWidth;
};

// Positions count in diagonal steps: across = x + y or x - y, along the
// other; one step is 1/sqrt(2) pixel.
struct WrinkleTables {
    bool flat = true;
    bool rising = false;
    int32_t diagonals = 0;  // entries of the along tables
    double spacing = 0;     // between wrinkles, in steps
    double depth = 0;       // shift in pixels per unit of height
    double light = 0;       // shade per unit of slope
    std::vector<Wrinkle> wrinkles;
    std::vector<float> envelope;  // per wrinkle, per along step
    std::vector<float> bend;      // per along step, in steps
};

void buildTables(ImageEngine& engine, const ProcessRegion& r, int32_t division, int32_t dose, int32_t contrast,
                 int32_t direction, WrinkleTables& t) {
    t.flat = dose == 0;
    if (t.flat) return;
    t.rising = (direction & 1) != 0;
    t.diagonals = r.width + r.height - 1;
    const int32_t count = std::clamp(division, 1, 100);
    t.spacing = double(t.diagonals) / count;
    const double spacingPixels = t.spacing / std::sqrt(2.0);
    t.depth = std::clamp(dose, -100, 100) * 0.01 * 0.3 * spacingPixels;
    t.light = std::clamp(contrast, 0, 200) / 50.0 * 0.6 * 256;
    const int32_t n = t.diagonals;
    t.wrinkles.resize(size_t(count));
    t.envelope.assign(size_t(count) * size_t(n), 0.0f);
    for (int32_t k = 0; k < count; ++k) {
        Wrinkle& w = t.wrinkles[size_t(k)];
        w.centre = (k + 0.5 + 0.6 * (RandomShare(engine) - 0.5)) * t.spacing;
        w.halfWidth = (0.5 + 0.4 * RandomShare(engine)) * t.spacing;
        w.inverseHalfWidth = 1 / w.halfWidth;
        w.height = 0.5 + 0.5 * RandomShare(engine);
        // The wrinkle runs over half to all of the picture's length, its ends
        // rising and falling over a quarter of that each.
        const double length = (0.5 + 0.5 * RandomShare(engine)) * n;
        const double start = (n - length) * RandomShare(engine) - 0.1 * length;
        const double ramp = std::max(0.25 * length, 1.0);
        float* e = &t.envelope[size_t(k) * size_t(n)];
        for (int32_t a = 0; a < n; ++a) {
            const double into = a - start, left = start + length - a;
            const double q = std::min(into, left) / ramp;
            if (q <= 0) continue;
            if (q >= 1) {
                e[a] = 1;
                continue;
            }
            e[a] = float(0.5 - 0.5 * std::cos(q * kTwoPi / 2));
        }
    }
    // All wrinkles bend together: two slow waves of random phase.
    const double amplitude = 0.25 * t.spacing;
    const double phase1 = RandomShare(engine) * kTwoPi, phase2 = RandomShare(engine) * kTwoPi;
    const double wave1 = kTwoPi / std::max(n * (0.6 + 0.4 * RandomShare(engine)), 1.0);
    const double wave2 = kTwoPi / std::max(n * (0.2 + 0.15 * RandomShare(engine)), 1.0);
    t.bend.resize(size_t(n));
    for (int32_t a = 0; a < n; ++a) {
        t.bend[size_t(a)] = float(amplitude * (0.7 * std::sin(a * wave1 + phase1) + 0.3 * std::sin(a * wave2 + phase2)));
    }
}

}  // namespace

void DiagonalWrinkles(ImageEngine& engine, int32_t division, int32_t dose, int32_t contrast, int32_t direction) {
    if (!engine.executing()) {
        RecordStep(engine, DiagonalWrinkles, StepShape{1, 0, 1, 1}, division, dose, contrast, direction);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    WrinkleTables& tables = RunState<WrinkleTables>(engine);
    if (run.cursor.firstLineOfStep) buildTables(engine, r, division, dose, contrast, direction, tables);
    const WrinkleTables& t = tables;
    const int32_t count = int32_t(t.wrinkles.size());
    const double inverseSpacing = t.flat ? 0 : 1 / t.spacing;
    const double half = 1 / std::sqrt(2.0);
    // Across runs along (1, 1) for rising wrinkles, (1, -1) for falling ones;
    // the light comes from the upper side across them.
    const double acrossY = t.rising ? half : -half;
    const double rise = t.depth * std::sqrt(2.0) * (t.rising ? 1 : -1);
    if (t.flat) {
        SampleShadedLine(engine, run.source, [](int32_t x, int32_t y, int32_t&) { return SourceAt(x, y); });
        return;
    }
    // The tables in locals, so that the line loop's stores cannot be taken
    // to change them.
    const Wrinkle* wrinkles = t.wrinkles.data();
    const float* envelope = t.envelope.data();
    const float* bend = t.bend.data();
    const size_t diagonals = size_t(t.diagonals);
    const bool rising = t.rising;
    const int32_t lastRow = r.height - 1;
    const double depth = t.depth, light = rise * t.light;
    SampleShadedLine(engine, run.source, [=, &r](int32_t x, int32_t y, int32_t& shade) {
        const int32_t across = rising ? x + y : x - y + lastRow;
        const size_t along = size_t(rising ? x - y + lastRow : x + y);
        const double s = across + bend[along];
        double h = 0, hAcross = 0;
        // Wrinkle k lies within (k - 0.7 .. k + 1.7) spacings: only the
        // share s falls in and its two neighbours can reach s.
        // (s is never below -0.25 spacings, so truncation serves as floor.)
        const int32_t nearest = int32_t(s * inverseSpacing);
        const int32_t last = std::min(nearest + 1, count - 1);
        for (int32_t k = std::max(nearest - 1, 0); k <= last; ++k) {
            const Wrinkle& w = wrinkles[k];
            const double u = (s - w.centre) * w.inverseHalfWidth;
            if (!(std::abs(u) < 1)) continue;
            const double lift = w.height * envelope[size_t(k) * diagonals + along];
            const double flank = 1 - u * u;
            h += lift * flank * flank;
            hAcross -= lift * 4 * u * flank * w.inverseHalfWidth;
        }
        // The slope per pixel (a pixel is sqrt(2) steps across), lit where it
        // rises away from the light.
        const double lit = std::clamp(hAcross * light, -256.0, 256.0);
        shade = int32_t(lit + (lit < 0 ? -0.5 : 0.5));
        const double shift = depth * h;
        return HeldSource(r, x - shift * half, y - shift * acrossY);
    });
}

}  // namespace kestrova
