// Recipes of the spatial blurs, smoothing and order filters: effects 0..6,
// 10..14, 17..19, 21..26, 28, 34..41, 44 and 48.
//
// Each recipe reads the panel's values by label and records the filter's
// steps in order, ending with the compositing that blends the result with
// the source picture (composeSpatialResult), or with an ending of its own.

#include <algorithm>
#include <cstdint>

#include "effects/spatial/SpatialRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/GaussianBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/ZoneBlur.h"
#include "engine/primitives/displace/ShakeCopies.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/mapping/PolarRemap.h"
#include "engine/primitives/motion/RadialShake.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/KuwaharaFilter.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "labels/ColourLists.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The amount word of operation 79 (the detail added back, L + (L - U)):
// the signed weight in the low 16 bits, the threshold in bits 16..23 and the
// upper limit of the change in bits 24..31.
constexpr int32_t DetailWord(int32_t weight, int32_t threshold, int32_t upperLimit) {
    return int32_t((uint32_t(weight) & 0xFFFFu) | ((uint32_t(threshold) << 16) & 0xFFFFFFu) |
                   (uint32_t(upperLimit) << 24));
}

// Unsharp mask (weight "dose") and blur (weight -"dose") share this: the
// tent blur, then the picture's detail added back by the weight, within the
// threshold and upper limit. A blur at full dose with no limits is the plain
// blurred picture and records no operation.
void DetailFromTentBlur(CAdjustCtrl& panel, ImageEngine& engine, int32_t weight, bool inversion) {
    const Panel pv{panel};
    TentBlur(engine, pv(L_radius), 0, 0);
    const int32_t threshold = pv(L_threshold), upperLimit = pv(L_upperLimit);
    if (weight >= -99 || threshold > 0 || upperLimit < 255) {
        const OpWord detail = inversion ? kDetailAdd | kOperandSource | kExchangeLines : kDetailAdd | kOperandSource;
        ApplyColourOp(engine, detail, DetailWord(weight, threshold, upperLimit), 0);
    }
    composeByList(panel, engine, 100, kOperandSource);
}

// Blurs the three channel bytes with a radius each, between the operations
// that take the picture into another colour space and back.
void PerChannelBlur(CAdjustCtrl& panel, ImageEngine& engine, ColourOperation into, ColourOperation back,
                    const LabelText& first, const LabelText& second, const LabelText& third,
                    TentChannels channels = kTentPerChannel) {
    const Panel pv{panel};
    if (into != kNoOperation) {
        CopyInputToOutput(engine, {});
        ApplyColourOp(engine, into, 100, 0);
    }
    TentBlur(engine, pv(first) + (pv(second) << 8) + (pv(third) << 16), channels, 0);
    if (back != kNoOperation) ApplyColourOp(engine, back, 100, 0);
    composeByList(panel, engine, 100, kOperandSource);
}

// Rotation and zoom blurs: the picture unrolled into polar coordinates,
// blurred along one axis and rolled back, then blended by the list's mode
// even at "no compositing" and full dose, with the lower line's alpha.
void PolarBlur(CAdjustCtrl& panel, ImageEngine& engine, int32_t kind, int32_t percent) {
    const Panel pv{panel};
    PolarRemap(engine, 1, 0, kind, pv(L_radius), percent, 0, 0);
    PolarRemap(engine, 0, 1, 0, 0, 0, 0, 0);
    ApplyColourOp(engine, OpWord{(kNormal | kOperandSource | kPostLowerAlpha) + pv.list(CompositingList)}, pv(L_dose), 0);
}

// The blur of the area a radius map grows in: radial, tilt shift, miniature.
void ZoneBlurEffect(CAdjustCtrl& panel, ImageEngine& engine, int32_t angle, int32_t type) {
    const Panel pv{panel};
    ZoneBlur(engine, pv(L_radius), pv(L_multiplier), 50, angle, type);
    composeByList(panel, engine, pv(L_dose), kOperandSource);
}

// ---------------------------------------------------------------------------

/* 0 unsharp mask */ void UnsharpMask(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    DetailFromTentBlur(panel, engine, pv(L_dose), pv.ticked(L_inversion));
}

