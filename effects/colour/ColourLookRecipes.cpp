// Recipes of colour adjustment effects 46..73: sketches and photographic looks.
// Each recipe reads the panel's values and records its steps straight through,
// in the order they run; colour operations and post-stage blocks attach to the
// step recorded last.

#include <optional>

#include "effects/colour/ColourRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ColourValue.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/GaussianBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/ShakeCopies.h"
#include "engine/primitives/displace/ShiftChannels.h"
#include "engine/primitives/displace/WaveformShift.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/texture/FilmScratches.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/primitives/tone/ColourSpaceAdjustments.h"
#include "engine/primitives/tone/LocalContrast.h"
#include "engine/stages/PostStages.h"
#include "labels/ParameterLabels.h"

namespace kestrova {
namespace {

// The soft passes of the analogue looks: twice a one-pass blur with the
// colours lifted by a gain, full S-contrast, flatter luma and the given
// saturation change; with a misalignment each pass also pulls red and blue
// apart along the line.
void AnalogPasses(ImageEngine& engine, int32_t outOfFocus, int32_t lift, int32_t saturation,
                  std::optional<int32_t> misalignment) {
    // Both passes write their stage words anew before RunPostStages, so the second pass works on
    // the picture the first pass left.
    for (int32_t pass = 0; pass < 2; ++pass) {
        TentBlur(engine, outOfFocus, kOnePassTent, 0);
        // The lift is the gain word of the all-colours block: AnalogBlock passes 20, Retro 15 and
        // NightVisionScope 10.
        SP(engine, stageWord(kAllColoursBlock, kGainCurve)) = lift;
        SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = 100;
        SP(engine, stageWord(kLumaBlock, kLinearCurve)) = -25;
        // The saturation change is -13 from AnalogBlock and -25 from Retro; NightVisionScope
        // passes 0.
        SP(engine, kSaturationSecond) = saturation;
        RunPostStages(engine, 0);
        // The test is for presence, not for value. AnalogBlock and NightVisionScope always pass
        // the panel value, so the smear is recorded even when it is 0. Only Retro's std::nullopt
        // leaves it out.
        if (misalignment) ApplyColourOp(engine, kLineSmear, 75, *misalignment);
    }
}

// A halo of diffused light, less contrast and dark corners, drawn by the
// vignette operation.
void AnalogGlow(ImageEngine& engine, int32_t diffusion, int32_t corners, ColourOperation vignette) {
    // The glow always starts from a plain box mean of fixed radius 8, whatever the panel says.
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLighten, diffusion, 0);
    ApplyColourOp(engine, kExponentContrastTone, -50, 0);
    // The vignette is the operation and kBlack its colour. Analog, broken footage and ghost pass
    // kRadialColourOverlay, while hologram passes kRadialColour.
    ApplyColourOp(engine, vignette, corners, kBlack);
}

// The analogue picture shared by "analog", "broken footage", "hologram" and
// "ghost": the soft, misaligned passes with faded colours, then the glow.
void AnalogBlock(const Panel& pv, ImageEngine& engine, ColourOperation vignette) {
    // The lift of 20 and the saturation of -13 are fixed. Only the blur, misalignment, diffusion
    // and corners come from the panel.
    AnalogPasses(engine, pv(L_outOfFocus), 20, -13, pv(L_misalignment));
    AnalogGlow(engine, pv(L_diffusionLight), pv(L_fourCorners), vignette);
}

// One word of a channel tone block and its value.
struct BlockWord {
    // Selects which curve of the block is written.
    ToneBlockWord word;
    // Stored unchanged into that word.
    int32_t value;
};

// A faded pass of the print looks: a one-pass blur, one curve word in each of
// the red, green and blue blocks (moved between the channels by the preset),
// a saturation change and dark corners.
void PrintPass(const Panel& pv, ImageEngine& engine, BlockWord red, BlockWord green, BlockWord blue,
               int32_t saturation) {
    TentBlur(engine, pv(L_outOfFocus), kOnePassTent, 0);
    SP(engine, stageWord(kRedBlock, red.word)) = red.value;
    SP(engine, stageWord(kGreenBlock, green.word)) = green.value;
    SP(engine, stageWord(kBlueBlock, blue.word)) = blue.value;
    // The permutation comes after all three curve writes, so the preset moves them as a group. It
    // comes before RunPostStages, so the moved words are the ones that run.
    PermuteChannelBlocks(engine, pv(L_preset));
    SP(engine, kSaturationSecond) = saturation;
    RunPostStages(engine, 0);
    // The corners are darkened by the panel's four-corners amount after the post stages have run.
    ApplyColourOp(engine, kRadialColourOverlay, pv(L_fourCorners), kBlack);
}

// Faded colours of an old print: blurred (blur > 0), sharpened (blur < 0) or
// copied; washed-out saturation, a colour cast by channel preset, flatter
// contrast, dark corners; mixed in by amount percent.
void Decadent(ImageEngine& engine, int32_t blur, int32_t corners, int32_t preset, int32_t amount) {
    // For example, blur -3 records a per-channel window mean of radius 3, blur 0 copies the input
    // unchanged, and blur 2 records a Gaussian blur of 200.
    if (blur < 0) {
        WindowMean(engine, -blur, 100, kWindowPerChannel, 0);
    } else if (blur == 0) {
        CopyInputToOutput(engine, {});
    } else {
        GaussianBlur(engine, blur * 100);
    }
    // The tone and channel values below are fixed. Only the corners, the preset and the mix amount
    // vary between callers.
    ApplyColourOp(engine, kExponentTone, 25, 0);
    SP(engine, kSaturationFirst) = -40;
    SP(engine, stageWord(kRedBlock, kGainCurve)) = 10;
    SP(engine, stageWord(kBlueBlock, kLinearCurve)) = -25;
    PermuteChannelBlocks(engine, preset);
    RunPostStages(engine, 0);
    // The contrast step and the tint-then-contrast step get opposite extras, 33 and -33.
    ApplyColourOp(engine, kExponentContrastTone, 0, 33);
    ApplyColourOp(engine, kTintThenContrast, 0, -33);
    ApplyColourOp(engine, kRadialColourOverlay, corners, kBlack);
    // OldFootage passes 0 here when its decadent-color box is unticked, so the faded print is then
    // recorded but mixed in by 0 percent.
    ApplyColourOp(engine, kNormal, amount, 0);
}

// Grey lines of random lightness, one band per line, masked in everywhere.
constexpr ScatterPatternArguments kGreyLines{
    .type = kBandPerLine, .width = 1, .density = 100, .hue2 = 360, .lightness2 = 100, .grey = 1};

// One layer of pencil lines: the caller's first operation, a box mean of
// radius d, the difference from it and a hard-light blend by hardlight percent.
void SketchLayer(ImageEngine& engine, ColourOperation firstOp, int32_t firstAmount, int32_t hardlight, int32_t d) {
    // BlackAndWhite's first layer passes kLumaToMarkPlane at 100. Later layers pass kNormal at 0.
    ApplyColourOp(engine, firstOp, firstAmount, 0);
    BoxBlur(engine, d, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 0);
    // The flags are combined with |: hard light with the mark-grey operand and the saved
    // destination.
    ApplyColourOp(engine, kHardLight | kOperandMarkGrey | kDestinationSaved, hardlight, 0);
}

/* 46 black & white */ void BlackAndWhite(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radius);
    const int32_t hardlight = pv(L_hardlight);
    const int32_t screen = pv(L_screen);
    // The picture is smoothed and its detail adjusted before it loses its colour, so the pencil
    // layers work on a grey picture.
    WindowMean(engine, 4, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDetailAdd, 0x800FF9C, 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    // Three layers of lines at radius, twice and four times the radius,
    // screened over one another.
    SketchLayer(engine, kLumaToMarkPlane, 100, hardlight, radius);
    // With radius 5 the three layers use box means of radius 5, 10 and 20. Each screen step joins
    // a layer to the one before it.
    ApplyColourOp(engine, kScreen | kOperandSaved | kDestinationMarkLuma, screen, 0);
    SketchLayer(engine, kNormal, 0, hardlight, radius * 2);
    ApplyColourOp(engine, kScreen | kOperandSaved | kDestinationMarkLuma, screen, 0);
    SketchLayer(engine, kNormal, 0, hardlight, radius * 4);
    // The last screen has no kDestinationMarkLuma flag, unlike the two screens between layers.
    ApplyColourOp(engine, kScreen | kOperandSaved, screen, 0);
}

/* 47 quick sketch */ void QuickSketch(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radius);
    // For example, an unticked "RGB" gives -100, which takes all colour out of both saturation
    // steps.
    const int32_t s = pv(L_rgb) ? 0 : -100;  // grey lines unless "RGB"
    // Copy A is kept before the first blur. The once-blurred picture is then saved into it and
    // read back as the operand of the second saturation step.
    KeepCopyA(engine);
    TentBlur(engine, radius, kOnePassTent, 0);
    ApplyColourOp(engine, kSaveToCopyA | kExchangeLines, 100, 0);
    TentBlur(engine, radius, kOnePassTent, 0);
    ApplyColourOp(engine, kSaturation, s, 0);
    ApplyColourOp(engine, kInvert | kDestinationSaved, 100, 0);
    ApplyColourOp(engine, kSaturation | kExchangeLines | kOperandCopyA, s, 0);
    // The output range is narrowed before the colour dodge, so the dodge works on the narrowed
    // values.
    ApplyColourOp(engine, kChannelOutputRange, 5, 255);
    ApplyColourOp(engine, kColourDodge | kExchangeLines | kOperandSaved, 100, 0);
}

