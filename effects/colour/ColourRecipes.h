#pragma once

// The run-mode recipes of the colour adjustment effects: one small function
// per effect, named after it, that reads the panel's values and records the
// effect's steps on the engine.

#include <array>
#include <cstdint>

#include "engine/core/ImageEngine.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova {

using ColourRecipe = void (*)(CAdjustCtrl& panel, ImageEngine& engine);

// Effects 0..45 (adjustments, tones, channels, vignettes) and 46..73 (sketches
// and photographic looks); null where a recipe is not built yet.
extern const std::array<ColourRecipe, 46> kAdjustmentRecipes;
extern const std::array<ColourRecipe, 28> kLookRecipes;

// The recipe of effect 0..73, or null.
ColourRecipe colourRecipe(int32_t effect);

// Helpers the recipes share.

// A packed colour of hue (degrees), saturation and value (percent).
constexpr int32_t colour(int32_t hue, int32_t saturation, int32_t value) {
    return (hue + 360) * 65536 + saturation * 256 + value;
}

// Word n of the pending StageParams and InputAdjustments.
inline int32_t& SP(ImageEngine& engine, int32_t n) { return engine.run.pendingStageParams[n]; }
inline int32_t& IA(ImageEngine& engine, int32_t n) { return engine.run.pendingInputAdjustments[n]; }

// Reorders the red, green and blue 25-word blocks of the pending StageParams:
// 0 none; 1 green <-> blue; 2 red <-> green; 3 red <- green <- blue <- red;
// 4 red <- blue, green <- red, blue <- green; 5 red <-> blue.
void PermuteChannelBlocks(ImageEngine& engine, int32_t preset);

}  // namespace kestrova
