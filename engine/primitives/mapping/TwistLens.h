#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// What TwistLens computes once per step.
struct TwistGeometry {
    double ax, ay;     // zone scales of the two axes
    double rings;      // n, at least 1
    double turn;       // B = |strength| / 100 of a full turn
    double lo, hi;     // the distance window that is turned
    int32_t lobes, shape, ringCount, strength;
};
TwistGeometry TwistLensGeometry(int32_t size, int32_t aspect, int32_t strength, int32_t lobes, int32_t shape,
                                int32_t rings);

// The zone distance E of a pixel at (X, Y) (distances scaled by the zone) for
// the shape: 0 ellipse, 1 rectangle, 2 rhombus, 3 lobed.
double TwistZoneDistance(const TwistGeometry& g, double X, double Y);

// The angle in degrees a pixel at zone distance E inside the window turns by.
double TwistAngle(const TwistGeometry& g, double E);

// TwistLens(size, aspect, strength, lobes, shape, rings, source): turns the
// picture around the effect centre by an angle that depends on the distance,
// inside a zone of the given shape (size in percent of the half extents,
// aspect 50 even). A smooth twist (rings 0) turns most at the centre and not
// at all at the zone's edge; rings > 0 turn in steps ring by ring outwards
// from half the zone, rings < 0 only inside the zone. Pixels outside the
// turned window are copied. The picture read is the source (0), copy A (1) or
// copy B (2); a copy is filled on the step's first line with the picture the
// earlier steps left. One bilinear sample, a sine and a cosine per turned
// pixel. Recorded with seven arguments; one step, ring 0, write-back 1, lines
// independent.
void TwistLens(ImageEngine& engine, int32_t size, int32_t aspect, int32_t strength, int32_t lobes, int32_t shape,
               int32_t rings, int32_t source);

}  // namespace kestrova
