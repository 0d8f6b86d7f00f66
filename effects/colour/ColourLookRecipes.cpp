// Recipes of colour adjustment effects 46..73: sketches and photographic looks.
// Each recipe reads the panel's values and records its steps straight through,
// in the order they run; colour operations and post-stage blocks attach to the
// step recorded last.

#include "effects/colour/ColourRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/colour/ColourValue.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/GaussianBlur.h"
#include "engine/primitives/blur/RangeSmooth.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/ShakeCopies.h"
#include "engine/primitives/displace/ShiftChannels.h"
#include "engine/primitives/displace/WaveformShift.h"
#include "engine/primitives/rank/MaximumFilter.h"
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

// The packed colour black, the vignette colour of the looks: colour(-1, 100, 0).
constexpr int32_t kBlack = 0x1676400;
static_assert(colour(-1, 100, 0) == kBlack);

// An amount of -100: a box or window mean replaces the pixel.
constexpr int32_t kPlainMean = -100;
// A negative TentBlur mode: one pass along the line only.
constexpr int32_t kSingleTent = static_cast<int32_t>(0x80000000u);
// WindowMean's second weight: every channel treated alike.
constexpr int32_t kChannelMode = static_cast<int32_t>(0x80000000u);

// The analogue picture shared by "analog", "broken footage", "hologram" and
// "ghost": twice a soft blur with faded, lifted shadows and misaligned
// channels; then a halo of diffused light, less contrast and dark corners,
// drawn by vignette operation op.
void AnalogBlock(CAdjustCtrl& panel, ImageEngine& engine, int32_t op) {
    const int32_t outOfFocus = panel.paramValue(L_outOfFocus);
    const int32_t misalignment = panel.paramValue(L_misalignment);
    for (int32_t pass = 0; pass < 2; ++pass) {
        TentBlur(engine, outOfFocus, kSingleTent, 0);
        SP(engine, 102) = 20;
        SP(engine, 103) = 100;
        SP(engine, 79) = -25;
        SP(engine, 138) = -13;
        RunPostStages(engine, 0);
        ApplyColourOp(engine, 142, 75, misalignment);
    }
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 12, panel.paramValue(L_diffusionLight), 0);
    ApplyColourOp(engine, 37, -50, 0);
    ApplyColourOp(engine, op, panel.paramValue(L_fourCorners), kBlack);
}

// Faded colours of an old print: blurred (blur > 0), sharpened (blur < 0) or
// copied; washed-out saturation, a colour cast by channel preset, flatter
// contrast, dark corners; mixed in by amount percent.
void Decadent(ImageEngine& engine, int32_t blur, int32_t corners, int32_t preset, int32_t amount) {
    if (blur < 0) {
        WindowMean(engine, -blur, 100, kChannelMode, 0);
    } else if (blur == 0) {
        CopyInputToOutput(engine, {});
    } else {
        GaussianBlur(engine, blur * 100);
    }
    ApplyColourOp(engine, 35, 25, 0);
    SP(engine, 134) = -40;
    SP(engine, 2) = 10;
    SP(engine, 54) = -25;
    PermuteChannelBlocks(engine, preset);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, 37, 0, 33);
    ApplyColourOp(engine, 38, 0, -33);
    ApplyColourOp(engine, 108, corners, kBlack);
    ApplyColourOp(engine, 1, amount, 0);
}

// One layer of pencil lines: the caller's first operation, a box mean of
// radius d, the difference from it and a hard-light blend by hardlight percent.
void SketchLayer(ImageEngine& engine, int32_t firstOp, int32_t firstAmount, int32_t hardlight, int32_t d) {
    ApplyColourOp(engine, firstOp, firstAmount, 0);
    BoxBlur(engine, d, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 159, 100, 0);
    ApplyColourOp(engine, 0x2020013, hardlight, 0);
}

/* 46 */ void BlackAndWhite(CAdjustCtrl& panel, ImageEngine& engine) {
    const int32_t radius = panel.paramValue(L_radius);
    const int32_t hardlight = panel.paramValue(L_hardlight);
    const int32_t screen = panel.paramValue(L_screen);
    WindowMean(engine, 4, kPlainMean, kChannelMode, 0);
    ApplyColourOp(engine, 79, 0x800FF9C, 0);
    ApplyColourOp(engine, 147, -100, 0);
    // Three layers of lines at radius, twice and four times the radius,
    // screened over one another.
    SketchLayer(engine, 179, 100, hardlight, radius);
    ApplyColourOp(engine, 0x4010011, screen, 0);
    SketchLayer(engine, 1, 0, hardlight, radius * 2);
    ApplyColourOp(engine, 0x4010011, screen, 0);
    SketchLayer(engine, 1, 0, hardlight, radius * 4);
    ApplyColourOp(engine, 0x4000011, screen, 0);
}

