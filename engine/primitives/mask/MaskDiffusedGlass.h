#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The patch shapes of MaskDiffusedGlass.
enum GlassPatchShape : int32_t {
    kGlassCircle = 0,
    kGlassSquare = 1,
    kGlassRhombus = 2,
    kGlassOctagon = 3,
};

// Hides the picture behind diffusing glass: patches of |size| pixels in the
// shape (GlassPatchShape), at positions drawn at random over the picture,
// each turned by half a turn about its centre, a few per line every half
// patch. The same settings with the size negated turn the same patches in
// the opposite order, which gives the picture back. A patch larger than the
// picture, or under two pixels, leaves the picture as it is.
void MaskDiffusedGlass(ImageEngine& engine, int32_t size, int32_t shape);

// The offsets (x, y) inside a patch of `size` pixels that the shape keeps,
// row by row: pairs in one list.
std::vector<int32_t> GlassPatchOffsets(int32_t size, int32_t shape);

}  // namespace kestrova
