#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// JaggyReduction(passes, threshold): anti-aliasing of staircase edges by
// smoothing along them, never across. On the step's input picture the luma
// is softened by a 3 x 3 box and its Sobel gradient taken; the pixels whose
// 3 x 3 luma range (largest - smallest) exceeds the threshold are the edge
// pixels. Each takes the lattice step nearest to its edge's tangent (-gy,
// gx), one of eight about 22.5 degrees apart: (1, 0), (2, 1), (1, 1), (1, 2),
// (0, 1), (-1, 2), (-1, 1), (-2, 1); a pixel without a gradient is left
// alone. Then `passes` times (held to 0..16) every edge pixel becomes
// (2 p + a + b + 2) >> 2 per channel, a and b its neighbours one step ahead
// and behind in the previous pass (the picture's edge pixels standing in for
// those beyond it): the steps of a staircase blur into each other along the
// edge, whose knight's-move slope the lattice steps follow, while the
// contrast across it stays. Flat areas and fine texture below the threshold
// are untouched. Integer arithmetic throughout. Whole-picture step (lines
// independent, alpha kept). Cost: one gradient pass, then two reads per edge
// pixel and pass.
void JaggyReduction(ImageEngine& engine, int32_t passes, int32_t threshold);

// JaggyReduction's result over a picture of records (width x height).
WordPicture JaggyReductionPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                  int32_t passes, int32_t threshold);

}  // namespace kestrova
