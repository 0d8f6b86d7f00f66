#pragma once

#include <cstdint>

#include "effects/kit/EffectCategory.h"

namespace kestrova {

inline constexpr int32_t kTransparencyCategory = 3;  // the fourth tab of the catalog
inline constexpr int32_t kTransparencyEffectCount = 80;

// The parameters of the transparency effects, one row per effect (TransparencySetup.cpp).
extern const EffectSetup kTransparencySetups[kTransparencyEffectCount];

// The category of the transparency effects: their setup rows, their recipes,
// and the parameters greyed out where they do not act.
const EffectCategory& transparencyCategory();

}  // namespace kestrova
