#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// AverageDifference(radius, dose) — a high pass: every channel's difference
// from its mean over the (2 * radius + 1)^2 window, around mid-grey:
//   out = clamp(128 + (in - mean) * dose / 100), mean = sum / count truncating,
// the window clamped to the picture (outside pixels add nothing) and the
// product divided truncating towards zero. Flat areas become 128 grey,
// details and edges stand out light and dark.
// - radius 1..8 in the effect (limited to 0..255; 0 gives flat grey);
// - dose 0..200: the contrast of the differences in percent.
// Whole-picture step on summed-area tables (lines independent); constant
// cost per pixel whatever the radius.
void AverageDifference(ImageEngine& engine, int32_t radius, int32_t dose);

// The result over a picture of words (0x00RRGGBB; the top byte is ignored).
WordPicture AverageDifferencePicture(const std::vector<uint32_t>& words, int32_t width, int32_t height,
                                     int32_t radius, int32_t dose);

}  // namespace kestrova
