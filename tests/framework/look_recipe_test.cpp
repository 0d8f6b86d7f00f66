/*
 * Tests the plain-text look format. parseLook reads a header line, then resolution and scaling,
 * then effect lines, each followed by its parameter lines; formatLook writes the same text back. A
 * table of bad texts checks that parsing refuses each one with a reason naming the problem. A
 * second table, built on a real catalog effect, checks that setUpLookStep refuses steps that do
 * not match what the effect defines. Finally a valid step is put onto the panel and read back
 * unchanged through lookStepFromPanel.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/EffectCatalog.h"
#include "engine/core/ImageEngine.h"
#include "framework/LookRecipe.h"

namespace kestrova {
namespace {

// The first effect, category 1 effect 5, carries two sliders, a list, a check and a picked point;
// the second, category 0 effect 23, carries none. formatLook must reproduce this text byte for
// byte.
constexpr const char* kTwoEffects =
    "kestrova-look 1\n"
    "resolution 15\n"
    "scaling 2\n"
    "effect 1:5\n"
    "slider 0 40\n"
    "slider 3 -7\n"
    "combo 0 2\n"
    "check 1 0\n"
    "point 5000 2500\n"
    "effect 0:23\n";

TEST(LookRecipe, TextAndLookGiveEachOtherBack) {
    std::string reason;
    const std::optional<Look> look = parseLook(kTwoEffects, reason);
    ASSERT_TRUE(look) << reason;
    EXPECT_EQ(look->resolution, 15);
    EXPECT_EQ(look->scaling, 2);
    ASSERT_EQ(look->steps.size(), 2u);
    const LookStep& first = look->steps[0];
    EXPECT_EQ(first.category, 1);
    EXPECT_EQ(first.effect, 5);
    EXPECT_EQ(first.sliders, (std::vector<LookParameter>{{0, 40}, {3, -7}}));
    EXPECT_EQ(first.combos, (std::vector<LookParameter>{{0, 2}}));
    EXPECT_EQ(first.checks, (std::vector<LookParameter>{{1, 0}}));
    EXPECT_EQ(first.point, (std::pair<int32_t, int32_t>{5000, 2500}));
    EXPECT_TRUE(look->steps[1].sliders.empty());
    EXPECT_FALSE(look->steps[1].point);
    // Equal output means formatLook writes the parameter lines in the order shown above: sliders,
    // combos, checks, then the point.
    EXPECT_EQ(formatLook(*look), kTwoEffects);
    // The last newline may be missing; nothing else changes.
    const std::string unended = std::string(kTwoEffects).substr(0, std::string(kTwoEffects).size() - 1);
    // Comparing optionals: they are equal only if both hold a look and the two looks compare
    // equal.
    EXPECT_EQ(parseLook(unended, reason), look);
}

TEST(LookRecipe, TamperedOrForeignTextsAreRefusedWithTheirReason) {
    const std::string head = "kestrova-look 1\nresolution 15\nscaling 2\n";
    std::string manyEffects = head;
    // Writes kLookMaxSteps + 1 effect lines, one more than the limit allows.
    for (size_t i = 0; i <= kLookMaxSteps; ++i) manyEffects += "effect 0:0\n";
    struct Row {
        std::string text;
        std::string reason;  // a part of the reason given
    } rows[] = {
        {"", "not a look"},
        {"Software\0Kestrova", "not a look"},
        {"kestrova-look\n", "not a look"},
        {"kestrova-look 2\nresolution 15\nscaling 2\neffect 0:0\n", "version '2'"},
        {"kestrova-look 01x\n", "version '01x'"},
        {"kestrova-look 1\r\nresolution 15\r\n", "version"},  // line ends of another system
        {"kestrova-look 1\n", "holds no effect"},
        {head, "holds no effect"},
        {"kestrova-look 1\neffect 0:0\n", "resolution and scaling come before"},
        {"kestrova-look 1\nresolution 15\neffect 0:0\n", "resolution and scaling come before"},
        {head + "effect 0:0\nscaling 1\n", "scaling given twice"},
        {head + "resolution 15\neffect 0:0\n", "resolution given twice"},
        {"kestrova-look 1\nresolution 34\nscaling 2\neffect 0:0\n", "no resolution 34 (0..33)"},
        {"kestrova-look 1\nresolution 15\nscaling 5\neffect 0:0\n", "no scaling 5 (0..4)"},
        {"kestrova-look 1\nresolution -1\nscaling 2\neffect 0:0\n", "no resolution -1"},
        {"kestrova-look 1\nresolution 15 2\nscaling 2\neffect 0:0\n", "one whole number"},
        {head + "effect 8:0\n", "no category 8"},
        {head + "effect -1:0\n", "no category -1"},
        {head + "effect 0:-3\n", "no effect -3"},
        {head + "effect 0:1000\n", "no effect 1000"},
        {head + "effect 0:1:2\n", "CATEGORY:EFFECT"},
        {head + "effect 0\n", "CATEGORY:EFFECT"},
        {head + "effect 0:x\n", "CATEGORY:EFFECT"},
        {head + "slider 0 1\neffect 0:0\n", "a parameter before any effect"},
        {head + "effect 0:0\nslider 12 0\n", "no slider row 12 (0..11)"},
        {head + "effect 0:0\ncombo 5 0\n", "no combo row 5 (0..4)"},
        {head + "effect 0:0\ncheck -1 0\n", "no check row -1"},
        {head + "effect 0:0\nslider 0 +5\n", "two whole numbers"},
        {head + "effect 0:0\nslider 0 5x\n", "two whole numbers"},
        {head + "effect 0:0\nslider 0 -\n", "two whole numbers"},
        {head + "effect 0:0\nslider 0 --5\n", "two whole numbers"},
        {head + "effect 0:0\nslider 0 2147483648\n", "two whole numbers"},  // past 32 bits
        {head + "effect 0:0\nslider 0  5\n", "two whole numbers"},          // two blanks
        {head + "effect 0:0\nslider 0 5 \n", "two whole numbers"},          // a blank at the end
        {head + "effect 0:0\nslider 0 1\nslider 0 2\n", "slider row 0 given twice"},
        {head + "effect 0:0\ncheck 0 2\n", "a check is 0 or 1"},
        {head + "effect 0:0\ncombo 0 -1\n", "a negative list item"},
        {head + "effect 0:0\npoint 10000 0\n", "outside 0..9999"},
        {head + "effect 0:0\npoint 0 -1\n", "outside 0..9999"},
        {head + "effect 0:0\npoint 1 1\npoint 2 2\n", "a second point"},
        {head + "effect 0:0\ncolour 1 2\n", "unknown item 'colour'"},
        {head + "effect 0:0\n\neffect 0:1\n", "unknown item ''"},  // an empty line
        {head + "effect 0:0\nslider\t0 1\n", "unknown item"},
        {manyEffects, "more than 256 effects"},
        {std::string(kLookMaxText + 1, 'k'), "longer than 65536 bytes"},
    };
    // Each row must fail, and its reason must contain the expected fragment. Together the rows
    // check these ranges: resolution 0..33, scaling 0..4, slider rows 0..11, combo rows 0..4,
    // point 0..9999. Numbers may have no plus sign, no extra blanks, no trailing text and no value
    // past 32 bits.
    for (const Row& r : rows) {
        std::string reason;
        // parseLook returns an empty optional when it refuses a text.
        EXPECT_FALSE(parseLook(r.text, reason)) << r.text;
        EXPECT_NE(reason.find(r.reason), std::string::npos) << r.text << "\n gives: " << reason;
    }
}

// The first built effect with at least one slider and one list, set up on the panel.
LookStep effectWithSliderAndList(CAdjustCtrl& panel, ImageEngine& engine) {
    // Categories and effects are walked in catalog order, so the same effect is found on every
    // run.
    for (int32_t c = 0; c < kCategories; ++c) {
        for (int32_t e = 0; e < panel.categories[c].count; ++e) {
            if (!panel.effectAvailable(c, e)) continue;
            panel.selectCategory(c);
            panel.selectEffect(engine, e);
            // Resetting puts every parameter at its default, so the step read back holds defaults
            // rather than values remembered from earlier use.
            panel.resetPanel();
            // A null point leaves the step without a point.
            const LookStep step = lookStepFromPanel(panel, nullptr);
            if (!step.sliders.empty() && !step.combos.empty()) return step;
        }
    }
    // Returns an empty step if no effect qualifies; the caller's ASSERT on its sliders then stops
    // the test.
    return {};
}

TEST(LookRecipe, StepsAreCheckedAgainstWhatTheEffectDefines) {
    CAdjustCtrl panel;
    panel.initCatalog(effectCatalog());
    ImageEngine engine;
    const LookStep valid = effectWithSliderAndList(panel, engine);
    ASSERT_FALSE(valid.sliders.empty());
    const ParamSlot& slider = panel.slotAt(valid.sliders[0].row, kSlotLabel);
    // The number of labels in the list is one past its last valid item index.
    const int32_t items = countLabels(panel.slotAt(valid.combos[0].row, kSlotCombo).label);
    // Finds the first row whose label slot is not defined. It stays kPanelRows if every row is
    // used, and the case that needs it is then skipped.
    int32_t unusedRow = 0;
    while (unusedRow < kPanelRows && panel.slotAt(unusedRow, kSlotLabel).defined) ++unusedRow;

    struct Row {
        const char* fault;
        LookStep step;
        std::string reason;
    };
    std::vector<Row> rows;
    rows.push_back({"no such effect", valid, "which this program does not have"});
    rows.back().step.effect = panel.categories[valid.category].count;
    // Each bad row starts from a copy of valid and breaks exactly one thing; for the first, count
    // is one past the last effect index in that category.
    rows.push_back({"slider below its range", valid, "is outside"});
    rows.back().step.sliders[0].value = slider.minimum - 1;
    rows.push_back({"slider above its range", valid, "is outside"});
    rows.back().step.sliders[0].value = slider.maximum + 1;
    rows.push_back({"list item past the end", valid, "past the end of its"});
    rows.back().step.combos[0].value = items;
    rows.push_back({"a slider left out", valid, "sliders; the look gives"});
    // Removes one slider, leaving fewer than the effect defines.
    rows.back().step.sliders.pop_back();
    rows.push_back({"a list left out", valid, "lists; the look gives"});
    rows.back().step.combos.clear();
    if (unusedRow < kPanelRows) {
        rows.push_back({"a slider the effect does not have", valid, "has no slider in row"});
        rows.back().step.sliders.push_back({unusedRow, 0});
    }
    for (int32_t c = 0; c < kCategories; ++c) {
        for (int32_t e = 0; e < panel.categories[c].count; ++e) {
            if (panel.effectAvailable(c, e)) continue;
            // The aggregate order is category, effect, sliders, combos, checks, point.
            rows.push_back({"an effect not built", {c, e, {}, {}, {}, std::nullopt}, "not built yet"});
            // Ends the outer loop as well, so only the first unbuilt effect is used.
            c = kCategories;
            break;
        }
    }
    for (const Row& r : rows) {
        std::string reason;
        EXPECT_FALSE(setUpLookStep(panel, engine, r.step, reason)) << r.fault;
        EXPECT_NE(reason.find(r.reason), std::string::npos) << r.fault << ": " << reason;
    }

    // The step as it was read goes onto the panel, which then gives it back.
    LookStep changed = valid;
    // Both ends of each range are in bounds: the slider's maximum and the list's last item.
    changed.sliders[0].value = slider.maximum;
    changed.combos[0].value = items - 1;
    changed.point = std::pair{1234, 9999};
    std::string reason;
    ASSERT_TRUE(setUpLookStep(panel, engine, changed, reason)) << reason;
    const int32_t point[2] = {1234, 9999};
    // The point passed equals the step's own point, so the step read back keeps it.
    EXPECT_EQ(lookStepFromPanel(panel, point), changed);
    // A point outside the picture is not in force and is not kept.
    const int32_t outside[2] = {10000, 5};
    // 10000 is past the 0..9999 range.
    EXPECT_FALSE(lookStepFromPanel(panel, outside).point);
}

}  // namespace
}  // namespace kestrova