// The detail a low-pass filter of the list removes, added back by "dose".
/* 1 low frequency emphasis */ void LowFrequencyEmphasis(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t r = pv(L_radius);
    switch (pv.list(LowPassKindList)) {
        case 0:
            GaussianBlur(engine, r * 100);
            break;
        case 1:
            BilateralFilter(engine, r, 100, 30);
            break;
        case 2:
            RankFilter(engine, r, 50);
            break;
        default:
            ModeFilter(engine, r);
            break;
    }
    ApplyColourOp(engine, kDetailAdd, DetailWord(pv(L_dose) * 10, 0, 255), 0);
    composeByList(panel, engine, 100, 0);
}

/* 2 blur */ void Blur(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    DetailFromTentBlur(panel, engine, -pv(L_dose), false);
}

/* 3 blur(RGB) */ void BlurRgb(CAdjustCtrl& panel, ImageEngine& engine) {
    PerChannelBlur(panel, engine, kNoOperation, kNoOperation, L_red, L_green, L_blue);
}

/* 4 blur(YUV) */ void BlurYuv(CAdjustCtrl& panel, ImageEngine& engine) {
    PerChannelBlur(panel, engine, kToLumaDifferences, kFromLumaDifferences, L_luminance, L_differenceU, L_differenceV);
}

// The hue is blurred round the colour wheel: as plain bytes, the reds at
// either end of it would average to cyan.
/* 5 blur(HSV) */ void BlurHsv(CAdjustCtrl& panel, ImageEngine& engine) {
    PerChannelBlur(panel, engine, kToHueChromaValue, kFromHueChromaValue, L_hue, L_saturation, L_value,
                   kTentHueCircular);
}

// The colours the list extracts become a softened mask in the MarkPlane; the
// zone blur then blurs each pixel by its mask value.
/* 6 blur(extraction) */ void BlurExtraction(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, OpWord{kPostProcessingOnly + pv.list(ColourExtractionList)}, 100, 1);
    TentBlur(engine, 4, 0, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    ZoneBlur(engine, pv(L_radius), 100, 50, 0, 3);
    composeByList(panel, engine, pv(L_dose), kOperandSource);
}

/* 10 blur(rotate) */ void BlurRotate(CAdjustCtrl& panel, ImageEngine& engine) {
    UseSourceAlpha(engine);
    PolarBlur(panel, engine, 2, 0);
}

/* 11 blur(expansion) */ void BlurExpansion(CAdjustCtrl& panel, ImageEngine& engine) {
    UseSourceAlpha(engine);
    SetColumnsFirst(engine);
    PolarBlur(panel, engine, 1, Panel{panel}(L_positionStart));
}

/* 12 blur(radial) */ void BlurRadial(CAdjustCtrl& panel, ImageEngine& engine) { ZoneBlurEffect(panel, engine, 0, 0); }

/* 13 blur(tilt shift) */ void BlurTiltShift(CAdjustCtrl& panel, ImageEngine& engine) {
    ZoneBlurEffect(panel, engine, Panel{panel}(L_angle), 1);
}

/* 14 blur(miniature) */ void BlurMiniature(CAdjustCtrl& panel, ImageEngine& engine) {
    ZoneBlurEffect(panel, engine, 0, 2);
}

