#include "effects/colour/ColourRecipes.h"

#include <algorithm>

namespace kestrova {

ColourRecipe colourRecipe(int32_t effect) {
    if (effect >= 0 && effect < int32_t(kAdjustmentRecipes.size())) return kAdjustmentRecipes[effect];
    effect -= int32_t(kAdjustmentRecipes.size());
    if (effect >= 0 && effect < int32_t(kLookRecipes.size())) return kLookRecipes[effect];
    return nullptr;
}

void PermuteChannelBlocks(ImageEngine& engine, int32_t preset) {
    // Block sources for red, green, blue (0 red, 1 green, 2 blue).
    static constexpr int32_t kSources[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    if (preset < 1 || preset > 5) return;
    auto& words = engine.run.pendingStageParams;
    std::array<int32_t, 75> blocks;
    std::copy_n(words.begin(), 75, blocks.begin());
    for (int32_t target = 0; target < 3; ++target)
        std::copy_n(blocks.begin() + 25 * kSources[preset][target], 25, words.begin() + 25 * target);
}

}  // namespace kestrova
