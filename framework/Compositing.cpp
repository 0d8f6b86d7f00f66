#include "engine/colour/ColourOp.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova {

void composeResult(ImageEngine& engine, int32_t listIndex, int32_t amount, int32_t bits) {
    if (listIndex == 0 && amount >= 100) return;  // the effect's result stands
    // Item k of the compositing list is blend mode k + 1.
    ApplyColourOp(engine, bits | (listIndex + 1), amount, 0);
}

}  // namespace kestrova
