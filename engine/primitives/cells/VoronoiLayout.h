#pragma once

// The seeds the Voronoi steps share: one seed at a random place in each cell
// of a grid over the picture (a jittered grid), and for each tile of a finer
// grid the few seeds that can be the nearest or the second nearest to any of
// its pixels, so that finding a pixel's cell costs a handful of distances
// whatever the number of seeds.

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The distances a Voronoi partition is measured in.
enum VoronoiMetric : int32_t {
    kVoronoiEuclidean = 0,  // sqrt(x^2 + y^2)
    kVoronoiChebyshev = 1,  // max(|x|, |y|)
    kVoronoiManhattan = 2,  // |x| + |y|
};

// The distance of (dx, dy) in a metric (other values: Euclidean).
double VoronoiDistance(int32_t metric, double dx, double dy);

// A pixel's nearest and second nearest seeds.
struct VoronoiNearest {
    int32_t first, second;  // seed indices; second is -1 with a single seed
    double firstDistance, secondDistance;
};

struct VoronoiLayout {
    int32_t width = 0, height = 0;  // the region it was laid over
    int32_t metric = 0;
    int32_t division = 0;           // as given, to know whether a later step may reuse it
    int32_t columns = 0, rows = 0;
    double cellWidth = 1, cellHeight = 1;
    std::vector<double> seedX, seedY;  // one per grid cell, row by row
    int32_t tileColumns = 0, tileRows = 0;  // the tiles that hold candidate lists
    double tileWidth = 1, tileHeight = 1;
    std::vector<int32_t> candidateStart;  // per tile, into candidates; one more at the end
    std::vector<int32_t> candidates;

    int32_t seeds() const { return int32_t(seedX.size()); }
    // The nearest and second nearest seeds of the pixel (x, y) of the region.
    VoronoiNearest nearest(int32_t x, int32_t y) const;
    // The distance from (x, y) to the border between its two nearest cells:
    // the exact distance to their bisector for Euclidean cells, the
    // difference of the two distances over its gradient's length for the
    // others (none inside an area where the two distances tie).
    double borderDistance(int32_t x, int32_t y, const VoronoiNearest& n) const;
};

// The grid of division over a width x height region: division of 65,536 or
// more packs the columns (bits 0..15) and the rows (bits 16..30); a smaller
// one is the number of seeds (below 1: one), laid on a grid of about that many cells shaped
// like the picture. At least one column and one row, at most one cell per
// pixel.
void VoronoiGrid(int32_t division, int32_t width, int32_t height, int32_t& columns, int32_t& rows);

// Lays the seeds from the engine's generator: two draws per cell, row by row.
VoronoiLayout MakeVoronoiLayout(ImageEngine& engine, int32_t metric, int32_t division, int32_t width,
                                int32_t height);

// The run's layout, shared by VoronoiCells and VoronoiEdges.
struct VoronoiRunState {
    VoronoiLayout layout;
};

}  // namespace kestrova