/* 48 quick HDR */ void QuickHdr(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, pv(L_radius), kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
    ApplyColourOp(engine, kOverlay | kDestinationSaved, 100, 0);
    // For example, an overlay value of 5 runs three saved-to-saved overlays. Together with the
    // first and last overlay that makes five. Values of 2 or less skip the loop and leave two
    // overlays.
    const int32_t overlays = pv(L_overlay) - 2;
    for (int32_t i = 0; i < overlays; ++i) ApplyColourOp(engine, kOverlay | kOperandSaved | kDestinationSaved, 100, 0);
    ApplyColourOp(engine, kOverlay | kOperandSaved, 100, 0);
    // The correction is optional and comes before the dose mix, so the dose also scales it.
    if (pv.ticked(L_brighteningCorrection)) ApplyColourOp(engine, kSoftColour, 100, 0);
    ApplyColourOp(engine, kNormal, pv(L_dose), 0);
}

/* 49 local contrast */ void LocalContrastEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // The dose is scaled by 4, so a panel dose of 25 is passed as 100.
    LocalContrast(engine, pv(L_radius), pv(L_tone), pv(L_dose) * 4, pv(L_concentration), pv(L_noiseStrength));
}

/* 50 lighting compensation */ void LightingCompensation(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t radius = pv(L_radius);
    // The picture's lighting at three scales, each divided out of the picture
    // with less weight.
    const int32_t scales[3][2] = {{radius, 100}, {radius >> 1, 50}, {radius >> 2, 33}};
    // Each scale records its blur with mode 0, copies the input back to the output, and then
    // accumulates with its weight in mode 1. The next scale therefore blurs the input again, not
    // the previous blur.
    for (const auto& [r, a] : scales) {
        TentBlur(engine, r, 0, 0);
        ApplyColourOp(engine, kPictureAccumulation | kOperandSource, 0, 0);
        CopyInputToOutput(engine, {});
        ApplyColourOp(engine, kPictureAccumulation | kOperandSource, a, 1);
    }
    // Mode 2 closes the accumulation with the dose weight, and the colour of the upper layer is
    // then taken from the source.
    ApplyColourOp(engine, kPictureAccumulation | kOperandSource, pv(L_dose), 2);
    ApplyColourOp(engine, kColourOfUpper | kOperandSource, 100, 0);
}

