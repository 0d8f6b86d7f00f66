#include "effects/transparency/TransparencyRecipes.h"

#include <array>

#include "effects/transparency/TransparencyCategory.h"
#include "engine/colour/ColourOp.h"
#include "labels/CompositingList.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"

namespace kestrova {

Recipe transparencyRecipe(int32_t effect) {
    static const std::array<Recipe, kTransparencyEffectCount> table = [] {
        std::array<Recipe, kTransparencyEffectCount> recipes{};
        for (auto family :
             {kTransparencyCutRecipes, kTransparencyEraseRecipes, kTransparencyObjectRecipes,
              kTransparencyInsertRecipes, kTransparencyCrystalRecipes, kTransparencyShapeRecipes,
              kTransparencyTileRecipes, kTransparencyFrameRecipes, kTransparencyBallRecipes, kTransparencySceneRecipes,
              kTransparencyPatternRecipes, kTransparencyNatureRecipes, kTransparencyWeaveRecipes})
            for (const TransparencyRecipe& entry : family) recipes[size_t(entry.effect)] = entry.recipe;
        return recipes;
    }();
    if (effect < 0 || effect >= kTransparencyEffectCount) return nullptr;
    return table[size_t(effect)];
}

void closeCutOut(CAdjustCtrl& panel, ImageEngine& engine, int32_t opWord, int32_t dose) {
    ApplyColourOp(engine, opWord, dose, Panel{panel}(L_overlappingOriginal));
}

void closeInsert(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    composeResult(engine, pv.list(CompositingList), pv(L_opacity), kOperandSource);
    ApplyColourOp(engine, kOpaque, 100, 0);
}

}  // namespace kestrova
