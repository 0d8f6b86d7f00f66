#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// Level mosaic: the picture cut into square cells, each flattened to its mean
// colour, the means optionally quantised to a number of levels, and cells of
// one quantised colour optionally merged into regions.
//   size a:    the cells' side in pixels, counted from the top-left corner;
//              the last column and row of cells take what is left (1 or less:
//              single pixels; at most 256); the effects pass 2..16;
//   levels b:  0: the mean is kept as it is; 2..256: each channel of the mean
//              is quantised to b levels spread over 0..255 as posterising
//              does, q = ((b * mean) >> 8) * 255 / (b - 1) (1: 2 levels);
//   regions c: 0: blocks; 1: neighbouring cells (4-connected) with the same
//              quantised colour form one region, which takes the mean colour
//              of all its pixels, unquantised: the levels then only decide
//              where the regions' borders fall (a cut-out look).
// Means truncate (sum / count). Whole-picture step (lines independent, alpha
// kept). Cost: linear in the pixels whatever the size.
void LevelMosaic(ImageEngine& engine, int32_t size, int32_t levels, int32_t regions);

// LevelMosaic's result over a picture of records (width x height).
WordPicture LevelMosaicPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height, int32_t size,
                               int32_t levels, int32_t regions);

}  // namespace kestrova