/* 51 HSV difference noise */ void HsvDifferenceNoise(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    // The seed is set before the noise is rendered, so the same random value gives the same noise.
    SetSeed(engine, pv(L_random));
    RenderNoiseLayer(engine, pv(L_repetition), 0, 1);
    // The noise shifts the picture's hue, saturation and value one way where it
    // is dark (first set) and the other way where it is light (second set).
    const struct {
        // The step that stores the noise for this set: the mark plane for the first set and copy A
        // for the second.
        ColourOperation keep;
        // Panel labels read through pv for this set.
        const LabelText &hue, &saturation, &value;
    } layers[2] = {{kLumaToMarkPlane, L_hue1, L_saturation1, L_value1},
                   {kSaveToCopyA, L_hue2, L_saturation2, L_value2}};
    for (const auto& layer : layers) {
        ApplyColourOp(engine, layer.keep, 100, 0);
        ApplyColourOp(engine, kNormal, 0, 0);
        SP(engine, kHueTurn) = pv(layer.hue);
        SP(engine, kChromaChange) = pv(layer.saturation);
        // The value is scaled by 4, so 25 becomes 100. Hue and saturation pass through unscaled.
        SP(engine, kLightnessChange) = pv(layer.value) * 4;
        // This recipe runs its post stages with 1, where most recipes here pass 0.
        RunPostStages(engine, 1);
    }
    // After both sets, copy A and the mark plane are combined as a mask, then mixed from the
    // source by the dose.
    ApplyColourOp(engine, kMarkPlaneMask | kOperandCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_dose), 0);
}