// The blurred picture kept in copy A; a scattered band texture, softened and
// embossed, becomes the MarkPlane that pushes the blurred picture about and
// lays the wrinkles over it.
/* 17 blur(frosted glass) */ void BlurFrostedGlass(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    KeepCopyA(engine);
    TentBlur(engine, pv(L_blur), 0, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ScatterPattern(engine, {.type = kBandsAcrossLines,
                            .width = pv(L_wrinkleThickness),
                            .density = 100,
                            .hue2 = 360,
                            .saturation2 = 100,
                            .lightness2 = 100,
                            .grey = 1});
    TentBlur(engine, pv(L_wrinkleThickness), 0, 0);
    EdgeDetect(engine, 0, 1, 100);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    SmudgeDisplace(engine, pv(L_strengthDistortion), int32_t(0x80000000u));
    ApplyColourOp(engine, kLinearLight | kOperandMarkGrey | kExchangeLines, pv(L_wrinkleConcentration), 0);
    composeByList(panel, engine, pv(L_opacity), kOperandSource);
}

/* 18 shake */ void Shake(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    ShakeCopies(engine, pv(L_directionCount), pv(L_distance), 100, pv(L_angle), pv(L_phase), 0, 0);
}

/* 19 shake(direction) */ void ShakeDirection(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    ShakeCopies(engine, 1, pv(L_distance), 100, pv(L_angle), pv(L_phase), 0, pv(L_fadeOut));
}

/* 21 shake(expansion) */ void ShakeExpansion(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    RadialShake(engine, pv(L_distance), pv(L_phase), 0, 0);
}

// The picture screened with itself (multiplied when inverted) and kept in
// copy A; its blur multiplied (screened) with it, mixed by the dose.
/* 22 orton */ void Orton(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const bool inversion = pv.ticked(L_inversion);
    KeepCopyA(engine);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, (inversion ? kMultiply : kScreen) | kOperandOutput, 100, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    TentBlur(engine, pv(L_radius), 0, 0);
    ApplyColourOp(engine, (inversion ? kScreen : kMultiply) | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_dose), 0);
    composeByList(panel, engine, 100, kOperandSource);
}

// Three passes of a growing blur (a third, two thirds and the whole radius,
// truncated) screened over the picture, darkened by the brightness and
// mixed by the dose, each pass over the last kept in copy A; then the tint.
/* 23 soft focus */ void SoftFocus(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t r = pv(L_radius);
    KeepCopyA(engine);
    const int32_t radii[3] = {r * 3333 / 10000, r * 6666 / 10000, r};
    for (int32_t pass = 0; pass < 3; ++pass) {
        const OpWord lower = pass == 0 ? kOperandSource : kOperandCopyA;
        TentBlur(engine, radii[pass], 0, 0);
        ApplyColourOp(engine, kScreen | lower | kDestinationSaved, 100, 0);
        ApplyColourOp(engine, kMultiply | kOperandSaved, 100 - pv(L_brightness), 0);
        ApplyColourOp(engine, kNormal | lower, pv(L_dose), 0);
        if (pass < 2) ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    }
    ApplyColourOp(engine, kBalanceTowardsHue | kOperandSource, 100, pv(L_hue));
    composeByList(panel, engine, 100, kOperandSource);
}

/* 24 smoothing */ void Smoothing(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetColumnsFirst(engine);
    SmoothingFilter(engine, pv(L_radius), pv(L_detail), pv(L_correctionStrong) << 30);
    composeByList(panel, engine, pv(L_dose), kOperandSource);
}

// The recursive edge-preserving smoothing, once per "repetition".
/* 25 recursive */ void Recursive(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetColumnsFirst(engine);
    for (int32_t n = pv(L_repetition); n > 0; --n)
        RecursiveSmooth(engine, pv(L_radius), pv(L_levelPosition), pv(L_onlyLuminance));
    composeByList(panel, engine, 100, kOperandSource);
}

/* 26 bilateral */ void Bilateral(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BilateralFilter(engine, pv(L_radius), pv(L_levelPosition), 30);
    composeByList(panel, engine, 100, 0);
}

// The range-adaptive smoothing, once per "repetition".
/* 28 smooth range adaptive */ void SmoothRangeAdaptive(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    for (int32_t n = pv(L_repetition); n > 0; --n)
        RangeSmooth(engine, pv(L_radius), pv(L_levelPosition), pv(L_diagonalOnly));
    composeByList(panel, engine, 100, kOperandSource);
}

/* 34 moving average */ void MovingAverage(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, pv(L_radius), -pv(L_dose), 0, 0, 0);
    composeByList(panel, engine, 100, 0);
}

/* 35 gaussian */ void Gaussian(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    GaussianBlur(engine, pv(L_radius));
    composeByList(panel, engine, pv(L_dose), 0);
}

