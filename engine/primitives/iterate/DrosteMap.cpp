/*
 * Builds the log-polar Droste map as lookup tables on a step's first line, then maps each pixel
 * inside the outer ring to a scaled, turned point in the band between the rings. The per-pixel
 * lambda reads the tables by linear interpolation. It falls back to exact logs near the centre and
 * to exact cosines past the nesting table.
 */
#include "engine/primitives/iterate/DrosteMap.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/MappedLine.h"
#include "engine/core/Positions.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr double kEntriesPerPixel = 4;   // the distance table's spacing
constexpr double kExactWithin = 8;       // pixels from the centre where t is computed
constexpr double kNearestDistance = 0.25;  // the centre pixel itself reads at this distance
constexpr int32_t kBandEntries = 1024;   // the band table's entries over frac(t)

struct DrosteTables {
    bool copies = true;  // equal rings: nothing nests
    double outerRadius = 0, outerSquared = 0, inverseStrip = 0;
    std::vector<double> bandsAt;                       // t over the distance
    std::vector<double> bandScale, bandCos, bandSin;   // over frac(t): r_outer (inner / outer)^f, turn angle f
    std::vector<double> nestCos, nestSin;              // per whole nesting: turn angle k
    double turnPerNesting = 0;
};

void build(DrosteTables& t, const ProcessRegion& r, int32_t inner, int32_t outer, int32_t angle) {
    const double diagonal = std::sqrt(r.spanX * r.spanX + r.spanY * r.spanY);
    // The percents are diameters, so 0.005 of the diagonal gives radii: inner 20 and outer 40 on a
    // 500 diagonal give 50 and 100, and strip = log 2 ≈ 0.693.
    double r1 = std::max(inner, 0) * 0.005 * diagonal, r2 = std::max(outer, 0) * 0.005 * diagonal;
    if (r1 > r2) std::swap(r1, r2);
    // Rings closer than this in ratio would nest thousands of times in a pixel.
    t.copies = !(r1 > 0) || r2 / r1 < 1.001;
    if (t.copies) return;
    const double strip = std::log(r2 / r1);
    t.outerRadius = r2;
    t.outerSquared = r2 * r2;
    t.inverseStrip = 1 / strip;
    t.turnPerNesting = angle * kRadiansPerDegree;
    // Entry i holds t at distance i / 4, with entry 0 taken at 0.25. The two extra entries keep
    // lerp's i + 1 in range, so r2 = 100 gives 402 entries.
    const size_t entries = size_t(r2 * kEntriesPerPixel) + 2;
    t.bandsAt.resize(entries);
    for (size_t i = 0; i < entries; ++i)
        t.bandsAt[i] = std::log(r2 / std::max(double(i) / kEntriesPerPixel, kNearestDistance)) * t.inverseStrip;
    t.bandScale.resize(kBandEntries + 1);
    t.bandCos.resize(kBandEntries + 1);
    t.bandSin.resize(kBandEntries + 1);
    for (int32_t i = 0; i <= kBandEntries; ++i) {
        const double f = double(i) / kBandEntries;
        t.bandScale[size_t(i)] = r2 * std::exp(-strip * f);
        t.bandCos[size_t(i)] = std::cos(t.turnPerNesting * f);
        t.bandSin[size_t(i)] = std::sin(t.turnPerNesting * f);
    }
    // Enough whole nestings to reach the innermost distance 0.25: log(400) / log 2 ≈ 8.6 gives 10
    // in the example.
    const size_t nestings = size_t(std::log(r2 / kNearestDistance) * t.inverseStrip) + 2;
    t.nestCos.resize(nestings);
    t.nestSin.resize(nestings);
    for (size_t k = 0; k < nestings; ++k) {
        t.nestCos[k] = std::cos(t.turnPerNesting * double(k));
        t.nestSin[k] = std::sin(t.turnPerNesting * double(k));
    }
}

// The caller must keep i + 1 inside the table.
double lerp(const std::vector<double>& table, size_t i, double f) { return table[i] + (table[i + 1] - table[i]) * f; }

}  // namespace

void DrosteMap(ImageEngine& engine, int32_t inner, int32_t outer, int32_t angle) {
    if (!engine.executing()) {
        RecordStep(engine, DrosteMap, StepShape{1, 0, 1, 1}, inner, outer, angle);
        return;
    }
    const RunBlock& run = engine.run;
    DrosteTables& tables = RunState<DrosteTables>(engine);
    if (run.cursor.firstLineOfStep) build(tables, run.region, inner, outer, angle);
    const DrosteTables& t = tables;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    // This is the largest start index whose next entry still exists; it is 0 when the table is
    // empty, as for copies.
    const size_t lastEntry = t.bandsAt.size() >= 2 ? t.bandsAt.size() - 2 : 0;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double u = x - cx, v = y - cy, squared = u * u + v * v;
        if (t.copies || squared >= t.outerSquared) return SourceAt(x, y);
        const double E = std::max(std::sqrt(squared), kNearestDistance);
        double bands;
        if (E < kExactWithin) {
            bands = std::log(t.outerRadius / E) * t.inverseStrip;
        } else {
            const double p = E * kEntriesPerPixel;
            const size_t i = std::min(size_t(p), lastEntry);
            bands = lerp(t.bandsAt, i, p - double(i));
        }
        // The table's last entries lie past the outer ring, where t < 0.
        bands = std::max(bands, 0.0);
        // In the example, a pixel at 25 gets t = log(100 / 25) / log 2 = 2: whole 2, fraction 0,
        // band radius 100. So its scale is 4 and it reads from the outer ring, turned by twice the
        // angle.
        const double whole = double(int64_t(bands));  // bands >= 0 and small
        const double p = (bands - whole) * kBandEntries;
        // Capped at 1023 so lerp's i + 1 reaches at most 1024, the last entry; frac(t) near 1
        // lands there.
        const size_t i = std::min(size_t(p), size_t(kBandEntries - 1));
        const double f = p - double(i);
        // Dividing by E turns the band radius into a factor on (u, v). A pixel at 70 has t ≈ 0.515
        // and band radius ≈ 70, so it reads its own distance, turned by 0.515 × angle.
        const double scale = lerp(t.bandScale, i, f) / E;
        const double bandCos = lerp(t.bandCos, i, f), bandSin = lerp(t.bandSin, i, f);
        const size_t k = size_t(whole);
        double nestCos, nestSin;
        // Nestings deeper than the table holds compute their turn directly.
        if (k < t.nestCos.size()) {
            nestCos = t.nestCos[k];
            nestSin = t.nestSin[k];
        } else {
            nestCos = std::cos(t.turnPerNesting * whole);
            nestSin = std::sin(t.turnPerNesting * whole);
        }
        // The angle-sum formulas join the band's fractional turn with the turn of the whole
        // nestings, then apply the scale.
        const double c = (bandCos * nestCos - bandSin * nestSin) * scale;
        const double s = (bandSin * nestCos + bandCos * nestSin) * scale;
        return SourceAt(cx + c * u - s * v, cy + s * u + c * v);
    });
}

}  // namespace kestrova