// Blue sky and dusk: the sky colour blended in twice, then contrast and a
// tone curve of the given strengths.
void SkyLook(const Panel& pv, ImageEngine& engine, int32_t contrast, int32_t contrastExtra, int32_t curve,
             int32_t curveExtra) {
    // The sky colour comes from the panel and is blended twice at 50 percent each, over a copy of
    // the input.
    const int32_t sky = panelColour(pv);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kSoftLight | kOperandConstant | kExchangeLines, 50, sky);
    ApplyColourOp(engine, kSoftLight | kOperandConstant | kExchangeLines, 50, sky);
    ApplyColourOp(engine, kExponentContrastTone, contrast, contrastExtra);
    ApplyColourOp(engine, kVerticalGradient, curve, curveExtra);
    ApplyColourOp(engine, kNormal, pv(L_dose), 0);
}

/* 52 blue sky */ void BlueSky(CAdjustCtrl& panel, ImageEngine& engine) {
    // Blue sky uses a contrast of -50 with extra 200 and a gradient of 50 with extra 1.
    SkyLook(Panel{panel}, engine, -50, 200, 50, 1);
}

/* 53 dusk */ void Dusk(CAdjustCtrl& panel, ImageEngine& engine) {
    // Dusk doubles the contrast and gradient strengths of blue sky, to -100 and 100, with both
    // extras 0.
    SkyLook(Panel{panel}, engine, -100, 0, 100, 0);
}

/* 54 autumn season */ void AutumnSeason(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // The nine weights read as three groups of three. The second and third groups are 0,100,0 and
    // 0,0,100, and only the first group, 80,200,-150, departs from that pattern.
    MixChannels(engine, 80, 200, -150, 0, 100, 0, 0, 0, 100);
    ApplyColourOp(engine, kNormal, pv(L_dose), 0);
}

/* 55 winter */ void Winter(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    CopyInputToOutput(engine, {});
    // The colour distance is measured from colour(100, 100, 50), and the result is saved as a line
    // for the final blend.
    ApplyColourOp(engine, kColourDistance, -255, colour(100, 100, 50));
    ApplyColourOp(engine, kSaveLine, 100, 0);
    // The gamma words rise from red at 200 to green at 250 and blue at 300.
    SP(engine, stageWord(kRedBlock, kGamma)) = 200;
    SP(engine, stageWord(kGreenBlock, kGamma)) = 250;
    SP(engine, stageWord(kBlueBlock, kGamma)) = 300;
    RunPostStages(engine, 0);
    // Half the luminance of the saved line is laid over the gamma-adjusted picture, with the lines
    // exchanged.
    ApplyColourOp(engine, kLumaOfUpper | kExchangeLines | kOperandSaved, 50, 0);
    ApplyColourOp(engine, kNormal, pv(L_dose), 0);
}

