// Recipes of the transparency effects that make parts of the picture
// transparent: over a material background, by an edge (bevel, shadow, glow,
// colouring), by channel arithmetic on the alpha, by a gradation and by scan
// lines; effects 0..7.

#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/cutout/TransparentScan.h"
#include "engine/primitives/relief/AlphaEdgeOp.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "effects/kit/PanelArithmetic.h"
#include "engine/primitives/tone/ChannelArithmetic.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// AlphaEdgeOp: -1 as the angle lights the edge from every side; the colour
// word of hue 0 at no saturation and no value is the plain edge.
constexpr int32_t kEveryAngle = -1;
constexpr int32_t kEdgeGrey = colour(0, 0, 0);

// An unsigned 32-bit sum, so that a word with its top bit set wraps as the
// engine reads it instead of overflowing a signed int.
constexpr int32_t wrappedSum(int32_t a, uint32_t b) { return int32_t(uint32_t(a) + b); }

// The picture laid over a material texture: where the picture is clear the
// texture shows, and the result is opaque.
/* 0 transparent(background) */ void TransparentBackground(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, pv(L_random));
    UseAlpha(engine);
    RenderTexture(engine, pv.list(BackgroundTextureList), pv(L_hue), pv(L_saturation), pv(L_value));
    ApplyColourOp(engine, kNormal | kPostLowerAlpha, 100, 0);
    ApplyColourOp(engine, kNoOperation | kExchangeLines | kPostUpperAlpha, 100, 0);
    ApplyColourOp(engine, kOpaque, 100, 0);
}

// A bevel lit from "angle" along the edge of the transparent areas.
/* 1 transparent(bevel) */ void TransparentBevel(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    TentBlur(engine, pv(L_range), kTentColourAlpha, 0);
    AlphaEdgeOp(engine, pv(L_opacity), 0, pv(L_angle), kEdgeGrey, pv(L_inside), 0);
}

// A shadow of the opaque areas, offset by "distance" towards "angle".
/* 2 transparent(shadow) */ void TransparentShadow(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    TentBlur(engine, pv(L_range), kTentColourAlpha, TentOffset{.distance = pv(L_distance), .angle = pv(L_angle)});
    AlphaEdgeOp(engine, pv(L_opacity), pv(L_division), kEveryAngle, kEdgeGrey, pv(L_inside), 0);
}

// A glow of "brightness" around the opaque areas; the top bit of the colour
// word asks for brightness instead of a colour.
/* 3 transparent(glow) */ void TransparentGlow(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    TentBlur(engine, pv(L_range), kTentColourAlpha, 0);
    AlphaEdgeOp(engine, pv(L_opacity), pv(L_division), kEveryAngle, wrappedSum(pv(L_brightness), 0x80000000u),
                pv(L_inside), 0);
}

// The edge of the opaque areas coloured by "hue", "saturation" and "value".
/* 4 transparent(coloring) */ void TransparentColoring(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    TentBlur(engine, pv(L_range), kTentColourAlpha, 0);
    AlphaEdgeOp(engine, pv(L_opacity), pv(L_division), kEveryAngle, panelColour(pv),
                pv(L_inside), 0);
}

// The alpha computed from the picture: the lines are read as grey and
// inverted, the eleven sliders and the box do their arithmetic on them, and
// the result's luma becomes the alpha of the source picture.
/* 5 transparent(calculation) */ void TransparentCalculation(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    IA(engine, kInputAlphaToGrey) = 1;
    IA(engine, kInputInvert) = 1;
    CommitInputAdjustments(engine);
    ChannelArithmetic(engine, panelArithmetic(pv, 0));
    ApplyColourOp(engine, kLumaIntoAlpha | kOperandSource, 100, 0);
}

// The alpha as a gradation from clear to opaque in the chosen form; the
// pattern stage draws it, its angle word triggers it.
/* 6 transparent(gradation) */ void TransparentGradation(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t alphaBlend = 6;  // the pattern goes into the alpha
    UseAlpha(engine);
    SP(engine, kPatternKind) = pv.list(GradationFormList);
    SP(engine, kPatternBlend) = alphaBlend;
    SP(engine, kPatternFrom) = colour(-1, 0, 0);
    SP(engine, kPatternTo) = colour(-1, 0, 100);
    SP(engine, kPatternRatio) = pv(L_ratio);
    SP(engine, kPatternDivisions) = pv(L_division);
    SP(engine, kPatternWaves) = pv(L_waveforms);
    SP(engine, kPatternAngle) = -pv(L_angle) + 360;
    RunPostStages(engine, 0);
}

// Stripes of the picture kept, the gaps between them cleared.
/* 7 transparent(scanning) */ void TransparentScanning(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    TransparentScan(engine, pv.list(ScanPatternList), pv(L_width), pv(L_interval));
}

constexpr RecipeEntry kRecipes[] = {
    {0, TransparentBackground}, {1, TransparentBevel},       {2, TransparentShadow},    {3, TransparentGlow},
    {4, TransparentColoring},   {5, TransparentCalculation}, {6, TransparentGradation}, {7, TransparentScanning},
};

}  // namespace

const RecipeFamily kTransparencyCutRecipes{kRecipes};

}  // namespace kestrova
