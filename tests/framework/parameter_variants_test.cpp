#include <gtest/gtest.h>

#include <set>

#include "engine/core/ImageEngine.h"
#include "framework/ParameterVariants.h"

namespace kestrova {
namespace {

constexpr LabelText L_amount{0, "amount", "量", "quantitas", 0};
constexpr LabelText L_offset{0, "offset", "ずれ", "translatio", 0};
constexpr LabelText L_tint{ColourParameterMark, "tint", "色味", "tinctura", 0};
constexpr LabelText L_mirror{0, "mirror", "反転", "speculum", 0};
constexpr LabelText Shapes[] = {{0, "round", "丸", "rotundus", 0}, {0, "square", "四角", "quadratus", 0},
                                {0, "star", "星", "stella", 0}, EndOfLabels};

// A slider on a grid of 25 from -100 (so its points are -100, -75 .. 100), one
// whose range is not a whole number of steps, a colour, a list and a check.
void defineTestEffect(CAdjustCtrl& panel) {
    panel.defineSlider(L_amount, -100, 100, 0, 25);
    panel.defineSlider(L_offset, 3, 20, 3, 5);
    panel.defineSlider(L_tint, 0, 0xFFFFFF, 0, 4096, kShowHex);
    panel.defineCombo(Shapes, 0);
    panel.defineCheck(L_mirror, 0);
}

TEST(ParameterVariants, ASeedGivesTheSameSetsEveryTimeAndAnotherSeedOthers) {
    CAdjustCtrl panel;
    defineTestEffect(panel);
    const std::vector<LookStep> first = parameterVariants(panel, 9, 42);
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(parameterVariants(panel, 9, 42), first);
    EXPECT_NE(parameterVariants(panel, 9, 43), first);
    // A shorter run of the same seed is the start of the longer one.
    const std::vector<LookStep> three = parameterVariants(panel, 3, 42);
    EXPECT_TRUE(std::equal(three.begin(), three.end(), first.begin()));
}

TEST(ParameterVariants, ValuesStayOnTheirGridsWithinTheirRanges) {
    CAdjustCtrl panel;
    defineTestEffect(panel);
    std::set<int32_t> amounts, offsets, shapes, mirrors;
    bool tintOffGrid = false;
    for (const LookStep& v : parameterVariants(panel, 400, 7)) {
        ASSERT_EQ(v.sliders.size(), 3u);
        ASSERT_EQ(v.combos.size(), 1u);
        ASSERT_EQ(v.checks.size(), 1u);
        amounts.insert(v.sliders[0].value);
        offsets.insert(v.sliders[1].value);
        const int32_t tint = v.sliders[2].value;
        EXPECT_TRUE(tint >= 0 && tint <= 0xFFFFFF) << tint;
        tintOffGrid = tintOffGrid || tint % 4096 != 0;
        shapes.insert(v.combos[0].value);
        mirrors.insert(v.checks[0].value);
    }
    // Every point of each grid comes up in 400 draws, and nothing else.
    EXPECT_EQ(amounts, (std::set<int32_t>{-100, -75, -50, -25, 0, 25, 50, 75, 100}));
    EXPECT_EQ(offsets, (std::set<int32_t>{3, 8, 13, 18}));  // 23 would pass the maximum
    EXPECT_TRUE(tintOffGrid) << "a colour may be any colour, not only multiples of its page";
    EXPECT_EQ(shapes, (std::set<int32_t>{0, 1, 2}));
    EXPECT_EQ(mirrors, (std::set<int32_t>{0, 1}));
}

TEST(ParameterVariants, LabelsListSlidersListsAndChecks) {
    LookStep step;
    step.sliders = {{0, -25}, {1, 8}};
    step.combos = {{0, 2}};
    step.checks = {{0, 1}, {1, 0}};
    EXPECT_EQ(variantLabel(step), "-25 8 / 2 / 1 0");
    step.combos.clear();
    EXPECT_EQ(variantLabel(step), "-25 8 / 1 0");
    EXPECT_EQ(variantLabel(LookStep{}), "");
}

}  // namespace
}  // namespace kestrova
