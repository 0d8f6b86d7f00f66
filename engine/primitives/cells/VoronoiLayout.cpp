#include "engine/primitives/cells/VoronoiLayout.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

constexpr int32_t kTileSplit = 4;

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

namespace {

// The nearest two of a cell's candidates, compared by a key that grows with
// the distance (the square for Euclidean distances, saving a root per seed).
template <int32_t Metric>
VoronoiNearest nearestOf(const VoronoiLayout& l, const int32_t* begin, const int32_t* end, double x, double y) {
    VoronoiNearest n{-1, -1, 1e300, 1e300};
    for (const int32_t* c = begin; c != end; ++c) {
        const int32_t s = *c;
        const double dx = std::abs(x - l.seedX[size_t(s)]), dy = std::abs(y - l.seedY[size_t(s)]);
        const double d = Metric == kVoronoiChebyshev ? std::max(dx, dy)
                         : Metric == kVoronoiManhattan ? dx + dy
                                                       : dx * dx + dy * dy;
        // Ties go to the lower seed index, so every pixel has one answer.
        if (d < n.firstDistance || (d == n.firstDistance && s < n.first)) {
            n.second = n.first, n.secondDistance = n.firstDistance;
            n.first = s, n.firstDistance = d;
        } else if (d < n.secondDistance || (d == n.secondDistance && s < n.second)) {
            n.second = s, n.secondDistance = d;
        }
    }
    if (Metric != kVoronoiChebyshev && Metric != kVoronoiManhattan) {
        n.firstDistance = std::sqrt(n.firstDistance);
        if (n.second >= 0) n.secondDistance = std::sqrt(n.secondDistance);
    }
    return n;
}

}  // namespace

VoronoiNearest VoronoiLayout::nearest(int32_t x, int32_t y) const {
    const int32_t i = std::clamp(int32_t(x / tileWidth), 0, tileColumns - 1);
    const int32_t j = std::clamp(int32_t(y / tileHeight), 0, tileRows - 1);
    const size_t cell = size_t(i) + size_t(j) * size_t(tileColumns);
    const int32_t* begin = candidates.data() + candidateStart[cell];
    const int32_t* end = candidates.data() + candidateStart[cell + 1];
    switch (metric) {
        case kVoronoiChebyshev: return nearestOf<kVoronoiChebyshev>(*this, begin, end, x, y);
        case kVoronoiManhattan: return nearestOf<kVoronoiManhattan>(*this, begin, end, x, y);
        default: return nearestOf<kVoronoiEuclidean>(*this, begin, end, x, y);
    }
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

    // Candidates per tile (each grid cell cut into up to 4 x 4 tiles): the
    // second smallest of the farthest distances from the tile to the seeds
    // around it bounds the second nearest seed of each of its pixels; the
    // seeds whose nearest distance to the tile is within that bound are its
    // candidates. They lie in the grid cells the bound reaches.
    l.tileColumns = std::min(l.columns * kTileSplit, std::max(width, 1));
    l.tileRows = std::min(l.rows * kTileSplit, std::max(height, 1));
    l.tileWidth = double(std::max(width, 1)) / l.tileColumns, l.tileHeight = double(std::max(height, 1)) / l.tileRows;
    const size_t tiles = size_t(l.tileColumns) * size_t(l.tileRows);
    l.candidateStart.assign(tiles + 1, 0);
    const auto cellOf = [](double v, double size, int32_t count) { return std::clamp(int32_t(v / size), 0, count - 1); };
    for (int32_t tj = 0; tj < l.tileRows; ++tj)
        for (int32_t ti = 0; ti < l.tileColumns; ++ti) {
            const double x0 = ti * l.tileWidth, x1 = (ti + 1) * l.tileWidth;
            const double y0 = tj * l.tileHeight, y1 = (tj + 1) * l.tileHeight;
            const int32_t i = cellOf((x0 + x1) / 2, l.cellWidth, l.columns);
            const int32_t j = cellOf((y0 + y1) / 2, l.cellHeight, l.rows);
            double best = 1e300, bound = 1e300;
            for (int32_t jj = std::max(j - 1, 0); jj <= std::min(j + 1, l.rows - 1); ++jj)
                for (int32_t ii = std::max(i - 1, 0); ii <= std::min(i + 1, l.columns - 1); ++ii) {
                    const size_t s = size_t(ii) + size_t(jj) * size_t(l.columns);
                    const double far = VoronoiDistance(metric, farTo(x0, x1, l.seedX[s]), farTo(y0, y1, l.seedY[s]));
                    if (far < best) bound = best, best = far;
                    else if (far < bound) bound = far;
                }
            if (bound > 1e299) bound = best;  // a single seed
            const int32_t iLo = cellOf(x0 - bound, l.cellWidth, l.columns), iHi = cellOf(x1 + bound, l.cellWidth, l.columns);
            const int32_t jLo = cellOf(y0 - bound, l.cellHeight, l.rows), jHi = cellOf(y1 + bound, l.cellHeight, l.rows);
            for (int32_t jj = jLo; jj <= jHi; ++jj)
                for (int32_t ii = iLo; ii <= iHi; ++ii) {
                    const size_t s = size_t(ii) + size_t(jj) * size_t(l.columns);
                    if (VoronoiDistance(metric, gapTo(x0, x1, l.seedX[s]), gapTo(y0, y1, l.seedY[s])) <= bound)
                        l.candidates.push_back(int32_t(s));
                }
            l.candidateStart[size_t(ti) + size_t(tj) * size_t(l.tileColumns) + 1] = int32_t(l.candidates.size());
        }
    return l;
}

}  // namespace kestrova