/* 56 toy camera */ void ToyCamera(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    IA(engine, kInputGain) = 20;
    IA(engine, kInputLinearContrast) = 30;
    IA(engine, kInputSaturation) = 20;
    // The commit follows the three input writes and comes before the blur, so the blur works on
    // the adjusted input.
    CommitInputAdjustments(engine);
    TentBlur(engine, pv(L_outOfFocus), 0, 0);
    SP(engine, stageWord(kRedBlock, kExponentCurve)) = -50;
    SP(engine, stageWord(kGreenBlock, kContrastCurve)) = 50;
    SP(engine, stageWord(kBlueBlock, kContrastCurve)) = -50;
    // The preset permutes the three channel curves written just above, before the post stages run.
    PermuteChannelBlocks(engine, pv(L_preset));
    SP(engine, kSaturationSecond) = pv(L_saturation);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kRadialColourOverlay, pv(L_fourCorners), kBlack);
    // The opacity mixes the whole result back over the source.
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_opacity), 0);
}

/* 57 vintage */ void Vintage(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    for (int32_t pass = 0; pass < 2; ++pass) {
        // Each pass writes linear 50, contrast 30 and gain -30 to red, green and blue before the
        // preset moves them. A contrast step and a 75 percent mix then follow.
        PrintPass(pv, engine, {kLinearCurve, 50}, {kContrastCurve, 30}, {kGainCurve, -30}, -30);
        ApplyColourOp(engine, kExponentContrastTone, 50, 50);
        ApplyColourOp(engine, kNormal, 75, 0);
    }
    // One tint-then-contrast step follows both passes, before the opacity mix.
    ApplyColourOp(engine, kTintThenContrast, 25, -10);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_opacity), 0);
}

/* 58 retro */ void Retro(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // Retro passes no misalignment, so no line smear is recorded. Its glow uses a fixed diffusion
    // of 50 instead of a panel value.
    AnalogPasses(engine, pv(L_outOfFocus), 15, -25, std::nullopt);
    AnalogGlow(engine, 50, pv(L_fourCorners), kRadialColourOverlay);
    // These channel curves are written after the glow, so they run in a separate post-stage pass
    // on the glowing picture.
    SP(engine, stageWord(kRedBlock, kLinearCurve)) = 75;
    SP(engine, stageWord(kGreenBlock, kContrastCurve)) = 15;
    SP(engine, stageWord(kBlueBlock, kGainCurve)) = -10;
    PermuteChannelBlocks(engine, pv(L_preset));
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kTintThenContrast, 25, -10);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_opacity), 0);
}

/* 59 nightmare */ void Nightmare(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    WindowMean(engine, 1, kPlainMean, kWindowPerChannel, 0);
    ApplyColourOp(engine, kDetailAdd, 0x40050190, 0);
    // The speckles run in their own post-stage pass before the two print passes, so the passes
    // soften them.
    SP(engine, kSpeckleProbability) = 100;
    SP(engine, kSpeckleStrength) = 3;
    SP(engine, kSpeckleGreyness) = 100;
    RunPostStages(engine, 0);
    for (int32_t pass = 0; pass < 2; ++pass) {
        // Both passes use the same words, contrast 10, linear 100 and gain -30, with saturation
        // -33.
        PrintPass(pv, engine, {kContrastCurve, 10}, {kLinearCurve, 100}, {kGainCurve, -30}, -33);
    }
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_opacity), 0);
}

/* 60 decadent colors */ void DecadentColors(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // Every Decadent argument comes from the panel here. OldFootage instead passes the fixed
    // values 1, 50 and 0.
    Decadent(engine, pv(L_outOfFocus), pv(L_fourCorners), pv(L_preset), pv(L_opacity));
}

