// The distortion category's random lenses, divisions, extrusions,
// duplicates, radial synthesis and tiles: their recorded recipes at
// non-default parameters, words and flags written out as the effects'
// descriptions give them.

#include <gtest/gtest.h>

#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "engine/primitives/tile/DiffusionTiles.h"
#include "engine/primitives/tile/DuplicateAlign.h"
#include "engine/primitives/tile/DuplicateRandom.h"
#include "engine/primitives/tile/ExtrusionBlocks.h"
#include "engine/primitives/tile/MirrorTiles.h"
#include "engine/primitives/tile/SeamlessDuplicate.h"
#include "engine/primitives/tone/HistogramPrimitives.h"
#include "engine/primitives/warp/LinearDivision.h"
#include "engine/primitives/warp/RadialDivision.h"
#include "engine/primitives/warp/RandomLenses.h"
#include "engine/primitives/warp/SynthesisRadial.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// An OpWord written as the number the effects' descriptions give.
Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// Fixture for the recipe rows; every test gets a fresh panel and engine.
class DistortDivisionRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    // Runs before each test body, so the catalog is loaded before any row is checked.
    void SetUp() override { panel.initCatalog(effectCatalog()); }

    // The row's recording and run settings, and the alpha it keeps.
    void check(const AlphaRow& r) { checkRow(panel, engine, kDistortCategory, r); }
};

// Each row pairs an effect's recording with its run settings and the alpha it should keep; a row's
// seed is 113 times its random value, so 113 × 30 = 3390 for the lens and the extrusion, 113 × 20
// = 2260 and 113 × 100 = 11300 for the linear divisions. The lens step takes the kind and shape
// indices first, then size, dose and the three-dimensional flag, which the default row sees as 1.
TEST_F(DistortDivisionRecipes, LensesDivisionsAndBlocksPassTheirSlidersListsAndSeeds) {
    // The radial division row whose extra field is true is the picked-point variant and still
    // records the same single step. Both directions record the same linear division step twice;
    // the vertical direction records one step and sets columnsFirst in the run settings instead.
    // Rows that leave random at its default name no seed.
    const AlphaRow rows[] = {
        {{113,
          "lens(random): kind and shape indices, size, dose, three dimensional; seed 113 x random",
          {V(L_size, 150), V(L_dose, 70), V(L_random, 30), V(L_threeDimensional, 0), V(LensKindList, 2),
           V(LensShapeList, 1)},
          {Step(RandomLenses, 2, 1, 150, 70, 0)},
          {.seed = 3390}},
         kSourceAlpha},
        {{113, "lens(random): defaults, three dimensional on", {}, {Step(RandomLenses, 0, 0, 100, 100, 1)}},
         kSourceAlpha},
        {{114, "radial division", {V(L_division, 12), V(L_dose, 30)}, {Step(RadialDivision, 12, 30)}}, kSourceAlpha},
        {{114,
          "radial division about a picked point: the same step",
          {V(L_division, 5), V(L_dose, 100)},
          {Step(RadialDivision, 5, 100)},
          {},
          true},
         kSourceAlpha},
        {{115,
          "linear division, both directions: the rows and then the columns slide",
          {V(L_division, 4), V(L_dose, 60), V(L_random, 20), V(L_rewind, 1), V(TileDirectionList, 0)},
          {Step(LinearDivision, 4, 60, 1), Step(LinearDivision, 4, 60, 1)},
          {.seed = 2260}},
         kAlpha},
        {{115,
          "linear division, horizontal direction: the rows alone",
          {V(L_division, 4), V(L_dose, 60), V(L_random, 20), V(L_rewind, 0), V(TileDirectionList, 1)},
          {Step(LinearDivision, 4, 60, 0)},
          {.seed = 2260}},
         kAlpha},
        {{115,
          "linear division, vertical direction: columns first, one step",
          {V(L_division, 32), V(L_dose, 0), V(L_random, 100), V(TileDirectionList, 2)},
          {Step(LinearDivision, 32, 0, 0)},
          {.seed = 11300, .columnsFirst = 1}},
         kAlpha},
        {{116,
          "extrusion: size, 0, height, random; no alpha setting",
          {V(L_size, 12), V(L_height, 70), V(L_random, 30)},
          {Step(ExtrusionBlocks, 12, 0, 70, 30)},
          {.seed = 3390}},
         kNoAlpha},
    };
    // check hands each row to checkRow with this fixture's panel and engine, under the distortion
    // category.
    for (const AlphaRow& row : rows) check(row);
}

