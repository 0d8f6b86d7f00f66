// The transparency effects' curtains, fences, pipes, blinds and go board:
// their recorded recipes at non-default parameters, words written as their
// descriptions give them, and what the rendered scenes leave open.

#include <gtest/gtest.h>

#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/transparency/TransparencyCategory.h"
#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/scene/BlindCurtains.h"
#include "engine/primitives/scene/Curtain.h"
#include "engine/primitives/scene/FencePattern.h"
#include "engine/primitives/scene/GoBoard.h"
#include "engine/primitives/scene/PipeRender.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"
#include "tests/effects/HandRecording.h"
#include "tests/effects/RecipeExpectations.h"

namespace kestrova {
namespace {

using namespace testing;  // the recipe expectations

// Shadows testing::Op in this file so each row can write its colour-op word as an unsigned hex
// literal such as 0x80000001; the word is cast to int32_t and wrapped in OpWord.
Item Op(uint32_t word, int32_t amount, int32_t extra) { return testing::Op(OpWord{int32_t(word)}, amount, extra); }

// Parameters a row leaves out record their defaults, such as the second curtain's 11, 50, -10 and
// 10. Opacity becomes the closing op's amount (100 when unset), and overlapping original becomes
// its extra (0 when unset). The go board's seed 33900 is 113 × its random 300, while the curtain's
// seed equals its random 9.
std::vector<Row> sceneRows() {
    // Packed colours put hue from bit 16 up, saturation in bits 8 to 15 and value in the low byte,
    // then add 0x1680000 (360 << 16). With hue -1 the high word becomes 359 (0x167), so saturation
    // 0 and value 90 give the curtain's 0x167005a.
    return {
        {34,
         "curtain: the colour packed from hue, saturation and value over 0x1680000, seeded by random",
         {V(L_division, 6), V(L_ratioOpenClose, 20), V(L_distortionLeft, -30), V(L_distortionRight, 40), V(L_hue, 240),
          V(L_saturation, 60), V(L_value, 30), V(L_opacity, 70), V(L_random, 9), V(L_overlappingOriginal, 1)},
         {Step(Curtain, 6, 20, -30, 40, (240 << 16) + (60 << 8) + 30 + 0x1680000, 9), Op(0x80000001, 70, 1)},
         {.seed = 9}},
        {34,
         "curtain with hue -1: the grey base in the colour's high word",
         {V(L_hue, -1), V(L_saturation, 0), V(L_value, 90), V(L_random, 0)},
         {Step(Curtain, 11, 50, -10, 10, 0x167005a, 0), Op(0x80000001, 100, 0)}},
        {35,
         "fence: twice the vertical division as rails, the gradient black, packed colour, white of type 12",
         {V(L_divisionHorizontal, 9), V(L_divisionVertical, 3), V(L_hue, 90), V(L_saturation, 20), V(L_value, 40),
          V(L_opacity, 80), V(L_overlappingOriginal, 1)},
         {Step(FencePattern, 9, 6), Copy(),
          Post({{StageWord(146), 0x1676400},
                {StageWord(147), (90 << 16) + (20 << 8) + 40 + 0x1680000},
                {StageWord(148), 0x1676464},
                {StageWord(154), 12}}),
          Op(0xc0000001, 80, 1)}},
        {37,
         "pipe: division, interval, angle and position in their order",
         {V(L_division, 7), V(L_interval, 35), V(L_angle, -45), V(L_position, 20), V(L_opacity, 55),
          V(L_overlappingOriginal, 1)},
         {Step(PipeRender, 7, 35, -45, 20), Op(0x80000001, 55, 1)}},
        {38,
         "blind curtains: division, ratio, reflectance, vertical and the packed colour",
         {V(L_division, 9), V(L_ratioOpenClose, 60), V(L_reflectance, 40), V(L_vertical, 80), V(L_hue, 30),
          V(L_saturation, 70), V(L_value, 20), V(L_opacity, 90)},
         {Step(BlindCurtains, 9, 60, 40, 80, (30 << 16) + (70 << 8) + 20 + 0x1680000), Op(0x80000001, 90, 0)}},
        {57,
         "go board: three packed colours, random and percentage kalpa, seed 113 x random",
         {V(L_blackstoneHue, 200), V(L_blackstoneSaturation, 10), V(L_blackstoneValue, 20), V(L_whitestoneHue, 60),
          V(L_whitestoneSaturation, 30), V(L_whitestoneValue, 90), V(L_boardHue, 20), V(L_boardSaturation, 80),
          V(L_boardValue, 60), V(L_opacity, 40), V(L_random, 300), V(L_percentageKalpa, 8),
          V(L_overlappingOriginal, 1)},
         {Step(GoBoard, (200 << 16) + (10 << 8) + 20 + 0x1680000, (60 << 16) + (30 << 8) + 90 + 0x1680000,
               (20 << 16) + (80 << 8) + 60 + 0x1680000, 300, 8),
          Op(0x80000001, 40, 1)},
         {.seed = 33900}},
        {57,
         "go board with both stones at hue -1: the grey base in their high words",
         {V(L_blackstoneHue, -1), V(L_whitestoneHue, -1), V(L_random, 0)},
         {Step(GoBoard, 0x1673228, 0x1673264, (30 << 16) + (90 << 8) + 70 + 0x1680000, 0, 5), Op(0x80000001, 100, 0)}},
    };
}

// Per-row fixture; gtest builds a fresh panel and engine for every row, so no recording carries
// over between rows.
class TransparencySceneRow : public ::testing::TestWithParam<Row> {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    // The panel must know the effect catalog before anything is recorded, and SetUp runs before
    // each row's body.
    void SetUp() override { panel.initCatalog(effectCatalog()); }
};

TEST_P(TransparencySceneRow, RecordsItsStepsInOrder) {
    const Row& row = GetParam();
    // Stops with the row's name when the category has no recipe for the effect, before checkRow
    // tries to record it.
    ASSERT_NE(transparencyCategory().recipe(row.effect), nullptr) << nameOf(row);
    checkRow(panel, engine, kTransparencyCategory, row);
    // Besides its steps, every scene row must leave alpha switched on in the run's settings.
    EXPECT_EQ(engine.run.settings.alphaInUse, 1);
}

INSTANTIATE_TEST_SUITE_P(Effects, TransparencySceneRow, ::testing::ValuesIn(sceneRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // Effects 34 and 57 each have two rows, so the row index is appended
                             // to keep the generated names unique, e.g. effect34_0 and effect34_1.
                             return "effect" + std::to_string(info.param.effect) + "_" + std::to_string(info.index);
                         });

// Fixture that executes recordings over a picture instead of comparing the recorded steps.
class TransparencySceneRecipes : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override { panel.initCatalog(effectCatalog()); }

