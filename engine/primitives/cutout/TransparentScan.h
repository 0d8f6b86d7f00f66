#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The stripe patterns of TransparentScan: rows, columns, rising and falling
// diagonals, both axes, both diagonals.
enum ScanPattern : int32_t {
    kScanRows = 0,
    kScanColumns = 1,
    kScanRising = 2,
    kScanFalling = 3,
    kScanCross = 4,
    kScanDiagonalCross = 5,
};

// Keeps stripes of the picture and clears everything between them to the
// transparent black pixel: stripes `width` pixels wide with gaps of
// `interval`, laid out by `pattern` (ScanPattern; any other value clears the
// whole picture, as does a period width + interval below 1). Whole pixels,
// alpha included, are copied from the input.
void TransparentScan(ImageEngine& engine, int32_t pattern, int32_t width, int32_t interval);

// Whether the pixel at (cx, cy) of the region stays.
bool ScanKeeps(int32_t pattern, int32_t width, int32_t interval, int32_t cx, int32_t cy);

}  // namespace kestrova
