#include "engine/primitives/warp/WrinkleFold.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/GeneratorRandom.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {
namespace {

// A facet's source position as an affine map of the output position, and
// its shade (-256..256).
struct Facet {
    double ax, bx, cx;  // source x = ax x + bx y + cx
    double ay, by, cy;
    int32_t shade;
};

struct CreasePoint {
    double x, y;            // where the crease point lies in the picture
    double sourceX, sourceY;  // what it reads
    double height;
};

inline constexpr uint16_t kNoFacet = 0xFFFF;

// A source position beyond a side of the picture mirrored back in, as paper
// pulled over its edge would show its own margin; held on the picture after.
SourcePosition MirroredSource(const ProcessRegion& r, double x, double y) {
    auto mirrored = [](double v, double span) { return v < 0 ? -v : v > span ? 2 * span - v : v; };
    return HeldSource(r, mirrored(x, r.spanX), mirrored(y, r.spanY));
}

struct WrinkleFoldState {
    std::vector<Facet> facets;
    std::vector<uint16_t> facetOf;  // per pixel of the region, row by row
    bool flat = true;
};

// A random number in -1..1 from the engine's generator.
double randomUnit(ImageEngine& engine) { return 2 * RandomShare(engine) - 1; }

// Writes index into every pixel of the map whose centre lies in the triangle
// a, b, c: rows and columns half open, each edge cut with its ends in one
// order, so that triangles sharing an edge share its crossings and every
// pixel under the lattice belongs to exactly one facet.
void drawFacet(const CreasePoint& a, const CreasePoint& b, const CreasePoint& c, uint16_t index, int32_t width,
               int32_t height, std::vector<uint16_t>& map) {
    const CreasePoint* corners[3] = {&a, &b, &c};
    std::sort(corners, corners + 3, [](const CreasePoint* p, const CreasePoint* q) {
        return p->y < q->y || (p->y == q->y && p->x < q->x);
    });
    const CreasePoint& top = *corners[0];
    const CreasePoint& middle = *corners[1];
    const CreasePoint& bottom = *corners[2];
    auto crossing = [](const CreasePoint& upper, const CreasePoint& lower, double y) {
        return upper.x + (y - upper.y) * (lower.x - upper.x) / (lower.y - upper.y);
    };
    const int32_t firstRow = std::max(int32_t(std::ceil(top.y)), 0);
    const int32_t endRow = std::min(int32_t(std::ceil(bottom.y)), height);
    for (int32_t y = firstRow; y < endRow; ++y) {
        const double onLong = crossing(top, bottom, y);
        const double onShort = y < middle.y ? crossing(top, middle, y) : crossing(middle, bottom, y);
        const double left = std::min(onLong, onShort), right = std::max(onLong, onShort);
        const int32_t x0 = std::max(int32_t(std::ceil(left)), 0);
        const int32_t x1 = std::min(int32_t(std::ceil(right)), width);
        if (x0 < x1) std::fill(map.begin() + (ptrdiff_t(y) * width + x0), map.begin() + (ptrdiff_t(y) * width + x1), index);
    }
}

// The affine map and shade of the triangle a, b, c; false when it has no area.
bool facetOf(const CreasePoint& a, const CreasePoint& b, const CreasePoint& c, double lightX, double lightY,
             Facet& facet) {
    const double e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
    const double det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-9) return false;
    // Barycentric weights of b and c as affine functions of the position.
    const double ux = e2y / det, uy = -e2x / det, u0 = -(a.x * ux + a.y * uy);
    const double vx = -e1y / det, vy = e1x / det, v0 = -(a.x * vx + a.y * vy);
    const double f1x = b.sourceX - a.sourceX, f1y = b.sourceY - a.sourceY;
    const double f2x = c.sourceX - a.sourceX, f2y = c.sourceY - a.sourceY;
    facet.ax = ux * f1x + vx * f2x;
    facet.bx = uy * f1x + vy * f2x;
    facet.cx = a.sourceX + u0 * f1x + v0 * f2x;
    facet.ay = ux * f1y + vx * f2y;
    facet.by = uy * f1y + vy * f2y;
    facet.cy = a.sourceY + u0 * f1y + v0 * f2y;
    // The facet's slope; it faces the light where it rises away from it.
    const double h1 = b.height - a.height, h2 = c.height - a.height;
    const double slopeX = ux * h1 + vx * h2, slopeY = uy * h1 + vy * h2;
    const double facing = -(slopeX * lightX + slopeY * lightY);
    facet.shade = int32_t(std::lround(std::clamp(facing * 0.8 * 256, -140.0, 140.0)));
    return true;
}

