#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// For the primitives that move each pixel at most once per step: on the
// step's first line clears the MarkPlane and attaches it to the output
// picture, so that every pixel written is marked.
void AttachMarkPlane(ImageEngine& engine);

// Whether the pixel (x, y) of the output picture was written in this step.
bool IsMarked(const ImageEngine& engine, int32_t x, int32_t y);

// Exchanges two pixels of the output picture, marking both.
void SwapMarked(ImageEngine& engine, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

}  // namespace kestrova
