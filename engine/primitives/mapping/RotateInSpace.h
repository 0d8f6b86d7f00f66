#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// What RotateInSpace computes once per step.
struct SpaceRotation {
    double viewDistance;              // A = half x + half y
    double su, sv;                    // plane scales: distance / 100 / span
    double sinA, cosA, sinB, cosB, sinG, cosG;
    double offsetJ, offsetI;          // N and O: where the middle lands (placed)
    int32_t mirror, placed;
};
SpaceRotation SpaceRotationOf(const ProcessRegion& region, int32_t alpha, int32_t beta, int32_t gamma,
                              int32_t distance, int32_t mirror, int32_t placed, int32_t offsetX, int32_t offsetY);

// The plane coordinates (J across, I down, 1 = the whole picture) seen at
// (E, G) pixels from the centre; false when that point of the plane is not in
// front of the viewer (depth 0 or less).
struct PlanePoint {
    double J, I;
};
bool ProjectOntoPlane(const SpaceRotation& s, double E, double G, PlanePoint& point);

// Where each pixel of the cursor's line samples, in 1/10,000 pixel, seen
// from the centre (cx, cy), and whether it is behind the viewer (then
// sampled at 0, 0, to be emptied).
void SpaceRotationLine(const SpaceRotation& s, const ProcessRegion& region, double cx, double cy,
                       const ExecutionCursor& c, int32_t* xs, int32_t* ys, uint8_t* behind);

// RotateInSpace(alpha, beta, gamma, distance, mirror, placed, from copy A, ox,
// oy): lays the picture (copy A, or the source) on a plane turned by the
// three angles in degrees and seen in perspective from the effect centre.
// Placed (1): one picture whose middle lands at the middle, moved by the
// offsets in percent; tiled (0): the plane repeats, mirrored with mirror 1.
// Points behind the viewer and transparent samples are empty. One division
// and one bilinear sample per pixel. Recorded with nine arguments; one step,
// ring 0, write-back 1, lines independent.
void RotateInSpace(ImageEngine& engine, int32_t alpha, int32_t beta, int32_t gamma, int32_t distance,
                   int32_t mirror, int32_t placed, int32_t fromCopyA, int32_t offsetX, int32_t offsetY);

}  // namespace kestrova
