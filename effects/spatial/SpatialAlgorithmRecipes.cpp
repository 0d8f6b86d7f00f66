// Recipes of the spatial filters built on an algorithm of their own: the
// double-vision, lens, streak and gradient blurs, the rotating shake,
// diffusion, non-local means and Fourier filtering, the warp, masked,
// extremum and shock sharpeners, symmetric nearest neighbours, edge flow,
// linify, distance transform, Canny, thinning, average difference, Gabor,
// stroke and contour tracing and the level mosaic; effects 7..9, 15, 16, 20,
// 27, 29..33, 42, 43, 45..47, 50..52, 56, 62, 66, 67 and 74.
//
// Each recipe reads the panel's values by label and records the filter's
// steps in order, ending with the compositing that blends the result with
// the source picture (composeSpatialResult), or with no compositing at all.

#include <cstdint>

#include "effects/spatial/SpatialRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/binary/DistanceTransform.h"
#include "engine/primitives/binary/Thinning.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/GradientBlur.h"
#include "engine/primitives/blur/LensBlur.h"
#include "engine/primitives/blur/StrabismusBlur.h"
#include "engine/primitives/blur/StreakBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/edge/AverageDifference.h"
#include "engine/primitives/edge/CannyEdges.h"
#include "engine/primitives/edge/EdgeFlow.h"
#include "engine/primitives/edge/GaborFilter.h"
#include "engine/primitives/edge/Linify.h"
#include "engine/primitives/frequency/FourierFilter.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/mosaic/MosaicEdges.h"
#include "engine/primitives/motion/ShakeRotate.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/sharpen/MSharpen.h"
#include "engine/primitives/sharpen/ShockFilter.h"
#include "engine/primitives/sharpen/WarpSharp.h"
#include "engine/primitives/sharpen/XSharpen.h"
#include "engine/primitives/smooth/AnisotropicDiffusion.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/NonLocalMeans.h"
#include "engine/primitives/smooth/SnnFilter.h"
#include "engine/primitives/trace/ContourTrace.h"
#include "engine/primitives/trace/PolycurveTrace.h"
#include "engine/primitives/trace/PolylineTrace.h"
#include "engine/stages/PostStages.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The luma byte filled in the next step's input, for the primitives that
// compare pixels by it.
void LumaInput(ImageEngine& engine) {
    IA(engine, kInputChannelMode) = 6;
    CommitInputAdjustments(engine);
}

// The calm blocks of the picture outlined into a line drawing, dark lines
// below "threshold" on white (the start of polyline and polycurve).
void OutlineForTracing(CAdjustCtrl& panel, ImageEngine& engine) {
    MinVarianceBlocks(engine, 3);
    SetNeighbourhood(engine, kOutlineOutputSquared, 1, 25, kSecondDrawingOnPaper);
    SP(engine, stageWord(kAllColoursBlock, kLevels)) = 2;
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = Panel{panel}(L_threshold);
    RunPostStages(engine, 0);
}

// ---------------------------------------------------------------------------

/* 7 blur(strabismus) */ void BlurStrabismus(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    StrabismusBlur(engine, pv(L_radius));
    composeByList(panel, engine, pv(L_dose), 0);
}

/* 8 blur(lens) */ void BlurLens(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    LensBlur(engine, pv.list(LensBlurShapeList), pv(L_radius), pv(L_brightness), 0, 0, pv(L_opacityRange));
    composeByList(panel, engine, pv(L_dose), kOperandSource);
}

/* 9 blur(direction) */ void BlurDirection(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    StreakBlur(engine, pv(L_radius), -pv(L_dose), pv(L_angle), 0);
    composeByList(panel, engine, 100, kOperandSource);
}

// The blur grows towards the side the list names: up and down run the
// gradient down the columns, left and up grow it towards the lines' start.
/* 15 blur(gradient) */ void BlurGradient(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t up = 0, down = 1, left = 2;
    const int32_t direction = pv.list(GradientDirectionList);
    if (direction == up || direction == down) SetColumnsFirst(engine);
    GradientBlur(engine, direction == up || direction == left ? 1 : 0, 0);
    composeByList(panel, engine, pv(L_dose), 0);
}

