#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The low byte of PolarRemap's kind word: the pass run along each line after
// the remap. Bit 31 asks for square rings.
enum PolarPass : int32_t {
    kPolarNoPass = 0,
    kPolarFadingMean = 1,    // a box mean that fades in along the line
    kPolarCircularMean = 2,  // a box mean over the line wrapped around
    kPolarOneSidedMean = 3,  // the mean of the pixels behind, from a start on
    kPolarLightTrails = 4,   // bright pixels leave fading trails
};
inline constexpr uint32_t kPolarSquareRings = 0x80000000u;

// What PolarRemap computes once per step.
struct PolarMapping {
    int32_t type;
    double sx, sy, cx, cy;  // scale and centre, normalised to the picture
    bool squareRings;
    std::vector<double> columnSin, columnMinusCos;  // polar to rectangular: per column
    std::vector<int32_t> fadeWeights;               // fading box mean: per position
};
PolarMapping PolarRemapMapping(const ImageEngine& engine, int32_t type, int32_t source, int32_t kind);

// The source position, in pixels relative to the region origin, of the
// output pixel at (x, y).
struct PolarPosition {
    double x, y;
};
PolarPosition PolarSourcePosition(const PolarMapping& m, const ProcessRegion& region, int32_t x, int32_t y);

// The weights out of 256 of the fading box mean at every position of a line
// of n pixels: ((i + 1) * 256 / ramp capped at 256)^2 >> 8, where the ramp is
// percent of half the line.
std::vector<int32_t> PolarFadeWeights(int32_t n, int32_t percent);

// The passes over a remapped line (in), written to out; pixels count only
// when their alpha is not 0. radius r and percent c as recorded; diagonal is
// trunc(sqrt(width^2 + height^2)) for the light trails. The means keep running
// sums in scratch (PolarPassScratchSize of the line's length), so they cost
// the same at every radius; a line holds at most kMaxPictureSide pixels, and
// the fading mean's weights lie in 0..256.
constexpr size_t PolarPassScratchSize(size_t n) { return 4 * (3 * n + 1); }
void PolarFadingMean(std::span<const PixelRecord> in, int32_t r, std::span<const int32_t> weights,
                     std::span<PixelRecord> out, std::span<int32_t> scratch);
void PolarCircularMean(std::span<const PixelRecord> in, int32_t r, std::span<PixelRecord> out,
                       std::span<int32_t> scratch);
void PolarOneSidedMean(std::span<const PixelRecord> in, int32_t r, int32_t c, std::span<PixelRecord> out,
                       std::span<int32_t> scratch);
void PolarLightTrails(std::span<const PixelRecord> in, int32_t r, int64_t diagonal, std::span<PixelRecord> out);

// PolarRemap(type, source, kind word, radius, percent, spare 1, spare 2):
// resamples the picture between rectangular and polar coordinates. Types 0,
// 2, 3 and 4 wrap the rows into rings around the centre (the top row at the
// centre; 2 and 3 sweep two turns, 3 mirrored); other types unroll the rings
// into rows. It reads the source (source 0), copy B (2) or copy A (else); a
// copy is filled on the step's first line with the picture the earlier steps
// left. The kind word's low byte picks a pass along each line afterwards (see
// PolarPass) with radius and percent; the spare words are not read. One
// bilinear sample per pixel (with an arctangent and a square root for the
// ring types); the passes cost the same at every radius. Recorded with seven
// arguments; one step, ring 0, write-back 1, lines independent.
void PolarRemap(ImageEngine& engine, int32_t type, int32_t source, int32_t kind, int32_t radius, int32_t percent,
                int32_t spare1, int32_t spare2);

}  // namespace kestrova
