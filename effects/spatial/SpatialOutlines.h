#pragma once

// The outline drawing the contour renderings start from, shared by their
// recipe families.

#include <cstdint>

#include "effects/kit/RecipeKit.h"

namespace kestrova {

// The outlines of the greyed picture, dark on white: the picture blurred by
// `blur` (which keeps fine texture from drawing lines), then Sobel at
// `distance` pixels with `strength` percent; `grainy` adds grey noise to the
// blurred picture, so the lines break up into grains.
void GreyOutlines(ImageEngine& engine, int32_t blur, int32_t distance, int32_t strength, bool grainy);

// The grey of the line tinted by the packed colour of "hue", "saturation"
// and "value"; hue -1 leaves the grey.
void TintByPanel(const Panel& pv, ImageEngine& engine);

}  // namespace kestrova
