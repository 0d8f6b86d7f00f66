#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The settings of RenderParallelBolts, in the order they are recorded.
struct ParallelBoltSettings {
    int32_t repetitions;     // sets of lines drawn over one another
    int32_t lines;           // lines per set, spread evenly over the picture
    int32_t points;          // points per line, spread evenly from edge to edge
    int32_t widthPercent;    // jitter of each point across the line, in percent of the lines' spacing
    int32_t packedPercent;   // how far the lines are pulled towards the centre (100: all through it)
};

// Every line's points in picture coordinates (x, y pairs, points per line
// after points per line; fewer than 2 points count as 2), one draw of the
// engine's generator per point, line by line, set after set: horizontal
// lines, or vertical ones when vertical is true.
std::vector<int32_t> ParallelBoltPoints(ImageEngine& engine, const ParallelBoltSettings& s, const ProcessRegion& r,
                                        double centreX, double centreY, bool vertical);

// RenderParallelBolts(repetitions, number of lines, points per line, width
// percent, densely packed percent): rows of jagged white lines across the
// whole picture, each a polyline through points spread evenly from one edge
// to the other and jittered at random across the line; the lines are spread
// evenly over the picture and pulled towards the effect centre by "densely
// packed". They run horizontally when the step runs by rows, vertically
// when it runs by columns. Drawn into the output picture on the step's
// first line; nothing is written back. Cost: the lines' pixels, once.
// Recorded with count 1, ring 0, write-back 0.
void RenderParallelBolts(ImageEngine& engine, int32_t repetitions, int32_t lines, int32_t points,
                         int32_t widthPercent, int32_t packedPercent);

}  // namespace kestrova
