#pragma once

#include <cstdint>

#include "effects/kit/EffectCategory.h"

namespace kestrova {

inline constexpr int32_t kColourCategory = 0;  // the first tab of the catalog
inline constexpr int32_t kColourEffectCount = 74;

// The parameters of the colour adjustment effects, one row per effect (ColourSetup.cpp).
extern const EffectSetup kColourSetups[kColourEffectCount];

// The category of the colour adjustment effects: their setup rows and their
// recipes.
const EffectCategory& colourCategory();

}  // namespace kestrova
