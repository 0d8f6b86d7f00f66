// Recipes of the spatial filters built on an algorithm of their own:
// diffusion, non-local means and Fourier filtering, the warp, masked,
// extremum and shock sharpeners, symmetric nearest neighbours, stroke and
// contour tracing and the level mosaic; effects 27, 29..33, 42, 43, 50, 51,
// 56 and 74.
//
// Each recipe reads the panel's values by label and records the filter's
// steps in order, ending with the compositing that blends the result with
// the source picture (composeSpatialResult), or with no compositing at all.

#include <cstdint>

#include "effects/spatial/SpatialRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/frequency/FourierFilter.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/mosaic/MosaicEdges.h"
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
    SetNeighbourhood(engine, 26, 1, 25, 39, 0, 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kLevels)) = 2;
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = Panel{panel}(L_threshold);
    RunPostStages(engine, 0);
}

// ---------------------------------------------------------------------------

/* 27 anisotropic diffusion */ void AnisotropicDiffusionFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    AnisotropicDiffusion(engine, pv(L_repetition), pv(L_levelPosition));
    composeSpatialResult(panel, engine, 100, kOperandSource);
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
    composeSpatialResult(panel, engine, 100, 0);
}

/* 30 fourier transform */ void FourierTransform(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    FourierFilter(engine, pv(L_range), 10 * pv(L_dose), pv(L_showSpectrum), 0);
}

// The edge map, blurred, then the source's pixels moved up its gradient.
/* 31 warp sharp */ void WarpSharpFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t depth = pv(L_depth), blur = pv(L_blur), bump = pv(L_bump), cubic = pv(L_cubic);
    WarpSharp(engine, depth, blur, bump, cubic, kWarpEdgeMap);
    TentBlur(engine, blur, 3, 0);
    CopyInputToOutput(engine, {});
    WarpSharp(engine, depth, blur, bump, cubic, kWarpPixels);
    composeSpatialResult(panel, engine, 100, kOperandSource);
}

/* 32 msharpen */ void MSharpenFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    WindowMean(engine, 1, kPlainMean, kWindowPerChannel, 0);
    MSharpen(engine, pv(L_threshold), pv(L_strength), 0);
    composeSpatialResult(panel, engine, 100, kOperandSource);
}

/* 33 xsharpen */ void XSharpenFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    LumaInput(engine);
    XSharpen(engine, pv(L_threshold), pv(L_strength), 0);
    composeSpatialResult(panel, engine, 100, 0);
}

/* 42 SNN */ void Snn(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SnnFilter(engine, pv(L_radius));
    composeSpatialResult(panel, engine, pv(L_dose), 0);
}

/* 43 shock */ void Shock(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    TentBlur(engine, pv(L_smoothness), 0, 0);
    ShockFilter(engine, pv(L_repetition));
    composeSpatialResult(panel, engine, pv(L_dose), kOperandSource);
}

/* 50 polyline */ void Polyline(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 50, 0);
    WindowMean(engine, 2, kPlainMean, kWindowPerChannel, 0);
    OutlineForTracing(panel, engine);
    PolylineTrace(engine, pv(L_interval), pv(L_length), 0);
    composeSpatialResult(panel, engine, 100, kOperandSource);
}

/* 51 polycurve */ void Polycurve(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    OutlineForTracing(panel, engine);
    PolycurveTrace(engine, pv(L_lengthMinimum), pv(L_lengthMaximum), 0);
    BoxBlur(engine, 1, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kDarken, 100, 0);
    composeSpatialResult(panel, engine, 100, kOperandSource);
}

// Cells of "thickness" flattened to their means, outlined and thresholded
// into black and white, then the cells' borders drawn in black.
/* 56 binary(mosaic) */ void BinaryMosaic(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_thickness);
    KeepCopyA(engine);
    LevelMosaic(engine, size, 0, 0);
    SetNeighbourhood(engine, 20, 1, pv(L_outlineStrength), 39, 0, 0, 0);
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = 224;
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    MosaicEdges(engine, size, -1, 0);
    composeSpatialResult(panel, engine, 100, kOperandSource);
}

/* 74 contour trace */ void ContourTraceFilter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ContourTrace(engine, pv(L_threshold), pv.list(ThresholdSideList), pv.list(ConnectivityList), 0);
}

constexpr SpatialRecipe kRecipes[] = {
    {27, AnisotropicDiffusionFilter},
    {29, NonLocalMeansFilter},
    {30, FourierTransform},
    {31, WarpSharpFilter},
    {32, MSharpenFilter},
    {33, XSharpenFilter},
    {42, Snn},
    {43, Shock},
    {50, Polyline},
    {51, Polycurve},
    {56, BinaryMosaic},
    {74, ContourTraceFilter},
};

}  // namespace

const std::span<const SpatialRecipe> kSpatialAlgorithmRecipes{kRecipes};

}  // namespace kestrova
