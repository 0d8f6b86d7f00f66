#pragma once

#include <cstdint>

#include "framework/CAdjustCtrl.h"
#include "framework/EffectSetup.h"

namespace kestrova {

inline constexpr int32_t kDistortCategory = 2;  // the third tab of the catalog
inline constexpr int32_t kDistortEffectCount = 134;

// The parameters of distortion effect `effect` (0..133).
const EffectSetup& distortSetup(int32_t effect);

// The distortion category's handler: setup defines the selected effect's
// parameters; run greys out the parameters that do not act at the current
// settings and records the effect's recipe. An effect number outside 0..133
// returns at once.
void DistortCategoryHandler(CAdjustCtrl& panel, ImageEngine& engine);

// Whether a distortion effect is built (its setup and its whole recipe).
bool distortEffectAvailable(int32_t effect);

}  // namespace kestrova