/* 61 fluorescent color */ void FluorescentColor(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // Copy A is refreshed with kSaveToCopyA before each transfer, so every transfer reads the
    // picture as it stood just before its blur.
    KeepCopyA(engine);
    BoxBlur(engine, 4, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kColourOfUpper, 100, 0);
    SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = 100;
    SP(engine, stageWord(kAllColoursBlock, kHighlightCurve)) = 100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    // The first transfer follows a blur of radius 255, the second a blur of radius 16. Their
    // packed arguments are passed unchanged.
    TentBlur(engine, 255, 0, 0);
    ApplyColourOp(engine, kLumaChromaTransferLimited | kOperandCopyA, 0xC80000, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    TentBlur(engine, 16, 0, 0);
    ApplyColourOp(engine, kLumaChromaTransferLimited | kOperandCopyA, -589874, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_dose), 0);
}

/* 62 skin beautifying */ void SkinBeautifying(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference | kDestinationMarkLuma, 100, 0);
    ApplyColourOp(engine, kSaturation | kOperandSource | kExchangeLines, -100, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    // The repetition is doubled plus one, so it is always odd: for example, 3 gives 7.
    ApplyColourOp(engine, kPeriodicMap, pv(L_repetition) * 2 + 1, 1);
    ApplyColourOp(engine, kNormal | kOperandSaved, 50, 0);
    // Brightness and contrast are doubled, so 25 becomes 50. Saturation is doubled in the same way
    // further on.
    ApplyColourOp(engine, kExponentContrastTone, pv(L_brightness) * 2, pv(L_contrast) * 2);
    // This window mean's -90 is followed by a hard light that takes the mark-grey operand, which
    // the relief-difference step set earlier.
    WindowMean(engine, 8, -90, kWindowPerChannel, 0);
    ApplyColourOp(engine, kHardLight | kExchangeLines | kOperandMarkGrey, 100, 0);
    ApplyColourOp(engine, kSoftenedScreen | kOperandSource, 100, 0);
    ApplyColourOp(engine, kSaturation, pv(L_saturation) * 2, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, pv(L_dose), 0);
}

// A channel offset as ShiftChannels takes it: vertical * 65536 + (horizontal & 0xFFFF).
int32_t PackedOffset(int32_t horizontal, int32_t vertical) { return vertical * 65536 + (horizontal & 0xFFFF); }

/* 63 misregistration */ void Misregistration(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // For example, horizontal -3 and vertical 2 pack to 2 * 65536 + 0xFFFD = 196605. Vertical -1
    // and horizontal 4 pack to -65532. The mask keeps a negative horizontal offset within its 16
    // bits.
    ShiftChannels(engine, PackedOffset(pv(L_horizontalRed), pv(L_verticalRed)),
                  PackedOffset(pv(L_horizontalGreen), pv(L_verticalGreen)),
                  PackedOffset(pv(L_horizontalBlue), pv(L_verticalBlue)), pv(L_dose));
}

/* 64 analog */ void Analog(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    AnalogBlock(pv, engine, kRadialColourOverlay);
    // The stripes come after the glow at a fixed 10, with the scan-line value from the panel.
    ApplyColourOp(engine, kDiagonalStripes, 10, pv(L_scanLine));
}

/* 65 broken footage */ void BrokenFootage(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // The waveform shift comes first, so the analogue blur and glow soften the distortion.
    WaveformShift(engine, 0, 1, 0, 3, pv(L_strengthDistortion), 1, 0);
    AnalogBlock(pv, engine, kRadialColourOverlay);
    ScatterPattern(engine, kGreyLines);
    // The grey lines from kGreyLines are overlaid at 50 percent. Speckles and scatter smoothing
    // follow.
    ApplyColourOp(engine, kOverlay, 50, 0);
    SP(engine, kSpeckleProbability) = 100;
    SP(engine, kSpeckleStrength) = pv(L_noiseStrength);
    RunPostStages(engine, 0);
    ScatterSmooth(engine, 0, -100, 0, 64);
}

