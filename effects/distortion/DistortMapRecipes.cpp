// Recipes of the distortion effects' moves, rotations, stretches,
// perspective and polar mappings: effects 0..11 and 14..19.
//
// Each recipe picks how the result treats transparency (UseAlpha, or
// UseSourceAlpha to keep the source picture's alpha), then records the
// mapping. With a point picked the engine moves the effect centre there.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/geometry/CentreAxisShift.h"
#include "engine/primitives/geometry/ContractExpand.h"
#include "engine/primitives/geometry/InclinePicture.h"
#include "engine/primitives/geometry/RotatePicture.h"
#include "engine/primitives/geometry/StretchCorners.h"
#include "engine/primitives/geometry/StretchPolygon.h"
#include "engine/primitives/geometry/StretchWave.h"
#include "engine/primitives/mapping/PerspectiveMap.h"
#include "engine/primitives/mapping/PixelShift.h"
#include "engine/primitives/mapping/PolarRemap.h"
#include "engine/primitives/mapping/RotateInSpace.h"
#include "engine/primitives/mapping/StretchLinear.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// PolarRemap's first word: which mapping.
enum PolarMappingType : int32_t { kPolar = 0, kInversePolar = 1, kArcuate = 2, kTunnel = 3 };

// The picture moved by "horizontal" and "vertical" pixels, or its picked
// point moved to the middle.
/* 0 pixel movement */ void PixelMovement(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    PixelShift(engine, pv(L_horizontal), pv(L_vertical));
}

// The picture rolled round so that the picked point comes to the middle.
/* 1 center axis movement */ void CenterAxisMovement(CAdjustCtrl&, ImageEngine& engine) {
    UseSourceAlpha(engine);
    CentreAxisShift(engine, 0, 0);
}

/* 2 incline */ void Incline(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    InclinePicture(engine, pv(L_horizontal), pv(L_vertical), pv.ticked(L_shrinkWithinRange));
}

/* 3 rotate */ void Rotate(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    RotatePicture(engine, pv(L_angle), pv.ticked(L_shrinkWithinRange));
}

/* 4 contraction expansion */ void ContractionExpansion(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    ContractExpand(engine, pv(L_sideLeft), pv(L_sideTop), pv(L_sideRight), pv(L_sideBottom), 1);
}

// The picture seen as a card whose four sides are scaled (percent), shifted
// and tilted away from or towards the viewer.
/* 5 perspective */ void Perspective(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    PerspectiveMap(engine, pv(L_sideLeft), pv(L_sideTop), pv(L_sideRight), pv(L_sideBottom), pv(L_positionHorizontal),
                   pv(L_positionVertical), pv(L_valueRear), pv(L_valueFront), 0);
}

// One picture laid on a plane turned about three axes (degrees) and seen
// from "distance" (hundredths) in front of it.
/* 6 spatial axis */ void SpatialAxis(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    const int32_t placed = 1;
    RotateInSpace(engine, pv(L_shaftHorizontal), pv(L_shaftVertical), pv(L_shaftDepth), pv(L_distance), 0, placed, 0, 0,
                  0);
}

// As "spatial axis", the plane tiled with the picture, mirrored on request.
/* 7 ROTZOOM */ void RotZoom(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    const int32_t tiled = 0;
    RotateInSpace(engine, pv(L_shaftHorizontal), pv(L_shaftVertical), pv(L_shaftDepth), pv(L_distance),
                  pv(L_mirrorImage), tiled, 0, 0, 0);
}

/* 8 stretch(linear) */ void StretchLinearEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    StretchLinear(engine, pv(L_horizontal), pv(L_vertical), 0);
}

/* 9 stretch(four corners) */ void StretchFourCorners(CAdjustCtrl& panel, ImageEngine& engine) {
    UseSourceAlpha(engine);
    StretchCorners(engine, -Panel{panel}(L_multiplier), 0);
}

/* 10 stretch(waveform) */ void StretchWaveform(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    StretchWave(engine, pv(L_multiplier), pv(L_numberOfLines), pv.ticked(L_shiftPosition), 0);
}

/* 11 stretch(number of angle) */ void StretchNumberOfAngle(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    StretchPolygon(engine, pv(L_multiplier), pv(L_numberOfLines), 0);
}

