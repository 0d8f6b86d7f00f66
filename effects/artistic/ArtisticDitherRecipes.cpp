// Recipes of the dithers and stamps, effects 0..3: the picture reduced to
// black and white dots, ink washes or stamped outlines, blended with the
// source by the compositing list.

#include <cstdint>

#include "effects/artistic/ArtisticRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/edge/CannyEdges.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/stages/PostStages.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The dithered result blended with the source picture by the list's item.
void ComposeWithSource(CAdjustCtrl& panel, ImageEngine& engine) { composeByList(panel, engine, 100, kOperandSource); }

// Each pixel black or white at random, white the likelier the lighter the
// sharpened local mean ("RGB": each channel on its own). A thickness above 1
// draws dots of thickness x thickness pixels: each cell of the random dots
// goes white where most of its dots are.
/* 0 random dither */ void RandomDither(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    WindowMean(engine, 8, 8 * pv(L_sharpness), 0, 0);
    ApplyColourOp(engine, pv.ticked(L_rgb) ? kRandomThresholdChannels : kRandomThresholdGrey, 100, 0);
    const int32_t thickness = pv(L_thickness), twoLevels = 2, blocks = 0;
    if (thickness > 1) LevelMosaic(engine, thickness, twoLevels, blocks);
    ComposeWithSource(panel, engine);
}

// A two-pixel ordered pattern by tone over the brightened source, drawn
// through the Canny outlines of the smoothed picture; grey, or with "RGB"
// in the source's colours.
/* 1 tone dither */ void ToneDither(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    TentBlur(engine, pv(L_smoothness), 0, 0);
    CannyEdges(engine, pv(L_threshold), pv(L_threshold));
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kExponentContrastTone | kOperandSource | kExchangeLines, 2 * pv(L_brightness), 0);
    ApplyColourOp(engine, kOrderedPatternByLuma, 100, 0);
    ApplyColourOp(engine, kMultiply, 100, 0);
    if (pv.ticked(L_rgb))
        ApplyColourOp(engine, kMultiply | kOperandSource, 100, 0);
    else
        ApplyColourOp(engine, kSaturation, -100, 0);
    ComposeWithSource(panel, engine);
}

// Ink blots from the thresholded relief of the picture, spread and softened;
// their rims drawn as brush lines and blurred into a wash around them; the
// picture shows through the ink and the wash, white paper elsewhere; grey
// unless "RGB".
/* 2 ink painting */ void InkPainting(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, pv(L_outlineThickness), kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 400, 0);
    ApplyColourOp(engine, kThreshold, pv(L_threshold), 0);
    SP(engine, stageWord(kAllColoursBlock, kAddend)) = 64;
    RunPostStages(engine, 0);
    ScatterSmooth(engine, 1, -25, 0, 64);
    RankFilter(engine, 1, 50);
    RenderNoiseLayer(engine, 4, 0, 0);
    ApplyColourOp(engine, kChannelsGbr, 100, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kBandTable | kOperandSource, 100, 0);
    BoxBlur(engine, 4, -99, 0, 0, 0);
    RenderNoiseLayer(engine, 6, 0, 0);
    ApplyColourOp(engine, kChannelsGrb, 100, 0);
    ApplyColourOp(engine, kDarken | kOperandMarkGrey, 100, 0);
    ApplyColourOp(engine, kSoftenedScreen | kOperandSource, 100, 0);
    ApplyColourOp(engine, kSaturation, (pv.ticked(L_rgb) ? 200 : 0) - 100, 0);
    ComposeWithSource(panel, engine);
}

// The outlines where the neighbours outshine the pixel, drawn on paper at
// the threshold, thickened and screened with the stamp's colour.
/* 3 stamp */ void Stamp(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t thickness = pv(L_outlineThickness);
    BoxBlur(engine, thickness, kPlainMean, 0, 0, 0);
    SetNeighbourhood(engine, kOutlineNeighbourExcess, thickness, 200, kSecondDrawingOnPaper, 0, 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = pv(L_threshold);
    RunPostStages(engine, 1);
    MinimumFilter(engine, 1, 100);
    ApplyColourOp(engine, kScreen | kOperandConstant, 100, panelColour(pv));
    ComposeWithSource(panel, engine);
}

constexpr RecipeEntry kRecipes[] = {
    {0, RandomDither},
    {1, ToneDither},
    {2, InkPainting},
    {3, Stamp},
};

}  // namespace

const RecipeFamily kArtisticDitherRecipes{kRecipes};

}  // namespace kestrova
