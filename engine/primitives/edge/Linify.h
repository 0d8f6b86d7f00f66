#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/EdgePlanes.h"

namespace kestrova {

// Linify(length, directions, concentration, fade) — the picture redrawn as
// straight strokes along its local orientation, like hatching: every pixel
// takes the mean colour of the pixels on a stroke through it (a straight
// line integral convolution), the stroke running along the edges near it
// (the tangent of the structure tensor averaged over 7 x 7) turned to the
// nearest of a few fixed directions. The same stroke smears a fixed white
// noise into streaks that lighten and darken the strokes. Alpha kept.
// - length 10..100 in the effect: the stroke's length in pixels (limited
//   to 0..255; below 2 the picture is copied);
// - directions 3..18: the strokes run at multiples of 180 / directions
//   degrees from the horizontal (limited to 1..180);
// - concentration 0..100: the strength of the streaks in percent (100
//   moves a typical streak by about 40 levels);
// - fade 0..200: the stroke colours mixed with white paper by fade / 2 percent.
// Whole-picture step (lines independent). Cost per pixel linear in the length.
void Linify(ImageEngine& engine, int32_t length, int32_t directions, int32_t concentration, int32_t fade);

// The strokes over a picture of words (0x00RRGGBB) with the picture's lumas.
WordPicture LinifyPicture(const std::vector<uint32_t>& words, const LumaPlane& plane, int32_t length,
                          int32_t directions, int32_t concentration, int32_t fade);

}  // namespace kestrova
