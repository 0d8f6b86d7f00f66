#pragma once

#include <cstdint>

#include "engine/core/Dib.h"
#include "picture/WorkingResolution.h"

namespace kestrova {

// The size a picture takes inside a box: unchanged when its longer side is
// not longer than the box's longer side; otherwise scaled to fill the box's
// height or width, whichever binds, keeping the aspect (each side at least 1).
PictureSize fitSize(int32_t boxWidth, int32_t boxHeight, int32_t width, int32_t height);

struct PlacedRect {
    int32_t left, top, right, bottom;
};

enum class BlitMode { Plain, Checkerboard, Letterbox };

// Nearest-neighbour stretch of source into destination. Checkerboard and
// Letterbox composite the picture over grey squares of 16 pixels (96 and 160)
// and make it opaque; Letterbox keeps the aspect, centres the picture and fills
// the rest with faceColour (a pixel word), returning the placed rectangle.
bool scaleBlit(Dib& destination, const Dib& source, BlitMode mode, uint32_t faceColour = 0xFFF0F0F0,
               PlacedRect* placed = nullptr);

// A resampled copy of source at width x height with the chosen algorithm, or
// null when memory runs out. Works on premultiplied pixels.
DibPtr scalePicture(const Dib& source, int32_t width, int32_t height, ScalingAlgorithm algorithm);

}  // namespace kestrova
