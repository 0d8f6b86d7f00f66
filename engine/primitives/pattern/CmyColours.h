#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// CmyColours(outline, screened): the picture separated into the three
// process inks, cyan, magenta and yellow (each the complement of red, green
// and blue), and printed again: every ink either lies on the paper or not,
// and where inks overprint their colours multiply (cyan and yellow make
// green, all three a near black). The inks are printing inks, not the pure
// complements, so the print has their slightly dull look.
//   outline: 0..400, the picture's edges (the luma's Sobel magnitude)
//         added to all three inks by outline / 100, so they print as dark
//         overprinted lines;
//   screened: 0 each ink solid where its separation is at least half; 1
//         each ink through its own round-dot halftone screen (cells of the
//         longer side / 160 pixels, at least 4) at the classic angles, cyan
//         15, magenta 75 and yellow 0 degrees, so that tones become dots
//         and the three screens form rosettes.
// The MarkPlane takes where the print holds ink (255) and where the paper is
// bare (0), so a later mix by the MarkPlane can lay the inks alone over
// another picture. Whole-picture step (lines independent, alpha kept).
// Constant per pixel.
void CmyColours(ImageEngine& engine, int32_t outline, int32_t screened);

// The printed picture; each word's top byte is its MarkPlane byte.
WordPicture CmyColoursPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height, int32_t outline,
                              int32_t screened);

}  // namespace kestrova
