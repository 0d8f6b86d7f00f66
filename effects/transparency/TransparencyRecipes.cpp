/*
 * Supplies the shared closing blends: a cut-out ends with one colour op carrying "overlapping
 * original", and an insert ends with a compose chosen from the list.
 */
#include "effects/transparency/TransparencyRecipes.h"

#include "effects/transparency/TransparencyCategory.h"
#include "engine/colour/ColourOp.h"
#include "labels/CompositingList.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"

namespace kestrova {

void closeCutOut(CAdjustCtrl& panel, ImageEngine& engine, int32_t opWord, int32_t dose) {
    ApplyColourOp(engine, OpWord{opWord}, dose, Panel{panel}(L_overlappingOriginal));
}

void closeInsert(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
    // Comes after the compose, so the blended result always ends opaque.
    ApplyColourOp(engine, kOpaque, 100, 0);
}

}  // namespace kestrova
