// Recipes of the transparency effects that insert sparks and frost into the
// picture's transparent areas: effects 66 and 77. The alpha of the picture,
// read as grey, marks where the material goes.

#include <cstdint>

#include "effects/kit/FrostLayers.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/pattern/StreakPattern.h"
#include "engine/stages/PostStages.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// Sparks: tapered streaks at random on black, 192..255 bright.
inline constexpr int32_t kSparkStreaks = int32_t(kStreaksTapered | kStreaksOnBlack);
inline constexpr int32_t kSparkLevels = 0xc000ff;

// The mask softened by "range" marks where sparks may fly: two layers of
// sparks, the second kept off the first, lightened together, glowing in two
// blurred screens of "illuminance" and coloured from black through "hue",
// "saturation" and "value" to white.
/* 66 insert(spark) */ void InsertSpark(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    UseAlpha(engine);
    IA(engine, kInputAlphaToGrey) = 1;  // the transparent areas black
    CommitInputAdjustments(engine);
    TentBlur(engine, pv(L_range), 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    StreakPattern(engine, kSparkStreaks, pv(L_size), pv(L_scattering), pv(L_interval), kSparkLevels, 0, 0);
    WindowMean(engine, 1, -75, kWindowPerChannel, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    StreakPattern(engine, kSparkStreaks, pv(L_size), pv(L_scattering), pv(L_interval), kSparkLevels, 0, 0);
    WindowMean(engine, 1, -75, kWindowPerChannel, 0);
    ApplyColourOp(engine, kLighten | kOperandCopyA, 100, 0);
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kScreen, pv(L_illuminance), 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kScreen, pv(L_illuminance), 0);
    GradientThrough(engine, panelColour(pv));
    SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = 200;
    RunPostStages(engine, 0);
    closeInsert(panel, engine);
}

// The picture kept in copy B; three layers of frost, large to small,
// screened together, thickened, cut and inverted; the mask's soft edge
// screened onto it; the frost's outline lit and marked, copy B smeared along
// it by "strength distortion" and the frost's light laid over by "opacity".
/* 77 insert(freezing) */ void InsertFreezing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    UseAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    KeepCopyA(engine);
    RecordFrostLayers(engine);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource | kPostLowerAlpha, 0, 0);
    IA(engine, kInputAlphaToGrey) = 1;
    CommitInputAdjustments(engine);
    WindowMean(engine, 1, -75, kWindowPerChannel, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kScreen | kOperandCopyA, 100, 0);
    SmearCopyBAlongFrost(engine, pv(L_strengthDistortion), pv(L_opacity));
    ApplyColourOp(engine, kOpaque, 100, 0);
}

constexpr RecipeEntry kRecipes[] = {
    {66, InsertSpark},
    {77, InsertFreezing},
};

}  // namespace

const RecipeFamily kTransparencyCrystalRecipes{kRecipes};

}  // namespace kestrova