/* 36 minimum */ void Minimum(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    MinimumFilter(engine, pv(L_radius), 100);
    composeByList(panel, engine, pv(L_dose), 0);
}

/* 37 maximum */ void Maximum(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    MaximumFilter(engine, pv(L_radius), 100);
    composeByList(panel, engine, pv(L_dose), 0);
}

/* 38 median */ void Median(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    RankFilter(engine, pv(L_radius), pv(L_rank));
    composeByList(panel, engine, pv(L_dose), 0);
}

/* 39 mode value */ void ModeValue(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    ModeFilter(engine, pv(L_radius));
    composeByList(panel, engine, pv(L_dose), 0);
}

/* 40 KUWAHARA */ void Kuwahara(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KuwaharaFilter(engine, pv(L_radius));
    composeByList(panel, engine, pv(L_dose), 0);
}

// Each pixel takes the colour of the neighbour that best meets the criterion
// inside the shape. "invert select" grows the radius towards the centre,
// "spray effect" draws it at random per pixel; the mode's bits are or'ed.
/* 41 extraction */ void Extraction(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const uint32_t mode = uint32_t(ExtractionCriterionList[pv.list(ExtractionCriterionList)].value) |
                          uint32_t(NeighbourhoodShapeList[pv.list(NeighbourhoodShapeList)].value) |
                          (pv.ticked(L_invertSelect) ? kSelectDistanceRadius | kSelectShrinkOutward : 0u) |
                          (pv.ticked(L_sprayEffect) ? kSelectRandomRadius : 0u) | kSelectShrinkOutward;
    NeighbourhoodSelect(engine, int32_t(mode), (pv(L_radius) << 16) + 1, 100);
    composeByList(panel, engine, pv(L_dose), 0);
}

// The blurred picture's local minimum kept in copy A, its local maximum in
// the output; each pixel snaps to whichever lies nearer to the blurred
// picture's own luma (with "RGB", channel by channel), so edges come back
// sharp from the blur.
/* 44 xsharpenex */ void XSharpenEx(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t r = pv(L_radius);
    KeepCopyA(engine);
    TentBlur(engine, r, 0, 0);
    NeighbourhoodSelect(engine, kSelectDarkest, r, 100);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    NeighbourhoodSelect(engine, kSelectBrightest, r, 100);
    ApplyColourOp(engine, (pv.ticked(L_rgb) ? kNearerChannel : kNearerLuma) | kOperandCopyA, 100, 0);
    composeByList(panel, engine, pv(L_dose), kOperandSource);
}

// Flat faces: each pixel takes the mean of the calmest block of the shape
// the list names.
/* 48 carve face */ void CarveFace(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t r = pv(L_radius);
    TentBlur(engine, r - 1, 0, 0);
    NeighbourhoodSelect(engine, int32_t(CarveKindList[pv.list(CarveKindList)].value) + kSelectCalmest, r, 100);
    composeByList(panel, engine, pv(L_dose), kOperandSource);
}

constexpr RecipeEntry kRecipes[] = {
    {0, UnsharpMask},
    {1, LowFrequencyEmphasis},
    {2, Blur},
    {3, BlurRgb},
    {4, BlurYuv},
    {5, BlurHsv},
    {6, BlurExtraction},
    {10, BlurRotate},
    {11, BlurExpansion},
    {12, BlurRadial},
    {13, BlurTiltShift},
    {14, BlurMiniature},
    {17, BlurFrostedGlass},
    {18, Shake},
    {19, ShakeDirection},
    {21, ShakeExpansion},
    {22, Orton},
    {23, SoftFocus},
    {24, Smoothing},
    {25, Recursive},
    {26, Bilateral},
    {28, SmoothRangeAdaptive},
    {34, MovingAverage},
    {35, Gaussian},
    {36, Minimum},
    {37, Maximum},
    {38, Median},
    {39, ModeValue},
    {40, Kuwahara},
    {41, Extraction},
    {44, XSharpenEx},
    {48, CarveFace},
};

}  // namespace

const RecipeFamily kSpatialBlurRecipes{kRecipes};

}  // namespace kestrova