/* 47 */ void QuickSketch(CAdjustCtrl& panel, ImageEngine& engine) {
    const int32_t radius = panel.paramValue(L_radius);
    const int32_t s = panel.paramValue(L_rgb) ? 0 : -100;  // grey lines unless "RGB"
    KeepCopyA(engine);
    TentBlur(engine, radius, kSingleTent, 0);
    ApplyColourOp(engine, 0x200000B4, 100, 0);
    TentBlur(engine, radius, kSingleTent, 0);
    ApplyColourOp(engine, 147, s, 0);
    ApplyColourOp(engine, 0x2009C, 100, 0);
    ApplyColourOp(engine, 0x30000093, s, 0);
    ApplyColourOp(engine, 46, 5, 255);
    ApplyColourOp(engine, 0x24000019, 100, 0);
}

/* 48 */ void QuickHdr(CAdjustCtrl& panel, ImageEngine& engine) {
    BoxBlur(engine, panel.paramValue(L_radius), kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 147, -100, 0);
    ApplyColourOp(engine, 156, 100, 0);
    ApplyColourOp(engine, 0x20012, 100, 0);
    const int32_t overlays = panel.paramValue(L_overlay) - 2;
    for (int32_t i = 0; i < overlays; ++i) ApplyColourOp(engine, 0x4020012, 100, 0);
    ApplyColourOp(engine, 0x4000012, 100, 0);
    if (panel.paramValue(L_brighteningCorrection)) ApplyColourOp(engine, 120, 100, 0);
    ApplyColourOp(engine, 1, panel.paramValue(L_dose), 0);
}

/* 49 */ void LocalContrastEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    LocalContrast(engine, panel.paramValue(L_radius), panel.paramValue(L_tone), panel.paramValue(L_dose) * 4,
                  panel.paramValue(L_concentration), panel.paramValue(L_noiseStrength));
}

/* 50 */ void LightingCompensation(CAdjustCtrl& panel, ImageEngine& engine) {
    const int32_t radius = panel.paramValue(L_radius);
    // The picture's lighting at three scales, each divided out of the picture
    // with less weight.
    const int32_t scales[3][2] = {{radius, 100}, {radius >> 1, 50}, {radius >> 2, 33}};
    for (const auto& [r, a] : scales) {
        TentBlur(engine, r, 0, 0);
        ApplyColourOp(engine, 0x40000073, 0, 0);
        CopyInputToOutput(engine, {});
        ApplyColourOp(engine, 0x40000073, a, 1);
    }
    ApplyColourOp(engine, 0x40000073, panel.paramValue(L_dose), 2);
    ApplyColourOp(engine, 0x40000003, 100, 0);
}

/* 51 */ void HsvDifferenceNoise(CAdjustCtrl& panel, ImageEngine& engine) {
    KeepCopyA(engine);
    SetSeed(engine, panel.paramValue(L_random));
    RenderNoiseLayer(engine, panel.paramValue(L_repetition), 0, 1);
    // The noise shifts the picture's hue, saturation and value one way where it
    // is dark (first set) and the other way where it is light (second set).
    const struct {
        int32_t op;
        const LabelText &hue, &saturation, &value;
    } layers[2] = {{179, L_hue1, L_saturation1, L_value1}, {180, L_hue2, L_saturation2, L_value2}};
    for (const auto& layer : layers) {
        ApplyColourOp(engine, layer.op, 100, 0);
        ApplyColourOp(engine, 1, 0, 0);
        SP(engine, 129) = panel.paramValue(layer.hue);
        SP(engine, 130) = panel.paramValue(layer.saturation);
        SP(engine, 131) = panel.paramValue(layer.value) * 4;
        RunPostStages(engine, 1);
    }
    ApplyColourOp(engine, 0x10000047, 100, 0);
    ApplyColourOp(engine, 0x40000001, panel.paramValue(L_dose), 0);
}

