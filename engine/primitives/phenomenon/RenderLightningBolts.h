#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The settings of one set of lightning bolts, in the order they are recorded.
struct LightningBoltSettings {
    int32_t lengthPercent;  // bolt length in percent of the smaller half side
    int32_t repetitions;    // sets of bolts drawn over one another
    int32_t lines;          // n: n - 1 bolts per set
    int32_t points;         // points per bolt, 3 or more
    int32_t jitterPercent;  // how far inner points stray sideways, in percent of a bolt length
    int32_t angle;          // degrees, 0 straight up
    int32_t spread;         // degrees the bolts of a set fan out over (below 1: all one way)
    int32_t twistPercent;   // signed; curls the bolts around the centre
    int32_t centred;        // 1: each bolt runs through the centre instead of from it
};

// Every bolt's points in picture coordinates (x, y pairs, points per bolt
// after points per bolt), drawn from the engine's generator: two draws per
// inner point (side, then along), bolt by bolt, set after set. centreX and
// centreY are the effect centre in the region; x0, y0 its origin.
std::vector<int32_t> LightningBoltPoints(ImageEngine& engine, const LightningBoltSettings& s, double halfMin,
                                         double centreX, double centreY, int32_t x0, int32_t y0);

// RenderLightningBolts(length percent, repetitions, number of lines, points
// per bolt, jitter percent, angle, spread, twist percent, centred): zig-zag
// white lines sent out from the effect centre, n - 1 per set: each bolt is a
// polyline of points that step one bolt length out in equal steps, every
// inner point shifted at random by up to half a step along and jitter
// percent sideways. The bolts fan out over spread degrees around the angle;
// a twist turns each point further around the centre in proportion to its
// index, so the bolts curl into a vortex; the centred flag makes each bolt
// run from half a length on one side of the centre to half a length on the
// other. Drawn into the output picture on the step's first line; every line
// then reads its own line of the output picture back, so the bolts land on
// the earlier steps' result. Points per bolt are recorded as at least 3.
// Cost: the bolts' pixels, once. Recorded with count 1, ring 0, write-back 1.
void RenderLightningBolts(ImageEngine& engine, int32_t lengthPercent, int32_t repetitions, int32_t lines,
                          int32_t points, int32_t jitterPercent, int32_t angle, int32_t spread, int32_t twistPercent,
                          int32_t centred);

}  // namespace kestrova
