#pragma once

// The outlines and glows recipes draw with: grey outlines for the contour
// renderings, their tint by the panel's colour, and the glow chain.

#include <cstdint>
#include <initializer_list>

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

// A glow: the picture blurred by each radius in turn and screened over
// itself by `amount` percent.
void Glow(ImageEngine& engine, std::initializer_list<int32_t> radii, int32_t amount);

}  // namespace kestrova