// The polar mapping of `type`, in square rings when "rectangle" is ticked.
void RectangularPolar(CAdjustCtrl& panel, ImageEngine& engine, int32_t type) {
    const int32_t kind = Panel{panel}.ticked(L_rectangle) ? int32_t(kPolarSquareRings) : 0;
    PolarRemap(engine, type, 0, kind, 0, 0, 0, 0);
}

/* 14 arcuate */ void Arcuate(CAdjustCtrl& panel, ImageEngine& engine) {
    UseSourceAlpha(engine);
    RectangularPolar(panel, engine, kArcuate);
}

// The picture rolled into a mirrored tunnel that darkens towards its far
// end: a black-to-white circle multiplied over it, its middle moved by
// "ratio", after an S-contrast.
/* 15 tunnel */ void Tunnel(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    RectangularPolar(panel, engine, kTunnel);
    const int32_t circle = 4, multiply = 1, noAngle = 360, waves = 16;
    SP(engine, kPatternKind) = circle;
    SP(engine, kPatternBlend) = multiply;
    SP(engine, kPatternFrom) = kBlack;
    SP(engine, kPatternTo) = colour(-1, 100, 100);
    SP(engine, kPatternRatio) = 100 - pv(L_ratio);
    SP(engine, kPatternDivisions) = 1;
    SP(engine, kPatternWaves) = waves;
    SP(engine, kPatternAngle) = noAngle;
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kSContrastTone, 100, 0);
    ApplyColourOp(engine, kMultiply | kPostLowerAlpha, 100, 0);
}

// The picture laid on two planes that recede to a vanishing line through the
// centre: a ceiling and a floor (shaft horizontal) or two walls (shaft
// vertical). Each plane is turned edge-on by a right angle, so it lies
// wholly on its own side of the line and the two never overlap; the picture
// is repeated over it in mirrored tiles, so the plane runs all the way to
// the line, its tiles shrinking with depth. At distance 0.40 the nearest
// edge of the frame shows about one picture across. The first plane is kept
// in copy A and the second added to it, laid over copy A by its alpha so
// each side keeps its own coverage.
void TwoSidedPerspective(ImageEngine& engine, int32_t horizontal, int32_t vertical) {
    KeepCopyA(engine);
    UseSourceAlpha(engine);
    const int32_t distance = 40, mirrored = 1, tiled = 0;
    RotateInSpace(engine, horizontal, vertical, 0, distance, mirrored, tiled, 0, 0, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    RotateInSpace(engine, -horizontal, -vertical, 0, distance, mirrored, tiled, 0, 0, 0);
    ApplyColourOp(engine, kAddLines | kOperandCopyA | kPostAlphaComposite, 100, 1);
}

/* 16 horizontal perspective */ void HorizontalPerspective(CAdjustCtrl&, ImageEngine& engine) {
    TwoSidedPerspective(engine, 90, 0);
}

/* 17 vertical perspective */ void VerticalPerspective(CAdjustCtrl&, ImageEngine& engine) {
    TwoSidedPerspective(engine, 0, -90);
}

/* 18 polar transformation */ void PolarTransformation(CAdjustCtrl&, ImageEngine& engine) {
    UseSourceAlpha(engine);
    PolarRemap(engine, kPolar, 0, 0, 0, 0, 0, 0);
}

/* 19 inverse polar transform */ void InversePolarTransform(CAdjustCtrl&, ImageEngine& engine) {
    UseSourceAlpha(engine);
    PolarRemap(engine, kInversePolar, 0, 0, 0, 0, 0, 0);
}

constexpr RecipeEntry kRecipes[] = {
    {0, PixelMovement},
    {1, CenterAxisMovement},
    {2, Incline},
    {3, Rotate},
    {4, ContractionExpansion},
    {5, Perspective},
    {6, SpatialAxis},
    {7, RotZoom},
    {8, StretchLinearEffect},
    {9, StretchFourCorners},
    {10, StretchWaveform},
    {11, StretchNumberOfAngle},
    {14, Arcuate},
    {15, Tunnel},
    {16, HorizontalPerspective},
    {17, VerticalPerspective},
    {18, PolarTransformation},
    {19, InversePolarTransform},
};

}  // namespace

const RecipeFamily kDistortMapRecipes{kRecipes};

}  // namespace kestrova
