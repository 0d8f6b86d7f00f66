#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/cells/VoronoiLayout.h"

namespace kestrova {

// VoronoiCells(metric, division): the picture cut into Voronoi cells, each
// filled with the mean colour of its pixels (a crystallised, stained-glass
// picture). metric: 0 Euclidean, 1 Chebyshev (square cells' corners),
// 2 Manhattan (diamond-cornered cells); division: the seeds' jittered grid
// (VoronoiGrid: packed columns and rows, or a number of seeds). The seeds
// come from the engine's generator and stay in the run's VoronoiRunState for
// VoronoiEdges. Alpha is kept. Whole-picture step (one pass to find every
// pixel's cell and the cells' means), lines independent. Cost: a handful of
// distances per pixel whatever the number of seeds.
void VoronoiCells(ImageEngine& engine, int32_t metric, int32_t division);

// Every pixel's cell (row by row) in a layout over width x height.
std::vector<int32_t> VoronoiLabels(const VoronoiLayout& layout);

// The mean blue, green and red (0x00RRGGBB) of each cell's pixels, truncated;
// black for a cell without pixels.
std::vector<uint32_t> VoronoiMeans(const VoronoiLayout& layout, const std::vector<int32_t>& labels,
                                   const std::vector<PixelRecord>& picture);

}  // namespace kestrova
