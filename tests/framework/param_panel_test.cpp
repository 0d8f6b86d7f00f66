/*
 * Drives CAdjustCtrl through FakePanelControls with a small test catalog. In it, every category
 * shares one label, the same three effects and one handler, and every effect is available. The
 * handler defines parameters only in setup mode and only for effects 0 and 1; effect 1 gets more
 * definitions than the panel has rows. Each test stages a user action by writing a control's
 * record and calling controlChanged, whose result says whether processing should run. It then
 * checks the parameter values and what the panel wrote back to the controls.
 */
#include <gtest/gtest.h>

#include "engine/core/ImageEngine.h"
#include "framework/CAdjustCtrl.h"
#include "framework/LabelString.h"
#include "tests/framework/FakePanelControls.h"

namespace kestrova {
namespace {

// Labels and a small catalog of test effects.
constexpr LabelText L_red{0, "red", "赤", "ruber", 0};
constexpr LabelText L_green{0, "green", "緑", "viridis", 0};
constexpr LabelText L_blue{0, "blue", "青", "caeruleus", 0};
constexpr LabelText L_rgbFixedRatio{0, "RGB fixed ratio", "RGB比率固定", "ratio RVC fixa", 0};
constexpr LabelText L_radius{0, "radius", "半径", "radius", 0};
constexpr LabelText L_level{0, "level", "レベル", "gradus", 0};
constexpr LabelText L_colour{ColourParameterMark, "color dialog", "色の選択", "dialogus coloris", 0};
constexpr LabelText L_option{0, "option", "オプション", "optio", 0};
// EndOfLabels ends the list. 'circle' carries PickCentre, so choosing it in the list sets the pick
// mode.
constexpr LabelText Shapes[] = {
    {0, "line", "線", "linea", 0},
    {PickCentre, "circle", "円", "circulus", 0},
    EndOfLabels,
};

// PickCross on 'picked' is the entry-level pick mode that the pick-mode test checks.
LabelText TestEffects[] = {
    {0, "linked colours", "連動色", "colores coniuncti", 0},
    {0, "many controls", "多数", "multa", 1},
    {PickCross, "picked", "選択点", "punctum", 2},
    EndOfLabels,
};
constexpr LabelText TestCategory{0, "test", "テスト", "probatio", 0};

void testHandler(CAdjustCtrl& panel, ImageEngine&) {
    if (panel.mode != kSetupMode) return;
    // category().selected is the effect chosen within the current category, so each case here is
    // one effect.
    switch (panel.category().selected) {
        case 0:
            // Red, green and blue share the trailing argument 1; these are the sliders that move
            // together while the check is ticked.
            panel.defineSlider(L_red, -100, 100, 0, 10, 1);
            panel.defineSlider(L_green, -100, 100, 0, 10, 1);
            panel.defineSlider(L_blue, -100, 100, 0, 10, 1);
            // The tests treat the fifth argument as the step: typed values are clamped on this
            // slider (step 15) but not on radius (step 0).
            panel.defineSlider(L_level, 0, 255, 128, 15);
            panel.defineSlider(L_radius, 0, 1000, 150, 0, kShowHundredths);
            // A colour is kept as 0x00BBGGRR; the default 0x0000FF shows as 000000ff.
            panel.defineSlider(L_colour, 0, 0xFFFFFF, 0x0000FF, 4096, kShowHex);
            panel.defineCheck(L_rgbFixedRatio, 1);
            panel.defineCombo(Shapes, 0);
            break;
        case 1:
            // Thirteen sliders, six lists and six checks. The test below finds no row for the 13th
            // slider and only five lists and five checks kept.
            for (int i = 0; i < 13; ++i) panel.defineSlider(L_radius, 0, 10, i, 1);
            for (int i = 0; i < 6; ++i) panel.defineCombo(Shapes, 0);
            // i & 1 alternates the defaults 0, 1, 0, 1, so the fourth check (i=3) defaults to 1
            // and the fifth (i=4) to 0.
            for (int i = 0; i < 6; ++i) panel.defineCheck(L_option, i & 1);
            break;
        default: break;  // beyond the table: nothing
    }
}
bool allAvailable(int32_t) { return true; }

std::array<CategoryRecord, kCategories> testCatalog() {
    std::array<CategoryRecord, kCategories> catalog{};
    // Every category gets the same record, so category 3 effect 0 defines the same parameters as
    // category 0 effect 0 while keeping its own memory.
    for (auto& category : catalog) category = {&TestCategory, TestEffects, testHandler, allAvailable};
    return catalog;
}

class ParamPanel : public ::testing::Test {
protected:
    testing::FakePanelControls controls;
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override {
        setLanguage(LanguageEnglish);
        panel.initCatalog(testCatalog(), &controls);
        panel.selectCategory(0);
        panel.selectEffect(engine, 0);
    }
    // The row and the kind index the fixed table of control ids.
    int32_t id(int32_t row, int32_t kind) const { return kPanelControlIds[row][kind]; }
    // The user drags a trackbar to a position and lets go.
    bool drag(int32_t row, int32_t position) {
        // The first call reports the move during the drag and the second reports the release; only
        // the release's result is returned.
        controls[id(row, kSlotTrackbar)].position = position;
        panel.controlChanged(id(row, kSlotTrackbar), true, false);
        return panel.controlChanged(id(row, kSlotTrackbar), true, true);
    }
    bool type(int32_t row, const std::string& text) {
        controls[id(row, kSlotEdit)].text = text;
        // Typing is reported as a plain change, with neither drag flag set.
        return panel.controlChanged(id(row, kSlotEdit), false, false);
    }
};

TEST_F(ParamPanel, SliderShowsItsRangeOnTrackbarSpinAndEdit) {
    EXPECT_EQ(controls[id(0, kSlotLabel)].text, "Red");
    // The trackbar counts from the minimum: a maximum of 200 is 100-(-100), and a position of 100
    // is 0-(-100).
    EXPECT_EQ(controls[id(0, kSlotTrackbar)].maximum, 200);
    EXPECT_EQ(controls[id(0, kSlotTrackbar)].position, 100);
    EXPECT_EQ(controls[id(0, kSlotTrackbar)].page, 10);
    EXPECT_EQ(controls[id(0, kSlotSpin)].maximum, 200);
    EXPECT_EQ(controls[id(0, kSlotSpin)].position, 100);
    EXPECT_EQ(controls[id(0, kSlotEdit)].text, "0");
    // The value 150 shown in hundredths.
    EXPECT_EQ(controls[id(4, kSlotEdit)].text, "1.50");        // hundredths
    EXPECT_EQ(controls[id(5, kSlotEdit)].text, "000000ff");    // a colour, 0x00BBGGRR
    EXPECT_EQ(controls[id(5, kSlotLabel)].text, "Color Dialog▼");
    EXPECT_EQ(controls[id(0, kSlotCombo)].items, (std::vector<std::string>{"Line", "Circle●"}));
    EXPECT_EQ(controls[id(0, kSlotCheck)].text, "RGB Fixed Ratio");
    EXPECT_TRUE(controls[id(0, kSlotCheck)].checked);
    // Effect 0 defines six sliders, in rows 0 to 5, so row 6 is unused.
    EXPECT_FALSE(controls[id(6, kSlotTrackbar)].visible);  // unused rows are hidden
    EXPECT_TRUE(controls[id(1, kSlotCombo)].visible);      // combos stay, greyed out
    EXPECT_FALSE(controls[id(1, kSlotCombo)].enabled);
}

TEST_F(ParamPanel, TypedValuesParseByDisplayModeAndClampWithAStep) {
    // 2.5 read as hundredths is 250.
    EXPECT_TRUE(type(4, "2.5"));
    EXPECT_EQ(panel.paramValue(L_radius), 250);
    EXPECT_TRUE(type(3, "500"));  // 0..255 with step 15: clamped
    EXPECT_EQ(panel.paramValue(L_level), 255);
    EXPECT_EQ(controls[id(3, kSlotTrackbar)].position, 255);
    // The value is already 255, so nothing changed and no processing is asked for.
    EXPECT_FALSE(type(3, "255"));  // no change, nothing to process
    EXPECT_TRUE(type(4, "20"));    // step 0: not clamped
    EXPECT_EQ(panel.paramValue(L_radius), 2000);
    EXPECT_TRUE(type(5, "ff00"));  // hexadecimal
    EXPECT_EQ(panel.paramValue(L_colour), 0xFF00);
    EXPECT_TRUE(type(3, "x"));     // no digits: 0
    EXPECT_EQ(panel.paramValue(L_level), 0);
}

TEST_F(ParamPanel, DraggingAsksForProcessingOnlyWhenTheDragEnds) {
    controls[id(3, kSlotTrackbar)].position = 20;
    EXPECT_FALSE(panel.controlChanged(id(3, kSlotTrackbar), true, false));
    EXPECT_EQ(controls[id(3, kSlotEdit)].text, "20");  // the row follows at once
    EXPECT_TRUE(panel.controlChanged(id(3, kSlotTrackbar), true, true));
}

TEST_F(ParamPanel, LinkedSlidersMoveTogetherWhileTheirCheckIsTicked) {
    // 150 - 100 = 50. Green and blue follow, both in value and on their own controls.
    EXPECT_TRUE(drag(0, 150));  // red to +50
    for (const LabelText* label : {&L_red, &L_green, &L_blue}) EXPECT_EQ(panel.paramValue(*label), 50);
    EXPECT_EQ(controls[id(2, kSlotTrackbar)].position, 150);
    EXPECT_EQ(controls[id(1, kSlotEdit)].text, "50");
    EXPECT_EQ(panel.paramValue(L_level), 128);  // not in the group

    controls[id(0, kSlotCheck)].checked = false;
    // Unticking the check is itself a change that asks for processing.
    EXPECT_TRUE(panel.controlChanged(id(0, kSlotCheck), false, false));
    EXPECT_TRUE(drag(0, 20));
    // 20 - 100 = -80, while green keeps its 50 now that the check is off.
    EXPECT_EQ(panel.paramValue(L_red), -80);
    EXPECT_EQ(panel.paramValue(L_green), 50);
}

TEST_F(ParamPanel, ColourLabelOpensTheColourDialog) {
    controls.nextColour = 0x00FF00;
    // Clicking the colour label gets its value from chooseColour, which here returns nextColour.
    EXPECT_TRUE(panel.controlChanged(id(5, kSlotLabel), false, false));
    EXPECT_EQ(panel.paramValue(L_colour), 0x00FF00);
    EXPECT_EQ(controls[id(5, kSlotEdit)].text, "0000ff00");
    controls.nextColour.reset();  // cancelled: nothing changes
    EXPECT_FALSE(panel.controlChanged(id(5, kSlotLabel), false, false));
}

TEST_F(ParamPanel, ValuesAreRememberedPerEffectUntilReset) {
    type(3, "77");
    panel.selectEffect(engine, 1);
    // paramValue gives 0 for a label the current effect does not define.
    EXPECT_EQ(panel.paramValue(L_level), 0);  // not a parameter of effect 1
    panel.selectCategory(3);
    panel.selectEffect(engine, 0);
    EXPECT_EQ(panel.paramValue(L_level), 128);  // another category's effect 0 has its own memory
    panel.selectCategory(0);
    // Going back to category 0 keeps effect 1 as the selected effect, so effect 0 has to be chosen
    // again next.
    EXPECT_EQ(panel.category().selected, 1);  // the category kept its selection
    panel.selectEffect(engine, 0);
    EXPECT_EQ(panel.paramValue(L_level), 77);
    EXPECT_EQ(controls[id(3, kSlotEdit)].text, "77");
    // The reset is stored in the effect's memory, as the reselect below shows.
    panel.resetPanel();
    EXPECT_EQ(panel.paramValue(L_level), 128);
    panel.selectEffect(engine, 0);
    EXPECT_EQ(panel.paramValue(L_level), 128);  // reset forgot the change
}

TEST_F(ParamPanel, DefinitionsBeyondThePanelAreIgnored) {
    panel.selectEffect(engine, 1);
    // The second argument picks which definition with that label to read: the 12th radius slider
    // (index 11) has default 11.
    EXPECT_EQ(panel.paramValue(L_radius, 11), 11);
    EXPECT_EQ(panel.paramValue(L_radius, 12), 0);  // the 13th slider has no row
    int combos = 0, checks = 0;
    for (const ParamSlot& slot : panel.paramSlots) {
        combos += slot.defined && slot.kind == kSlotCombo;
        checks += slot.defined && slot.kind == kSlotCheck;
    }
    EXPECT_EQ(combos, 5);
    EXPECT_EQ(checks, 5);
    EXPECT_EQ(panel.paramValue(L_option, 4), 0);  // the fifth check's default
    EXPECT_EQ(panel.paramValue(L_option, 3), 1);
}

TEST_F(ParamPanel, HandlerAskedBeyondItsTableDefinesNothing) {
    panel.selectEffect(engine, 2);  // the handler has no case 2
    for (const ParamSlot& slot : panel.paramSlots) EXPECT_EQ(slot.defined, 0);
    // Selecting an effect that defines nothing also records no engine step.
    EXPECT_EQ(engine.run.steps.count, 0);
}

TEST_F(ParamPanel, PickModeComesFromTheEntryOrAChosenComboItem) {
    // Effect 0's entry has no pick flag, and neither does list item 0, 'line'.
    EXPECT_EQ(panel.currentPickMode(), 0u);
    controls[id(0, kSlotCombo)].selection = 1;  // "circle" is marked PickCentre
    EXPECT_TRUE(panel.controlChanged(id(0, kSlotCombo), false, false));
    EXPECT_EQ(panel.currentPickMode(), PickCentre);
    controls[id(0, kSlotCombo)].selection = 0;
    panel.controlChanged(id(0, kSlotCombo), false, false);
    EXPECT_EQ(panel.currentPickMode(), 0u);
    // Effect 2's entry carries PickCross, which decides the pick mode here.
    panel.selectEffect(engine, 2);
    EXPECT_EQ(panel.currentPickMode(), PickCross);
}

TEST(ParamPanelUnbound, WorksOnEffectMemoryAlone) {
    CAdjustCtrl panel;
    ImageEngine engine;
    panel.initCatalog(testCatalog());
    // initCatalog without controls leaves the panel unbound, yet the effect's parameter memory
    // still receives its defaults.
    panel.selectEffect(engine, 0);
    EXPECT_FALSE(panel.bound());
    EXPECT_EQ(panel.paramValue(L_level), 128);
    EXPECT_EQ(panel.paramValue(L_radius), 150);
    EXPECT_EQ(panel.paramValue(L_rgbFixedRatio), 1);
    // With no controls bound there is nothing to read, and no processing is asked for.
    EXPECT_FALSE(panel.controlChanged(kPanelControlIds[3][kSlotEdit], false, false));
}

}  // namespace
}  // namespace kestrova
