/*
 * Builds the 256-entry lookup tables that finish stroke candidates without stamping them.
 * FinishingVariantTable fills the one table picked by the variant number, and BuildFinishingTables
 * puts it at kFinishVariant beside fixed tables and copies of the engine's curves.
 */
#include "engine/primitives/brush/FinishingTables.h"

#include <algorithm>

namespace kestrova {

std::array<uint8_t, 256> FinishingVariantTable(const EngineTables& tables, int32_t variant) {
    std::array<uint8_t, 256> v{};
    for (int32_t u = 0; u < 256; ++u) {
        int32_t entry;
        switch (variant) {
            case 1: entry = (tables.inverseSquareCurve[std::min(u + 16, 255)] + u) / 2; break;
            case 2: entry = tables.inverseSquareCurve[u]; break;
            case 3: entry = std::min(u + 80, 255); break;
            case 4: entry = 255; break;
            case 5: entry = 0; break;
            case 6: entry = 128; break;
            case 7: entry = 160; break;
            case 8: entry = 192; break;
            default: entry = u; break;
        }
        // The cap at 252 holds for every variant, so variant 4 gives 252, not 255; variant 3 at u
        // = 200 gives min(280, 255) = 255, stored as 252.
        v[u] = static_cast<uint8_t>(std::min(entry, 252));
    }
    return v;
}

FinishingTableSet BuildFinishingTables(const EngineTables& tables, int32_t variant) {
    FinishingTableSet set{};
    for (int32_t u = 0; u < 256; ++u) {
        set[kFinishIdentity][u] = static_cast<uint8_t>(u);
        set[kFinishZero][u] = 0;
        set[kFinishFull][u] = 255;
        // u = 0 gives 8 and u = 255 gives 239 + 8 = 247.
        set[kFinishRamp][u] = static_cast<uint8_t>(239 * u / 255 + 8);
    }
    set[kFinishVariant] = FinishingVariantTable(tables, variant);
    set[kFinishSquare] = tables.squareCurve;
    set[kFinishInverseSquare] = tables.inverseSquareCurve;
    set[kFinishSCurve] = tables.sCurve;
    set[kFinishFlattening] = tables.flatteningCurve;
    return set;
}

}  // namespace kestrova
