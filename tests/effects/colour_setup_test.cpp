/*
 * Checks how the parameter panel sets up the effects of category 0. It covers temperature's slider
 * range, which effect picks a point, the compositing combo defaults for two effects, and how
 * brightness and contrast link their channel sliders. Each test selects an effect on a panel whose
 * catalog and category were loaded in SetUp, then reads its slots.
 */
#include <gtest/gtest.h>

#include "effects/EffectCatalog.h"
#include "engine/core/ImageEngine.h"
#include "framework/CAdjustCtrl.h"
#include "labels/CompositingList.h"
#include "labels/ParameterLabels.h"

namespace kestrova {
namespace {

class ColourSetup : public ::testing::Test {
protected:
    CAdjustCtrl panel;
    ImageEngine engine;
    void SetUp() override {
        panel.initCatalog(effectCatalog());
        panel.selectCategory(0);
    }
    // Counts the defined slots of one kind across all panel slots, so an effect showing any extra
    // control of that kind fails the exact counts.
    int definedOfKind(int32_t kind) const {
        int count = 0;
        for (const ParamSlot& slot : panel.paramSlots) count += slot.defined && slot.kind == kind;
        return count;
    }
};

TEST_F(ColourSetup, TemperatureHasOneSlider) {
    panel.selectEffect(engine, 6);
    const ParamSlot& slider = panel.slotAt(0, kSlotTrackbar);
    EXPECT_EQ(slider.label, &L_temperature);
    EXPECT_EQ(slider.minimum, 1000);
    EXPECT_EQ(slider.maximum, 10000);
    EXPECT_EQ(slider.defaultValue, 5500);
    EXPECT_EQ(slider.step, 500);
    EXPECT_EQ(definedOfKind(kSlotTrackbar), 1);
    EXPECT_EQ(definedOfKind(kSlotCombo), 0);
    EXPECT_EQ(definedOfKind(kSlotCheck), 0);
}

TEST_F(ColourSetup, OnlyColourSubstitutionPicksAPoint) {
    for (int32_t effect = 0; effect < panel.category().count; ++effect) {
        panel.selectEffect(engine, effect);
        // Only effect 28 may report PickCross; every other effect must report 0.
        EXPECT_EQ(panel.currentPickMode(), effect == 28 ? PickCross : 0) << effect;
    }
}

TEST_F(ColourSetup, LensFiltersAndGradientVignetteOfferTheCompositingList) {
    // Effect 35 must default to item 18 of the list, and effect 44 to item 17.
    for (auto [effect, defaultItem] : {std::pair{35, 18}, {44, 17}}) {
        panel.selectEffect(engine, effect);
        const ParamSlot& combo = panel.slotAt(0, kSlotCombo);
        EXPECT_EQ(combo.label, CompositingList) << effect;
        EXPECT_EQ(panel.readSlotControl(&combo), defaultItem) << effect;
    }
}

TEST_F(ColourSetup, BrightnessAndContrastLinkTheirChannelsToTheFixedRatio) {
    for (int32_t effect : {1, 2}) {
        panel.selectEffect(engine, effect);
        EXPECT_EQ(panel.slotAt(0, kSlotCheck).label, &L_rgbFixedRatio);
        for (int32_t row = 0; row < 3; ++row) EXPECT_EQ(panel.slotAt(row, kSlotTrackbar).linkGroup, 1) << effect;
        EXPECT_EQ(panel.slotAt(3, kSlotTrackbar).linkGroup, 0) << effect;
        // Moving red moves green and blue while the ratio is fixed.
        panel.pushSlotValue(panel.slotAt(0, kSlotLabel), 40, false);
        // The value is pushed unlinked, then propagated. Blue in link group 1 follows red to 40,
        // while luminance in row 3, in group 0, stays 0.
        panel.propagateRowValue(panel.slotAt(0, kSlotLabel), 40);
        EXPECT_EQ(panel.paramValue(L_blue), 40) << effect;
        EXPECT_EQ(panel.paramValue(L_luminance), 0) << effect;
    }
}

}  // namespace
}  // namespace kestrova
