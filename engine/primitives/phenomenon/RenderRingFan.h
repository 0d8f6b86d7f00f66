#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// One ring of RenderRingFan: its turn and its colour, channels 0..1.
struct FanRing {
    double sinPhi, cosPhi;
    double red, green, blue;
};

struct RingFanTables {
    std::vector<FanRing> rings;
    double radius;         // R in pixels; 0 draws nothing
    double squeeze;        // 100 / ratio: the ellipse's axis along its turn is ratio percent of R
};

// The rings for a region whose smaller half side is halfMin. Each ring i of
// n is fanned (i / (n - 1) - 0.5) x spread degrees (one ring: -spread / 2);
// its hue is the colour value's turned by the angle and twice its fan
// offset; random != 0 turns each ring at random instead (one draw per ring).
RingFanTables RenderRingFanTables(ImageEngine& engine, double halfMin, int32_t sizePercent, int32_t ratioPercent,
                                  int32_t angle, int32_t spread, int32_t rings, int32_t colourValue, int32_t random);

// The brightest ring band channel by channel at (dx, dy) pixels from the
// centre: p's blue, green and red are replaced, alpha kept.
void RingFanPixel(const RingFanTables& t, double dx, double dy, PixelRecord& p);

// One ring's band value (RingArcBand) at (dx, dy) pixels from the centre.
double RingFanBand(const RingFanTables& t, const FanRing& ring, double dx, double dy);

// Where a line lies: its first pixel (x, y) in the region, its step along,
// and the effect centre.
struct RingFanLinePlace {
    int32_t x, y;
    int32_t alongX, alongY;
    double cx, cy;
};

// The brightest band of each channel at a pixel so far.
struct FanChannels {
    double red, green, blue;
};

// The same for a whole line of length pixels, each ring evaluated only over
// the stretches its band crosses; channels is scratch for length
// pixels.
void RingFanLine(const RingFanTables& t, const RingFanLinePlace& place, int32_t length, FanChannels* channels,
                 PixelRecord* out);

// RenderRingFan(size percent, ratio percent, angle, spread, number of rings,
// colour value, random): equal ellipses around the effect centre, radius R =
// size percent of the smaller half side across their turn and ratio percent
// of R along it, each drawn as the band between 0.75 and 1 of its radius
// with a tent-shaped brightness, turned by its own angle fanned over the
// spread (or at random), in the colour value's colour with the hue turning
// from ring to ring. Overlapping rings keep the brightest channel: with
// narrow ellipses the petals draw a spirograph. Per pixel a few products
// for each ring whose band holds it (rings are culled line by line), one
// square root per ring band.
// Recorded with count 1, ring 1, write-back 1, lines independent.
void RenderRingFan(ImageEngine& engine, int32_t sizePercent, int32_t ratioPercent, int32_t angle, int32_t spread,
                   int32_t rings, int32_t colourValue, int32_t random);

}  // namespace kestrova
