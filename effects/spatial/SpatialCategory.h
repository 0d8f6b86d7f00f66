#pragma once

#include <cstdint>

#include "effects/kit/EffectCategory.h"

namespace kestrova {

inline constexpr int32_t kSpatialCategory = 1;  // the second tab of the catalog
inline constexpr int32_t kSpatialEffectCount = 139;

// The parameters of the spatial filters, one row per effect (SpatialSetup.cpp).
extern const EffectSetup kSpatialSetups[kSpatialEffectCount];

// The category of the spatial filters: their setup rows, their recipes, and
// the parameters greyed out where they do not act (a picked point stands in
// for an angle).
const EffectCategory& spatialCategory();

}  // namespace kestrova
