// The recipes of the rendered shapes, Voronoi cells and glass templates in the
// distortion and transparency categories: each recorded at settings away from
// its defaults and compared, record by record, with the same calls made by
// hand with the words the effects' descriptions give.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/distortion/DistortCategory.h"
#include "effects/kit/ReliefRecipe.h"
#include "effects/transparency/TransparencyCategory.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/cells/VoronoiCells.h"
#include "engine/primitives/cells/VoronoiEdges.h"
#include "engine/primitives/pattern/RenderShapes.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/primitives/warp/GlassTemplate.h"
#include "engine/stages/PostStages.h"
#include "framework/CAdjustCtrl.h"
#include "labels/CompositingList.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::Value;
using testing::V;

// One recipe check. The category and effect pick the recipe, and what labels the failure trace.
// The values are set on the panel before recording. The expected function replays the same calls
// by hand on an engine so that the two recordings can be compared.
struct Case {
    int32_t category, effect;
    const char* what;
    std::vector<Value> values;
    std::function<void(ImageEngine&)> expected;
};

// Shares one panel and one engine across the cases of a test. Each case records its recipe and
// then compares that recording with its hand-made counterpart.
class ShapeRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    // The panel gets the full effect catalogue before each test, so every category and effect
    // number in the cases can be looked up.
    void SetUp() override { panel.initCatalog(effectCatalog()); }

    void check(const Case& c) {
        // The trace names the effect number and label, so a failing comparison in the loop points
        // to its case.
        SCOPED_TRACE(std::to_string(c.effect) + " (" + c.what + ")");
        // Recording and comparison run in this order. The engine must hold the recipe's recording
        // before expectSameRecording replays the expected calls against it.
        testing::record(panel, engine, c.category, c.effect, c.values);
        testing::expectSameRecording(engine, c.expected);
    }
};

constexpr int32_t kD = kDistortCategory;

// Each case's values sit away from the effect's defaults, so a recipe that ignored a setting would
// record a different argument than its hand recording. For example, size 40 becomes the 40 and 30
// passed to RenderShapes.
TEST_F(ShapeRecipes, DistortionShapesCellsAndTemplates) {
    const Case cases[] = {
        {kD, 70, "crumple(shape): hexagons of size 40, three quarters of it apart",
         {V(L_size, 40), V(L_strengthDistortion, 7), V(L_opacity, 60), V(L_random, 3), V(NoiseShapeList, 3)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             // Seeds here are 113 times the random setting: random 3 gives 339.
             SetSeed(e, 339);
             // Size 40 goes in as the shape size, and three quarters of it, 30, as the spacing.
             // Shape list item 3 is added to the low part of the first word.
             RenderShapes(e, 3 + 0x820000, 0xff0080, 40, 30, -1, 100, 0, 99999999);
             BoxBlur(e, 32, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{136}, 100, 0);
             ApplyColourOp(e, OpWord{18}, 100, 0);
             ApplyColourOp(e, OpWord{147}, -100, 0);
             ApplyColourOp(e, OpWord{45}, 0, 127);
             // The smear relief takes the distortion strength 7 and the opacity 60 from the case's
             // values.
             ReliefRecipe(e, ReliefType::kSmear, 4, 7, 19, 60, 0, 1);
             ReliefRecipe(e, ReliefType::kShade315, 4, 100, 167, 0, 0, 0);
         }},
        {kD, 84, "glass(shape noise): hearts packed 65537 x size, half the size apart",
         {V(L_size, 70), V(L_strengthDistortion, 20), V(L_opacity, 90), V(L_random, 1), V(NoiseShapeList, 5)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetSeed(e, 113);
             // Size 70 is packed as 70 * 65537, with half of it, 35, as the spacing. Shape list
             // item 5 is again added to the first word.
             RenderShapes(e, 5 + 0x4060000, 0xff0080, 70 * 65537, 35, -1, 100, 256, 99999999);
             ApplyColourOp(e, OpWord{147}, -100, 0);
             ReliefRecipe(e, ReliefType::kShade315, 4, 200, 18, 0, 0, 0);
             ReliefRecipe(e, ReliefType::kCloudRipples, 1, 100, 1, 0, 0, 0);
             // Strength 20 and opacity 90 reach the smear relief here, just as 7 and 60 did in the
             // crumple case.
             ReliefRecipe(e, ReliefType::kSmear, 4, 20, 19, 90, 0, 1);
         }},
        {kD, 85, "glass(VORONOI): Chebyshev cells of 12 x 12, rhombus relief, 8 x strength",
         {V(L_division, 12), V(L_strengthDistortion, 30), V(L_opacity, 70), V(L_random, 2),
          V(VoronoiDistanceList, 1), V(VoronoiReliefList, 3)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             // The Voronoi glass alone sets a background before seeding. Random 2 then gives seed
             // 226.
             SetBackground(e, 0x808080);
             SetSeed(e, 226);
             // The distance list item (1) selects the cell metric, and division 12 is packed as 12
             // * 65537.
             VoronoiCells(e, 1, 12 * 65537);
             VoronoiEdges(e, 3, 3, 0x1676400, 0);
             TentBlur(e, 4, 0, 0);
             ReliefRecipe(e, ReliefType::kCloudRipples, 4, 200, 1, 0, 0, 0);
             BoxBlur(e, 16, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{159}, 100, 0);
             // The smear strength is eight times the distortion strength: 8 x 30 = 240. Opacity 70
             // follows it.
             ReliefRecipe(e, ReliefType::kSmear, 8, 240, 19, 70, 2, 1);
         }},
        {kD, 92, "glass(template): upright ribs along rows",
         {V(L_division, 8)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             // The template recipe records only the alpha choice and the template with the
             // division as given.
             GlassTemplate(e, 8);
         }},
        {kD, 92, "glass(template) processed vertically: along columns, the ribs lie across",
         {V(L_division, 28), V(L_processVertical, 1)},
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             // Processing vertically adds only this step. It comes after the alpha choice and
             // before the template, and that order is part of what is compared.
             SetColumnsFirst(e);
             GlassTemplate(e, 28);
         }},
    };
    // All cases run in one test. The scoped trace tells them apart when one of them fails.
    for (const Case& c : cases) check(c);
}

