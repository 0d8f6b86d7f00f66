/*
 * Draws the picture as seen through a pane cracked into a web round the effect's centre, with each
 * shard moving, scaling and shading its own piece of the picture. On a step's first line the
 * per-run GlassTables are filled from the run's seed: crack boundaries sorted by pseudo-angle with
 * a bin index into them, jittered ring radii per crack, a per-distance start for the ring search,
 * and one hashed Shard per ring and wedge. Each pixel then finds its wedge and ring from those
 * tables, and that Shard sets the sample position and shade given to SampleTornLine.
 */
#include "engine/primitives/tear/MissingGlass.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/common/TornEdge.h"

namespace kestrova {
namespace {

constexpr int32_t kAngleBins = 1024;
constexpr int32_t kMostRings = 24;
constexpr double kCrackWidth = 1.3;  // pixels either side of a crack that glint

// A monotonic stand-in for the angle of (dx, dy), in [0, 4): no trigonometry.
double pseudoAngle(double dx, double dy) {
    // Checked values: (1, 0) gives 0, (0, 1) gives 1, (-1, 0) gives 2, (0, -1) gives 3, and the
    // origin gives 0.
    const double sum = std::abs(dx) + std::abs(dy);
    if (sum == 0) return 0;
    const double p = dy / sum;
    if (dx < 0) return 2 - p;
    return dy < 0 ? 4 + p : p;
}

struct GlassTables {
    int32_t wedges = 0, rings = 0;
    uint32_t seed = 0;
    std::vector<double> boundary;         // pseudo-angles, wedges + 1 (the last one 4 past the first)
    std::vector<double> crossX, crossY;   // unit normals of the radial cracks
    std::vector<double> inverseSpan;      // per wedge: 1 / its pseudo-angle span (0 when empty)
    std::vector<int32_t> firstWedge;      // per angle bin
    std::vector<double> radius;           // [ring * wedges + crack]: the ring's radius on that crack
    std::vector<int32_t> firstRing;       // per whole pixel of distance: the first ring it can lie in
    // Per shard [ring * wedges + wedge]: its shift, its magnification, its
    // light; missing shards are marked.
    struct Shard {
        double shiftX, shiftY, grow;
        int16_t shade;
        bool missing;
    };
    std::vector<Shard> shards;
};

}  // namespace

void MissingGlass(ImageEngine& engine, int32_t division, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, MissingGlass, StepShape{1, 0, 1, 1}, division, dose);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    GlassTables& g = RunState<GlassTables>(engine);
    if (run.cursor.firstLineOfStep) {
        // Mixed with a constant, so the same run settings give the same cracks on every line of
        // the step.
        g.seed = uint32_t(run.settings.seed) ^ 0x61A55u;
        g.wedges = std::clamp(division, 3, 360);
        const int32_t n = g.wedges;
        g.boundary.assign(size_t(n) + 1, 0);
        g.crossX.assign(size_t(n), 0);
        g.crossY.assign(size_t(n), 0);
        // Crack k sits at start + (k + jitter) / n of a turn; jitter within ±0.35 of a wedge keeps
        // neighbouring cracks at least 0.3 of a wedge apart and in order of k.
        const double start = TearHash01(g.seed, 1, 0) * 2 * std::numbers::pi;
        for (int32_t k = 0; k < n; ++k) {
            const double jitter = (TearHash01(g.seed, 2, k) - 0.5) * 0.7;
            const double angle = start + 2 * std::numbers::pi * (k + jitter) / n;
            const double ux = std::cos(angle), uy = std::sin(angle);
            g.boundary[size_t(k)] = pseudoAngle(ux, uy);
            g.crossX[size_t(k)] = -uy;
            g.crossY[size_t(k)] = ux;
        }
        // Sorted by pseudo-angle from the smallest, with their normals.
        std::vector<int32_t> order(static_cast<size_t>(n));
        // The pseudo-angle begins at direction (1, 0), not at start, so the cracks are re-sorted
        // and their normals move with them.
        for (int32_t k = 0; k < n; ++k) order[size_t(k)] = k;
        std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return g.boundary[size_t(a)] < g.boundary[size_t(b)]; });
        std::vector<double> b(static_cast<size_t>(n) + 1), nx(static_cast<size_t>(n)), ny(static_cast<size_t>(n));
        for (int32_t k = 0; k < n; ++k) {
            b[size_t(k)] = g.boundary[size_t(order[size_t(k)])];
            nx[size_t(k)] = g.crossX[size_t(order[size_t(k)])];
            ny[size_t(k)] = g.crossY[size_t(order[size_t(k)])];
        }
        // The closing boundary lies 4 past the first, so the last wedge spans the wrap back to
        // crack 0.
        b[size_t(n)] = b[0] + 4;
        g.boundary = b, g.crossX = nx, g.crossY = ny;
        g.inverseSpan.assign(size_t(n), 0);
        for (int32_t k = 0; k < n; ++k) {
            const double span = b[size_t(k) + 1] - b[size_t(k)];
            g.inverseSpan[size_t(k)] = span > 0 ? 1 / span : 0;
        }
        g.firstWedge.assign(kAngleBins, 0);
        for (int32_t bin = 0, k = 0; bin < kAngleBins; ++bin) {
            // Each bin records the last wedge starting at or before the bin's own start, so a
            // pixel's walk from it only steps forwards.
            const double at = b[0] + 4.0 * bin / kAngleBins;
            while (k + 1 < n && b[size_t(k) + 1] <= at) ++k;
            g.firstWedge[size_t(bin)] = k;
        }
        // Rings out to past the farthest corner, their radii jittered per crack.
        const double far = std::max(run.centre.farthestCorner, 1.0);
        const double diagonal = std::max(std::hypot(r.spanX, r.spanY), 1.0);
        g.radius.clear();
        double ring = std::max(diagonal * 0.03, 2.0);
        g.rings = 0;
        // Each crack's radius on a ring is 0.86 to 1.14 times the ring's; rings stop past 1.1
        // times the farthest corner or at kMostRings. Example: a 1250-pixel diagonal starts at
        // 37.5, then about 51 to 62.
        while (g.rings < kMostRings && ring < far * 1.1) {
            for (int32_t k = 0; k < n; ++k)
                g.radius.push_back(ring * (0.86 + 0.28 * TearHash01(g.seed, 3 + g.rings, k)));
            ++g.rings;
            ring *= 1.35 + 0.3 * TearHash01(g.seed, 100, g.rings);
        }
        // Where the ring search starts at each distance: the first ring whose
        // radius somewhere reaches past it.
        g.firstRing.assign(size_t(far * 1.2) + 2, 0);
        // A pixel at distance d or more lies past every ring whose largest radius is at most d, so
        // the per-pixel search skips those rings; lookups are clamped to the table's last entry.
        for (size_t d = 0; d < g.firstRing.size(); ++d) {
            int32_t ring = 0;
            for (; ring < g.rings; ++ring) {
                const double* radii = &g.radius[size_t(ring) * size_t(n)];
                if (*std::max_element(radii, radii + n) > double(d)) break;
            }
            g.firstRing[d] = ring;
        }
        const double shift = diagonal * 0.006, scale = 0.015;
        const int32_t missing = std::clamp(dose, 0, 100);
        // One row more than there are rings: the last row holds the shards beyond the outermost
        // ring, reaching to the picture's edge.
        g.shards.assign(size_t(g.rings + 1) * size_t(n), {});
        for (int32_t ring = 0; ring <= g.rings; ++ring)
            for (int32_t k = 0; k < n; ++k) {
                const uint32_t h = TearHash(g.seed ^ 0xC0FFEEu, ring, k);
                GlassTables::Shard& shard = g.shards[size_t(ring) * size_t(n) + size_t(k)];
                // Three bytes of one hash scale to -1..1 times the limits, e.g. a low byte of 255
                // shifts by +shift and 0 by -shift; the top byte gives a shade of -32 to 31.
                shard.shiftX = ((h & 0xFF) / 255.0 - 0.5) * 2 * shift;
                shard.shiftY = ((h >> 8 & 0xFF) / 255.0 - 0.5) * 2 * shift;
                shard.grow = ((h >> 16 & 0xFF) / 255.0 - 0.5) * 2 * scale;
                shard.shade = int16_t(int32_t(h >> 24 & 0xFF) / 4 - 32);
                // From a second hash of the same ring and wedge; a remainder below dose marks the
                // shard missing, so dose 0 marks none and 100 marks all.
                shard.missing = int32_t(TearHash(g.seed, ring, k) % 100) < missing;
            }
    }
    const GlassTables& t = g;
    const int32_t n = t.wedges;
    SampleTornLine(engine, run.source, [&](int32_t x, int32_t y, TornPaint& paint) {
        const double dx = x - cx, dy = y - cy;
        const double distance = std::sqrt(dx * dx + dy * dy);
        double pa = pseudoAngle(dx, dy);
        if (pa < t.boundary[0]) pa += 4;
        const int32_t bin = std::min(int32_t((pa - t.boundary[0]) * (kAngleBins / 4.0)), kAngleBins - 1);
        int32_t k = t.firstWedge[size_t(bin)];
        while (k + 1 <= n - 1 && pa >= t.boundary[size_t(k) + 1]) ++k;
        const int32_t k1 = (k + 1) % n;
        // 0 on crack k and 1 on crack k1; it blends the two cracks' ring radii below.
        const double f = (pa - t.boundary[size_t(k)]) * t.inverseSpan[size_t(k)];
        // The ring the pixel lies in, and its distance to the nearest crack.
        int32_t ring = t.firstRing[std::min(size_t(distance), t.firstRing.size() - 1)];
        // With no ring inside, the pixel's inner edge is the blow point; with none outside, outer
        // stays out of reach and only the other edges bound toCrack.
        double inner = 0, outer = 1e30;
        if (ring > 0) {
            const double* radii = &t.radius[size_t(ring - 1) * size_t(n)];
            inner = radii[k] + (radii[k1] - radii[k]) * f;
        }
        // Steps outwards until a ring's blended radius passes the pixel; running off the end
        // leaves ring equal to rings, the outermost shards.
        for (; ring < t.rings; ++ring) {
            const double* radii = &t.radius[size_t(ring) * size_t(n)];
            const double at = radii[k] + (radii[k1] - radii[k]) * f;
            if (distance < at) {
                outer = at;
                break;
            }
            inner = at;
        }
        // Perpendicular distance to the lines of the wedge's two radial cracks, through their unit
        // normals.
        const double radial = std::min(std::abs(dx * t.crossX[size_t(k)] + dy * t.crossY[size_t(k)]),
                                       std::abs(dx * t.crossX[size_t(k1)] + dy * t.crossY[size_t(k1)]));
        const double toCrack = std::min({radial, distance - inner, outer - distance});
        if (ring == 0) {
            // Crushed round the blow: frosted white, every grain its own.
            paint.paper = uint8_t(120 + (TearHash(t.seed, x, y) & 63));
            return kInPlace;
        }
        const GlassTables::Shard& shard = t.shards[size_t(ring) * size_t(n) + size_t(k)];
        if (shard.missing) {
            paint.cover = 0;
            return kOffPicture;
        }
        int32_t shade = shard.shade;
        // Glint falls off linearly: 0.65 pixels from a crack adds 200 x (1 - 0.65 / 1.3) = 100.
        if (toCrack < kCrackWidth) shade += int32_t(200 * (1 - toCrack / kCrackWidth));
        paint.shade = int16_t(shade);
        const double sx = shard.shiftX, sy = shard.shiftY, grow = shard.grow;
        // Reads centre + (1 - grow) x offset + shift, so a positive grow reads nearer the centre
        // and magnifies the shard's piece.
        return SourceAt(x + sx - dx * grow, y + sy - dy * grow);
    });
}

}  // namespace kestrova
