#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Scatters the picture's pixels (each replaced by a random neighbour within a
// radius) and then softens or sharpens the scattered picture against its
// 3 x 3 mean.
//   radius a: limited to 7 when recorded, used as 0..6;
//   amount b: below 0 softens by |b| % towards the mean, above 0 sharpens by
//             b %, 0 no filter;
//   radial c: non-zero makes the radius grow from 0 at the effect centre to a
//             on the ellipse through the middles of the picture's edges;
//   limit d:  sharpening changes a channel by at most d.
// Recorded with count 1, ring and write-back on; writes blue, green and red.
void ScatterSmooth(ImageEngine& engine, int32_t radius, int32_t amount, int32_t radial, int32_t limit);

// What the scatter radius of a pixel depends on.
struct ScatterRadius {
    int32_t radius;   // a, 0..6
    bool radial;
    double centreX, centreY, inverseHalfX, inverseHalfY;
    int32_t x, y, dx, dy;  // the current line's first pixel and the step along it
};

// The scattered copy of one line: for every position i one EngineRandom draw r
// picks the ring line (r' mod (2p + 1)) - p lines across and the position
// ((r' >> 4) mod (2p + 1)) - p along, r' = r mod 123456789. ring holds the
// 17 LineRing lines past their padding, centre the ring line being copied.
void ScatterLineCopy(ImageEngine& engine, std::span<const PixelRecord* const> ring, int32_t centre,
                     const ScatterRadius& place, std::span<PixelRecord> copy);

// The 3 x 3 filter over three scattered lines (positions -1 .. n valid): with
// C the current pixel, M the 3 x 3 mean and w = |amount| * 256 / 100, amount
// < 0 gives (C * (256 - w) + M * w) >> 8, amount > 0 gives
// C + clamp(((C - M) * w) >> 8, -limit, limit), amount 0 gives C. Alpha and
// the other bytes follow the input pixel.
void ScatterSmoothLine(const PixelRecord* previous, const PixelRecord* current, const PixelRecord* next,
                       std::span<const PixelRecord> input, std::span<PixelRecord> output, int32_t amount,
                       int32_t limit);

}  // namespace kestrova