// Blue sky and dusk: the sky colour blended in twice, then contrast and a
// tone curve of the given strengths.
void SkyLook(CAdjustCtrl& panel, ImageEngine& engine, int32_t contrast, int32_t contrastExtra, int32_t curve,
             int32_t curveExtra) {
    const int32_t sky = colour(panel.paramValue(L_hue), panel.paramValue(L_saturation), panel.paramValue(L_value));
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, 0x20004014, 50, sky);
    ApplyColourOp(engine, 0x20004014, 50, sky);
    ApplyColourOp(engine, 37, contrast, contrastExtra);
    ApplyColourOp(engine, 129, curve, curveExtra);
    ApplyColourOp(engine, 1, panel.paramValue(L_dose), 0);
}

/* 52 */ void BlueSky(CAdjustCtrl& panel, ImageEngine& engine) { SkyLook(panel, engine, -50, 200, 50, 1); }

/* 53 */ void Dusk(CAdjustCtrl& panel, ImageEngine& engine) { SkyLook(panel, engine, -100, 0, 100, 0); }

/* 54 */ void AutumnSeason(CAdjustCtrl& panel, ImageEngine& engine) {
    MixChannels(engine, 80, 200, -150, 0, 100, 0, 0, 0, 100);
    ApplyColourOp(engine, 1, panel.paramValue(L_dose), 0);
}

/* 55 */ void Winter(CAdjustCtrl& panel, ImageEngine& engine) {
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, 97, -255, colour(100, 100, 50));
    ApplyColourOp(engine, 182, 100, 0);
    SP(engine, 0) = 200;
    SP(engine, 25) = 250;
    SP(engine, 50) = 300;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, 0x24000002, 50, 0);
    ApplyColourOp(engine, 1, panel.paramValue(L_dose), 0);
}

/* 56 */ void ToyCamera(CAdjustCtrl& panel, ImageEngine& engine) {
    IA(engine, 5) = 20;
    IA(engine, 7) = 30;
    IA(engine, 8) = 20;
    CommitInputAdjustments(engine);
    TentBlur(engine, panel.paramValue(L_outOfFocus), 0, 0);
    SP(engine, 1) = -50;
    SP(engine, 28) = 50;
    SP(engine, 53) = -50;
    PermuteChannelBlocks(engine, panel.paramValue(L_preset));
    SP(engine, 138) = panel.paramValue(L_saturation);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, 108, panel.paramValue(L_fourCorners), kBlack);
    ApplyColourOp(engine, 0x40000001, panel.paramValue(L_opacity), 0);
}

/* 57 */ void Vintage(CAdjustCtrl& panel, ImageEngine& engine) {
    for (int32_t pass = 0; pass < 2; ++pass) {
        TentBlur(engine, panel.paramValue(L_outOfFocus), kSingleTent, 0);
        SP(engine, 4) = 50;
        SP(engine, 28) = 30;
        SP(engine, 52) = -30;
        PermuteChannelBlocks(engine, panel.paramValue(L_preset));
        SP(engine, 138) = -30;
        RunPostStages(engine, 0);
        ApplyColourOp(engine, 108, panel.paramValue(L_fourCorners), kBlack);
        ApplyColourOp(engine, 37, 50, 50);
        ApplyColourOp(engine, 1, 75, 0);
    }
    ApplyColourOp(engine, 38, 25, -10);
    ApplyColourOp(engine, 0x40000001, panel.paramValue(L_opacity), 0);
}

/* 58 */ void Retro(CAdjustCtrl& panel, ImageEngine& engine) {
    for (int32_t pass = 0; pass < 2; ++pass) {
        TentBlur(engine, panel.paramValue(L_outOfFocus), kSingleTent, 0);
        SP(engine, 102) = 15;
        SP(engine, 103) = 100;
        SP(engine, 79) = -25;
        SP(engine, 138) = -25;
        RunPostStages(engine, 0);
    }
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 12, 50, 0);
    ApplyColourOp(engine, 37, -50, 0);
    ApplyColourOp(engine, 108, panel.paramValue(L_fourCorners), kBlack);
    SP(engine, 4) = 75;
    SP(engine, 28) = 15;
    SP(engine, 52) = -10;
    PermuteChannelBlocks(engine, panel.paramValue(L_preset));
    RunPostStages(engine, 0);
    ApplyColourOp(engine, 38, 25, -10);
    ApplyColourOp(engine, 0x40000001, panel.paramValue(L_opacity), 0);
}

