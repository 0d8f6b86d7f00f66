// The recorded StepLists of the built spatial filters, one table row per
// case: the parameter values set on the panel and, in recording order, the
// steps the recipe must record with the colour operations and post-stage
// blocks that attach to each of them. The words are written out from the
// filters' descriptions (an OpWord is its operation number with the operand,
// destination and post bits; composeResult's bits are 0x40000000, the source
// picture, unless a row says otherwise). Then the worked examples of the
// handler: the enabling rules, and the filters that are not built yet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/spatial/SpatialCategory.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/binary/DistanceTransform.h"
#include "engine/primitives/binary/Thinning.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/GaussianBlur.h"
#include "engine/primitives/blur/GradientBlur.h"
#include "engine/primitives/blur/LensBlur.h"
#include "engine/primitives/blur/StrabismusBlur.h"
#include "engine/primitives/blur/StreakBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/blur/ZoneBlur.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/displace/ShakeCopies.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/edge/AverageDifference.h"
#include "engine/primitives/edge/CannyEdges.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "engine/primitives/edge/EdgeFlow.h"
#include "engine/primitives/edge/GaborFilter.h"
#include "engine/primitives/edge/Linify.h"
#include "engine/primitives/frequency/FourierFilter.h"
#include "engine/primitives/mapping/PixelShift.h"
#include "engine/primitives/mapping/PolarRemap.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/mosaic/MosaicEdges.h"
#include "engine/primitives/motion/RadialShake.h"
#include "engine/primitives/motion/ShakeRotate.h"
#include "engine/primitives/rank/DilateCross.h"
#include "engine/primitives/rank/ErodeCross.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/sharpen/MSharpen.h"
#include "engine/primitives/sharpen/ShockFilter.h"
#include "engine/primitives/sharpen/WarpSharp.h"
#include "engine/primitives/sharpen/XSharpen.h"
#include "engine/primitives/smooth/AnisotropicDiffusion.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/KuwaharaFilter.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/MosquitoFilter.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/NonLocalMeans.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/smooth/SnnFilter.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "engine/primitives/trace/ContourTrace.h"
#include "engine/primitives/trace/PolycurveTrace.h"
#include "engine/primitives/trace/PolylineTrace.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ColourLists.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"
#include "tests/effects/RecipeExpectations.h"
#include "tests/framework/FakePanelControls.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// An OpWord written as the number the filters' descriptions give.
Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// A step recorded with no arguments (slot 0).
Item Bare(void (*primitive)(ImageEngine&, const StepRecord&)) {
    // Sets only the kind and the function. The designated initializer value-initialises every
    // other field, so the item stands for a step recorded with no arguments. The primitive is cast
    // to the AnyStepFunction type the item holds. Row 89 uses it for MosquitoFilter, and Cross
    // uses it for the erosion and dilation passes.
    return {.kind = Item::kStep, .function = reinterpret_cast<AnyStepFunction>(primitive)};
}

// The two passes (rows, then columns) of a TentBlur.
Items Tent(int32_t radius, int32_t mode = 0) { return {Step(TentBlur, radius, mode, 0), Again()}; }

// The four passes of a ZoneBlur.
Items Zone(int32_t a, int32_t b, int32_t c, int32_t angle, int32_t type) {
    // One ZoneBlur step followed by three Again() items, four items in all. The last argument
    // picks the zone: the rows use 0 for the radial zone of effect 12, 1 for tilt shift (13), 2
    // for miniature (14) and 3 for the colour-map zone of effect 6. Only tilt shift passes an
    // angle: angle 30 with multiplier 300 gives Zone(128, 300, 50, 30, 1).
    return {Step(ZoneBlur, a, b, c, angle, type), Again(), Again(), Again()};
}

// Noise in a step's input: every pixel, strength 10, grey.
const InputWordValues kNoise = {{kInputNoiseProbability, 100}, {kInputNoiseStrength, 10}, {kInputNoiseGreyness, 100}};
// Takes the words by value, so the caller's list is left as it was, and appends the three noise
// words after them. withNoise({{kInputSaturation, -100}}) gives four words, saturation first.
// Effects 59, 73 and 138 use it.
InputWordValues withNoise(InputWordValues words) {
    words.insert(words.end(), kNoise.begin(), kNoise.end());
    return words;
}

// A morphological pass on the luma byte.
Items Cross(void (*pass)(ImageEngine&, const StepRecord&)) { return {Inputs({{kInputChannelMode, 6}}), Bare(pass)}; }
// Concatenates n copies of items in order, and n of 0 or less gives an empty list. Effect 59 uses
// times(4, Tent(2) + an EdgeDetect step), which is twelve items: two tent passes and one Sobel
// step, four times over.
Items times(int32_t n, const Items& items) {
    Items all;
    // Each round appends one whole copy at the end, so the result is the copies laid end to end
    // and never interleaved.
    for (int32_t k = 0; k < n; ++k) all = all + items;
    return all;
}

// The glow of the shine filters: box blurs, each screened by the illuminance.
Items Glow(std::vector<int32_t> radii, int32_t illuminance) {
    // Takes the radii in the given order, and each adds a BoxBlur at dose -100 followed by
    // operation 17 with the illuminance as its amount. Glow({4, 8, 16}, 50) in effect 133's row
    // gives six items; Glow({4, 8}, 70) in effects 135 to 138 gives four. An empty radius list
    // gives none.
    Items items;
    for (int32_t r : radii) items = items + Items{Step(BoxBlur, r, -100, 0, 0, 0), Op(17u, illuminance, 0)};
    return items;
}

// The rows put their multiplier in this word. It is 4 and 3 where the panel sets it (effects 60
// and 63), and 20 and 5 in effects 64 and 65, where no multiplier is given.
constexpr int32_t kSameWord = 115;  // StageParams word 115: the all-colours multiplier