constexpr int32_t kT = kTransparencyCategory;

// The glow of the nets and lights: three blurs screened over the lines.
void glow(ImageEngine& e) {
    // Each blur works on the result of the one before it, so the radii 4, 8 and 16 grow the glow
    // outward in turn. Each blur is followed by colour op 17.
    for (int32_t radius : {4, 8, 16}) {
        BoxBlur(e, radius, -100, 0, 0, 0);
        ApplyColourOp(e, OpWord{17}, 100, 0);
    }
}

// The start every insert shares: alpha as grey copied out and kept in copy A.
void insertStart(ImageEngine& e, int32_t random) {
    UseSourceAlpha(e);
    KeepCopyA(e);
    // Random 6 gives seed 678, and random 0 gives seed 0.
    SetSeed(e, 113 * random);
    // The input adjustment is set pending and then committed right away. The copy to the output
    // then sees the adjusted input.
    e.run.pendingInputAdjustments[1] = 1;
    CommitInputAdjustments(e);
    CopyInputToOutput(e, {});
    ApplyColourOp(e, OpWord{180}, 100, 0);
}

// The magic dust's start: the alpha as grey blurred, red and green taken
// out, blue's contrast raised, a random threshold kept in copy A.
void dustStart(ImageEngine& e, int32_t seed) {
    UseSourceAlpha(e);
    KeepCopyA(e);
    // The seed is taken as given rather than multiplied, so callers pass 339 for random 3.
    SetSeed(e, seed);
    e.run.pendingInputAdjustments[1] = 1;
    CommitInputAdjustments(e);
    TentBlur(e, 32, 0, 0);
    // These three stage parameters are set before RunPostStages(e, 0), the run that follows the
    // blur.
    e.run.pendingStageParams[14] = -255;
    e.run.pendingStageParams[39] = -255;
    e.run.pendingStageParams[53] = 100;
    RunPostStages(e, 0);
    ApplyColourOp(e, OpWord{101}, 100, 0);
    ApplyColourOp(e, OpWord{180}, 100, 0);
}

// The defocused lights spread: blurred, overlaid, lightened twice.
void defocusBlurs(ImageEngine& e) {
    // The overlay at 50 sits between two blurs of radius 16. The two lightenings follow radii 16
    // and 32.
    BoxBlur(e, 16, -100, 0, 0, 0);
    ApplyColourOp(e, OpWord{159}, 50, 0);
    BoxBlur(e, 16, -100, 0, 0, 0);
    ApplyColourOp(e, OpWord{12}, 100, 0);
    BoxBlur(e, 32, -100, 0, 0, 0);
    ApplyColourOp(e, OpWord{12}, 100, 0);
}