/* 59 */ void Nightmare(CAdjustCtrl& panel, ImageEngine& engine) {
    WindowMean(engine, 1, kPlainMean, kChannelMode, 0);
    ApplyColourOp(engine, 79, 0x40050190, 0);
    SP(engine, 170) = 100;
    SP(engine, 171) = 3;
    SP(engine, 172) = 100;
    RunPostStages(engine, 0);
    for (int32_t pass = 0; pass < 2; ++pass) {
        TentBlur(engine, panel.paramValue(L_outOfFocus), kSingleTent, 0);
        SP(engine, 3) = 10;
        SP(engine, 29) = 100;
        SP(engine, 52) = -30;
        PermuteChannelBlocks(engine, panel.paramValue(L_preset));
        SP(engine, 138) = -33;
        RunPostStages(engine, 0);
        ApplyColourOp(engine, 108, panel.paramValue(L_fourCorners), kBlack);
    }
    ApplyColourOp(engine, 0x40000001, panel.paramValue(L_opacity), 0);
}

/* 60 */ void DecadentColors(CAdjustCtrl& panel, ImageEngine& engine) {
    Decadent(engine, panel.paramValue(L_outOfFocus), panel.paramValue(L_fourCorners), panel.paramValue(L_preset),
             panel.paramValue(L_opacity));
}

/* 61 */ void FluorescentColor(CAdjustCtrl& panel, ImageEngine& engine) {
    KeepCopyA(engine);
    BoxBlur(engine, 4, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 3, 100, 0);
    SP(engine, 103) = 100;
    SP(engine, 106) = 100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, 180, 100, 0);
    TentBlur(engine, 255, 0, 0);
    ApplyColourOp(engine, 0x1000004A, 0xC80000, 0);
    ApplyColourOp(engine, 180, 100, 0);
    TentBlur(engine, 16, 0, 0);
    ApplyColourOp(engine, 0x1000004A, -589874, 0);
    ApplyColourOp(engine, 0x40000001, panel.paramValue(L_dose), 0);
}

/* 62 */ void SkinBeautifying(CAdjustCtrl& panel, ImageEngine& engine) {
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 0x10088, 100, 0);
    ApplyColourOp(engine, 0x60000093, -100, 0);
    ApplyColourOp(engine, 182, 100, 0);
    ApplyColourOp(engine, 158, panel.paramValue(L_repetition) * 2 + 1, 1);
    ApplyColourOp(engine, 0x4000001, 50, 0);
    ApplyColourOp(engine, 37, panel.paramValue(L_brightness) * 2, panel.paramValue(L_contrast) * 2);
    WindowMean(engine, 8, -90, kChannelMode, 0);
    ApplyColourOp(engine, 0x22000013, 100, 0);
    ApplyColourOp(engine, 0x4000004D, 100, 0);
    ApplyColourOp(engine, 147, panel.paramValue(L_saturation) * 2, 0);
    ApplyColourOp(engine, 0x40000001, panel.paramValue(L_dose), 0);
}

// A channel offset as ShiftChannels takes it: vertical * 65536 + (horizontal & 0xFFFF).
int32_t PackedOffset(int32_t horizontal, int32_t vertical) { return vertical * 65536 + (horizontal & 0xFFFF); }

/* 63 */ void Misregistration(CAdjustCtrl& panel, ImageEngine& engine) {
    ShiftChannels(engine, PackedOffset(panel.paramValue(L_horizontalRed), panel.paramValue(L_verticalRed)),
                  PackedOffset(panel.paramValue(L_horizontalGreen), panel.paramValue(L_verticalGreen)),
                  PackedOffset(panel.paramValue(L_horizontalBlue), panel.paramValue(L_verticalBlue)),
                  panel.paramValue(L_dose));
}

/* 64 */ void Analog(CAdjustCtrl& panel, ImageEngine& engine) {
    AnalogBlock(panel, engine, 108);
    ApplyColourOp(engine, 140, 10, panel.paramValue(L_scanLine));
}