// Random duplicates get seed 113 × 10 = 1130, while random 0 leaves the seed unset; the
// overlapping-original switch is passed inverted, off as 1 and on as 0.
TEST_F(DistortDivisionRecipes, DuplicatesNegateTheOverlapAndLayerTheirGridsInCopyA) {
    const uint32_t normalOverCopyA = 0x90000001;  // operation 1 on copy A, alpha composited
    // Word 180 as the descriptions number it; each aligned grid records it last, so every grid
    // ends saved to copy A.
    const int32_t saveToCopyA = 180;
    // Aligned duplicates record one grid per repetition, counting down from the repetition to 1;
    // only the grids after the first are composited over copy A before they are saved, so
    // repetition 1 records just the grid and the save. The seamless row passes opacity and the
    // direction index unchanged.
    const AlphaRow rows[] = {
        {{118,
          "duplicate(random): overlapping original off passes 1",
          {V(L_magnification, 40), V(L_frameSize, 20), V(L_random, 10), V(L_overlappingOriginal, 0)},
          {Step(DuplicateRandom, 40, 20, 1)},
          {.seed = 1130}},
         kAlpha},
        {{118,
          "duplicate(random): overlapping original on passes 0",
          {V(L_magnification, 10), V(L_frameSize, -1), V(L_random, 0), V(L_overlappingOriginal, 1)},
          {Step(DuplicateRandom, 10, -1, 0)}},
         kAlpha},
        {{119,
          "duplicate(align) with repetition 3: grids of 3, 2 and 1, the later ones over copy A",
          {V(L_repetition, 3)},
          {Step(DuplicateAlign, 3, 0), Op(saveToCopyA, 100, 0),                               //
           Step(DuplicateAlign, 2, 0), Op(normalOverCopyA, 100, 1), Op(saveToCopyA, 100, 0),  //
           Step(DuplicateAlign, 1, 0), Op(normalOverCopyA, 100, 1), Op(saveToCopyA, 100, 0)},
          {.copyA = 1}},
         kAlpha},
        {{119,
          "duplicate(align) with repetition 1: one grid, nothing to lay it over",
          {V(L_repetition, 1)},
          {Step(DuplicateAlign, 1, 0), Op(saveToCopyA, 100, 0)},
          {.copyA = 1}},
         kAlpha},
        {{120,
          "duplicate(seamless): opacity and the direction index",
          {V(L_opacity, 5), V(TileDirectionList, 2)},
          {Step(SeamlessDuplicate, 5, 2)}},
         kSourceAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

TEST_F(DistortDivisionRecipes, RadialSynthesisTurnsEachLayerByItsShareOfAFullTurn) {
    // Builds one SynthesisRadial step per angle at a shared magnification; the first layer passes
    // 1, and each later one passes later, 11 normally and 12 with inversion on.
    auto layers = [](int32_t magnification, std::vector<int32_t> angles, int32_t later) {
        Items items;
        for (size_t i = 0; i < angles.size(); ++i)
            items.push_back(Step(SynthesisRadial, magnification, angles[i], i == 0 ? 1 : later));
        return items;
    };
    // Each angle is i × 360 / repetition, truncated: for 7, 360 / 7 = 51.43 gives 51, then 102,
    // 154, 205, 257 and 308. The first row keeps the defaults, so repetition 6, magnification 100
    // and equalization on, which appends the histogram step and its repeat.
    const AlphaRow rows[] = {
        // EqualizeHistogram records a count of two: the counting pass, then the applying one.
        {{122,
          "repetition 6 at the angles 0, 60, 120, 180, 240 and 300, then equalized",
          {},
          layers(100, {0, 60, 120, 180, 240, 300}, 11) + Items{Step(EqualizeHistogram, 0, 100), Again()}},
         kSourceAlpha},
        {{122,
          "inversion: later layers 12; no equalization",
          {V(L_repetition, 4), V(L_magnification, 150), V(L_inversion, 1), V(L_equalization, 0)},
          layers(150, {0, 90, 180, 270}, 12)},
         kSourceAlpha},
        {{122,
          "repetition 7: the angles truncated",
          {V(L_repetition, 7), V(L_equalization, 0)},
          layers(100, {0, 51, 102, 154, 205, 257, 308}, 11)},
         kSourceAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

TEST_F(DistortDivisionRecipes, TilesPassTheirDirectionAndScatterOverTransparency) {
    // Mirrored tiles pass division and the direction index; the picked-point row sets no
    // direction, which arrives as index 0. Diffusion tiles take size and dose, with seed 113 × 70
    // = 7910 and background -1 for the transparent fill.
    const AlphaRow rows[] = {
        {{124, "mirrored tiles", {V(L_division, 5), V(TileDirectionList, 1)}, {Step(MirrorTiles, 5, 1)}}, kSourceAlpha},
        {{124, "mirrored tiles about a picked point", {V(L_division, 12)}, {Step(MirrorTiles, 12, 0)}, {}, true},
         kSourceAlpha},
        {{125,
          "diffusion tiles: transparent background, seed 113 x random",
          {V(L_size, 16), V(L_dose, 40), V(L_random, 70)},
          {Step(DiffusionTiles, 16, 40)},
          {.seed = 7910, .background = -1}},
         kAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

}  // namespace
}  // namespace kestrova