// A streak kept in copy A and warped at half the distortion, the streak
// warped again in full, the two burnt together and brightened: a wavering
// smear. The wave displacement at the slider's own value is a tangle (at 50
// it folds the picture over itself); a fifth of it keeps the wobble to a few
// hundredths of the picture, so the smear stays a blur.
/* 16 blur(fluctuation) */ void BlurFluctuation(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t distortion = pv(L_strengthDistortion) / 5;
    KeepCopyA(engine);
    KeepCopyB(engine);
    SetSeed(engine, effectSeed(pv));
    StreakBlur(engine, pv(L_smoothness), -100, pv(L_angle), 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    NoiseDisplace(engine, int32_t(0x80000000u), distortion / 2);
    ApplyColourOp(engine, kSaveToCopyB, 100, 0);
    NoiseDisplace(engine, int32_t(0x80000000u), distortion);
    ApplyColourOp(engine, kLinearBurn | kOperandCopyB, 61, 0);
    ApplyColourOp(engine, kExponentTone, 200, 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

/* 20 shake(rotate) */ void ShakeRotateFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    ShakeRotate(engine, pv(L_distance), pv(L_phase), 0);
}

/* 27 anisotropic diffusion */ void AnisotropicDiffusionFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    AnisotropicDiffusion(engine, pv(L_repetition), pv(L_levelPosition));
    composeByList(panel, engine, 100, kOperandSource);
}

// Patches compared on the luma; with "only luminance" off the colour noise
// goes too: the chroma is blurred by the search range and the denoised luma
// put back on it.
/* 29 non local means */ void NonLocalMeansFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const bool colourToo = !pv.ticked(L_onlyLuminance);
    if (colourToo) KeepCopyA(engine);
    LumaInput(engine);
    NonLocalMeans(engine, pv(L_range), pv(L_dispersion), 1);
    if (colourToo) {
        ApplyColourOp(engine, kSaveToCopyA, 100, 0);
        TentBlur(engine, pv(L_range), 0, 0);
        ApplyColourOp(engine, kColourOfUpper | kOperandCopyA, 100, 0);
    }
    composeByList(panel, engine, 100, 0);
}

/* 30 fourier transform */ void FourierTransform(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    FourierFilter(engine, pv(L_range), 10 * pv(L_dose), pv(L_showSpectrum));
}

// The edge map, blurred, then the source's pixels moved up its gradient.
/* 31 warp sharp */ void WarpSharpFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t depth = pv(L_depth), blur = pv(L_blur), bump = pv(L_bump), cubic = pv(L_cubic);
    WarpSharp(engine, depth, blur, bump, cubic, kWarpEdgeMap);
    TentBlur(engine, blur, kTentHeight16, 0);
    CopyInputToOutput(engine, {});
    WarpSharp(engine, depth, blur, bump, cubic, kWarpPixels);
    composeByList(panel, engine, 100, kOperandSource);
}

/* 32 msharpen */ void MSharpenFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    WindowMean(engine, 1, kPlainMean, kWindowPerChannel, 0);
    MSharpen(engine, pv(L_threshold), pv(L_strength), 0);
    composeByList(panel, engine, 100, kOperandSource);
}

/* 33 xsharpen */ void XSharpenFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    LumaInput(engine);
    XSharpen(engine, pv(L_threshold), pv(L_strength), 0);
    composeByList(panel, engine, 100, 0);
}

/* 42 SNN */ void Snn(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SnnFilter(engine, pv(L_radius));
    composeByList(panel, engine, pv(L_dose), 0);
}

/* 43 shock */ void Shock(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    TentBlur(engine, pv(L_smoothness), 0, 0);
    ShockFilter(engine, pv(L_repetition));
    composeByList(panel, engine, pv(L_dose), kOperandSource);
}

// The flow-based line drawing, its strokes inked in the colours of the
// picture they outline (the paper stays white), then softened.
/* 45 FDOG */ void Fdog(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    EdgeFlow(engine, pv(L_radius), pv(L_smoothness));
    BoxBlur(engine, 2, kPlainMean, kBoxInkColour, 100, 0);
    ApplyColourOp(engine, kLumaChromaTransferLimited, int32_t(0xFF9C0000u) + 8 * pv(L_sharpness), 0);
    composeByList(panel, engine, 100, kOperandSource);
}

// No background colour is set: with one set the strokes are drawn without
// the picture, on black.
/* 46 linify */ void LinifyFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    Linify(engine, pv(L_radius), pv(L_directionCount), pv(L_concentration), 2 * pv(L_colorFade));
    composeByList(panel, engine, 100, kOperandSource);
}

