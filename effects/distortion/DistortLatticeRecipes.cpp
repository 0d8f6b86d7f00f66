// Recipes of the distortion effects' trigonometric iterations, lattices, rough
// stone, synthesis, kaleidoscope, missing blocks and torn pieces: effects
// 98..104, 109..112, 117, 121, 123, 126 and 128.
//
// The iterations and lattices are one mapping each. Rough stone paints the
// picture in loose strokes, cuts it into stones along the strokes' darkest
// and brightest neighbourhoods, and swells every stone out from the middle;
// missing blocks and torn pieces cut masks from random streaks or wandering
// noise and give the cut edges relief.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/geometry/RadialSection.h"
#include "engine/primitives/mapping/Kaleidoscope.h"
#include "engine/primitives/mapping/LatticeLenses.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/mapping/SinCosIterate.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/texture/FractureNoise.h"
#include "engine/stages/PostStages.h"
#include "labels/CompositingList.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The picture resampled through trigonometric map `type` around the centre,
// "division" times over.
void SinCosIteration(CAdjustCtrl& panel, ImageEngine& engine, int32_t type) {
    UseSourceAlpha(engine);
    SinCosIterate(engine, type, Panel{panel}(L_division));
}

/* 98 iteration(SINCOS 1) */ void IterationSinCos1(CAdjustCtrl& panel, ImageEngine& engine) {
    SinCosIteration(panel, engine, 0);
}
/* 99 iteration(SINCOS 2) */ void IterationSinCos2(CAdjustCtrl& panel, ImageEngine& engine) {
    SinCosIteration(panel, engine, 1);
}
/* 100 iteration(SINCOS 3) */ void IterationSinCos3(CAdjustCtrl& panel, ImageEngine& engine) {
    SinCosIteration(panel, engine, 2);
}
/* 101 iteration(SINCOS 4) */ void IterationSinCos4(CAdjustCtrl& panel, ImageEngine& engine) {
    SinCosIteration(panel, engine, 3);
}
/* 102 iteration(SINCOS 5) */ void IterationSinCos5(CAdjustCtrl& panel, ImageEngine& engine) {
    SinCosIteration(panel, engine, 4);
}
/* 103 iteration(SINCOS 6) */ void IterationSinCos6(CAdjustCtrl& panel, ImageEngine& engine) {
    SinCosIteration(panel, engine, 5);
}
/* 104 iteration(SINCOS 7) */ void IterationSinCos7(CAdjustCtrl& panel, ImageEngine& engine) {
    SinCosIteration(panel, engine, 6);
}

// LensGrid's lens kinds and shapes as these effects use them.
inline constexpr int32_t kGridTwist = 1, kGridSqueeze = 3;
inline constexpr int32_t kGridCircle = 0, kGridSquare = 1;

// A grid of "division" cells down the shorter side, each twisted in a round
// lens by "strength distortion".
/* 109 lattice(swirl) */ void LatticeSwirl(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    LensGrid(engine, kGridTwist, kGridCircle, pv(L_division), pv(L_strengthDistortion), 0);
}

// Square cells, each squeezed towards a side that the run's seed ("random"
// as it stands) draws per cell.
/* 110 lattice(stretching) */ void LatticeStretching(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, pv(L_random));
    LensGrid(engine, kGridSqueeze, kGridSquare, pv(L_division), pv(L_strengthDistortion), 0);
}

// A lattice of "size"-pixel cells with a lens of the listed kind and shape in
// each; "lens(paving)" also shades every lens and softens its rim in alpha
// over a white background.
void LatticeOfLenses(CAdjustCtrl& panel, ImageEngine& engine, int32_t blend) {
    const Panel pv{panel};
    LatticeLenses(engine, pv.list(LensKindList), pv.list(LensShapeList), pv(L_size), pv(L_dose), blend);
}

/* 111 lattice(transform) */ void LatticeTransform(CAdjustCtrl& panel, ImageEngine& engine) {
    UseSourceAlpha(engine);
    LatticeOfLenses(panel, engine, 0);
}

/* 112 lens(paving) */ void LensPaving(CAdjustCtrl& panel, ImageEngine& engine) {
    UseAlpha(engine);
    SetBackground(engine, -1);
    LatticeOfLenses(panel, engine, 1);
}

