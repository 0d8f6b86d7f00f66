#include "effects/transparency/TransparencyCategory.h"

#include "effects/transparency/TransparencyRecipes.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// Greys out the parameters that do not act at the current settings: the
// waveforms of a gradation that has no waves, the saturation and value of a
// colour whose hue is -1 (grey), the pipe's angle once a direction is picked,
// the go board's kalpa share without randomness, and the colour of a shape
// drawn over the picture's own background colour.
void EnableParameters(CAdjustCtrl& panel, const ImageEngine& engine, int32_t effect) {
    const Panel pv{panel};
    switch (effect) {
        case 6: {
            const int32_t form = pv.list(GradationFormList);
            const int32_t curveWave = 1, triangleWave = 2, radial = 7;
            panel.enableParam(L_waveforms, form == curveWave || form == triangleWave || form == radial);
            break;
        }
        case 27:
        case 32:
        case 47:
        case 75:
            panel.enableParam(L_saturation, pv(L_hue) >= 0);
            panel.enableParam(L_value, pv(L_hue) >= 0);
            break;
        case 37:
            panel.enableParam(L_angle, !pointPicked(engine));
            break;
        case 57:
            panel.enableParam(L_percentageKalpa, pv(L_random) != 0);
            break;
        case 72:
        case 73:
            for (const LabelText* label : {&L_hue, &L_saturation, &L_value})
                panel.enableParam(*label, !pv.ticked(L_drawBackgroundColor));
            break;
        default:
            break;
    }
}

}  // namespace

const EffectCategory& transparencyCategory() {
    static const EffectCategory category{
        "transparency",
        kTransparencySetups,
        {kTransparencyCutRecipes, kTransparencyEraseRecipes, kTransparencyObjectRecipes, kTransparencyInsertRecipes,
         kTransparencyCrystalRecipes, kTransparencyShapeRecipes, kTransparencyTileRecipes, kTransparencyFrameRecipes,
         kTransparencyBallRecipes, kTransparencySceneRecipes, kTransparencyPatternRecipes, kTransparencyNatureRecipes,
         kTransparencyWeaveRecipes},
        EnableParameters};
    return category;
}

}  // namespace kestrova