void buildFacets(ImageEngine& engine, const ProcessRegion& r, const CentreGeometry& centre, int32_t division,
                 int32_t dose, int32_t light, WrinkleFoldState& state) {
    state.flat = dose == 0;
    state.facets.clear();
    state.facetOf.assign(size_t(r.width) * size_t(r.height), kNoFacet);
    if (state.flat) return;
    const double cell = std::max(std::max(r.spanX, r.spanY), 1.0) / (2 + 2 * std::clamp(division, 1, 10));
    const double strength = std::min(std::abs(dose), 100) * 0.01;
    const double reach = strength * 0.8 * cell;
    const double relief = (dose < 0 ? -1 : 1) * std::min(strength, 0.25) * cell;
    const double turn = (135.0 + light) * kRadiansPerDegree;
    const double lightX = std::cos(turn), lightY = -std::sin(turn);

    // The lattice covers the picture and one cell beyond every side.
    const int32_t i0 = int32_t(std::floor((-cell - centre.centreX) / cell));
    const int32_t i1 = int32_t(std::ceil((r.spanX + cell - centre.centreX) / cell));
    const int32_t j0 = int32_t(std::floor((-cell - centre.centreY) / cell));
    const int32_t j1 = int32_t(std::ceil((r.spanY + cell - centre.centreY) / cell));
    const int32_t across = i1 - i0 + 1, down = j1 - j0 + 1;
    std::vector<CreasePoint> points(size_t(across) * size_t(down));
    std::vector<uint8_t> diagonals(points.size());
    for (int32_t j = 0; j < down; ++j)
        for (int32_t i = 0; i < across; ++i) {
            CreasePoint& p = points[size_t(j) * size_t(across) + size_t(i)];
            const double latticeX = centre.centreX + (i0 + i) * cell, latticeY = centre.centreY + (j0 + j) * cell;
            // The shifts fade out within a cell of the sides.
            const double inside = std::min(std::min(latticeX, r.spanX - latticeX), std::min(latticeY, r.spanY - latticeY));
            const double weight = std::clamp(inside / cell, 0.0, 1.0);
            p.x = latticeX + 0.22 * cell * randomUnit(engine);
            p.y = latticeY + 0.22 * cell * randomUnit(engine);
            p.sourceX = p.x + reach * weight * randomUnit(engine);
            p.sourceY = p.y + reach * weight * randomUnit(engine);
            p.height = relief * weight * randomUnit(engine);
            diagonals[size_t(j) * size_t(across) + size_t(i)] = uint8_t(RandomShare(engine) < 0.5);
        }
    auto at = [&](int32_t i, int32_t j) -> const CreasePoint& { return points[size_t(j) * size_t(across) + size_t(i)]; };
    for (int32_t j = 0; j + 1 < down; ++j)
        for (int32_t i = 0; i + 1 < across; ++i) {
            const CreasePoint &a = at(i, j), &b = at(i + 1, j), &c = at(i, j + 1), &d = at(i + 1, j + 1);
            const bool falling = diagonals[size_t(j) * size_t(across) + size_t(i)] != 0;
            const CreasePoint* halves[2][3] = {{&a, &b, falling ? &d : &c}, {falling ? &a : &b, &d, &c}};
            for (const auto& t : halves) {
                Facet facet;
                if (state.facets.size() >= kNoFacet || !facetOf(*t[0], *t[1], *t[2], lightX, lightY, facet)) continue;
                const uint16_t index = uint16_t(state.facets.size());
                state.facets.push_back(facet);
                drawFacet(*t[0], *t[1], *t[2], index, r.width, r.height, state.facetOf);
            }
        }
}

}  // namespace

void WrinkleFold(ImageEngine& engine, int32_t division, int32_t dose, int32_t light) {
    if (!engine.executing()) {
        RecordStep(engine, WrinkleFold, StepShape{1, 0, 1, 1}, division, dose, light);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    WrinkleFoldState& state = RunState<WrinkleFoldState>(engine);
    if (run.cursor.firstLineOfStep) buildFacets(engine, r, run.centre, division, dose, light, state);
    const WrinkleFoldState& s = state;
    SampleShadedLine(engine, run.source, [&](int32_t x, int32_t y, int32_t& shade) {
        const uint16_t index = s.flat ? kNoFacet : s.facetOf[size_t(y) * size_t(r.width) + size_t(x)];
        if (index == kNoFacet) return SourceAt(x, y);
        const Facet& f = s.facets[index];
        shade = f.shade;
        return MirroredSource(r, f.ax * x + f.bx * y + f.cx, f.ay * x + f.by * y + f.cy);
    });
}

}  // namespace kestrova
