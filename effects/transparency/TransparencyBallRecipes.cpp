// Recipes of the transparency effects' balls, spheres, mirrors, jewels,
// coins, discs, planets and the loupe: a material or the picture is prepared,
// rendered as a lit object around the effect centre with the outside
// transparent, and laid over the picture at "opacity".

#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/light/RenderStarburst.h"
#include "engine/primitives/mapping/Kaleidoscope.h"
#include "engine/primitives/mapping/PolarRemap.h"
#include "engine/primitives/object/BallRender.h"
#include "engine/primitives/object/CoinRelief.h"
#include "engine/primitives/object/CompactDisc.h"
#include "engine/primitives/object/CrystalBall.h"
#include "engine/primitives/object/Jewelry.h"
#include "engine/primitives/object/Loupe.h"
#include "engine/primitives/object/Planet.h"
#include "engine/primitives/object/SphereMap.h"
#include "engine/primitives/object/SquareMirror.h"
#include "engine/primitives/pattern/RenderPolkaDots.h"
#include "engine/primitives/relief/AlphaEdgeOp.h"
#include "engine/primitives/texture/FractureNoise.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// BallRender's materials: cut out (bit 31), matt (29), translucent (28), wet (27).
constexpr int32_t kIceBall = int32_t(0xb0000000u), kWaterBall = int32_t(0xb8000000u);
constexpr int32_t kRockBall = int32_t(0xa0000000u), kMirrorBall = int32_t(0x80000000u);



