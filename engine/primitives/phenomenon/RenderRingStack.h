#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// One flattened ring of RenderRingStack.
struct StackRing {
    double x, y;            // centre, region-relative pixels
    double sinTurn, cosTurn;
    double inverseRadius;
    double radius;          // pixels, across the ring's turn
};

struct RingStackTables {
    std::vector<StackRing> rings;
    double radius;          // R in pixels; 0 draws nothing
    bool bar;
    double sinBar, cosBar;  // of the bar's direction
    double barSqueeze;      // 100 / length: the bar's length is length percent of R
};

// The rings from the engine's generator, in the order drift, radius, turn
// per ring: a stack centred on the centre and tumbled at random (both flags
// 0), or one starting at the centre and running along the angle, straight
// (bar) or drifting sideways and widening (drift). (cx, cy) is the effect
// centre, region-relative.
RingStackTables RenderRingStackTables(ImageEngine& engine, double halfMin, double cx, double cy, int32_t sizePercent,
                                      int32_t lengthPercent, int32_t angle, int32_t rings, int32_t bar,
                                      int32_t drift);

// The bar's brightness 0..0.5 at (x, y) in the region, the effect centre at (cx, cy).
double RingStackBarLevel(const RingStackTables& t, double x, double y, double cx, double cy);

// One ring's brightness 0..1 at (x, y) in the region.
double RingStackRingLevel(const StackRing& ring, double x, double y);

// The brightest of the bar and the ring bands at (x, y) in the region, the
// effect centre at (cx, cy): p's blue, green and red are replaced, alpha
// kept.
void RingStackPixel(const RingStackTables& t, double x, double y, double cx, double cy, PixelRecord& p);

// Where a line lies: its first pixel (x, y) in the region, its step along,
// and the effect centre.
struct RingStackLinePlace {
    int32_t x, y;
    int32_t alongX, alongY;
    double cx, cy;
};

// The same for a whole line of length pixels, each ring evaluated only over
// the stretches its band crosses; levels holds length doubles of scratch.
void RingStackLine(const RingStackTables& t, const RingStackLinePlace& place, int32_t length, double* levels,
                   PixelRecord* out);

// RenderRingStack(size percent, length percent, angle, number of rings, bar
// flag, drift flag): flattened rings (three times wider than deep, radius
// half to one size percent of the smaller half side) lit from the side they
// face. Without flags they are stacked along the angle centred on the effect
// centre, each tumbled at random; with a flag the stack starts at the centre
// and runs length percent of R along the angle (0 up); the drift flag walks
// the rings sideways at random and widens them up to three times towards the
// stack's end (a tornado); the bar flag adds a glowing flat-sided bar along
// the stack. Overlaps keep the brightest. Per pixel a few products for each
// ring whose band holds the pixel (rings are culled line by
// line). Recorded with count 1, ring 1,
// write-back 1, lines independent.
void RenderRingStack(ImageEngine& engine, int32_t sizePercent, int32_t lengthPercent, int32_t angle, int32_t rings,
                     int32_t bar, int32_t drift);

}  // namespace kestrova
