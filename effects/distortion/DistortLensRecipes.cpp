// Recipes of the distortion effects' lenses, twists and pulls: effects
// 25..39.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "engine/primitives/mapping/DistoroteLens.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/warp/BlackHole.h"
#include "engine/primitives/warp/Dripping.h"
#include "engine/primitives/warp/FisheyeMap.h"
#include "engine/primitives/warp/FloralPattern.h"
#include "engine/primitives/warp/PinchLens.h"
#include "engine/primitives/warp/RadiationMap.h"
#include "engine/primitives/warp/RingLens.h"
#include "engine/primitives/warp/RippleRings.h"
#include "engine/primitives/warp/Suction.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// DistoroteLens's first word: where the lens is anchored.
enum DistoroteAnchor : int32_t { kAboutTheMiddle = 0, kTopRowKept = 1, kBottomRowKept = 2 };
inline constexpr int32_t kSquareLaw = 200;  // both exponents, in hundredths

// The picture bent along the vertical axis by "dose", one edge held.
void HalfMoon(CAdjustCtrl& panel, ImageEngine& engine, int32_t anchor) {
    UseSourceAlpha(engine);
    DistoroteLens(engine, anchor, 0, -Panel{panel}(L_dose), kSquareLaw, kSquareLaw);
}

/* 27 distorote(first quarter) */ void DistoroteFirstQuarter(CAdjustCtrl& panel, ImageEngine& engine) {
    HalfMoon(panel, engine, kTopRowKept);
}

/* 28 distorote(waning moon) */ void DistoroteWaningMoon(CAdjustCtrl& panel, ImageEngine& engine) {
    HalfMoon(panel, engine, kBottomRowKept);
}

// The picture pinched in (spool, sign -1) or bulged out (barrel, +1) about
// its middle, by "horizontal" and "vertical".
void SpoolOrBarrel(CAdjustCtrl& panel, ImageEngine& engine, int32_t sign) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    DistoroteLens(engine, kAboutTheMiddle, sign * pv(L_horizontal), sign * pv(L_vertical), kSquareLaw, kSquareLaw);
}

/* 29 distorote(spool) */ void DistoroteSpool(CAdjustCtrl& panel, ImageEngine& engine) {
    SpoolOrBarrel(panel, engine, -1);
}

/* 30 distorote(barrel) */ void DistoroteBarrel(CAdjustCtrl& panel, ImageEngine& engine) {
    SpoolOrBarrel(panel, engine, 1);
}

// A value, negated when `inverted`.
int32_t signedBy(bool inverted, int32_t value) { return inverted ? -value : value; }

// The picture turned about the centre most at the middle of a zone of the
// lens shape, the other way round under "inversion".
/* 36 twist */ void Twist(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    TwistLens(engine, pv(L_size), pv(L_aspectRatio), signedBy(pv.ticked(L_inversion), pv(L_dose)), pv(L_waveforms),
              pv.list(LensShapeList), 0, 0);
}

// The picture turned in "division" steps ring by ring outside half the zone
// (its frame), or only inside the zone with "arrangement ring".
/* 37 twisted frame */ void TwistedFrame(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    const int32_t lobes = 8;
    TwistLens(engine, pv(L_range), pv(L_aspectRatio), signedBy(pv.ticked(L_inversion), pv(L_strengthTwist)), lobes,
              pv.list(LensShapeList), signedBy(pv.ticked(L_arrangementRing), pv(L_division)), 0);
}

// The picture spread out from its centre (or drawn back in, inverted).
/* 25 radiation mapping */ void RadiationMapping(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    KeepCopyA(engine);
    RadiationMap(engine, pv(L_dose), pv.ticked(L_inverseTransform));
}

// The picture bulged through a fisheye lens in the listed projection; with
// "opaque areas only" the corners outside the lens stay see-through.
/* 26 fisheye effect */ void FisheyeEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    const uint32_t flags = uint32_t(pv.ticked(L_opaqueAreasOnly)) << 30 | uint32_t(pv.list(FisheyeProjectionList));
    FisheyeMap(engine, pv(L_dose), int32_t(flags));
}

/* 31 distorote(ring) */ void DistoroteRing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    RingLens(engine, pv(L_size), pv(L_thickness), pv(L_multiplier), pv(L_ratio), pv(L_opacityFrame), 0);
}

/* 32 pinch */ void Pinch(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    PinchLens(engine, pv(L_size), pv(L_aspectRatio), pv(L_multiplier), pv(L_waveforms), pv.list(LensShapeList), 0, 0);
}

/* 33 floral pattern */ void FloralPatternEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    FloralPattern(engine, pv(L_division), pv(L_magnification), pv(L_dose));
}

/* 34 suction */ void SuctionEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    UseSourceAlpha(engine);
    Suction(engine, Panel{panel}(L_dose));
}

/* 35 dripping */ void DrippingEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    Dripping(engine, pv(L_dose), pv.ticked(L_shrinkWithinRange));
}

// The picture swallowed round its centre, or thrown out with "inversion".
/* 38 black hole */ void BlackHoleEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    const int32_t strength = pv(L_strengthDistortion);
    BlackHole(engine, pv(L_size), pv.ticked(L_inversion) ? -strength : strength);
}

/* 39 ring on the water */ void RingOnTheWater(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    RippleRings(engine, pv(L_size), pv(L_aspectRatio), pv(L_dose), pv(L_division), pv(L_waveforms),
                pv.list(RippleDirectionList), pv.list(LensShapeList));
}

constexpr RecipeEntry kRecipes[] = {
    {25, RadiationMapping}, {26, FisheyeEffect},      {27, DistoroteFirstQuarter}, {28, DistoroteWaningMoon},
    {29, DistoroteSpool},   {30, DistoroteBarrel},    {31, DistoroteRing},         {32, Pinch},
    {33, FloralPatternEffect}, {34, SuctionEffect},   {35, DrippingEffect},        {36, Twist},
    {37, TwistedFrame},     {38, BlackHoleEffect},    {39, RingOnTheWater},
};

}  // namespace

const RecipeFamily kDistortLensRecipes{kRecipes};

}  // namespace kestrova
