#pragma once

#include <cstdint>

#include "framework/CAdjustCtrl.h"
#include "framework/EffectSetup.h"

namespace kestrova {

inline constexpr int32_t kTransparencyCategory = 3;  // the fourth tab of the catalog
inline constexpr int32_t kTransparencyEffectCount = 80;

// The parameters of transparency effect `effect` (0..79).
const EffectSetup& transparencySetup(int32_t effect);

// The transparency category's handler: setup defines the selected effect's
// parameters; run greys out the parameters that do not act at the current
// settings and records the effect's recipe.
void TransparencyCategoryHandler(CAdjustCtrl& panel, ImageEngine& engine);

// Whether a transparency effect is built (its setup and its whole recipe).
bool transparencyEffectAvailable(int32_t effect);

}  // namespace kestrova