/* 65 */ void BrokenFootage(CAdjustCtrl& panel, ImageEngine& engine) {
    WaveformShift(engine, 0, 1, 0, 3, panel.paramValue(L_strengthDistortion), 1, 0);
    AnalogBlock(panel, engine, 108);
    ScatterPattern(engine, 1, 1, 100, 0, 360, 0, 0, 0, 100, 1);
    ApplyColourOp(engine, 18, 50, 0);
    SP(engine, 170) = 100;
    SP(engine, 171) = panel.paramValue(L_noiseStrength);
    RunPostStages(engine, 0);
    ScatterSmooth(engine, 0, -100, 0, 64);
}

/* 66 */ void OldFootage(CAdjustCtrl& panel, ImageEngine& engine) {
    const int32_t dose = panel.paramValue(L_dose);
    SetBackground(engine, -1);
    SetColumnsFirst(engine);
    SetSeed(engine, panel.paramValue(L_random));
    FilmScratches(engine, panel.paramValue(L_numberOfLines), panel.paramValue(L_lineConcentration));
    MaximumFilter(engine, 2, 100);
    WindowMean(engine, 2, -84, kChannelMode, 0);
    ApplyColourOp(engine, 179, 100, 0);
    // Dust: noise whose brightest specks survive a threshold and a spread.
    RenderNoiseLayer(engine, 7, 0, 0);
    ApplyColourOp(engine, 46, 64, 255);
    WindowMean(engine, 2, 1600, kChannelMode, 0);
    ApplyColourOp(engine, 0x2000014, panel.paramValue(L_pointConcentration), 0);
    WindowMean(engine, 1, -75, kChannelMode, 0);
    ApplyColourOp(engine, 179, 100, 0);
    ApplyColourOp(engine, 0x40000001, 0, 0);
    Decadent(engine, 1, 50, 0, panel.paramValue(L_decadentColor) ? dose : 0);
    ApplyColourOp(engine, 0x22000011, dose, 0);
}

/* 67 */ void OldPhotographs(CAdjustCtrl& panel, ImageEngine& engine) {
    const int32_t deterioration = panel.paramValue(L_deterioration);
    SetSeed(engine, panel.paramValue(L_random) * 113);
    TextureOverlay(engine, 80, 0, 255);
    ApplyColourOp(engine, 179, 100, 0);
    ApplyColourOp(engine, 1, 0, 0);
    SetNeighbourhood(engine, 21, 4, deterioration * 50 / 6 + 100, 1, 0, 0, 0, 0);
    RunPostStages(engine, 0);
    ApplyColourOp(engine, 105, deterioration * 65536 + (panel.paramValue(L_frameSize) & 0xFFFF),
                  colour(panel.paramValue(L_hue), panel.paramValue(L_saturation), panel.paramValue(L_value)));
}

/* 68 */ void Ghost(CAdjustCtrl& panel, ImageEngine& engine) {
    BoxBlur(engine, 64, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 159, 50, 0);
    ApplyColourOp(engine, 182, 100, 0);
    SP(engine, 100) = panel.paramValue(L_gamma);
    SP(engine, 138) = -100;
    RunPostStages(engine, 0);
    ApplyColourOp(engine, 0x4000016, panel.paramValue(L_contrast), 0);
    ApplyColourOp(engine, 147, -100, 0);
    AnalogBlock(panel, engine, 108);
    AnalogBlock(panel, engine, 108);
    for (int32_t pass = 0; pass < 2; ++pass) {
        BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
        ApplyColourOp(engine, 15, 100, 0);
    }
}

/* 69 */ void Hologram(CAdjustCtrl& panel, ImageEngine& engine) {
    ShakeCopies(engine, 1, panel.paramValue(L_distance), 100, 90, -1, 0, 0);
    ApplyColourOp(engine, 1, 66, 0);
    AnalogBlock(panel, engine, 109);
    ScatterPattern(engine, 1, 1, 100, 0, 360, 0, 0, 0, 100, 1);
    ApplyColourOp(engine, 18, 10, 0);
    ApplyColourOp(engine, 140, 10, 2);
    BoxBlur(engine, 64, 100, 0, 0, 0);
    ApplyColourOp(engine, 0x20004003, 50, colour(panel.paramValue(L_hue), 50, 50));
}

