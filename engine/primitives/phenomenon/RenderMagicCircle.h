#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The figure of a magic circle of radius R around (mx, my) (region
// coordinates; x0, y0 the region's origin) drawn into picture in white: two
// nested hexagrams (triangles up and down at 0.9 R and 0.7 R), rings of 0.8,
// 0.9 and 1.0 R, and six small circles of 0.1 R on the 0.9 R ring between the
// outer star's points.
void DrawMagicCircleFigure(const ImageDescriptor& picture, double R, int32_t mx, int32_t my, int32_t x0, int32_t y0);

// One pixel of the disc at (dx, dy) from the middle: inside the circle of
// radius R every colour channel is raised to at least 32, outside the pixel
// becomes transparent black.
void MagicCircleDiscPixel(double R, int32_t dx, int32_t dy, PixelRecord& p);

// RenderMagicCircle(size percent): a magic circle in white on a dark grey
// disc (at least 32 in every channel) in the middle of the picture, its
// radius size percent of the smaller half side; everything outside the disc
// is cleared to transparent black. The figure does not follow the effect
// centre (the recipes place it later, in perspective). Drawn into the output
// picture on the step's first line; then every line is read back, the disc
// applied and written back by the primitive itself. Cost: one pass over the
// picture. Recorded with count 1, ring 0, write-back 0.
void RenderMagicCircle(ImageEngine& engine, int32_t sizePercent);

}  // namespace kestrova
