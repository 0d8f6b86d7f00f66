// Recipes of the distortion effects' Droste map, iterations and declinations:
// effects 93..97 and 106..108.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/iterate/ContourIterate.h"
#include "engine/primitives/iterate/DeclinationExtend.h"
#include "engine/primitives/iterate/DeclinationRotate.h"
#include "engine/primitives/iterate/DrosteMap.h"
#include "engine/primitives/iterate/IteratePolar.h"
#include "engine/primitives/iterate/IterateRipples.h"
#include "engine/primitives/iterate/IterateRotation.h"
#include "engine/primitives/iterate/IterateScale.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

/* 93 droste effect */ void DrosteEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // Like the other mapping recipes here, this selects the source alpha before its primitive
    // runs; the contour and declination-extension recipes call UseAlpha instead.
    UseSourceAlpha(engine);
    // The inner and outer ring diameters and the angle all come straight from the panel, in that
    // order.
    DrosteMap(engine, pv(L_innerDiameterRing), pv(L_outerDiameterRing), pv(L_angle));
}

/* 94 iteration */ void Iteration(CAdjustCtrl& panel, ImageEngine& engine) {
    UseSourceAlpha(engine);
    IterateScale(engine, Panel{panel}(L_division));
}

/* 95 iteration(rotation) */ void IterationRotation(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    IterateRotation(engine, pv(L_division), pv(L_angle), 0);
}

/* 96 iteration(polar) */ void IterationPolar(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    IteratePolar(engine, pv(L_division), pv(L_horizontal), pv(L_vertical));
}

/* 97 iteration(ripples) */ void IterationRipples(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    // The ripple shape is the item picked from the same lens-shape list the lattice lens recipes
    // read.
    IterateRipples(engine, pv(L_division), pv(L_waveforms), pv.list(LensShapeList));
}

// The picture's outline, saved to both copies with its strength as alpha,
// then drawn again "division" times ever further in toward the centre, each
// ring laid over the rings before it (kept in copy B); finally laid over the
// original when "overlapping original" is on.
/* 106 iteration(contour) */ void IterationContour(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    // Both copies must be kept before the outline overwrites the picture, because the colour ops
    // below save into copy A and copy B and the loop composites onto copy B.
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetNeighbourhood(engine, kOutlinePrewitt, 1, pv(L_outlineStrength), kSecondDrawingOnPaper);
    SP(engine, stageWord(kAllColoursBlock, kXorMask)) = 255;
    RunPostStages(engine, 0);
    // Order matters: alpha is set by the maximum before the line is saved and multiplied, and the
    // two saves come last so both copies hold the finished outline.
    for (const OpWord op : {kNormal | kOperandSource | kPostLowerAlpha, OpWord{kAlphaByMax}, OpWord{kSaveLine},
                            OpWord{kMultiply}, kNormal | kOperandSaved | kPostLowerAlpha, OpWord{kSaveToCopyA},
                            OpWord{kSaveToCopyB}})
        ApplyColourOp(engine, op, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    const int32_t division = pv(L_division), distance = pv(L_distance);
    for (int32_t i = 1; i <= division; ++i) {
        // The ring scale falls evenly to 100 - distance. For example, distance 50 and division 3
        // give 84, 67 and 50, since integer division truncates. A division of 0 or less draws no
        // rings.
        ContourIterate(engine, 100 - distance * i / division);
        // Each new ring is composited over copy B and then saved back into it, so copy B gathers
        // every ring. Reversing these two steps would drop the earlier rings.
        ApplyColourOp(engine, kNormal | kOperandCopyB | kPostAlphaComposite, 100, 1);
        ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    }
    if (pv.ticked(L_overlappingOriginal)) ApplyColourOp(engine, kOverSource, 100, 1);
}

/* 107 declination rotation */ void DeclinationRotation(CAdjustCtrl& panel, ImageEngine& engine) {
    UseSourceAlpha(engine);
    DeclinationRotate(engine, Panel{panel}(L_division), 0);
}

/* 108 declination extension */ void DeclinationExtension(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    // The seed is set before DeclinationExtend so its random steps draw from the seed the panel
    // gives.
    SetSeed(engine, effectSeed(pv));
    DeclinationExtend(engine, pv(L_divisionAngle), pv(L_dose), pv.ticked(L_depictionShadow));
}

// The effect numbers here match the numbers in each recipe's leading comment.
constexpr RecipeEntry kRecipes[] = {
    {93, DrosteEffect},     {94, Iteration},        {95, IterationRotation},   {96, IterationPolar},
    {97, IterationRipples}, {106, IterationContour}, {107, DeclinationRotation}, {108, DeclinationExtension},
};

}  // namespace

const RecipeFamily kDistortIterateRecipes{kRecipes};

}  // namespace kestrova
