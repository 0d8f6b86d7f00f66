// Recipes of the distortion effects' wrinkles, streaks and frost crystals:
// effects 58, 59, 62, 68, 77 and 105.
//
// The wrinkles crumple or crease the picture directly (WrinkleFold,
// DiagonalWrinkles). The film, the stone grains and the freezing draw a
// pattern first (StreakPattern, FrostCrystals), shape it into a height and
// then move and light the picture by it (ReliefRecipe's smear, or
// SmudgeDisplace over the frost).

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "effects/kit/FrostLayers.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/pattern/FrostCrystals.h"
#include "engine/primitives/pattern/StreakPattern.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/warp/DiagonalWrinkles.h"
#include "engine/primitives/warp/WrinkleFold.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// Grey streaks, tapered, on black: the film's height.
inline constexpr int32_t kGreyStreaksOnBlack = int32_t(kStreaksTapered | kStreaksOnBlack);
inline constexpr int32_t kMidGreyStreaks = 0x800080;  // 128 at both ends of the level range
// The lenses that ripple the film: twisting ones over the streaks kept in copy A.
inline constexpr int32_t kTwistLensesOverCopyA = kLensGridFromCopyA | 1;

// The paper crumpled gently: the dose reaches a quarter of its range, and
// its negative sign pushes the creases in.
/* 58 wrinkles */ void Wrinkles(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    WrinkleFold(engine, pv(L_division), -(pv(L_dose) / 4), 0);
}

// Creases rising from the lower left (1), their shading by "contrast".
/* 59 wrinkles(diagonal) */ void WrinklesDiagonal(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    DiagonalWrinkles(engine, pv(L_division), pv(L_dose), pv(L_contrast), 1);
}

// Streaks laid out as the list says, blurred and sharpened twice into soft
// ridges, kept in copy A and rippled by twisting lenses; their relief is lit,
// its brightness marked, and the picture smeared along it by "strength
// distortion" and laid over by "opacity".
/* 62 film(direction) */ void FilmDirection(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    StreakPattern(engine, pv.list(StreakLayoutList) + kGreyStreaksOnBlack, pv(L_size), pv(L_ratio), pv(L_interval),
                  kMidGreyStreaks, pv(L_range), 0);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kExponentTone, 200, 0);
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kExponentTone, 200, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    LensGrid(engine, kTwistLensesOverCopyA, 0, 4, 10, 0);
    ReliefRecipe(engine, ReliefType::kShade315, 8, 20, kMixByUpperMax, 0, 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kMixByUpperMax, pv(L_opacity), 0, 1);
}

// Frost of "size" drawn dark on white and spread by a minimum into the
// seams between grains; speckled, overlaid on itself, lit, and the picture
// smeared along it.
/* 68 crumple(stone grains) */ void CrumpleStoneGrains(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    FrostCrystals(engine, 0, 8, pv(L_size), 0, 0);
    MinimumFilter(engine, 4, 100);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    SP(engine, kSpeckleProbability) = 100;
    SP(engine, kSpeckleStrength) = 100;
    SP(engine, kSpeckleGreyness) = 100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kOverlay | kOperandSaved, 50, 0);
    ReliefRecipe(engine, ReliefType::kShade315, 8, 100, kMaxWeightedMix, 0, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kHardLight, pv(L_opacity), 0, 1);
}

// The blurred picture kept in copy B; three layers of frost, large to
// small, screened together, thickened, cut and inverted into a height; its
// outline lit and marked, and copy B smeared along it by "strength
// distortion"; the frost's light laid over by "concentration".
/* 77 freezing */ void Freezing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    UseSourceAlpha(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    TentBlur(engine, pv(L_blur), kTentColourAlpha, 0);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    KeepCopyA(engine);
    RecordFrostLayers(engine);
    SmearCopyBAlongFrost(engine, pv(L_strengthDistortion), pv(L_concentration));
}

// The picture crumpled hard: at full dose the facets fold over and show
// turned and mirrored pieces of it again and again.
/* 105 iteration(random) */ void IterationRandom(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    WrinkleFold(engine, pv(L_division), pv(L_dose), 0);
}

constexpr RecipeEntry kRecipes[] = {
    {58, Wrinkles},           {59, WrinklesDiagonal}, {62, FilmDirection},
    {68, CrumpleStoneGrains}, {77, Freezing},         {105, IterationRandom},
};

}  // namespace

const RecipeFamily kDistortWrinkleRecipes{kRecipes};

}  // namespace kestrova