// A ball of ice: a rippled noise embossed, the picture tinted in the panel's
// colour on it, wrapped on a translucent ball.
/* 28 ice ball */ void IceBall(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderNoiseLayer(engine, pv(L_repetition), 0, 0);
    ApplyColourOp(engine, kPeriodicMap, 3, 0);
    ReliefRecipe(engine, ReliefType::kSmearOverCopyB, 32, 20, kNormal, 70, 0, 0);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kTint, 100, panelColour(pv));
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    BallRender(engine, pv(L_size), 70, kIceBall);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A water ball: noise embossed and mapped through the panel's colour, on a
// wet translucent ball.
/* 29 water polo */ void WaterPolo(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    RenderNoiseLayer(engine, 6, 0, 0);
    ReliefRecipe(engine, ReliefType::kCloudsNormal, 4, 100, kNormal, 0, 0, 0);
    GradientThrough(engine, panelColour(pv));
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kLumaOutputRange, 64, 255);
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    BallRender(engine, pv(L_size), 50, kWaterBall);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A ball of rock: two layers of cell noise overlaid, tinted, embossed and
// cracked, on a matt ball.
/* 30 rock ball */ void RockBall(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t metric = pv.list(CellDistanceList), feature = pv.list(CellFeatureList);
    UseAlpha(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    RenderCellNoise(engine, metric, feature, 1, pv(L_frequency));
    ApplyColourOp(engine, kLumaInputRange, 0, 64);
    ApplyColourOp(engine, kLumaOutputRange, 0, 128);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RenderCellNoise(engine, metric, feature, 2, pv(L_frequency));
    ApplyColourOp(engine, kOverlay | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kTint, 100, panelColour(pv));
    ReliefRecipe(engine, ReliefType::kShade315, -8, 200, kOverlay, 0, 0, 0);
    FractureNoise(engine, 150, 0);
    ApplyColourOp(engine, kOverlay, 50, 0);
    FractureNoise(engine, 150, 0);
    ApplyColourOp(engine, kOverlay, 50, 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    BallRender(engine, pv(L_size), 70, kRockBall);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A crystal ball: the picture through clear glass, upside down, with its
// shadow and caustic; "transparent center" clears the middle of the glass.
/* 31 crystal ball */ void CrystalBallEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t clearCentre = 4;
    UseAlpha(engine);
    CrystalBall(engine, pv(L_size), pv.ticked(L_transparentCenter) ? clearCentre : 0, 0);
    closeCutOut(panel, engine, kOverPicture, pv(L_opacity));
}

// A jewel: the picture folded in a kaleidoscope, softened and embossed, then
// cut as a brilliant. With a hue (not -1) the jewel is tinted in the panel's
// colour before it is cut.
/* 32 jewelry */ void JewelryEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    Kaleidoscope(engine, 1, pv(L_divisionAngle), pv(L_divisionDistance), 0, 0);
    BoxBlur(engine, 16, -100, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 0);
    ApplyColourOp(engine, kLumaOutputRange, 64, 192);
    ReliefRecipe(engine, ReliefType::kCloudsVivid, 4, 100, kNormal, 0, 0, 0);
    if (pv(L_hue) >= 0) ApplyColourOp(engine, kTint, 100, panelColour(pv));
    Jewelry(engine, pv(L_size));
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A coin: the blank laid out, its outlines drawn by "outline strength",
// embossed, tinted as metal and finished.
/* 33 coin */ void Coin(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    CoinRelief(engine, 0, pv(L_size));
    EdgeDetect(engine, 0, 2, pv(L_outlineStrength));
    ReliefRecipe(engine, ReliefType::kCloudsVivid, 4, 100, kNormal, 0, 0, 0);
    ApplyColourOp(engine, kTint, 100, panelColour(pv));
    CoinRelief(engine, 1, pv(L_size));
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A loupe over the centre, its frame and handle in the panel's colour,
// softened, kept, and given a soft bevelled edge.
/* 36 loupe */ void LoupeEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    KeepCopyA(engine);
    Loupe(engine, pv(L_size), pv(L_thickness), pv(L_length), pv(L_angle), pv(L_magnification), panelColour(pv),
          pv(L_interpolation));
    TentBlur(engine, 1, kTentColourAlpha, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    TentBlur(engine, 2, kTentColourAlpha, TentOffset{.distance = 10, .angle = 100});
    AlphaEdgeOp(engine, 50, 0, -1, 0x1680000, 0, 1);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// The picture on a compact disc, its sheen turned by "phase".
/* 40 compact disc */ void CompactDiscEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    CompactDisc(engine, pv(L_size), pv(L_phase), pv(L_hue));
    closeCutOut(panel, engine, kOverPicture, pv(L_opacity));
}

// A sphere with the picture wrapped on it. With "reflection mapping" the
// textured picture is first seen through a glass ball under a starburst, and
// that is what the sphere reflects by "reflectance"; without it the steps
// that make the reflection are left out and the sphere reflects nothing.
/* 41 sphere */ void Sphere(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const bool reflection = pv.ticked(L_reflectionMapping);
    const int32_t uprightWithoutShadow = 3, fromCopyA = 1;
    KeepCopyA(engine);
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    if (reflection) {
        TextureOverlay(engine, 32, 0, 255);
        ApplyColourOp(engine, kSaveToCopyA, 100, 0);
        CrystalBall(engine, pv(L_size), uprightWithoutShadow, fromCopyA);
        RenderStarburst(engine, 6 * pv(L_size), pv(L_numberOfLines), -1, 100, 25);
        ApplyColourOp(engine, kScreen, 100, 0);
        ApplyColourOp(engine, kSaturation, pv(L_saturation) - 100, 0);
    }
    SphereMap(engine, pv(L_size), pv(L_ratio), pv(L_illuminance), reflection ? pv(L_reflectance) : 0,
              int32_t(uint32_t(pv(L_hue)) * 65536u + 0x1686432u));
    BoxBlur(engine, 16, -100, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 1);
    ApplyColourOp(engine, kExponentContrastTone, 2 * pv(L_value) - 100, 100);
    ApplyColourOp(engine, kNormal | kPostLowerAlpha, 100, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A planet: the textured picture on a globe under a sun, mapped through the
// panel's colour with raised contrast.
/* 42 planet */ void PlanetEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    TextureOverlay(engine, 64, 0, 255);
    BoxBlur(engine, 2, -99, 0, 0, 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    Planet(engine, pv(L_size), pv(L_illuminance), -1, 0, 100);
    GradientThrough(engine, panelColour(pv));
    SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = 200;
    RunPostStages(engine, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A mirror ball of square tiles "interval" pixels wide.
/* 45 mirror body(square) */ void MirrorBodySquare(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetColumnsFirst(engine);
    KeepCopyA(engine);
    SetSeed(engine, effectSeed(pv));
    TentBlur(engine, 8, 0, 0);
    SquareMirror(engine, pv(L_interval));
    BallRender(engine, pv(L_size), 50, kMirrorBall);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A mirror ball of coloured dots, its reflections spun round the centre and
// screened back over it.
/* 46 mirror body(round) */ void MirrorBodyRound(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetColumnsFirst(engine);
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    RenderPolkaDots(engine, pv(L_division), -1, pv(L_saturation), pv(L_value), 0, 100);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    BallRender(engine, pv(L_size), 50, kMirrorBall);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    PolarRemap(engine, 1, 1, 4, pv(L_illuminance), 0, 0, 0);
    PolarRemap(engine, 0, 1, 0, 0, 0, 0, 0);
    ApplyColourOp(engine, kScreen | kOperandCopyB, 85, 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
    ApplyColourOp(engine, kAlphaByMax, 100, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

const RecipeEntry kRecipes[] = {
    {28, IceBall},          {29, WaterPolo},         {30, RockBall},         {31, CrystalBallEffect},
    {32, JewelryEffect},    {33, Coin},              {36, LoupeEffect},      {40, CompactDiscEffect},
    {41, Sphere},           {42, PlanetEffect},      {45, MirrorBodySquare}, {46, MirrorBodyRound},
};

}  // namespace

const RecipeFamily kTransparencyBallRecipes{kRecipes};

}  // namespace kestrova
