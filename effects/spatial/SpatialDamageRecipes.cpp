// Recipes of the spatial damage and repair filters: contour colour, jitter,
// glitch, DCT, rainbow, speckle, scratch and halftone noise, scan line removal
// and jaggy reduction; effects 76, 78, 79, 81..85, 87 and 88.
//
// These filters define no compositing list: each ends with its own steps.

#include <algorithm>
#include <cstdint>

#include "effects/kit/Outlines.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/displace/ShiftChannels.h"
#include "engine/primitives/frequency/BlockDct.h"
#include "engine/primitives/noise/GlitchSlices.h"
#include "engine/primitives/noise/RainbowBands.h"
#include "engine/primitives/noise/RowJitter.h"
#include "engine/primitives/noise/ScratchLines.h"
#include "engine/primitives/pattern/HalftoneScreen.h"
#include "engine/primitives/repair/JaggyReduction.h"
#include "engine/primitives/repair/ScanLineRemoval.h"
#include "engine/stages/PostStages.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// What the outline zones of the contour colour get before the panel's
// grading: more vivid and a little darker, so the outlines show in the
// picture's own colours with every slider at 0.
constexpr int32_t kOutlineVividness = 60, kOutlineValue = -25;

// A slider's value plus the outline zones' own share, held to the slider's range.
int32_t withOutlineShare(int32_t value, int32_t share) { return std::clamp(value + share, -100, 100); }

// ---------------------------------------------------------------------------

// The picture's outlines colour-graded by the eight sliders, as the general
// adjustments of the colour category grade a whole picture, and the flat
// areas left as they are: the Sobel outlines, widened by a box blur, become
// the MarkPlane; the graded picture is laid over the source through it.
/* 76 contour color */ void ContourColor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    GreyOutlines(engine, 1, 1, 200, false);
    ApplyColourOp(engine, kInvert, 100, 0);
    BoxBlur(engine, 2, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    // Contrast in the high half, brightness x 4 as a 16-bit low half.
    SP(engine, kChannelCurve) = pv(L_contrast) * 262144 + ((pv(L_brightness) * 4) & 0xFFFF);
    SP(engine, kSaturationSecond) = withOutlineShare(pv(L_vividness), kOutlineVividness);
    SP(engine, kHueTurn) = pv(L_hue);
    SP(engine, kChromaChange) = pv(L_saturation);
    SP(engine, kLightnessChange) = withOutlineShare(pv(L_value), kOutlineValue) * 4;
    SP(engine, stageWord(kLumaBlock, kShadowCurve)) = pv(L_shadow) * 4;
    SP(engine, stageWord(kLumaBlock, kHighlightCurve)) = pv(L_highlight) * 4;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kMarkPlaneMask | kOperandSource, 100, 0);
}

// The rows of an unsteady video signal: each row jumps sideways by up to
// "strength distortion" / 5 per mille of the width, its red and blue by up to
// "misalignment" pixels more; "random" draws the jumps.
/* 78 noise(jitter) */ void NoiseJitter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    RowJitter(engine, pv(L_strengthDistortion) / 5, pv(L_misalignment));
}

// A corrupted digital picture: about "division" horizontal slices, of which
// "frequency occurrence" x 2 / 5 percent are moved sideways (up to "gap horizontal"
// percent of the width), filled with a repeated block or moved with red and
// blue exchanged, and lose "color fade" percent of their colour; red and blue
// then split apart by "misalignment" pixels.
/* 79 noise(glitch) */ void NoiseGlitch(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t split = pv(L_misalignment);
    SetSeed(engine, effectSeed(pv));
    GlitchSlices(engine, pv(L_division), pv(L_frequencyOccurrence) * 2 / 5, pv(L_gapHorizontal), pv(L_colorFade));
    ShiftChannels(engine, split, 0, -split & 0xFFFF, 100);
}