// The inserts' close: the compositing list's item k is blend mode k + 1.
void insertClose(ImageEngine& e, int32_t item, int32_t opacity) {
    // The item and opacity come straight from the case's compositing list and opacity values.
    composeResult(e, item, opacity, 0x40000000);
    ApplyColourOp(e, OpWord{177}, 100, 0);
}

TEST_F(ShapeRecipes, TransparencyVoronoiCells) {
    const Case cases[] = {
        {kT, 17, "voronoi(embroidery): 65537 x interval, the border word with its top bit",
         {V(L_brushSize, 13), V(L_interval, 24), V(L_concentration, 40), V(L_opacity, 70), V(L_random, 2),
          V(L_overlappingOriginal, 1), V(VoronoiDistanceList, 1)},
         [](ImageEngine& e) {
             // The embroidery case uses UseAlpha rather than UseSourceAlpha, and seed 226 comes
             // from random 2.
             UseAlpha(e);
             SetSeed(e, 226);
             // Interval 24 is packed as 24 * 65537. Distance list item 1 picks the metric, as in
             // the glass case.
             VoronoiCells(e, 1, 24 * 65537);
             VoronoiEdges(e, int32_t(0x80000000u), 1, 0x1676400, 0);
             SetTagging(e, 256, 0, 224);
             RunPostStages(e, 0);
             ApplyColourOp(e, OpWord{182}, 100, 0);
             // The concentration 40 is the amount of this colour op.
             ApplyColourOp(e, OpWord{0x60000095}, 40, 0);
             ApplyColourOp(e, OpWord{0x4002d}, 64, 192);
             ApplyColourOp(e, OpWord{0x20004001}, 100, 0x1676400);
             ApplyColourOp(e, OpWord{0x40000b8}, 100, 0);
             // The brush size 13 reaches the strokes here.
             BrushStrokes(e, 0x4200005f, 13, 0, 1000, 1, 0, 0);
             ApplyColourOp(e, OpWord{173}, 100, 0);
             ReliefRecipe(e, ReliefType::kDropShadow, 10, 100, 1, 0, 0, 0);
             // The final blend takes opacity 70. Its last argument is 1 because overlapping the
             // original is on.
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 70, 1);
         }},
        {kT, 18, "voronoi(metal): the mother score is the number of seeds",
         {V(L_motherScore, 700), V(L_thickness, 4), V(L_smoothness, 30), V(L_opacity, 80), V(L_random, 1),
          V(VoronoiDistanceList, 2)},
         [](ImageEngine& e) {
             UseAlpha(e);
             KeepCopyA(e);
             SetSeed(e, 113);
             // Smoothness 30 sets the tent blur radius.
             TentBlur(e, 30, 0, 0);
             ApplyColourOp(e, OpWord{45}, 64, 192);
             ApplyColourOp(e, OpWord{0x40095}, 100, 0);
             ApplyColourOp(e, OpWord{0x40000001}, 0, 0);
             RunPostStages(e, 1);
             ApplyColourOp(e, OpWord{156}, 100, 0);
             ApplyColourOp(e, OpWord{153}, 64, 0);
             MaximumFilter(e, 8, 100);
             ApplyColourOp(e, OpWord{1}, 95, 0);
             ApplyColourOp(e, OpWord{179}, 100, 0);
             ApplyColourOp(e, OpWord{0x40000001}, 0, 0);
             // The mother score, 700, is passed unpacked as the count, with distance list item 2.
             VoronoiCells(e, 2, 700);
             // Thickness 4 is the edge width here.
             VoronoiEdges(e, int32_t(0x80000000u), 4, 0x1676400, 0);
             ApplyColourOp(e, OpWord{156}, 100, 0);
             ApplyColourOp(e, OpWord{0x1000000f}, 100, 0);
             ApplyColourOp(e, OpWord{148}, 200, 0);
             ReliefRecipe(e, ReliefType::kCloudCarving, 8, 50, 1, 0, 0, 0);
             ApplyColourOp(e, OpWord{148}, 200, 0);
             ApplyColourOp(e, OpWord{173}, 100, 0);
             ReliefRecipe(e, ReliefType::kDropShadow, 10, 100, 1, 0, 0, 0);
             // Opacity 80 is used, with 0 as the last argument, since overlapping the original is
             // left off.
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 80, 0);
         }},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(ShapeRecipes, TransparencyNetsAndInsertedShapes) {
    const Case cases[] = {
        {kT, 47, "connecting sphere: thickness, interval, the pale net, size as the ball",
         {V(L_size, 150), V(L_interval, 60), V(L_thickness, 15), V(L_opacity, 50), V(L_random, 4)},
         [](ImageEngine& e) {
             UseAlpha(e);
             // Random 4 gives seed 452.
             SetSeed(e, 452);
             // Thickness 15, interval 60 and size 150 fill the shape size, spacing and ball slots.
             RenderShapes(e, 0x4520000, 0xff0080, 15, 60, 0x1a40032, 150, 0, 0x5f5e0ff);
             WindowMean(e, 1, -100, int32_t(0x80000000u), 0);
             RunPostStages(e, 0);
             glow(e);
             ApplyColourOp(e, OpWord{172}, 100, 0);
             // The opacity 50 sets the final blend.
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 50, 0);
         }},
        {kT, 47, "connecting sphere with a hue: the net coloured (hue + 360) << 16 | saturation << 8 | value",
         {V(L_hue, 210), V(L_saturation, 60), V(L_value, 70), V(L_overlappingOriginal, 1)},
         [](ImageEngine& e) {
             UseAlpha(e);
             // With no random set, the seed is 0.
             SetSeed(e, 0);
             // These case values leave size, interval and thickness out, so 10, 30 and 80 are what
             // the recipe uses when they are not set.
             RenderShapes(e, 0x4520000, 0xff0080, 10, 30, 0x1a40032, 80, 0, 0x5f5e0ff);
             WindowMean(e, 1, -100, int32_t(0x80000000u), 0);
             // Hue 210 packs as (210 + 360) << 16 = 0x23A0000, saturation 60 as 0x3C00 and value
             // 70 as 0x46, giving 0x23A3C46.
             ApplyColourOp(e, OpWord{0x400F}, 100, 0x23A3C46);  // multiplied by the constant colour
             RunPostStages(e, 0);
             glow(e);
             ApplyColourOp(e, OpWord{172}, 100, 0);
             ApplyColourOp(e, OpWord{int32_t(0xc0000001u)}, 100, 1);
         }},
        {kT, 71, "magic dust, one hue: rays, paled, mapped black - hue - white",
         {V(L_size, 11), V(L_hue, 120), V(L_saturation, 60), V(L_value, 30), V(L_opacity, 90), V(L_random, 3),
          V(L_rainbowColor, 0), V(L_crossFilter, 1), V(CompositingList, 3), V(NoiseShapeList, 6)},
         [](ImageEngine& e) {
             dustStart(e, 339);
             // Size 11 gives the size 11 and spacing 22, twice the size. The one-hue case adds
             // 0x200000 to the word, and the rainbow case below leaves it out.
             RenderShapes(e, int32_t(6 + 0x83020000u + 0x200000u), 0xfe00ff, 11, 22, 0x1676432, 100, 0, 0x5f5e0ff);
             ApplyColourOp(e, OpWord{147}, -40, 0);
             WindowMean(e, 1, -50, int32_t(0x80000000u), 0);
             e.run.pendingStageParams[146] = 0x1676400;
             // Hue 120 sits in the upper half and value 30 in the low part of the middle entry of
             // the three mapping parameters.
             e.run.pendingStageParams[147] = (120 << 16) + 30 + 0x1686400;
             e.run.pendingStageParams[148] = 0x1676464;
             e.run.pendingStageParams[154] = 12;
             RunPostStages(e, 0);
             RenderClouds(e, int32_t(0x80000003u), 0, 100, 0x1676432, 0, 0, 0);
             ApplyColourOp(e, OpWord{18}, 100, 0);
             glow(e);
             // Compositing item 3 and opacity 90 pass through unchanged.
             insertClose(e, 3, 90);
         }},
        {kT, 71, "magic dust in rainbow colours: the shapes keep their hues",
         {V(L_size, 5), V(NoiseShapeList, 2)},
         [](ImageEngine& e) {
             // The rainbow case seeds with 5650, and its size 5 gives spacing 10.
             dustStart(e, 5650);
             RenderShapes(e, int32_t(2 + 0x83020000u), 0xfe00ff, 5, 10, 0x1676432, 100, 0, 0x5f5e0ff);
             WindowMean(e, 1, -50, int32_t(0x80000000u), 0);
             RenderClouds(e, int32_t(0x80000003u), 0, 100, 0x1676432, 0, 0, 0);
             ApplyColourOp(e, OpWord{18}, 100, 0);
             glow(e);
             insertClose(e, 12, 100);
         }},
        {kT, 72, "defocus on black, inverted: (hue << 16) + (saturation << 8) + value + 0x1680000",
         {V(L_size, 60), V(L_hue, 30), V(L_saturation, 40), V(L_value, 90), V(L_opacity, 70), V(L_random, 6),
          V(L_inversion, 1), V(CompositingList, 11), V(NoiseShapeList, 4)},
         [](ImageEngine& e) {
             insertStart(e, 6);
             // Shape 4 and size 60 fill both the size and spacing slots. The 0x4100000 term
             // appears in both cases that draw on black, and is missing where the ground is off.
             RenderShapes(e, int32_t(0x4100000u + 4 + 0x80020000u), 0x8000ff, 60, 60, (30 << 16) + (40 << 8) + 90 + 0x1680000,
                          100, 0, 0x5f5e0ff);
             // Only the inverted case has this colour op. The case below, without inversion, goes
             // straight to the blurs.
             ApplyColourOp(e, OpWord{156}, 100, 0);
             defocusBlurs(e);
             insertClose(e, 11, 70);
         }},
        {kT, 72, "defocus without a ground, random hues",
         {V(L_drawBackgroundColor, 0), V(L_hue, -1), V(L_saturation, 20), V(L_value, 10)},
         [](ImageEngine& e) {
             insertStart(e, 0);
             // Hue -1 packs as -65536 + (20 << 8) + 10 + 0x1680000 = 0x167140A. Size and spacing
             // fall back to 150.
             RenderShapes(e, int32_t(0x80020000u), 0x8000ff, 150, 150, (-1 << 16) + (20 << 8) + 10 + 0x1680000, 100, 0,
                          0x5f5e0ff);
             defocusBlurs(e);
             insertClose(e, 16, 100);
         }},
        {kT, 73, "symbolic dance on black, size x 125 / 100 apart",
         {V(L_size, 60), V(L_hue, 300), V(L_saturation, 70), V(L_value, 40), V(L_opacity, 30), V(L_random, 9),
          V(L_drawBackgroundColor, 1), V(CompositingList, 0)},
         [](ImageEngine& e) {
             insertStart(e, 9);
             // Spacing is size x 125 / 100, so 60 gives 75.
             RenderShapes(e, int32_t(0x4100000u + 0x8203000bu), 0x8000ff, 60, 75, (300 << 16) + (70 << 8) + 40 + 0x1680000,
                          100, 0, 0x5f5e0ff);
             BoxBlur(e, 32, -100, 0, 0, 0);
             ApplyColourOp(e, OpWord{12}, 100, 0);
             // Compositing item 0 and opacity 30 close the insert.
             insertClose(e, 0, 30);
         }},
        {kT, 74, "soap bubbles: (saturation << 8) + 0x1670032",
         {V(L_size, 80), V(L_saturation, 90), V(L_opacity, 60), V(L_random, 7), V(CompositingList, 5)},
         [](ImageEngine& e) {
             insertStart(e, 7);
             // The spacing is twice the size, 160 for 80. Saturation 90 gives (90 << 8) +
             // 0x1670032 = 0x1675A32.
             RenderShapes(e, int32_t(0x8002000eu), 0x8000ff, 80, 160, (90 << 8) + 0x1670032, 100, 0, 0x5f5e0ff);
             insertClose(e, 5, 60);
         }},
        {kT, 75, "connecting line: a ball of 10000 percent, tinted",
         {V(L_interval, 120), V(L_thickness, 20), V(L_hue, 0), V(L_saturation, 100), V(L_value, 50),
          V(L_opacity, 40), V(L_random, 8), V(CompositingList, 9)},
         [](ImageEngine& e) {
             insertStart(e, 8);
             // Thickness 20 and interval 120 come first, and the ball size is 10000.
             RenderShapes(e, int32_t(0x84520000u), 0x8000ff, 20, 120, 0x1a40032, 10000, 0, 0x5f5e0ff);
             WindowMean(e, 1, -100, int32_t(0x80000000u), 0);
             // Hue 0 packs as 360 << 16 = 0x1680000, plus 100 << 8 and 50, giving 0x1686432.
             ApplyColourOp(e, OpWord{0x400F}, 100, 0x1686432);
             RunPostStages(e, 0);
             glow(e);
             insertClose(e, 9, 40);
         }},
    };
    for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace kestrova
