#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// Silkscreen(inks, coarseness, misregistration): a screen print of a few
// flat inks. The picture's tones are cut into `inks` bands of equal area
// (the luma's quantiles after a box smoothing); each band's ink is the mean
// colour of its pixels. The lightest ink covers the sheet, then each darker
// ink is pulled through its own screen, covering its band and every darker
// one, so the darkest ink lies on top. Along an ink's edge, within 24 luma
// levels of its threshold, the stencil was made from a halftone: a round-dot
// screen at 45 degrees decides ink or no ink, so the edges break into dots.
// Every ink after the first is printed slightly off register, shifted by a
// random offset.
//   inks: 2..8;
//   coarseness: 1..7, the smoothing radius (coarseness * longer side /
//         1,000 pixels) and the halftone cell (2 + coarseness) * longer side
//         / 640 pixels, at least 3;
//   misregistration: each shift at most misregistration * longer side /
//         10,000 pixels each way (50: half a percent).
// The shifts are drawn from the engine's generator on the step's first
// line. Whole-picture step (lines independent, alpha kept). Linear in the
// picture times the inks.
void Silkscreen(ImageEngine& engine, int32_t inks, int32_t coarseness, int32_t misregistration);

WordPicture SilkscreenPicture(ImageEngine& engine, const std::vector<PixelRecord>& picture, int32_t width,
                              int32_t height, int32_t inks, int32_t coarseness, int32_t misregistration);
}  // namespace kestrova
