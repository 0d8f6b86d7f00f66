#include "effects/artistic/ArtisticCategory.h"

#include "effects/artistic/ArtisticRecipes.h"
#include "labels/ArtisticLists.h"
#include "labels/ArtisticParameterLabels.h"
#include "labels/ColourLists.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// Greys out the parameters that do not act at the current settings: the
// retro print's screen size and angle belong to the seamless dither alone,
// its first ink hue to the single- and multi-colour inks, the second hue to
// the multi-colour inks.
void EnableParameters(CAdjustCtrl& panel, const ImageEngine&, int32_t effect) {
    const Panel pv{panel};
    switch (effect) {
        case 84: {
            const int32_t seamless = 1, singleColour = 2, multipleColours = 3;
            const bool screen = pv.list(DitherList) == seamless;
            panel.enableParam(L_size, screen);
            panel.enableParam(L_angle, screen);
            panel.enableParam(L_hue, pv.list(PrintToneList) >= singleColour);
            panel.enableParam(L_hueDifference, pv.list(PrintToneList) >= multipleColours);
            break;
        }
        default:
            break;
    }
}

}  // namespace

const EffectCategory& artisticCategory() {
    static const EffectCategory category{
        "artistic",
        kArtisticSetups,
        {kArtisticDitherRecipes, kArtisticDrawingRecipes, kArtisticBrushRecipes, kArtisticPrintRecipes,
         kArtisticHdrRecipes, kArtisticIllustRecipes, kArtisticPosterRecipes, kArtisticPaintingRecipes,
         kArtisticOilRecipes, kArtisticModernRecipes},
        EnableParameters};
    return category;
}

}  // namespace kestrova