/* 66 old footage */ void OldFootage(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // The dose is read once and used twice, for the decadent mix and for the final screen.
    const int32_t dose = pv(L_dose);
    SetBackground(engine, -1);
    SetColumnsFirst(engine);
    // The seed is set before the scratches are drawn, so the same random value repeats the same
    // lines.
    SetSeed(engine, pv(L_random));
    FilmScratches(engine, pv(L_numberOfLines), pv(L_lineConcentration));
    MaximumFilter(engine, 2, 100);
    WindowMean(engine, 2, -84, kWindowPerChannel, 0);
    // The widened scratches are stored in the mark plane before the dust is drawn.
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    // Dust: noise whose brightest specks survive a threshold and a spread.
    RenderNoiseLayer(engine, 7, 0, 0);
    ApplyColourOp(engine, kChannelOutputRange, 64, 255);
    WindowMean(engine, 2, 1600, kWindowPerChannel, 0);
    ApplyColourOp(engine, kSoftLight | kOperandMarkGrey, pv(L_pointConcentration), 0);
    WindowMean(engine, 1, -75, kWindowPerChannel, 0);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    // After the dust is stored as the mark plane, the source is mixed in at 0.
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    // Decadent runs with fixed blur 1, corners 50 and preset 0. Its mix is the dose only when the
    // box is ticked.
    Decadent(engine, 1, 50, 0, pv.ticked(L_decadentColor) ? dose : 0);
    // The marks from the mark plane are screened over the picture by the dose.
    ApplyColourOp(engine, kScreen | kExchangeLines | kOperandMarkGrey, dose, 0);
}

/* 67 old photographs */ void OldPhotographs(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t deterioration = pv(L_deterioration);
    // For example, random 3 gives seed 339.
    SetSeed(engine, pv(L_random) * 113);
    TextureOverlay(engine, 80, 0, 255);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    // For example, deterioration 0 gives 100, 5 gives 141 by integer division, and 6 gives 150.
    SetNeighbourhood(engine, kOutlineCross, 4, deterioration * 50 / 6 + 100, kSecondAddOutline);
    RunPostStages(engine, 0);
    // The deterioration and the frame size share one argument in the PackedOffset layout:
    // deterioration * 65536 plus the low 16 bits of the frame size.
    ApplyColourOp(engine, kAgedToneWornBorder, deterioration * 65536 + (pv(L_frameSize) & 0xFFFF),
                  panelColour(pv));
}

/* 68 ghost */ void Ghost(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 50, 0);
    ApplyColourOp(engine, kSaveLine, 100, 0);
    // The gamma and the full desaturation run in one post-stage pass, before the saved line is
    // blended back by the contrast.
    SP(engine, stageWord(kAllColoursBlock, kGamma)) = pv(L_gamma);
    SP(engine, kSaturationSecond) = -100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, kLinearLight | kOperandSaved, pv(L_contrast), 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    // The analogue block is recorded twice, so every soft pass, glow and vignette is applied
    // twice.
    AnalogBlock(pv, engine, kRadialColourOverlay);
    AnalogBlock(pv, engine, kRadialColourOverlay);
    // Each of the two passes takes a box mean of radius 8 and multiplies it in at 100.
    for (int32_t pass = 0; pass < 2; ++pass) {
        BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
        ApplyColourOp(engine, kMultiply, 100, 0);
    }
}

/* 69 hologram */ void Hologram(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // The shaken copies are mixed at 66 percent before the analogue block.
    ShakeCopies(engine, 1, pv(L_distance), 100, 90, -1, 0, 0);
    ApplyColourOp(engine, kNormal, 66, 0);
    // Hologram is the only caller that passes kRadialColour instead of kRadialColourOverlay.
    AnalogBlock(pv, engine, kRadialColour);
    ScatterPattern(engine, kGreyLines);
    ApplyColourOp(engine, kOverlay, 10, 0);
    ApplyColourOp(engine, kDiagonalStripes, 10, 2);
    // The final colour is a constant built from the panel hue at 50 saturation and 50 lightness,
    // blended at 50 percent.
    BoxBlur(engine, 64, 100, 0, 0, 0);
    ApplyColourOp(engine, kColourOfUpper | kOperandConstant | kExchangeLines, 50, colour(pv(L_hue), 50, 50));
}

