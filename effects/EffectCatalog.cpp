/*
 * Builds the fixed table of categories in tab order, pairing each name from CategoryNames with its
 * label table, a handler that runs its effects, and a test of which effects are built. The colour,
 * spatial, distortion, transparency and artistic categories instantiate HandleCategory and
 * CategoryEffectAvailable over their own category type. The phenomenon, pattern and other
 * categories get placeholder functions that define and record nothing and report every effect as
 * unavailable. The table is created on the first call and then returned by reference.
 */
#include "effects/EffectCatalog.h"

#include "effects/artistic/ArtisticCategory.h"
#include "effects/colour/ColourCategory.h"
#include "effects/distortion/DistortCategory.h"
#include "effects/spatial/SpatialCategory.h"
#include "effects/transparency/TransparencyCategory.h"
#include "labels/ArtisticEffects.h"
#include "labels/CategoryNames.h"
#include "labels/ColourEffects.h"
#include "labels/DistortEffects.h"
#include "labels/OtherEffects.h"
#include "labels/PatternEffects.h"
#include "labels/PhenomenonEffects.h"
#include "labels/SpatialEffects.h"
#include "labels/TransparencyEffects.h"

namespace kestrova {
namespace {

// A category whose effects are not built yet: it defines no parameters and
// records nothing, and none of its effects is offered as available.
void unbuiltCategory(CAdjustCtrl&, ImageEngine&) {}
// Ignores the effect index and returns false for every index, so none of its category's effects is
// offered.
bool noneAvailable(int32_t) { return false; }

}  // namespace

const std::array<CategoryRecord, kCategories>& effectCatalog() {
    // A function-local static, so C++ initialises it once, even if the first calls race, and the
    // returned reference stays valid for the rest of the program; entry i must use
    // CategoryNames[i].
    static const std::array<CategoryRecord, kCategories> catalog{{
        {&CategoryNames[0], ColourEffects, HandleCategory<colourCategory>, CategoryEffectAvailable<colourCategory>},
        {&CategoryNames[1], SpatialEffects, HandleCategory<spatialCategory>, CategoryEffectAvailable<spatialCategory>},
        {&CategoryNames[2], DistortEffects, HandleCategory<distortCategory>, CategoryEffectAvailable<distortCategory>},
        {&CategoryNames[3], TransparencyEffects, HandleCategory<transparencyCategory>,
         CategoryEffectAvailable<transparencyCategory>},
        {&CategoryNames[4], PhenomenonEffects, unbuiltCategory, noneAvailable},
        {&CategoryNames[5], ArtisticEffects, HandleCategory<artisticCategory>,
         CategoryEffectAvailable<artisticCategory>},
        {&CategoryNames[6], PatternEffects, unbuiltCategory, noneAvailable},
        {&CategoryNames[7], OtherEffects, unbuiltCategory, noneAvailable},
    }};
    return catalog;
}

}  // namespace kestrova
