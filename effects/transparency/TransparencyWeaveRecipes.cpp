// Recipes of the transparency effects' plain weave, black thread and masking
// tape: effects 13, 14 and 39.
//
// The weave keeps only its strands (the gaps turn clear), the thread only
// its black contours; the tape lies over the picture's corners. Each is laid
// over the picture at "opacity" with alpha compositing, over the original
// too when "overlapping original" is ticked.

#include <cstdint>

#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/frame/BlackThread.h"
#include "engine/primitives/frame/MaskingTape.h"
#include "engine/primitives/frame/PlainWeave.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// The grey of the strands' flat parts: mid grey, which linear light leaves
// as the picture is.
inline constexpr int32_t kMidGrey = colour(-1, 100, 50);

// The picture woven from strands of itself: warp and weft "thickness" wide,
// "thickness" + "interval" apart, shaded with linear light; the gaps clear.
/* 13 plain weave */ void PlainWeaveEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t period = pv(L_thickness) + pv(L_interval);
    UseAlpha(engine);
    PlainWeave(engine, period, period, 0, 0, pv(L_thickness), kMidGrey);
    closeCutOut(panel, engine, kPostAlphaComposite | kLinearLight, pv(L_opacity));
}

// The picture's contours sewn in black thread: the picture wobbled by a lens
// grid of "strength distortion", smoothed by "outline radius", its edges of
// "outline strength" found, thresholded and sewn three times over; the
// threads alone stay, black and bevelled.
/* 14 contour(black thread) */ void ContourBlackThread(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_outlineRadius);
    UseAlpha(engine);
    KeepCopyA(engine);
    LensGrid(engine, 3, 1, 32, pv(L_strengthDistortion), 0);
    TentBlur(engine, radius, 0, 0);
    NeighbourhoodSelect(engine, kSelectCalmest, radius, 100);
    EdgeDetect(engine, 5, 1, 10 * pv(L_outlineStrength));
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kThreshold, 128, 0);
    MaximumFilter(engine, 0, 100);
    BlackThread(engine, 0);
    BlackThread(engine, 0);
    BlackThread(engine, 0);
    WindowMean(engine, 1, -75, kWindowPerChannel, 0);
    ApplyColourOp(engine, kExponentContrastTone, -400, 200);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kDestinationSaved | kAlphaRamp, 100, 0);
    ApplyColourOp(engine, kOperandSaved | kPostLowerAlpha | kBrightnessOffset, -255, 0);
    ReliefRecipe(engine, ReliefType::kDropShadow, 5, 100, kNormal, 0, 0, 0);
    closeCutOut(panel, engine, kPostAlphaComposite | kOperandSource | kNormal, pv(L_opacity));
}

// Strips of masking tape in "hue", "saturation" and "value", "length" long
// and "thickness" wide, turned by "angle", over the corners at "opacity".
/* 39 masking tape */ void MaskingTapeEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    MaskingTape(engine, pv(L_length), pv(L_thickness), pv(L_angle), panelColour(pv),
                pv(L_opacity));
    closeCutOut(panel, engine, kPostAlphaComposite | kNormal, 100);
}

constexpr RecipeEntry kRecipes[] = {
    {13, PlainWeaveEffect},
    {14, ContourBlackThread},
    {39, MaskingTapeEffect},
};

}  // namespace

const RecipeFamily kTransparencyWeaveRecipes{kRecipes};

}  // namespace kestrova
