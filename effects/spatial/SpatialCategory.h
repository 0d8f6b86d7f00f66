#pragma once

#include <cstdint>

#include "framework/CAdjustCtrl.h"
#include "framework/EffectSetup.h"

namespace kestrova {

inline constexpr int32_t kSpatialCategory = 1;  // the second tab of the catalog
inline constexpr int32_t kSpatialEffectCount = 139;

// The parameters of spatial filter `effect` (0..138).
const EffectSetup& spatialSetup(int32_t effect);

// The spatial category's handler: setup defines the selected filter's
// parameters; run greys out the parameters that do not act at the current
// settings and records the filter's recipe.
void SpatialCategoryHandler(CAdjustCtrl& panel, ImageEngine& engine);

// Whether a spatial filter is built (its setup and its whole recipe).
bool spatialEffectAvailable(int32_t effect);

}  // namespace kestrova
