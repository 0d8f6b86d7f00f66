#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova {

void composeResult(ImageEngine& engine, int32_t listIndex, int32_t amount, int32_t bits) {
    if (listIndex == 0 && amount >= 100) return;  // the effect's result stands
    // Item k of the compositing list is blend mode k + 1, counted from kNormal.
    ApplyColourOp(engine, OpWord{bits | (kNormal + listIndex)}, amount, 0);
}

}  // namespace kestrova