/* 70 */ void NightVisionScope(CAdjustCtrl& panel, ImageEngine& engine) {
    const int32_t outOfFocus = panel.paramValue(L_outOfFocus);
    for (int32_t pass = 0; pass < 2; ++pass) {
        TentBlur(engine, outOfFocus, kSingleTent, 0);
        SP(engine, 102) = 10;
        SP(engine, 103) = 100;
        SP(engine, 79) = -25;
        RunPostStages(engine, 0);
        ApplyColourOp(engine, 142, 75, panel.paramValue(L_misalignment));
    }
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 12, panel.paramValue(L_diffusionLight), 0);
    ApplyColourOp(engine, 37, -50, 0);
    ApplyColourOp(engine, 108, panel.paramValue(L_fourCorners), kBlack);
    ApplyColourOp(engine, 140, 25, panel.paramValue(L_scanLine));
    SP(engine, 170) = 100;
    SP(engine, 171) = panel.paramValue(L_noiseStrength);
    SP(engine, 172) = 100;
    RunPostStages(engine, 0);
    ScatterSmooth(engine, 0, -100, 0, 64);
    // The scope's single phosphor colour over the picture's luminance.
    SP(engine, 146) = colour(panel.paramValue(L_hue), 100, 50);
    RunPostStages(engine, 0);
}

/* 71 */ void RainbowScanLines(CAdjustCtrl& panel, ImageEngine& engine) {
    SetColumnsFirst(engine);
    BoxBlur(engine, 64, panel.paramValue(L_sharpness) * 8, 0, 0, 0);
    BoxBlur(engine, panel.paramValue(L_smoothness), kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 140, panel.paramValue(L_scanLineOpacity) / 2, panel.paramValue(L_scanLine));
    SP(engine, 190) = 45;
    SP(engine, 191) = panel.paramValue(L_angle);
    SP(engine, 192) = panel.paramValue(L_magnification);
    SP(engine, 193) = panel.paramValue(L_phase);
    SP(engine, 194) = 0;
    RunPostStages(engine, 0);
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 2, 100, 0);
}

/* 72 */ void Thermography(CAdjustCtrl& panel, ImageEngine& engine) {
    BoxBlur(engine, panel.paramValue(L_smoothness), -99, 0, 0, 0);
    // Cold blue through cyan, green and yellow to hot red.
    SP(engine, 146) = colour(240, 100, 50);
    SP(engine, 147) = colour(180, 100, 50);
    SP(engine, 148) = colour(120, 100, 50);
    SP(engine, 149) = colour(60, 100, 50);
    SP(engine, 150) = colour(0, 100, 50);
    SP(engine, 154) = 14;
    RunPostStages(engine, 0);
    BoxBlur(engine, 8, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, 2, 100, 0);
}

/* 73 */ void BlackLight(CAdjustCtrl& panel, ImageEngine& engine) {
    RangeSmooth(engine, 8, 48, 0);
    ApplyColourOp(engine, 147, panel.paramValue(L_illuminance) * 2 - 100, 0);
    ApplyColourOp(engine, 118, ColourValueToRGB(colour(panel.paramValue(L_hue1), 100, 50)),
                  ColourValueToRGB(colour(panel.paramValue(L_hue2), 100, 50)));
}

}  // namespace

const std::array<ColourRecipe, 28> kLookRecipes{
    /* 46 black & white */ BlackAndWhite,
    /* 47 quick sketch */ QuickSketch,
    /* 48 quick HDR */ QuickHdr,
    /* 49 local contrast */ LocalContrastEffect,
    /* 50 lighting compensation */ LightingCompensation,
    /* 51 HSV difference noise */ HsvDifferenceNoise,
    /* 52 blue sky */ BlueSky,
    /* 53 dusk */ Dusk,
    /* 54 autumn season */ AutumnSeason,
    /* 55 winter */ Winter,
    /* 56 toy camera */ ToyCamera,
    /* 57 vintage */ Vintage,
    /* 58 retro */ Retro,
    /* 59 nightmare */ Nightmare,
    /* 60 decadent colors */ DecadentColors,
    /* 61 fluorescent color */ FluorescentColor,
    /* 62 skin beautifying */ SkinBeautifying,
    /* 63 misregistration */ Misregistration,
    /* 64 analog */ Analog,
    /* 65 broken footage */ BrokenFootage,
    /* 66 old footage */ OldFootage,
    /* 67 old photographs */ OldPhotographs,
    /* 68 ghost */ Ghost,
    /* 69 hologram */ Hologram,
    /* 70 night vision scope */ NightVisionScope,
    /* 71 rainbow scan lines */ RainbowScanLines,
    /* 72 thermography */ Thermography,
    /* 73 black light */ BlackLight,
};

}  // namespace kestrova
