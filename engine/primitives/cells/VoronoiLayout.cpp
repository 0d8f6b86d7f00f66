#include "engine/primitives/cells/VoronoiLayout.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

// The smallest and largest distances from a seed to the pixels of a cell.
double gapTo(double lo, double hi, double v) { return v < lo ? lo - v : (v > hi ? v - hi : 0); }
double farTo(double lo, double hi, double v) { return std::max(std::abs(v - lo), std::abs(v - hi)); }

}  // namespace

double VoronoiDistance(int32_t metric, double dx, double dy) {
    dx = std::abs(dx), dy = std::abs(dy);
    switch (metric) {
        case kVoronoiChebyshev: return std::max(dx, dy);
        case kVoronoiManhattan: return dx + dy;
        default: return std::sqrt(dx * dx + dy * dy);
    }
}

VoronoiNearest VoronoiLayout::nearest(int32_t x, int32_t y) const {
    const int32_t i = std::clamp(int32_t(x / cellWidth), 0, columns - 1);
    const int32_t j = std::clamp(int32_t(y / cellHeight), 0, rows - 1);
    const size_t cell = size_t(i) + size_t(j) * size_t(columns);
    VoronoiNearest n{-1, -1, 1e300, 1e300};
    for (int32_t k = candidateStart[cell]; k < candidateStart[cell + 1]; ++k) {
        const int32_t s = candidates[size_t(k)];
        const double d = VoronoiDistance(metric, x - seedX[size_t(s)], y - seedY[size_t(s)]);
        // Ties go to the lower seed index, so every pixel has one answer.
        if (d < n.firstDistance || (d == n.firstDistance && s < n.first)) {
            n.second = n.first, n.secondDistance = n.firstDistance;
            n.first = s, n.firstDistance = d;
        } else if (d < n.secondDistance || (d == n.secondDistance && s < n.second)) {
            n.second = s, n.secondDistance = d;
        }
    }
    return n;
}

double VoronoiLayout::borderDistance(int32_t x, int32_t y, const VoronoiNearest& n) const {
    if (n.second < 0) return 1e300;
    const double ax = seedX[size_t(n.first)], ay = seedY[size_t(n.first)];
    const double bx = seedX[size_t(n.second)], by = seedY[size_t(n.second)];
    if (metric != kVoronoiChebyshev && metric != kVoronoiManhattan) {
        const double apart = std::hypot(bx - ax, by - ay);
        if (apart < 1e-9) return 0;
        return (n.secondDistance * n.secondDistance - n.firstDistance * n.firstDistance) / (2 * apart);
    }
    // The difference of the two distances over the length of its gradient.
    // Where two seeds lie on a diagonal these metrics tie over a whole area
    // (the gradient vanishes there): that area belongs to the first seed's
    // cell and lies inside it, not on its border.
    const auto gradient = [&](double dx, double dy, double& gx, double& gy) {
        const double sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
        if (metric == kVoronoiManhattan) {
            gx = sx, gy = sy;
        } else if (std::abs(dx) >= std::abs(dy)) {
            gx = sx, gy = 0;
        } else {
            gx = 0, gy = sy;
        }
    };
    double gax, gay, gbx, gby;
    gradient(x - ax, y - ay, gax, gay);
    gradient(x - bx, y - by, gbx, gby);
    const double slope = std::hypot(gbx - gax, gby - gay);
    return slope > 0 ? (n.secondDistance - n.firstDistance) / slope : 1e300;
}

void VoronoiGrid(int32_t division, int32_t width, int32_t height, int32_t& columns, int32_t& rows) {
    const int32_t w = std::max(width, 1), h = std::max(height, 1);
    if (division >= 0x10000) {
        columns = int32_t(uint32_t(division) & 0xFFFF), rows = int32_t(uint32_t(division) >> 16);
    } else {
        const double seeds = std::max(division, 1);
        columns = int32_t(std::lround(std::sqrt(seeds * w / h)));
        columns = std::max(columns, 1);
        rows = int32_t(std::lround(seeds / columns));
    }
    columns = std::clamp(columns, 1, w), rows = std::clamp(rows, 1, h);
}

VoronoiLayout MakeVoronoiLayout(ImageEngine& engine, int32_t metric, int32_t division, int32_t width,
                                int32_t height) {
    VoronoiLayout l;
    l.width = width, l.height = height, l.metric = metric, l.division = division;
    VoronoiGrid(division, width, height, l.columns, l.rows);
    l.cellWidth = double(std::max(width, 1)) / l.columns, l.cellHeight = double(std::max(height, 1)) / l.rows;
    const size_t cells = size_t(l.columns) * size_t(l.rows);
    l.seedX.resize(cells), l.seedY.resize(cells);
    for (int32_t j = 0; j < l.rows; ++j)
        for (int32_t i = 0; i < l.columns; ++i) {
            const uint32_t rx = EngineRandom(engine), ry = EngineRandom(engine);
            const size_t s = size_t(i) + size_t(j) * size_t(l.columns);
            l.seedX[s] = (i + (rx % 4096) / 4096.0) * l.cellWidth;
            l.seedY[s] = (j + (ry % 4096) / 4096.0) * l.cellHeight;
        }

    // For each cell: the second smallest of the farthest distances of the
    // seeds around it bounds the second nearest seed of every pixel in it; a
    // seed k cells off lies at least k - 1 cells' widths away, so the seeds
    // within the bound are found in a window sized by it, and those whose
    // nearest distance is within the bound are the cell's candidates.
    l.candidateStart.assign(cells + 1, 0);
    for (int32_t j = 0; j < l.rows; ++j)
        for (int32_t i = 0; i < l.columns; ++i) {
            const double x0 = i * l.cellWidth, x1 = (i + 1) * l.cellWidth;
            const double y0 = j * l.cellHeight, y1 = (j + 1) * l.cellHeight;
            double best = 1e300, bound = 1e300;
            for (int32_t jj = std::max(j - 1, 0); jj <= std::min(j + 1, l.rows - 1); ++jj)
                for (int32_t ii = std::max(i - 1, 0); ii <= std::min(i + 1, l.columns - 1); ++ii) {
                    const size_t s = size_t(ii) + size_t(jj) * size_t(l.columns);
                    const double far = VoronoiDistance(metric, farTo(x0, x1, l.seedX[s]), farTo(y0, y1, l.seedY[s]));
                    if (far < best) bound = best, best = far;
                    else if (far < bound) bound = far;
                }
            const double reachX = std::min(bound / l.cellWidth + 1, double(l.columns));
            const double reachY = std::min(bound / l.cellHeight + 1, double(l.rows));
            const int32_t iLo = std::max(i - int32_t(reachX), 0), iHi = std::min(i + int32_t(reachX), l.columns - 1);
            const int32_t jLo = std::max(j - int32_t(reachY), 0), jHi = std::min(j + int32_t(reachY), l.rows - 1);
            for (int32_t jj = jLo; jj <= jHi; ++jj)
                for (int32_t ii = iLo; ii <= iHi; ++ii) {
                    const size_t s = size_t(ii) + size_t(jj) * size_t(l.columns);
                    if (VoronoiDistance(metric, gapTo(x0, x1, l.seedX[s]), gapTo(y0, y1, l.seedY[s])) <= bound)
                        l.candidates.push_back(int32_t(s));
                }
            l.candidateStart[size_t(i) + size_t(j) * size_t(l.columns) + 1] = int32_t(l.candidates.size());
        }
    return l;
}

}  // namespace kestrova
