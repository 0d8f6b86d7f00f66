#pragma once

// What the whole-picture edge and line primitives share: the step's input as
// a plane of lumas read with clamped coordinates, its Sobel gradient, the
// local orientation from the smoothed structure tensor, and the drawing they
// hand back (ink on paper or a full-colour picture).

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

struct SobelGradient {
    int32_t x, y;  // x to the right, y downwards; a luma step of h gives 4h
};

struct LumaPlane {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> luma;

    // Outside the picture reads the nearest edge pixel, so the border draws no edge.
    int32_t at(int32_t x, int32_t y) const;
    SobelGradient sobel(int32_t x, int32_t y) const;
};

// The lumas of a picture of records (width x height, row by row).
LumaPlane LumaPlaneOf(const std::vector<PixelRecord>& picture, int32_t width, int32_t height);
// The step's input over the processed region as lumas (on the step's first line).
LumaPlane StepLumaPlane(const ImageEngine& engine);
// The words (0xAARRGGBB) of a picture of records.
std::vector<uint32_t> PictureWords(const std::vector<PixelRecord>& picture);

// The gradient's direction at every pixel, in radians from the x axis (y
// downwards), taken from the structure tensor (Sobel products) averaged over
// the (2 * smoothing + 1)^2 window clamped to the picture: the dominant
// direction of the neighbourhood, stable along lines where single gradients
// flip sign. Flat neighbourhoods give 0. Linear in the picture.
std::vector<float> GradientAngles(const LumaPlane& plane, int32_t smoothing);

// The picture made two-tone at luma 128: 1 for the dark pixels (luma < 128),
// or for the light ones when inverted is not 0.
std::vector<uint8_t> TwoTonePixels(const LumaPlane& plane, int32_t inverted);

// The picture of a set of ink pixels: black where set, white paper elsewhere.
WordPicture InkDrawing(const std::vector<uint8_t>& ink, int32_t width, int32_t height);

}  // namespace kestrova
