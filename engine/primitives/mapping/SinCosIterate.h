#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// What SinCosIterate builds on the first line of its step: the normalised
// coordinates of every column and row and the trigonometric terms that
// depend on one of them alone.
struct SinCosTables {
    int32_t type = 0, k = 0;
    std::vector<double> nx, sinTnx, tanNx;  // per column: nx, sin(T nx), tan(nx) T
    std::vector<double> ny, cosTny, tanNy;  // per row: ny, cos(T ny), tan(ny) T
    std::vector<double> sinKV, cosKW;       // type 5: sin(k V) per column, cos(k W) per row
};
void BuildSinCosTables(SinCosTables& tables, const ProcessRegion& region, const CentreGeometry& centre, int32_t type,
                       int32_t k);

// Where region-relative pixel (x, y) samples, in pixels from the region's origin.
void SinCosSource(const SinCosTables& tables, const ProcessRegion& region, const CentreGeometry& centre, int32_t x,
                  int32_t y, double& X, double& Y);

// The sample positions, in 1/10,000 pixel from the picture's origin, of
// count pixels of a line from region-relative (x, y) in steps of (alongX,
// alongY): TenThousandths of SinCosSource's position plus the region's
// origin, most from cheaper approximations whose margins settle them, the
// rest from the library. False when the line's scratch has no room for the
// work.
bool SinCosLinePositions(const SinCosTables& tables, const ProcessRegion& region, const CentreGeometry& centre,
                         int32_t x, int32_t y, int32_t alongX, int32_t alongY, int32_t count, LineScratch& scratch,
                         int32_t* xs, int32_t* ys);

// SinCosIterate(map type, multiplier k): resamples the source picture through
// one of seven trigonometric coordinate maps around the effect centre. With
// the coordinates nx, ny scaled to -1..1 from the centre and T one turn in
// radians, each type makes two angles V, W (0 the distance from the centre,
// 1 and 2 two mixes of sin(T nx) and cos(T ny), 3 and 4 the root and the
// direction of those mixes, 5 tan(nx) and tan(ny), 6 a mix of 5 with 1 and
// 2); a pixel then samples at the centre plus (sin(k V) nx, cos(k W) ny) of
// the half extents, folded back mirrored into the picture. One bilinear sample
// per pixel; the terms of one column or one row are kept per step. Recorded
// with count 1, ring off, write-back on; lines are independent.
void SinCosIterate(ImageEngine& engine, int32_t type, int32_t k);

}  // namespace kestrova
