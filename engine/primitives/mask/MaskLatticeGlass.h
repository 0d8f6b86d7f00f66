#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Cells of 2|size| + 1 pixels: the pixel at offset (ox, oy) in its cell comes
// from the same offset of the cell (ox - |size|, oy - |size|) cells away
// (wrapping round among the cells that hold that offset), read from the
// source picture. The negated size moves the other way, giving the picture
// back.
void MaskLatticeGlass(ImageEngine& engine, int32_t size);

}  // namespace kestrova
