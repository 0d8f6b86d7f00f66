#pragma once

#include <cstdint>

#include "framework/CAdjustCtrl.h"
#include "framework/EffectSetup.h"

namespace kestrova {

inline constexpr int32_t kColourCategory = 0;  // the first tab of the catalog
inline constexpr int32_t kColourEffectCount = 74;

// The parameters of colour adjustment effect `effect` (0..73).
const EffectSetup& colourSetup(int32_t effect);

// The colour adjustment category's handler: setup defines the selected
// effect's parameters; run records its recipe.
void ColourCategoryHandler(CAdjustCtrl& panel, ImageEngine& engine);

// Whether a colour adjustment effect is built (its setup and its recipe).
bool colourEffectAvailable(int32_t effect);

}  // namespace kestrova