/* 70 night vision scope */ void NightVisionScope(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    // The lift is 10 and the saturation change is 0, unlike the -13 of AnalogBlock.
    AnalogPasses(engine, pv(L_outOfFocus), 10, 0, pv(L_misalignment));
    AnalogGlow(engine, pv(L_diffusionLight), pv(L_fourCorners), kRadialColourOverlay);
    ApplyColourOp(engine, kDiagonalStripes, 25, pv(L_scanLine));
    SP(engine, kSpeckleProbability) = 100;
    SP(engine, kSpeckleStrength) = pv(L_noiseStrength);
    SP(engine, kSpeckleGreyness) = 100;
    // The speckles and the phosphor colour run in separate post-stage passes, so the scatter
    // smoothing falls between them.
    RunPostStages(engine, 0);
    ScatterSmooth(engine, 0, -100, 0, 64);
    // The scope's single phosphor colour over the picture's luminance.
    SP(engine, kGradientColours) = colour(pv(L_hue), 100, 50);
    RunPostStages(engine, 0);
}

/* 71 rainbow scan lines */ void RainbowScanLines(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetColumnsFirst(engine);
    // The sharpness is scaled by 8 and passed as the mean argument of a radius-64 box blur.
    BoxBlur(engine, 64, pv(L_sharpness) * 8, 0, 0, 0);
    BoxBlur(engine, pv(L_smoothness), kPlainMean, 0, 0, 0);
    // The opacity is halved by integer division, so 50 and 51 both give 25.
    ApplyColourOp(engine, kDiagonalStripes, pv(L_scanLineOpacity) / 2, pv(L_scanLine));
    SetSecondNeighbourhood(engine, kSecondRainbowByPlace, pv(L_angle), pv(L_magnification), pv(L_phase), 0);
    RunPostStages(engine, 0);
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    // Rainbow scan lines and thermography end the same way: the luminance from a radius-8 box mean
    // is laid over the coloured result.
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
}

/* 72 thermography */ void Thermography(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    BoxBlur(engine, pv(L_smoothness), -99, 0, 0, 0);
    // Cold blue through cyan, green and yellow to hot red.
    SP(engine, gradientColour(0)) = colour(240, 100, 50);
    SP(engine, gradientColour(1)) = colour(180, 100, 50);
    SP(engine, gradientColour(2)) = colour(120, 100, 50);
    SP(engine, gradientColour(3)) = colour(60, 100, 50);
    SP(engine, gradientColour(4)) = colour(0, 100, 50);
    SP(engine, kGradientType) = 14;
    RunPostStages(engine, 0);
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaOfUpper, 100, 0);
}

/* 73 black light */ void BlackLight(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    RangeSmooth(engine, 8, 48, 0);
    // For example, illuminance 0 gives -100, 50 gives 0, and 100 gives 100.
    ApplyColourOp(engine, kSaturation, pv(L_illuminance) * 2 - 100, 0);
    // Both hues are built at full saturation and lightness 50, then converted to RGB before they
    // are passed.
    ApplyColourOp(engine, kTwoColourByChroma, ColourValueToRGB(colour(pv(L_hue1), 100, 50)),
                  ColourValueToRGB(colour(pv(L_hue2), 100, 50)));
}

// Each entry pairs an effect number with its recipe. The 28 entries run from 46 to 73 without
// gaps.
constexpr RecipeEntry kRecipes[] = {
    {46, BlackAndWhite},
    {47, QuickSketch},
    {48, QuickHdr},
    {49, LocalContrastEffect},
    {50, LightingCompensation},
    {51, HsvDifferenceNoise},
    {52, BlueSky},
    {53, Dusk},
    {54, AutumnSeason},
    {55, Winter},
    {56, ToyCamera},
    {57, Vintage},
    {58, Retro},
    {59, Nightmare},
    {60, DecadentColors},
    {61, FluorescentColor},
    {62, SkinBeautifying},
    {63, Misregistration},
    {64, Analog},
    {65, BrokenFootage},
    {66, OldFootage},
    {67, OldPhotographs},
    {68, Ghost},
    {69, Hologram},
    {70, NightVisionScope},
    {71, RainbowScanLines},
    {72, Thermography},
    {73, BlackLight},
};

}  // namespace

// colourCategory lists this family after kColourAdjustmentRecipes.
const RecipeFamily kColourLookRecipes{kRecipes};

}  // namespace kestrova
