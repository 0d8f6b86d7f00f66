/*
 * Builds the spatial filters' category once, joining their setup rows, the nine recipe families
 * and a callback that greys out parameters. For each effect, the callback reads the panel's ticks,
 * list choices and values, and whether a point is picked in the engine, and enables or disables
 * the parameters that depend on them.
 */
#include "effects/spatial/SpatialCategory.h"

#include "effects/spatial/SpatialRecipes.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// Greys out the parameters that do not act at the current settings; the
// picked point stands in for the angle of the directional blurs.
void EnableParameters(CAdjustCtrl& panel, const ImageEngine& engine, int32_t effect) {
    const Panel pv{panel};
    switch (effect) {
        case 8:
            // The opacity range acts only once a point has been picked.
            panel.enableParam(L_opacityRange, pointPicked(engine));
            break;
        case 9:
        case 16:
        case 86:
            panel.enableParam(L_angle, !pointPicked(engine));
            break;
        case 59:
            panel.enableParam(L_colorFade, pv.ticked(L_inversion));
            break;
        case 60:
            panel.enableParam(L_multiplier, pv.ticked(L_topHat));
            break;
        case 61:
            panel.enableParam(L_multiplier, pv.ticked(L_blackHat));
            break;
        case 71: {
            const int32_t kasvand = 13;  // kasvand, paton and vanderbrug have no radius
            // Any operator at list index 13 or later greys out the radius. For example, index 12
            // keeps it enabled and index 13 disables it.
            panel.enableParam(L_radius, pv.list(EdgeOperatorList) < kasvand);
            break;
        }
        case 90:
            panel.enableParam(L_octave, !pv.ticked(L_contourOnly));
            panel.enableParam(L_frequency, !pv.ticked(L_contourOnly));
            break;
        case 114:
            for (const LabelText* label : {&L_hue, &L_saturation, &L_value})
                panel.enableParam(*label, !pv.ticked(L_drawBackgroundColor));
            break;
        case 115:
            // A hue below zero disables both saturation and value. For example, hue -1 greys out
            // both, and hue 0 enables them.
            panel.enableParam(L_saturation, pv(L_hue) >= 0);
            panel.enableParam(L_value, pv(L_hue) >= 0);
            break;
        // Effects not listed here keep their parameters' enabled state untouched.
        default:
            break;
    }
}

}  // namespace

const EffectCategory& spatialCategory() {
    // The category is built on the first call, and every later call returns this same object.
    static const EffectCategory category{"spatial",
                                         kSpatialSetups,
                                         {kSpatialBlurRecipes, kSpatialEdgeRecipes, kSpatialAlgorithmRecipes,
                                          kSpatialContourRecipes, kSpatialNoiseRecipes, kSpatialDamageRecipes,
                                          kSpatialLightRecipes, kSpatialMaterialRecipes, kSpatialPenRecipes},
                                         EnableParameters};
    return category;
}

}  // namespace kestrova
