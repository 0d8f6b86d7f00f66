#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// BlockDct(removal, show): the block coding of a compressed photograph and
// its artefacts. The picture goes to Y, Cb and Cr (the full-range BT.601
// matrix), each is cut into 8 x 8 blocks from the top-left corner (blocks
// the picture's edge cuts off are filled out by repeating the edge pixels)
// and moved to the frequency domain by the orthonormal two-dimensional
// DCT-II of the level-shifted values (v - 128). Each coefficient is
// quantised, round(c / q) * q with halves away from zero, by the step
//   q = table(u, v) * removal / 2,
// the luminance or chrominance table of the baseline photographic coding
// (so removal 2 quantises as that coding does at its middle quality, 20 as
// a heavily compressed picture, and 0 keeps every coefficient); the coarse steps of the high frequencies remove
// them first, which leaves flat blocks, ringing beside edges and bleeding
// colour. The blocks are transformed back and rounded to the nearest byte.
//   show b: non-zero shows the quantised luminance coefficients instead, each
//           block its own 8 x 8 map (the mean top-left, the highest
//           frequency bottom-right), grey = 255 * log(1 + |c|) / log(1 + 2040).
// Whole-picture step (lines independent, alpha kept). Cost: a separable
// 8-point transform split into even and odd halves, 16 multiplications per
// pixel and plane there and back, whatever the removal.
void BlockDct(ImageEngine& engine, int32_t removal, int32_t show);

// BlockDct's result over a picture of records (width x height).
WordPicture BlockDctPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                            int32_t removal, int32_t show);

}  // namespace kestrova