// Built once as a function-local static and returned by reference. A row's settings part is
// optional; where given, it names the expected seed, copyA or columnsFirst. The compositing item's
// index is added to the blend word's low bits: CompositingList 2 on 0x40000001 gives 0x40000003 in
// effect 0's second row, and index 3 on 0x40100001 gives 0x40100004 in effect 11's row.
const std::vector<Row>& recipeRows() {
    // Rows are not in effect order, and many effects have more than one row. Where a row names a
    // seed, it is the random value times 113: effect 80 with random 30 expects 3390, and frosted
    // glass at its default random 50 expects 5650.
    static const std::vector<Row> rows = {
        // 0, 2: tent blur, then operation 79 of the source with the packed
        // weight, threshold and upper limit.
        {0,
         "inversion exchanges the lines; dose, threshold and limit packed",
         {V(L_radius, 3), V(L_dose, 150), V(L_threshold, 10), V(L_upperLimit, 200), V(L_inversion, 1)},
         Tent(3) + Items{Op(0x6000004Fu, int32_t(0xC80A0096u), 0)}},
        {0,
         "a compositing item blends by its mode from the source",
         {V(CompositingList, 2)},
         Tent(1) + Items{Op(0x4000004Fu, int32_t(0xFF000064u), 0), Op(0x40000003u, 100, 0)}},
        {2, "full dose, no limits: the plain blur", {}, Tent(1)},
        {2,
         "dose 99 adds back one percent of the detail",
         {V(L_dose, 99)},
         Tent(1) + Items{Op(0x4000004Fu, int32_t(0xFF00FF9Du), 0)}},
        {2,
         "an upper limit below 255 records the operation at full dose",
         {V(L_upperLimit, 254)},
         Tent(1) + Items{Op(0x4000004Fu, int32_t(0xFE00FF9Cu), 0)}},
        {2,
         "the threshold's bits 16..23",
         {V(L_threshold, 255)},
         Tent(1) + Items{Op(0x4000004Fu, int32_t(0xFFFFFF9Cu), 0)}},
        {1,
         "gaussian: sigma in hundredths, dose x 10 without source bits",
         {V(LowPassKindList, 0), V(L_radius, 3), V(L_dose, 40)},
         {Step(GaussianBlur, 300), Op(79u, int32_t(0xFF000190u), 0)}},
        {1, "bilateral by default", {}, {Step(BilateralFilter, 4, 100, 30), Op(79u, int32_t(0xFF0001F4u), 0)}},
        {1,
         "median",
         {V(LowPassKindList, 2), V(L_radius, 2)},
         {Step(RankFilter, 2, 50), Op(79u, int32_t(0xFF0001F4u), 0)}},
        {3, "one radius per channel byte", {V(L_red, 1), V(L_green, 2), V(L_blue, 3)}, Tent(0x030201, 4)},
        {4,
         "to luma differences and back",
         {},
         Items{Copy(), Op(50u, 100, 0)} + Tent(4 + (64 << 8) + (32 << 16), 4) + Items{Op(51u, 100, 0)}},
        {5,
         "to hue, chroma, value and back, the hue blurred round the colour wheel",
         {V(CompositingList, 1)},
         Items{Copy(), Op(52u, 100, 0)} + Tent(64 + (32 << 8) + (4 << 16), 5) +
             Items{Op(53u, 100, 0), Op(0x40000002u, 100, 0)}},
        {6,
         "the extracted colours become the radius map",
         {V(ColourExtractionList, 3), V(L_dose, 50)},
         Items{Copy(), Op(57u, 100, 1)} + Tent(4) + Items{Op(179u, 100, 0), Op(0x40000001u, 0, 0)} +
             Zone(32, 100, 50, 0, 3) + Items{Op(0x40000001u, 50, 0)}},
        {10,
         "its own ending even at no compositing and full dose",
         {},
         {Step(PolarRemap, 1, 0, 2, 8, 0, 0, 0), Step(PolarRemap, 0, 1, 0, 0, 0, 0, 0), Op(0x40100001u, 100, 0)},
         {.copyA = 1}},
        {11,
         "the list index is added to its ending; columns first",
         {V(CompositingList, 3), V(L_dose, 50), V(L_positionStart, 30), V(L_radius, 20)},
         {Step(PolarRemap, 1, 0, 1, 20, 30, 0, 0), Step(PolarRemap, 0, 1, 0, 0, 0, 0, 0), Op(0x40100004u, 50, 0)},
         {.columnsFirst = 1, .copyA = 1}},
        {12, "radial zone", {V(L_dose, 60)}, Zone(128, 200, 50, 0, 0) + Items{Op(0x40000001u, 60, 0)}},
        {13, "tilt shift takes the angle", {V(L_angle, 30), V(L_multiplier, 300)}, Zone(128, 300, 50, 30, 1)},
        {14, "miniature", {}, Zone(128, 200, 50, 0, 2)},
        {17,
         "frosted glass at its defaults",
         {},
         Tent(50) + Items{Op(180u, 100, 0), Step(ScatterPattern, 0, 1, 100, 0, 360, 0, 100, 0, 100, 1)} + Tent(1) +
             Items{Step(EdgeDetect, 0, 1, 100), Op(179u, 100, 0), Op(1u, 0, 0),
                   Step(SmudgeDisplace, 20, int32_t(0x80000000u)), Op(0x22000016u, 20, 0)},
         {.seed = 50 * 113, .copyA = 1}},
        {18, "shake", {V(L_directionCount, 6), V(L_phase, 90)}, {Step(ShakeCopies, 6, 50, 100, 0, 90, 0, 0)}},
        {19, "one direction, fading", {V(L_fadeOut, 1), V(L_angle, 45)}, {Step(ShakeCopies, 1, 50, 100, 45, -1, 0, 1)}},
        {21, "radial shake", {V(L_distance, 70)}, {Step(RadialShake, 70, -1, 0, 0)}},
        {22,
         "inverted orton multiplies first and screens the blur",
         {V(L_inversion, 1), V(L_radius, 8), V(L_dose, 70)},
         Items{Copy(), Op(0x0100000Fu, 100, 0), Op(180u, 100, 0)} + Tent(8) +
             Items{Op(0x10000011u, 100, 0), Op(0x40000001u, 70, 0)},
         {.copyA = 1}},
        {22,
         "orton screens first",
         {},
         Items{Copy(), Op(0x01000011u, 100, 0), Op(180u, 100, 0)} + Tent(16) +
             Items{Op(0x1000000Fu, 100, 0), Op(0x40000001u, 100, 0)},
         {.copyA = 1}},
        {23,
         "radius 4 blurs with 1, 2 and 4",
         {V(L_radius, 4), V(L_brightness, 30), V(L_hue, 120)},
         Tent(1) + Items{Op(0x40020011u, 100, 0), Op(0x0400000Fu, 70, 0), Op(0x40000001u, 60, 0), Op(180u, 100, 0)} +
             Tent(2) +
             Items{Op(0x10020011u, 100, 0), Op(0x0400000Fu, 70, 0), Op(0x10000001u, 60, 0), Op(180u, 100, 0)} +
             Tent(4) +
             Items{Op(0x10020011u, 100, 0), Op(0x0400000Fu, 70, 0), Op(0x10000001u, 60, 0), Op(0x40000058u, 100, 120)},
         {.copyA = 1}},
        {23,
         "radius 16 blurs with 5, 10 and 16",
         {},
         Tent(5) + Items{Op(0x40020011u, 100, 0), Op(0x0400000Fu, 50, 0), Op(0x40000001u, 60, 0), Op(180u, 100, 0)} +
             Tent(10) +
             Items{Op(0x10020011u, 100, 0), Op(0x0400000Fu, 50, 0), Op(0x10000001u, 60, 0), Op(180u, 100, 0)} +
             Tent(16) +
             Items{Op(0x10020011u, 100, 0), Op(0x0400000Fu, 50, 0), Op(0x10000001u, 60, 0), Op(0x40000058u, 100, -1)},
         {.copyA = 1}},
        {24,
         "strong correction in bit 30",
         {V(L_correctionStrong, 1)},
         {Step(SmoothingFilter, 16, 16, 0x40000000), Again()},
         {.columnsFirst = 1}},
        {25,
         "once per repetition",
         {V(L_repetition, 2), V(L_onlyLuminance, 1)},
         times(2, {Step(RecursiveSmooth, 64, 10, 1), Again()}),
         {.columnsFirst = 1}},
        {26,
         "bilateral composes without source bits",
         {V(CompositingList, 1), V(L_levelPosition, 40)},
         {Step(BilateralFilter, 4, 40, 30), Op(2u, 100, 0)}},
        {28,
         "once per repetition",
         {V(L_repetition, 3), V(L_diagonalOnly, 1)},
         {Step(RangeSmooth, 8, 48, 1), Step(RangeSmooth, 8, 48, 1), Step(RangeSmooth, 8, 48, 1)}},
        {34, "the mean mixed in by the dose", {V(L_dose, 70)}, {Step(BoxBlur, 4, -70, 0, 0, 0)}},
        {36,
         "no compositing at dose 60 mixes by operation 1",
         {V(L_dose, 60)},
         {Step(MinimumFilter, 4, 100), Op(1u, 60, 0)}},
        {38, "rank", {V(L_rank, 30)}, {Step(RankFilter, 4, 30)}},
        {41,
         "defaults: calmest, octagon, growing towards the centre",
         {},
         {Step(NeighbourhoodSelect, int32_t(0xC0100000u), 0x70001, 100)}},
        {41,
         "bits or'ed: brightest, horizontal line, random radius",
         {V(ExtractionCriterionList, 3), V(NeighbourhoodShapeList, 5), V(L_invertSelect, 0), V(L_sprayEffect, 1),
          V(L_radius, 4)},
         {Step(NeighbourhoodSelect, 0x60800006, 0x40001, 100)}},
        {44,
         "with RGB the nearer value per channel",
         {V(L_rgb, 1), V(L_radius, 3), V(L_dose, 80)},
         Tent(3) + Items{Step(NeighbourhoodSelect, 0x400000, 3, 100), Op(180u, 100, 0), Op(1u, 0, 0),
                         Step(NeighbourhoodSelect, 0x800000, 3, 100), Op(0x10000063u, 100, 0), Op(0x40000001u, 80, 0)},
         {.copyA = 1}},
        {44,
         "the nearer luma",
         {},
         Tent(7) + Items{Step(NeighbourhoodSelect, 0x400000, 7, 100), Op(180u, 100, 0), Op(1u, 0, 0),
                         Step(NeighbourhoodSelect, 0x800000, 7, 100), Op(0x10000062u, 100, 0)},
         {.copyA = 1}},
        {48,
         "the calmest block in the wedge",
         {V(CarveKindList, 4), V(L_radius, 5)},
         Tent(4) + Items{Step(NeighbourhoodSelect, 0x100003, 5, 100)}},
        {49,
         "relief hard-lit over the picture by default",
         {},
         Tent(1) + Items{Inputs({{kInputChannelMode, 6}}), Step(ShadeRelief, 2, 2, 100, 135, 1275), Op(135u, 100, 100),
                         Op(0x40000013u, 100, 0)}},
        {53,
         "the outline stage",
         {V(L_outlineThickness, 3), V(L_outlineStrength, 40)},
         Tent(3) +
             Items{Copy(), Post({{kOutlineType, 23}, {kOutlineRadius, 3}, {kOutlineAmount, 80}, {kSecondType, 39}})}},
        {57,
         "thickness in the hatching word",
         {V(L_thickness, 2)},
         {Step(BoxBlur, 32, -99, 0, 0, 0), Op(136u, 200, 1), Op(48u, 0, 120), Op(124u, 100, 0x80002)}},
        {58,
         "pointillism",
         {},
         {Step(BoxBlur, 32, -99, 0, 0, 0), Op(136u, 500, 1), Op(48u, 0, 120), Op(46u, 165, 255), Op(101u, 100, 0)}},
        {59,
         "paton, filled, inverted and coloured back by half",
         {V(TraceOperatorList, 0), V(L_outlineThickness, 2), V(L_fill, 1), V(L_inversion, 1), V(L_colorFade, 32)},
         Items{Inputs(withNoise({{kInputSaturation, -100}}))} +
             times(4, Tent(2) + Items{Step(EdgeDetect, 14, 1, 400)}) +
             Items{Op(0x6000000Fu, 100, 0), Op(153u, 128, 0), Op(156u, 100, 0), Op(0x6000000Fu, 50, 0)}},
        {59,
         "vanderbrug by default",
         {},
         Items{Inputs(withNoise({{kInputSaturation, -100}}))} +
             times(4, Tent(5) + Items{Step(EdgeDetect, 15, 1, 1000)}) + Items{Op(153u, 128, 0)}},
        {60,
         "repetition 3: three erosions, three dilations; the top hat",
         {V(L_repetition, 3), V(L_topHat, 1), V(L_multiplier, 4), V(L_dose, 70)},
         times(3, Cross(ErodeCross)) + times(3, Cross(DilateCross)) +
             Items{Op(0x4000001Du, 100, 0), Post({{StageWord(kSameWord), 4}}), Op(0x40000001u, 70, 0)}},
        {61, "closing dilates first", {V(L_repetition, 2)}, times(2, Cross(DilateCross)) + times(2, Cross(ErodeCross))},
        {63,
         "difference of two blurs",
         {V(L_radius1, 8), V(L_radius2, 16), V(L_multiplier, 3)},
         Tent(8) + Items{Op(180u, 100, 0), Op(0x40000001u, 0, 0)} + Tent(16) +
             Items{Op(0x1000001Du, 100, 0), Post({{StageWord(kSameWord), 3}})},
         {.copyA = 1}},
        {64,
         "difference of two bilateral filters",
         {V(L_levelPosition, 50)},
         {Step(BilateralFilter, 2, 50, 30), Op(180u, 100, 0), Op(1u, 0, 0), Step(BilateralFilter, 4, 50, 30),
          Op(0x1000001Du, 100, 0), Post({{StageWord(kSameWord), 20}})},
         {.copyA = 1}},
        {65,
         "difference of two ranks",
         {},
         {Step(RankFilter, 4, 25), Op(180u, 100, 0), Op(0x40000001u, 0, 0), Step(RankFilter, 4, 75),
          Op(0x1000001Du, 100, 0), Post({{StageWord(kSameWord), 5}})},
         {.copyA = 1}},
        {68,
         "achromatic in the extra word",
         {V(L_radius, 10), V(L_dose, 300), V(L_threshold, 200), V(L_achromaticColor, 1)},
         Tent(10) + Items{Op(0x40000088u, 300, 1), Op(47u, 0, 200)}},
        {70, "grey at the defaults", {}, {Inputs({{kInputChannelMode, 4}}), Step(EdgeDetect, 17, 1, 100)}},
        {70,
         "softened, in colour, with noise",
         {V(L_smoothness, 2), V(L_achromaticColor, 0), V(L_noiseAddition, 1)},
         Tent(2) + Items{Inputs(kNoise), Step(EdgeDetect, 17, 1, 100)}},
        {71,
         "every option on",
         {V(EdgeOperatorList, 5), V(LevelChannelList, 4), V(L_radius, 2), V(L_dose, 300), V(L_smoothness, 1),
          V(L_saturation, -50), V(L_inversion, 1), V(L_useOriginalColor, 1), V(L_opacity, 60)},
         Tent(1) + Items{Inputs({{kInputChannelMode, 4}}), Step(EdgeDetect, 5, 2, 300), Op(147u, -50, 0),
                         Op(156u, 100, 0), Op(0x6000000Fu, 100, 0), Op(0x40000001u, 60, 0)}},
        {72,
         "the tint's packed colour",
         {V(L_hue, 200), V(L_saturation, 30), V(L_value, 70)},
         Tent(4) + Items{Copy(),
                         Post({{kOutlineType, 22},
                               {kOutlineRadius, 3},
                               {kOutlineAmount, 1500},
                               {kSecondType, 38},
                               {kSecondP1, -100}}),
                         Op(49u, 100, 0x2300000 + (30 << 8) + 70)}},
        {73,
         "16-bit relief, noise in its input, opacity like its neighbours",
         {V(L_noiseAddition, 1), V(L_opacity, 50)},
         Items{Inputs(withNoise({{kInputChannelMode, 5}}))} + Tent(4, 3) +
             Items{Step(ShadeRelief, 0, 1, 200, 315, 1275), Op(49u, 100, 0x1673232), Op(0x40000001u, 50, 0)}},
        // 7..74: the filters built on an algorithm of their own.
        {7, "the double vision's radius", {V(L_radius, 3), V(L_dose, 80)}, {Step(StrabismusBlur, 3), Op(1u, 80, 0)}},
        {8,
         "the shape's list index first, no knee, the blur's own input",
         {V(LensBlurShapeList, 2), V(L_radius, 12), V(L_brightness, 70), V(L_opacityRange, 40)},
         {Step(LensBlur, 2, 12, 70, 0, 0, 40)}},
        {9, "the dose negated", {V(L_dose, 60), V(L_angle, -45)}, {Step(StreakBlur, 8, -60, -45, 0)}},
        {15,
         "right: along the rows, growing away from the start",
         {},
         {Step(GradientBlur, 0, 0), Again(), Again(), Again()}},
        {15,
         "up: down the columns, growing towards the start",
         {V(GradientDirectionList, 0), V(L_dose, 50)},
         {Step(GradientBlur, 1, 0), Again(), Again(), Again(), Op(1u, 50, 0)},
         {.columnsFirst = 1}},
        {15,
         "down: down the columns, away from the start",
         {V(GradientDirectionList, 1)},
         {Step(GradientBlur, 0, 0), Again(), Again(), Again()},
         {.columnsFirst = 1}},
        {15,
         "left: along the rows, towards the start",
         {V(GradientDirectionList, 2)},
         {Step(GradientBlur, 1, 0), Again(), Again(), Again()}},
        {20, "distance and phase", {V(L_distance, 80), V(L_phase, 90)}, {Step(ShakeRotate, 80, 90, 0)}},
        {45,
         "sharpness x 8 packed under dose -100",
         {V(L_radius, 2), V(L_smoothness, 12), V(L_sharpness, 30)},
         {Step(EdgeFlow, 2, 12), Step(BoxBlur, 2, -100, 8, 100, 0), Op(74u, int32_t(0xFF9C00F0u), 0)}},
        {46, "colour fade doubled", {V(L_colorFade, 70)}, {Step(Linify, 30, 3, 100, 140)}, {.copyA = 1}},
        {47, "two transforms", {V(L_interval, 5)}, {Step(DistanceTransform, 5, 0), Step(DistanceTransform, 5, 0)}},
        {47,
         "inversion measures from the light pixels",
         {V(L_inversion, 1)},
         {Step(DistanceTransform, 3, 1), Step(DistanceTransform, 3, 1)}},
        {52, "the defaults", {}, Tent(2) + Items{Step(CannyEdges, 30, 50)}},
        {52,
         "thickness by a minimum filter, dark areas filled black from copy A",
         {V(L_thickness, 2), V(L_thresholdSolidBlack, 60)},
         Tent(2) + Items{Step(CannyEdges, 30, 50), Step(MinimumFilter, 2, 100), Op(180u, 100, 0), Op(0x40000001u, 0, 0),
                         Op(153u, 60, 0), Op(0x1000000Bu, 100, 0)},
         {.copyA = 1}},
        {62, "repetition, dark ink", {V(L_repetition, 3)}, {Step(Thinning, 3, 0)}},
        {66, "radius and dose", {V(L_radius, 2), V(L_dose, 150)}, {Step(AverageDifference, 2, 150)}},
        {67,
         "the radius both ways, one wave, gain 1",
         {V(L_radius, 6), V(L_angle, 45), V(L_phase, 90)},
         {Step(GaborFilter, 6, 6, 45, 90, 1, 1)}},
        {27,
         "one diffusion step per repetition",
         {V(L_repetition, 3), V(L_levelPosition, 24)},
         {Step(AnisotropicDiffusion, 3, 24), Again(), Again()}},
        {29,
         "luma patches of radius 1 at the defaults",
         {V(L_range, 5), V(L_dispersion, 40)},
         {Inputs({{kInputChannelMode, 6}}), Step(NonLocalMeans, 5, 40, 1)}},
        {29,
         "only luminance off: the chroma blurred by the range, the denoised luma kept from copy A",
         {V(L_onlyLuminance, 0)},
         Items{Inputs({{kInputChannelMode, 6}}), Step(NonLocalMeans, 3, 30, 1), Op(180u, 100, 0)} + Tent(3) +
             Items{Op(0x10000003u, 100, 0)},
         {.copyA = 1}},
        {30,
         "the strength is ten times the dose",
         {V(L_dose, 70), V(L_showSpectrum, 1)},
         {Step(FourierFilter, 90, 700, 1)}},
        {31,
         "the edge map, its blur in mode 3, then the pixels moved",
         {V(L_depth, 64), V(L_blur, 5), V(L_bump, 200), V(L_cubic, -20)},
         Items{Step(WarpSharp, 64, 5, 200, -20, 0)} + Tent(5, 3) + Items{Copy(), Step(WarpSharp, 64, 5, 200, -20, 1)}},
        {32,
         "the mean of the 3 x 3 window, then the masked sharpening",
         {V(L_threshold, 40), V(L_strength, 100)},
         {Step(WindowMean, 1, -100, int32_t(0x80000000u), 0), Step(MSharpen, 40, 100, 0)}},
        {33,
         "extremes of the luma byte",
         {V(L_threshold, 90)},
         {Inputs({{kInputChannelMode, 6}}), Step(XSharpen, 90, 255, 0)}},
        {42, "the pairs' window", {V(L_radius, 6), V(L_dose, 70)}, {Step(SnnFilter, 6), Op(1u, 70, 0)}},
        {43,
         "blur decides the edges, one shock step per repetition",
         {V(L_smoothness, 2), V(L_repetition, 2)},
         Tent(2) + Items{Step(ShockFilter, 2), Again()}},
        {50,
         "two levels at the threshold, chords of interval and length",
         {V(L_threshold, 150), V(L_interval, 30), V(L_length, 50)},
         {Step(BoxBlur, 16, -100, 0, 0, 0), Op(159u, 50, 0), Step(WindowMean, 2, -100, int32_t(0x80000000u), 0),
          Step(MinVarianceBlocks, 3),
          Post({{kOutlineType, 26},
                {kOutlineRadius, 1},
                {kOutlineAmount, 25},
                {kSecondType, 39},
                {StageWord(112), 2},
                {StageWord(113), 150}}),
          Step(PolylineTrace, 30, 50, 0)}},
        {51,
         "curves between the two lengths, thickened by a darkening blur",
         {V(L_lengthMinimum, 16), V(L_lengthMaximum, 32)},
         {Step(MinVarianceBlocks, 3),
          Post({{kOutlineType, 26},
                {kOutlineRadius, 1},
                {kOutlineAmount, 25},
                {kSecondType, 39},
                {StageWord(112), 2},
                {StageWord(113), 200}}),
          Step(PolycurveTrace, 16, 32, 0), Step(BoxBlur, 1, -100, 0, 0, 0), Op(11u, 100, 0)}},
        {56,
         "cells of the thickness, thresholded at 224 into copy A, their borders in black",
         {V(L_thickness, 8), V(L_outlineStrength, 5)},
         {Step(LevelMosaic, 8, 0, 0), Copy(),
          Post(
              {{kOutlineType, 20}, {kOutlineRadius, 1}, {kOutlineAmount, 5}, {kSecondType, 39}, {StageWord(113), 224}}),
          Op(180u, 100, 0), Step(MosaicEdges, 8, -1, 0)},
         {.copyA = 1}},
        {74,
         "the side and the neighbourhood by their list indexes",
         {V(L_threshold, 96), V(ThresholdSideList, 1), V(ConnectivityList, 1)},
         {Step(ContourTrace, 96, 1, 1, 0)}},
        // 75..134: the contour renderings, each ending with its own blend.
        {92,
         "relief depth from dose and radius, the gel's packed colour, hard light from the source",
         {},
         Tent(4) + Items{Inputs({{kInputChannelMode, 6}}), Step(ShadeRelief, 2, 2, 400, 135, 1275),
                         Op(49u, 100, 0x01A4321E), Op(0x40000013u, 100, 0)}},
        {98,
         "chalk lines below the threshold white, the board green: the gradient's two packed colours",
         {V(L_outlineThickness, 4), V(L_threshold, 180)},
         Tent(2) + Items{Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 1, 40), Op(153u, 180, 0),
                         Op(152u, 0x01FE055F, 0x01FE3C19)}},
        {101,
         "lines saved to copy A over wood grain, the picture multiplied in by opacity with the lines exchanged",
         {V(L_threshold, 100), V(L_opacity, 80)},
         Tent(4) + Items{Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 3, 30), Op(153u, 100, 0),
                         Op(180u, 100, 0), Step(RenderTexture, 7, 0, 0, 0), Op(0x1000000Fu, 100, 0),
                         Op(0x6000000Fu, 80, 0)},
         {.copyA = 1}},
        {102,
         "grainy outlines: grey noise in the outlines' input",
         {V(L_hue, -1)},
         Tent(2) + Items{Inputs({{kInputSaturation, -100},
                                 {kInputNoiseProbability, 100},
                                 {kInputNoiseStrength, 5},
                                 {kInputNoiseGreyness, 100}}),
                         Step(EdgeDetect, 5, 2, 400), Op(0x4000000Fu, 100, 0)}},
        {77,
         "the picture moved right, mixed over the source by opacity",
         {V(L_horizontal, 20), V(L_opacity, 40)},
         {Step(PixelShift, 20, 0), Op(0x40000001u, 40, 0)}},
        {125,
         "outlines into copy A, a Kuwahara wash from the source, shock steps by sharpness",
         {},
         Tent(2) + Items{Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 1, 40), Op(180u, 100, 0),
                         Op(0x40000001u, 0, 0), Step(KuwaharaFilter, 2), Step(ShockFilter, 3), Again(), Again(),
                         Op(0x1000000Fu, 100, 0)},
         {.copyA = 1}},
        {131,
         "tiles of twice the size with light grout 0x00C8C8C8, the cut outlines from copy A",
         {},
         Tent(4) + Items{Inputs({{kInputSaturation, -100}}), Step(EdgeDetect, 5, 1, 100), Op(153u, 165, 0),
                         Op(180u, 100, 0), Op(0x40000001u, 0, 0), Step(LevelMosaic, 12, 0, 0),
                         Step(MosaicEdges, 12, 0x00C8C8C8, 0), Op(0x1000000Fu, 100, 0)},
         {.copyA = 1}},
        {80,
         "blocks of 8, runs held by frequency, at most a tenth of the line long",
         {V(L_frequencyOccurrence, 40), V(L_random, 30)},
         {Step(LevelMosaic, 8, 0, 0), Op(103u, 40, 10)},
         {.seed = 30 * 113}},
        {86, "the dose sharpens along the angle", {V(L_dose, 300), V(L_angle, 90)}, {Step(StreakBlur, 8, 300, 90, 0)}},
        {89,
         "block and mosquito noise mixed in",
         {V(L_blockNR, 60), V(L_mosquitoNR, 30)},
         Tent(8) + Items{Op(0x4000004Fu, 0x0800FF9C, 0), Op(0x40000001u, 60, 0), Bare(MosquitoFilter), Op(1u, 30, 0)}},
        {133,
         "outline words and the three glows",
         {},
         Tent(5) +
             Items{Copy(), Post({{kOutlineType, 1},
                                 {kOutlineRadius, 2},
                                 {kOutlineAmount, 1400},
                                 {kSecondType, 42},
                                 {kSecondP1, (420 << 16) | 0x6432},
                                 {kSecondP2, (540 << 16) | 0x6432},
                                 {kSecondP3, -100}})} +
             Glow({4, 8, 16}, 50)},
        // 135..138: the picture, saturated, kept in copy A; the lines, drawn
        // channel by channel, take its colours before they glow (alone they
        // glowed in the colours of their channels' differences: orange wood
        // came out green).
        {135,
         "X lines",
         {V(L_outlineThickness, 3), V(L_outlineStrength, 40), V(L_saturation, 80), V(L_opacity, 90)},
         Items{Inputs({{kInputSaturation, 80}}), Copy(), Op(180u, 100, 0)} +
             times(3, Tent(3) + Items{Step(EdgeDetect, 12, 3, 120), Op(156u, 100, 0)}) +
             Items{Op(0x10000006u, 100, 0)} + Glow({4, 8}, 70) + Items{Op(0x40000001u, 90, 0)},
         {.copyA = 1}},
        {136,
         "HV lines",
         {},
         Items{Inputs({{kInputSaturation, 100}}), Copy(), Op(180u, 100, 0)} +
             times(3, Tent(5) + Items{Step(EdgeDetect, 11, 5, 100), Op(156u, 100, 0)}) +
             Items{Op(0x10000006u, 100, 0)} + Glow({4, 8}, 70),
         {.copyA = 1}},
        {137,
         "PATON",
         {},
         Items{Inputs({{kInputSaturation, 100}}), Copy(), Op(180u, 100, 0)} +
             times(3, Tent(5) + Items{Step(EdgeDetect, 14, 1, 250), Op(156u, 100, 0)}) +
             Items{Op(0x10000006u, 100, 0)} + Glow({4, 8}, 70),
         {.copyA = 1}},
        {138,
         "VANDERBRUG: noise, four passes, one inversion",
         {V(L_outlineThickness, 2)},
         Items{Inputs(withNoise({{kInputSaturation, 100}})), Copy(), Op(180u, 100, 0)} +
             times(4, Tent(2) + Items{Step(EdgeDetect, 15, 1, 300)}) +
             Items{Op(156u, 100, 0), Op(0x10000006u, 100, 0)} + Glow({4, 8}, 70),
         {.copyA = 1}},
    };
    // The static outlives every call, so the reference stays valid for the whole test program.
    return rows;
}

