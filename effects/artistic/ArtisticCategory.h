#pragma once

#include <cstdint>

#include "effects/kit/EffectCategory.h"

namespace kestrova {

inline constexpr int32_t kArtisticCategory = 5;  // the sixth tab of the catalog
inline constexpr int32_t kArtisticEffectCount = 114;

// The parameters of the artistic filters, one row per effect (ArtisticSetup.cpp).
extern const EffectSetup kArtisticSetups[kArtisticEffectCount];

// The category of the artistic filters: dithers, drawings, brushes, prints,
// HDR looks, illustrations, posters, paintings and the art movements; their
// setup rows, their recipes, and the parameters greyed out where they do not
// act (the retro print's screen and inks).
const EffectCategory& artisticCategory();

}  // namespace kestrova