// The picture repainted in loose strokes from copy A and cut into stones: the
// darkest and the brightest neighbourhoods of the strokes meet along the
// stones' joints, which become the alpha; the stones, cut to an ellipse of
// "range" % (or a rectangle), swell out from the middle by "height" like a
// radial section and stand out of the picture as its lit relief, their gaps
// closed by medians.
/* 117 rough stone */ void RoughStone(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const BrushMode looseStonesFromCopyA{
        .kind = BrushKind::kStone, .finish = 5, .loose = true, .sample = BrushSample::kCopyA};
    KeepCopyA(engine);
    KeepCopyB(engine);
    UseAlpha(engine);
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    SetMarkStage(engine, kMarkLuma | kMarkCopyInput, 1);
    SP(engine, stageWord(kLumaBlock, kOutputLevels)) = 0xff0080;
    SetTagging(engine, kTagEveryPixel, 1, 100);
    RunPostStages(engine, 0);
    BrushStrokes(engine, looseStonesFromCopyA, BrushSizes{.min = pv(L_interval)}, BrushWeights{},
                 BrushChances{.probability = 1000}, BrushGrid{.step = 1}, 0, kBrushTwoPasses);
    const int32_t edgeMixWithCopyA = kBoxEdgeMixFirst + 1;
    BoxBlur(engine, 8, kPlainMean, edgeMixWithCopyA, 50, 0);
    ApplyColourOp(engine, kReliefDifference, 200, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    KeepCopyA(engine);
    TentBlur(engine, 3, 0, 0);
    NeighbourhoodSelect(engine, kSelectDarkest, 3, 100);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    NeighbourhoodSelect(engine, kSelectBrightest, 3, 100);
    ApplyColourOp(engine, kNearerLuma | kOperandCopyA, 100, 0);
    BoxBlur(engine, 64, 400, 0, 0, 0);
    ApplyColourOp(engine, kDarken, 100, 0);
    ApplyColourOp(engine, kExponentTone, -200, 0);
    RankFilter(engine, 1, 50);
    SetNeighbourhood(engine, kOutlineTowardsBottomRight, 2, 100, kSecondAddOutline);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kNormal | kOperandSource | kPostLowerAlpha, 100, 0);
    ApplyColourOp(engine, kEllipticCutOut, pv(L_range), pv(L_elipse));
    RadialSectionSteps(pv, engine);
    ApplyColourOp(engine, kOverSource, 100, 0);
}

// The picture blended with its mirror image across the middle column by the
// first listed blend, then the result with its mirror image across the middle
// row by the second: steps run by rows and by columns in turn, so the second
// reversed line is a column.
/* 121 synthesis(both inverse) */ void SynthesisBothInverse(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    for (int32_t pass = 0; pass < 2; ++pass) {
        CopyInputToOutput(engine, {});
        ApplyColourOp(engine, kReverse | kDestinationSaved, 100, 0);
        // Item k of the list is blend mode k + 1.
        ApplyColourOp(engine, OpWord{pv.list(CompositingList, pass) + 1} | kOperandSaved | kPostMergeInput, 100, 0);
    }
}

// The picture folded into 2 x "division(angle)" mirrored segments about the
// middle, shrunk "division(distance)" times and turned by "angle"; a picked
// point chooses which part of the picture is folded.
/* 123 kaleidoscope */ void KaleidoscopeEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    Kaleidoscope(engine, 1, pv(L_divisionAngle), pv(L_divisionDistance), pv(L_angle), 1);
}

// Blocks knocked out of the picture: two layers of random streaks "length"
// long multiplied, widened by a rank of "ratio", become the alpha; the holes'
// edges are shaded and given relief.
/* 126 missing blocks */ void MissingBlocks(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    UseAlpha(engine);
    KeepCopyA(engine);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kRandomStreaks, pv(L_length), 0);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kRandomStreaks, pv(L_length), 0);
    ApplyColourOp(engine, kMultiply, 100, 0);
    RankFilter(engine, 1, pv(L_ratio));
    ApplyColourOp(engine, kNormal | kOperandSource | kPostLowerAlpha, 100, 0);
    ApplyColourOp(engine, kAlphaByLuma, 100, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    ApplyColourOp(engine, kLumaOutputRange, 32, 128);
    ApplyColourOp(engine, kHardLight | kOperandSource, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSaved | kPostLowerAlpha, 100, 0);
    ReliefRecipe(engine, ReliefType::kOuterBevel, 2, 100, kNormal, 0, 0, 0);
}

// The picture torn into pieces along wandering noise of "density", cut at
// "threshold" into the alpha; a second, finer noise is smeared over the
// pieces as paper fibres and the torn edges are shaded.
/* 128 tear to pieces */ void TearToPieces(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t backwards = kFractureBackwards;
    UseAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    FractureNoise(engine, pv(L_density), backwards);
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kThreshold, pv(L_threshold), 0);
    ApplyColourOp(engine, kNormal | kOperandSource | kPostLowerAlpha, 100, 0);
    ApplyColourOp(engine, kAlphaByLuma, 100, 0);
    ApplyColourOp(engine, kMultiply | kOperandSource, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    FractureNoise(engine, 100, backwards);
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kLumaOutputRange, 64, 192);
    ReliefRecipe(engine, ReliefType::kSmearCopyA, 4, 2, kHardLight, 100, 0, 0);
    ReliefRecipe(engine, ReliefType::kInnerBevel, 2, 100, kNormal, 0, 0, 0);
}

constexpr RecipeEntry kRecipes[] = {
    {98, IterationSinCos1},      {99, IterationSinCos2},   {100, IterationSinCos3},     {101, IterationSinCos4},
    {102, IterationSinCos5},     {103, IterationSinCos6},  {104, IterationSinCos7},     {109, LatticeSwirl},
    {110, LatticeStretching},    {111, LatticeTransform},  {112, LensPaving},           {117, RoughStone},
    {121, SynthesisBothInverse}, {123, KaleidoscopeEffect}, {126, MissingBlocks},       {128, TearToPieces},
};

}  // namespace

const RecipeFamily kDistortLatticeRecipes{kRecipes};

}  // namespace kestrova