// gtest builds a new fixture for each row, so each recording starts on a fresh panel and engine.
class SpatialRecipeRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    // Loads the catalog before any row selects an effect.
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(SpatialRecipeRow, RecordsItsStepsInOrder) {
    // GetParam hands back the row this instance was created with.
    const Row& row = GetParam();
    // Stops the row at once when the effect has no recipe, so a row for an unbuilt filter fails
    // here with its name, not inside checkRow.
    ASSERT_NE(spatialCategory().recipe(row.effect), nullptr) << nameOf(row);
    // checkRow takes the panel, the engine, the spatial category and the row with its values,
    // items and settings.
    checkRow(panel, engine, kSpatialCategory, row);
}

// One test per row under the Effects prefix, named by the lambda below.
INSTANTIATE_TEST_SUITE_P(Effects, SpatialRecipeRow, ::testing::ValuesIn(recipeRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // Effect numbers repeat, so the row's position is appended to keep
                             // names unique. Effect 2's four rows, the third to sixth in the
                             // table, become effect2_2 to effect2_5.
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

// The fluctuation blur keeps copy B besides copy A, which the row table
// cannot express, so its recording is checked here.
TEST(SpatialFluctuationBlur, WarpsItsCopyByAFifthOfTheDistortionAndKeepsBothCopies) {
    // A plain TEST, so it builds its own panel and engine. It must load the catalog before
    // recording.
    CAdjustCtrl panel;
    ImageEngine engine;
    panel.initCatalog(effectCatalog());
    // Effect 16 with distortion 30, random 20 and opacity 70. The final false is passed as in the
    // material tests' expectRecording.
    record(panel, engine, kSpatialCategory, 16, {V(L_strengthDistortion, 30), V(L_random, 20), V(L_opacity, 70)},
           false);
    // Distortion 30 shows up as -30 in the streak blur and as 3 and 6 in the two displacements.
    // The second is a fifth of 30, as the test name says. Opacity 70 becomes the amount of the
    // final blend 0x40000001, and 61 with 200 are fixed amounts of the two operations before it.
    checkRecording(engine,
                   {Step(StreakBlur, 16, -100, -30, 0), Op(180u, 100, 0), Step(NoiseDisplace, int32_t(0x80000000u), 3),
                    Op(181u, 100, 0), Step(NoiseDisplace, int32_t(0x80000000u), 6), Op(0x0800001Cu, 61, 0),
                    Op(35u, 200, 0), Op(0x40000001u, 70, 0)});
    // Random 20 gives seed 20 × 113 = 2260, the same rule as the row table's seeds.
    EXPECT_EQ(engine.run.settings.seed, 20 * 113);
    EXPECT_EQ(engine.run.settings.copyA, 1);
    // copyB at 1 is the setting the row table has no field for.
    EXPECT_EQ(engine.run.settings.copyB, 1);
}

// --- The handler ---

class SpatialHandler : public ::testing::Test {
protected:
    // Receives the panel's control states, so enabled() can read whether each trackbar is on.
    FakePanelControls controls;
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override {
        // The controls are handed to the panel here, so the enabled states it sets can be read
        // back. The spatial category is chosen once, and each test then only selects effects
        // within it.
        panel.initCatalog(effectCatalog(), &controls);
        panel.selectCategory(kSpatialCategory);
    }
    // Runs the selected effect with or without a picked point.
    void run(bool picked) {
        // A static array, so the pointer stored in the engine stays valid for the whole call. The
        // pair is the picked point's two coordinates.
        static const int32_t kPicked[2] = {2500, 7500};
        engine.pickPoint = picked ? kPicked : nullptr;
        // Clears the previous recording, so step counts checked afterwards cover this run only.
        engine.resetRun();
        panel.mode = kRunMode;
        // The handler runs in run mode, with whatever pickPoint was set just before.
        panel.activateEffect(engine);
        // Cleared again so that no later call sees the point from this one.
        engine.pickPoint = nullptr;
    }
    // Whether the trackbar of the slider bearing `label` is enabled.
    bool enabled(const LabelText& label) {
        // Finds the row whose label slot holds this very LabelText, compared by address and not by
        // text. It then reads that row's trackbar through kPanelControlIds.
        for (int32_t row = 0; row < kPanelRows; ++row)
            if (panel.slotAt(row, kSlotLabel).defined && panel.slotAt(row, kSlotLabel).label == &label)
                return controls[kPanelControlIds[row][kSlotTrackbar]].enabled;
        // An absent slider fails the test here. Without this, the false returned could let an
        // EXPECT_FALSE pass unnoticed.
        ADD_FAILURE() << "no slider " << label.english;
        return false;
    }
    // Sets one slider through setValue with a V value, the same form the rows use for their panel
    // values.
    void set(const LabelText& label, int32_t value) { setValue(panel, V(label, value)); }
};

TEST_F(SpatialHandler, APickedPointGreysOutTheAngleOfTheDirectionalBlurs) {
    // Effects 9, 16 and 86 are the ones PickModesOfTheCatalogRows expects to have PickDirection.
    for (int32_t effect : {9, 16, 86}) {
        panel.selectEffect(engine, effect);
        // Running with a point and then without one, on the same effect, shows the enabled state
        // is worked out on each run and not kept from the first.
        run(true);
        EXPECT_FALSE(enabled(L_angle)) << effect;
        run(false);  // the point removed: the angle acts again
        EXPECT_TRUE(enabled(L_angle)) << effect;
    }
}

TEST_F(SpatialHandler, TheLensBlurOpacityRangeActsOnlyWithAPickedPoint) {
    // Effect 8 is the lens blur, whose row records the opacity range as LensBlur's last argument.
    panel.selectEffect(engine, 8);
    // Here it is the other way round from the directional blurs: the range is off without a point
    // and on with one.
    run(false);
    EXPECT_FALSE(enabled(L_opacityRange));
    run(true);
    EXPECT_TRUE(enabled(L_opacityRange));
}

TEST_F(SpatialHandler, SwitchesEnableTheParametersTheyGovern) {
    // One switch case: the effect, the switch to set and its value, the parameter it governs, and
    // whether that parameter's trackbar is expected to be enabled after one run.
    struct Case {
        int32_t effect;
        const LabelText* control;
        int32_t value;
        const LabelText* governed;
        bool enabledAfter;
    };
    // Most switches appear with both values, so each direction is checked. For 115, a hue of -1
    // turns off both saturation and value, and hue 0 turns saturation back on. Effect 90's
    // contourOnly at 1 turns off octave, matching the cracking row where contour only leaves
    // octave and frequency recording nothing.
    const Case cases[] = {
        {59, &L_inversion, 0, &L_colorFade, false},
        {59, &L_inversion, 1, &L_colorFade, true},
        {60, &L_topHat, 0, &L_multiplier, false},
        {60, &L_topHat, 1, &L_multiplier, true},
        {61, &L_blackHat, 1, &L_multiplier, true},
        {61, &L_blackHat, 0, &L_multiplier, false},
        {90, &L_contourOnly, 1, &L_octave, false},
        {90, &L_contourOnly, 0, &L_frequency, true},
        {114, &L_drawBackgroundColor, 1, &L_value, false},
        {114, &L_drawBackgroundColor, 0, &L_hue, true},
        {115, &L_hue, -1, &L_saturation, false},
        {115, &L_hue, -1, &L_value, false},
        {115, &L_hue, 0, &L_saturation, true},
    };
    for (const Case& c : cases) {
        // Each case selects its effect again, then sets the switch and runs once without a picked
        // point.
        panel.selectEffect(engine, c.effect);
        set(*c.control, c.value);
        run(false);
        // The message names the effect, the switch's English label and its value, so a failing
        // case can be found in the table.
        EXPECT_EQ(enabled(*c.governed), c.enabledAfter) << c.effect << " " << c.control->english << " " << c.value;
    }
}

TEST_F(SpatialHandler, ContourDetectionHasNoRadiusForTheTemplateOperators) {
    // Effect 71 is the edge detection whose row sets every option, with EdgeOperatorList among
    // them.
    panel.selectEffect(engine, 71);
    // countLabels gives the list's length, so every operator index is tried.
    for (int32_t method = 0; method < countLabels(EdgeOperatorList); ++method) {
        setValue(panel, V(EdgeOperatorList, method));
        run(false);
        // The radius is enabled for indexes 0 to 12 and disabled from 13 on: index 12 leaves it
        // on, and 13 turns it off.
        EXPECT_EQ(enabled(L_radius), method < 13) << EdgeOperatorList[method].english;
    }
}

TEST_F(SpatialHandler, ReliefIsTheOnlyFilterThatDefaultsToAnotherCompositing) {
    // Every effect in the category is selected in turn, built or not.
    for (int32_t effect = 0; effect < kSpatialEffectCount; ++effect) {
        panel.selectEffect(engine, effect);
        for (int32_t row = 0; row < kPanelRows; ++row) {
            const ParamSlot& combo = panel.slotAt(row, kSlotCombo);
            // Rows without a defined combo, or whose combo shows another list, are skipped. An
            // effect with no compositing combo therefore checks nothing.
            if (!combo.defined || combo.label != CompositingList) continue;
            // Relief's default 18 matches effect 49's row, which records the blend 0x40000013,
            // that is 0x40000001 plus index 18, with no compositing value set.
            EXPECT_EQ(combo.defaultValue, effect == 49 ? 18 : 0) << effect;
        }
    }
}

TEST_F(SpatialHandler, FiltersNotBuiltAreNotOfferedAndRecordNothing) {
    for (int32_t effect = 0; effect < kSpatialEffectCount; ++effect) {
        // Only effects with no recipe are checked; every built one is skipped.
        if (spatialCategory().recipe(effect)) continue;
        // An unbuilt filter must not be offered in the category.
        EXPECT_FALSE(spatialCategory().available(effect)) << effect;
        panel.selectEffect(engine, effect);
        run(false);
        // Selecting and running it must leave the recording empty, which run() started from zero
        // with resetRun.
        EXPECT_EQ(engine.run.steps.count, 0) << effect;
    }
    // The indexes just outside the table, -1 and kSpatialEffectCount, both give no recipe.
    EXPECT_EQ(spatialCategory().recipe(-1), nullptr);
    EXPECT_EQ(spatialCategory().recipe(kSpatialEffectCount), nullptr);
}

TEST_F(SpatialHandler, AnEffectNumberBeyondTheTableDefinesAndRecordsNothing) {
    // Selecting effect 0 first leaves the panel with a known set of defined slots to compare
    // against.
    panel.selectEffect(engine, 0);
    // Writes a selection one past the last effect straight into the category, without going
    // through selectEffect.
    panel.categories[kSpatialCategory].selected = kSpatialEffectCount;
    for (PanelMode mode : {kSetupMode, kRunMode}) {
        // Copied again for each mode, so each pass is compared with the slots just before it.
        const SlotTable before = panel.paramSlots;
        engine.resetRun();
        panel.mode = mode;
        // Calls the handler directly, in setup mode and then in run mode.
        spatialCategory().handle(panel, engine);
        EXPECT_EQ(engine.run.steps.count, 0);
        // Only the defined flags are compared: no slot may appear or vanish.
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(panel.paramSlots[i].defined, before[i].defined) << i;
    }
}

TEST_F(SpatialHandler, PickModesOfTheCatalogRows) {
    for (int32_t effect = 0; effect < kSpatialEffectCount; ++effect) {
        panel.selectEffect(engine, effect);
        // Starts at 0, the mode of any effect in none of the three lists.
        uint64_t expected = 0;
        // Each loop overwrites expected only when the effect matches, and the three lists share no
        // effect, so at most one match sets it. Effect 41 gives PickCross, effect 9 gives
        // PickDirection, and effect 0 stays at 0.
        for (int32_t e : {8, 10, 11, 12, 20, 21}) expected = effect == e ? PickCentre : expected;
        for (int32_t e : {13, 14, 15, 41}) expected = effect == e ? PickCross : expected;
        for (int32_t e : {9, 16, 86}) expected = effect == e ? PickDirection : expected;
        // The effect number is streamed with the message to name the failing row.
        EXPECT_EQ(panel.currentPickMode(), expected) << effect;
    }
}

}  // namespace
}  // namespace kestrova