// The picture coded as a compressed photograph is: 8 x 8 blocks of the DCT
// quantised by "removal factor", or with "show DCT" the blocks' coefficients.
/* 81 noise(DCT) */ void NoiseDct(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BlockDct(engine, pv(L_removalFactor), pv(L_showDCT));
}

// Interference fringes: rainbow bands every "interval" pixels, slanting and
// swerving with the picture's light, give their colour to the picture by
// "dose".
/* 82 noise(rainbow) */ void NoiseRainbow(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    constexpr int32_t kSlant = 30, kSwerve = 100;
    RainbowBands(engine, pv(L_interval), kSlant, kSwerve);
    ApplyColourOp(engine, kColourOfUpper | kOperandSource, pv(L_dose), 0);
}

// Salt and pepper: "frequency occurrence" percent of the pixels turn black
// or white on mid grey, grown into squares of side 2 x "thickness" + 1 (the
// box mean stretched back to full contrast), and laid over the picture by
// linear light at "dose".
/* 83 noise(speckle) */ void NoiseSpeckle(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_thickness), side = 2 * t + 1, reach = 127 / (side * side);
    SetSeed(engine, effectSeed(pv));
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kChannelOutputRange, 128, 128);
    ApplyColourOp(engine, kRandomSpeckles, pv(L_frequencyOccurrence), 0);
    if (t > 0) {
        BoxBlur(engine, t, kPlainMean, 0, 0, 0);
        ApplyColourOp(engine, kChannelInputRange, 128 - reach, 128 + reach);
    }
    ApplyColourOp(engine, kLinearLight | kOperandSource, pv(L_dose), 0);
}

// Worn film: "number of lines" thin vertical scratches, each "length"
// percent of the height at most, white or with
// "inversion" dark, mixed over the picture by "opacity".
/* 84 noise(scratch) */ void NoiseScratch(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    ScratchLines(engine, pv(L_numberOfLines), pv(L_length), pv(L_inversion));
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_opacity), 0);
}

// A printed dot screen of cells "size" pixels wide turned by "angle", its
// cells unevenly inked ("random" draws them), laid over the picture by
// "opacity": black dots on white paper, white dots screened on, or black dots
// multiplied in.
/* 85 noise(harftone) */ void NoiseHalftone(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    constexpr int32_t kUnevenInk = 30;
    const int32_t points = pv.list(HalftonePointList);
    SetSeed(engine, effectSeed(pv));
    HalftoneScreen(engine, pv(L_size), pv(L_angle), points == 1 ? kHalftoneWhiteDots : kHalftoneBlackDots,
                   kUnevenInk);
    const ColourOperation blend = points == 0 ? kNormal : points == 1 ? kScreen : kMultiply;
    ApplyColourOp(engine, blend | kOperandSource, pv(L_opacity), 0);
}

// Deinterlacing: the odd or even rows rebuilt from the other field (their
// mean, or the row above repeated), mixed over the picture by "dose".
/* 87 scan line removal */ void RemoveScanLines(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ScanLineRemoval(engine, pv(L_oddNumberLine), pv(L_interpolation));
    ApplyColourOp(engine, kNormal, pv(L_dose), 0);
}

// Staircase edges anti-aliased: "repetition" passes of smoothing along the
// edges whose local contrast exceeds "threshold".
/* 88 jaggy reduction */ void ReduceJaggies(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    JaggyReduction(engine, pv(L_repetition), pv(L_threshold));
}

constexpr RecipeEntry kRecipes[] = {
    {76, ContourColor},
    {78, NoiseJitter},
    {79, NoiseGlitch},
    {81, NoiseDct},
    {82, NoiseRainbow},
    {83, NoiseSpeckle},
    {84, NoiseScratch},
    {85, NoiseHalftone},
    {87, RemoveScanLines},
    {88, ReduceJaggies},
};

}  // namespace

const RecipeFamily kSpatialDamageRecipes{kRecipes};

}  // namespace kestrova