// Twice, so the halos stay those of the first transform's set; "inversion"
// measures from the light pixels.
/* 47 distance transformation */ void DistanceTransformation(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t inverted = pv(L_inversion);
    DistanceTransform(engine, pv(L_interval), inverted);
    DistanceTransform(engine, pv(L_interval), inverted);
    composeByList(panel, engine, 100, kOperandSource);
}

// Canny's lines, thickened by a minimum filter of "thickness"; where the
// picture's luma lies below "threshold(solid black)" it is filled black.
/* 52 CANNY */ void Canny(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t thickness = pv(L_thickness), solidBlack = pv(L_thresholdSolidBlack);
    if (solidBlack > 0) KeepCopyA(engine);
    TentBlur(engine, pv(L_smoothness), 0, 0);
    CannyEdges(engine, pv(L_thresholdMinimum), pv(L_thresholdMaximum));
    if (thickness > 0) MinimumFilter(engine, thickness, 100);
    if (solidBlack > 0) {
        ApplyColourOp(engine, kSaveToCopyA, 100, 0);
        ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
        ApplyColourOp(engine, kThreshold, solidBlack, 0);
        ApplyColourOp(engine, kDarken | kOperandCopyA, 100, 0);
    }
    composeByList(panel, engine, 100, kOperandSource);
}

/* 50 polyline */ void Polyline(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 50, 0);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    OutlineForTracing(panel, engine);
    PolylineTrace(engine, pv(L_interval), pv(L_length), 0);
    composeByList(panel, engine, 100, kOperandSource);
}

/* 51 polycurve */ void Polycurve(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    OutlineForTracing(panel, engine);
    PolycurveTrace(engine, pv(L_lengthMinimum), pv(L_lengthMaximum), 0);
    BoxBlur(engine, 1, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDarken, 100, 0);
    composeByList(panel, engine, 100, kOperandSource);
}

// Cells of "thickness" flattened to their means, outlined and thresholded
// into black and white, then the cells' borders drawn in black.
/* 56 binary(mosaic) */ void BinaryMosaic(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_thickness);
    KeepCopyA(engine);
    LevelMosaic(engine, size, 0, 0);
    SetNeighbourhood(engine, kOutlineNeighbourExcessSquared, 1, pv(L_outlineStrength), kSecondDrawingOnPaper);
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = 224;
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    MosaicEdges(engine, size, -1, 0);
    composeByList(panel, engine, 100, kOperandSource);
}

/* 62 thinning */ void ThinningFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    Thinning(engine, pv(L_repetition), 0);
    composeByList(panel, engine, 100, kOperandSource);
}

/* 66 average difference */ void AverageDifferenceFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    AverageDifference(engine, pv(L_radius), pv(L_dose));
    composeByList(panel, engine, 100, 0);
}

/* 67 GABOR */ void Gabor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    GaborFilter(engine, pv(L_radius), pv(L_radius), pv(L_angle), pv(L_phase), 1, 1);
    composeByList(panel, engine, 100, kOperandSource);
}

/* 74 contour trace */ void ContourTraceFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ContourTrace(engine, pv(L_threshold), pv.list(ThresholdSideList), pv.list(ConnectivityList), 0);
}

constexpr RecipeEntry kRecipes[] = {
    {7, BlurStrabismus},
    {8, BlurLens},
    {9, BlurDirection},
    {15, BlurGradient},
    {16, BlurFluctuation},
    {20, ShakeRotateFilter},
    {27, AnisotropicDiffusionFilter},
    {29, NonLocalMeansFilter},
    {30, FourierTransform},
    {31, WarpSharpFilter},
    {32, MSharpenFilter},
    {33, XSharpenFilter},
    {42, Snn},
    {43, Shock},
    {45, Fdog},
    {46, LinifyFilter},
    {47, DistanceTransformation},
    {50, Polyline},
    {51, Polycurve},
    {52, Canny},
    {56, BinaryMosaic},
    {62, ThinningFilter},
    {66, AverageDifferenceFilter},
    {67, Gabor},
    {74, ContourTraceFilter},
};

}  // namespace

const RecipeFamily kSpatialAlgorithmRecipes{kRecipes};

}  // namespace kestrova