    // The effect at `values` run over an opaque picture: the result's words.
    std::vector<uint32_t> render(int32_t effect, const std::vector<Value>& values) {
        // Builds a 48 × 32 picture in which every pixel has alpha 0xFF, red x × 5 (0 to 235),
        // green y × 7 (0 to 217) and blue 60, so any transparency in the result comes from the
        // effect.
        DibPtr picture = createDib32(48, 32, kDibNoFill);
        for (int32_t y = 0; y < 32; ++y)
            for (int32_t x = 0; x < 48; ++x)
                picture->row(y)[x] = 0xFF000000u | uint32_t(x * 5) << 16 | uint32_t(y * 7) << 8 | 60u;
        record(panel, engine, kTransparencyCategory, effect, values);
        const DibPtr out = ExecuteSteps(engine, picture.get());
        // A failed run gives an empty vector, which the callers' size assertions report as a
        // failure instead of indexing into nothing.
        if (!out) return {};
        // Words are gathered row by row, so pixel (x, y) sits at index x + 48 × y.
        std::vector<uint32_t> words;
        for (int32_t y = 0; y < 32; ++y)
            for (int32_t x = 0; x < 48; ++x) words.push_back(out->row(y)[x]);
        return words;
    }
};

// Without the original laid under it, the scene's openings stay transparent;
// with it, every pixel is opaque.
TEST_F(TransparencySceneRecipes, OpeningsAreClearUnlessTheOriginalIsLaidUnder) {
    // The five scene effects, each rendered twice: once at default values and once with the
    // original laid under.
    for (int32_t effect : {34, 35, 37, 38, 57}) {
        SCOPED_TRACE(effect);
        // The blinds' slats lie a few pixels apart on so small a picture: open them wide.
        const std::vector<Value> opened =
            effect == 38 ? std::vector<Value>{V(L_division, 1), V(L_ratioOpenClose, 100)} : std::vector<Value>{};
        const std::vector<uint32_t> alone = render(effect, opened);
        ASSERT_EQ(alone.size(), 48u * 32u);
        // Requires at least one fully clear pixel (an opening) and at least one fully opaque pixel
        // (the scene itself).
        EXPECT_TRUE(std::any_of(alone.begin(), alone.end(), [](uint32_t w) { return w >> 24 == 0; }));
        EXPECT_TRUE(std::any_of(alone.begin(), alone.end(), [](uint32_t w) { return w >> 24 == 255; }));
        // Only overlapping original is set here, so the blinds go back to their default slats for
        // this render.
        const std::vector<uint32_t> over = render(effect, {V(L_overlappingOriginal, 1)});
        ASSERT_EQ(over.size(), 48u * 32u);
        // With the opaque picture beneath, no pixel may keep any transparency.
        EXPECT_TRUE(std::all_of(over.begin(), over.end(), [](uint32_t w) { return w >> 24 == 255; }));
    }
}

}  // namespace
}  // namespace kestrova
