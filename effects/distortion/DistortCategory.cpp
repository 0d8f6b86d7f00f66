#include "effects/distortion/DistortCategory.h"

#include "effects/distortion/DistortRecipes.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// Greys out the parameters that do not act at the current settings: a picked
// point stands in for the shift, the wrinkles' direction and the fold's
// angle, and a lens draws its "waveforms" lobes only on the wave outline.
void EnableParameters(CAdjustCtrl& panel, const ImageEngine& engine, int32_t effect) {
    const Panel pv{panel};
    switch (effect) {
        case 0:
            panel.enableParam(L_horizontal, !pointPicked(engine));
            panel.enableParam(L_vertical, !pointPicked(engine));
            break;
        case 32:
        case 36:
        case 39:
        case 97:
            panel.enableParam(L_waveforms, pv.list(LensShapeList) == kLensShapeWave);
            break;
        case 56:
            panel.enableParam(L_wrinkleDirection, !pointPicked(engine));
            break;
        case 57:
            panel.enableParam(L_angle, !pointPicked(engine));
            break;
        default:
            break;
    }
}

}  // namespace

const EffectCategory& distortCategory() {
    static const EffectCategory category{
        "distort",
        kDistortSetups,
        {kDistortMapRecipes, kDistortLensRecipes, kDistortTangleRecipes, kDistortWaveRecipes, kDistortSectionRecipes,
         kDistortGlassRecipes, kDistortLatticeRecipes, kDistortWrinkleRecipes, kDistortShapeRecipes,
         kDistortTileRecipes, kDistortIterateRecipes, kDistortDivisionRecipes, kDistortTearRecipes},
        EnableParameters};
    return category;
}

}  // namespace kestrova
