#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// One beam of RenderBeams, as its step's first line sets it up.
struct Beam {
    double sinPhi, cosPhi;  // of the direction its tail runs in (0 straight up)
    double headFactor;      // h: the head's radius is width / h half-mins
    double headOverWidth;   // h / width
    uint8_t blue, green, red;
};

struct BeamTables {
    std::vector<Beam> beams;
    double inverseHalfMin;  // pixels to half-mins
    double width;           // g: ratio percent / 100, at least 0.005
    int32_t mode;           // kPlainBeams or kPulsedBeams
};

inline constexpr int32_t kPlainBeams = -1;
inline constexpr int32_t kPulsedBeams = -2;

// The beams for a region whose smaller half side is halfMin: directions
// spread by whole degrees ((i x 360) / n) from the angle; one beam is white,
// several take four draws each from the engine's generator (thickness, then
// red, green, blue).
BeamTables RenderBeamTables(ImageEngine& engine, double halfMin, int32_t beams, int32_t thickness,
                            int32_t ratioPercent, int32_t angle, int32_t mode);

// One beam's brightness 0..255 at (dx, dy) pixels from the centre.
int32_t BeamLevel(const BeamTables& t, const Beam& b, double dx, double dy);

// The beams screened over black at (dx, dy) pixels from the centre: p
// becomes the all-zero record with its blue, green and red set.
void BeamPixel(const BeamTables& t, double dx, double dy, PixelRecord& p);

// Where a line lies: its first pixel (x, y) in the region, its step along,
// and the effect centre.
struct BeamLinePlace {
    int32_t x, y;
    int32_t alongX, alongY;
    double cx, cy;
};

// The same for a whole line of length pixels, each beam evaluated only over
// the stretch its wedge crosses: out[i] is BeamPixel's result at the i-th
// pixel.
void BeamLine(const BeamTables& t, const BeamLinePlace& place, int32_t length, PixelRecord* out);

// RenderBeams(number of beams, thickness, ratio percent, angle, mode): beams
// sent out from the effect centre, each a disc-shaped head at the centre
// (brightness a cone over radius width / h half-mins) and a tail that runs
// away along its direction to the picture's edge, widening linearly from
// the head's radius and bright along its middle, fading to its sides. A
// single beam is white and runs along the angle (0 up, 90 right); several
// are spread evenly around the centre with random colours and thicknesses.
// Mode -1 draws plain tails, mode -2 pulses them between 96/256 and full
// brightness every half half-min. Beams are screened one over another on
// black; alpha is left 0. Per pixel a few products for each beam whose
// wedge it lies in, and at most one square root. Recorded with count 1, ring 1, write-back 1, lines
// independent.
void RenderBeams(ImageEngine& engine, int32_t beams, int32_t thickness, int32_t ratioPercent, int32_t angle,
                 int32_t mode);

}  // namespace kestrova
