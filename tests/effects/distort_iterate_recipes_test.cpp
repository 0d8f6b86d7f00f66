// The distortion category's Droste map, iterations and declinations: their
// recorded recipes at non-default parameters, with the words and flags written
// out as the effects' descriptions give them.

#include <gtest/gtest.h>

#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "engine/primitives/iterate/ContourIterate.h"
#include "engine/primitives/iterate/DeclinationExtend.h"
#include "engine/primitives/iterate/DeclinationRotate.h"
#include "engine/primitives/iterate/DrosteMap.h"
#include "engine/primitives/iterate/IteratePolar.h"
#include "engine/primitives/iterate/IterateRipples.h"
#include "engine/primitives/iterate/IterateRotation.h"
#include "engine/primitives/iterate/IterateScale.h"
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

// "iteration(contour)" up to its loop: the outline stage on a fresh step and
// the seven operations that save it, with its strength as alpha, to both
// copies.
Items contourOutline(int32_t strength) {
    Items items{Copy(), Post({{kOutlineType, 15},
                              {kOutlineRadius, 1},
                              {kOutlineAmount, strength},
                              {kSecondType, 39},
                              {StageWord(119), 255}})};
    for (const uint32_t word : {0x40100001u, 94u, 182u, 15u, 0x4100001u, 180u, 181u}) items.push_back(Op(word, 100, 0));
    items.push_back(Op(1, 0, 0));
    return items;
}

// One ring of the loop: the outline scaled to percent, laid over copy B, saved there.
Items contourRing(int32_t percent) { return {Step(ContourIterate, percent), Op(0x88000001, 100, 1), Op(181, 100, 0)}; }

class DistortIterateRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }

    void check(const AlphaRow& r) { checkRow(panel, engine, kDistortCategory, r); }
};

TEST_F(DistortIterateRecipes, MappingsPassTheirSlidersInOrder) {
    const AlphaRow rows[] = {
        {{93,
          "the ring diameters and the turn per nesting",
          {V(L_innerDiameterRing, 10), V(L_outerDiameterRing, 45), V(L_angle, -120)},
          {Step(DrosteMap, 10, 45, -120)}},
         kSourceAlpha},
        {{94, "the depth of the nesting", {V(L_division, 20)}, {Step(IterateScale, 20)}}, kSourceAlpha},
        {{95,
          "the depth and the whole turn; the third word is 0",
          {V(L_division, 12), V(L_angle, 90)},
          {Step(IterateRotation, 12, 90, 0)}},
         kSourceAlpha},
        {{96,
          "the copies and the two shifts",
          {V(L_division, 5), V(L_horizontal, 30), V(L_vertical, 70)},
          {Step(IteratePolar, 5, 30, 70)}},
         kSourceAlpha},
        {{97,
          "the rings, the lobes and the index of the lens shape",
          {V(L_division, 7), V(L_waveforms, 20), V(LensShapeList, 3)},
          {Step(IterateRipples, 7, 20, 3)}},
         kSourceAlpha},
        {{97, "a square lens", {V(LensShapeList, 1)}, {Step(IterateRipples, 2, 8, 1)}}, kSourceAlpha},
        {{107, "the rings; the second word is 0", {V(L_division, 9)}, {Step(DeclinationRotate, 9, 0)}}, kSourceAlpha},
        {{108,
          "the sector angle, the dose and the shadow box; the seed 113 x random",
          {V(L_divisionAngle, 120), V(L_dose, -60), V(L_random, 30), V(L_depictionShadow, 0)},
          {Step(DeclinationExtend, 120, -60, 0)},
          {.seed = 113 * 30}},
         kAlpha},
        {{108, "the shadow on counts 1", {V(L_dose, 800), V(L_random, 0)}, {Step(DeclinationExtend, 50, 800, 1)}},
         kAlpha},
    };
    for (const AlphaRow& row : rows) check(row);
}

TEST_F(DistortIterateRecipes, ContourIterationDrawsOneRingPerDivision) {
    const AlphaRow rows[] = {
        // With "division" 4 the rings lie at 100 - "distance" x i / 4 for
        // i = 1..4, each quotient truncated: 30 x 3 / 4 = 22.
        {{106,
          "division 4: rings at 93, 85, 78 and 70; no original under them",
          {V(L_outlineStrength, 60), V(L_overlappingOriginal, 0)},
          contourOutline(60) + contourRing(93) + contourRing(85) + contourRing(78) + contourRing(70),
          {.copyA = 1}},
         kAlpha,
         1},
        {{106,
          "division 3, distance 50: rings at 84, 67 and 50, laid over the original",
          {V(L_division, 3), V(L_distance, 50), V(L_outlineStrength, 100)},
          contourOutline(100) + contourRing(84) + contourRing(67) + contourRing(50) + Items{Op(0xC0000001, 100, 1)},
          {.copyA = 1}},
         kAlpha,
         1},
        {{106,
          "distance 0 draws every ring at full size",
          {V(L_division, 1), V(L_distance, 0), V(L_overlappingOriginal, 0)},
          contourOutline(100) + contourRing(100),
          {.copyA = 1}},
         kAlpha,
         1},
    };
    for (const AlphaRow& row : rows) check(row);
}

}  // namespace
}  // namespace kestrova
