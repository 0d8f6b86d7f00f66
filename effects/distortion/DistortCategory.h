#pragma once

#include <cstdint>

#include "effects/kit/EffectCategory.h"

namespace kestrova {

inline constexpr int32_t kDistortCategory = 2;  // the third tab of the catalog
inline constexpr int32_t kDistortEffectCount = 134;

// The parameters of the distortion effects, one row per effect (DistortSetup.cpp).
extern const EffectSetup kDistortSetups[kDistortEffectCount];

// The category of the distortion effects: their setup rows, their recipes, and
// the parameters greyed out where they do not act.
const EffectCategory& distortCategory();

}  // namespace kestrova
