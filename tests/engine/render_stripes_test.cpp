/*
 * Tests RenderStripes by rendering varied pictures with a fixed seed and base kBlack. Each result
 * is printed as text rows of '.', '#' and '?' so that a whole layout can be compared in one
 * string. The tests cover the layout of each course, per-stripe random hues replayed from the
 * run's seed, a colour shared by all stripes when the value carries a hue, and width 0. They also
 * check that row or column order and one or three threads give identical bytes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/ColourValue.h"
#include "engine/primitives/pattern/RenderStripes.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EngineDraws.h"

namespace kestrova {
namespace {

using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

constexpr int32_t kBlack = 0x1676400;
constexpr int32_t kWhite = 0x1676464;
constexpr int32_t kRandomHue = 0x1676432;  // hue -1, saturation 100, lightness 50
constexpr int32_t kRed = 0x1686432;        // hue 0, saturation 100, lightness 50

std::vector<uint32_t> stripes(ImageEngine& engine, int32_t width, int32_t height, int32_t stripeWidth,
                              int32_t stripeColour, int32_t course, bool columnsFirst = false) {
    const DibPtr input = variedPicture(width, height);
    return runRecorded(engine, *input, [&](ImageEngine& e) {
        // Seed 113 * 3 is shared with the EngineDraws replay in the random-hue test and with the
        // threaded runs below.
        SetSeed(e, 113 * 3);
        // Column-first order is set only on request, so the last test can compare it with the
        // default row order.
        if (columnsFirst) SetColumnsFirst(e);
        RenderStripes(e, stripeWidth, stripeColour, kBlack, course);
    });
}

// A picture drawn as text: '.' the black base, '#' red stripes.
std::string picture(const std::vector<uint32_t>& words, int32_t width) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        // Any colour other than the black base or pure red becomes '?', so a stray colour fails
        // the whole-string comparison.
        text += words[i] == 0xFF000000u ? '.' : words[i] == 0xFFFF0000u ? '#' : '?';
        // '/' closes each row, which keeps rows apart in the expected strings.
        if (int32_t(i % size_t(width)) == width - 1) text += '/';
    }
    return text;
}

TEST(RenderStripes, StripesFollowTheirCourse) {
    // The 9 x 9 picture's centre is (4, 4). Straight stripes start at the
    // edge with the base colour; rings, squares and diamonds at the centre.
    struct Case {
        int32_t width, height, stripeWidth, course;
        const char* expected;
    } cases[] = {
        {8, 2, 2, kStripesVertical, "..##..##/..##..##/"},
        {3, 5, 2, kStripesHorizontal, ".../.../###/###/.../"},
        {5, 3, 1, kStripesDiagonal, ".#.#./#.#.#/.#.#./"},
        {9, 9, 2, kStripesCircle,
         "........./..#####../.#######./.##...##./.##...##./.##...##./.#######./..#####../........./"},
        {9, 9, 2, kStripesSquare,
         "........./.#######./.#######./.##...##./.##...##./.##...##./.#######./.#######./........./"},
        {9, 9, 2, kStripesRhombus,
         ".##...##./##..#..##/#..###..#/..##.##../.##...##./..##.##../#..###..#/##..#..##/.##...##./"},
    };
    ImageEngine engine;
    for (const Case& c : cases)
        EXPECT_EQ(picture(stripes(engine, c.width, c.height, c.stripeWidth, kRed, c.course), c.width), c.expected)
            << "course " << c.course;
}

TEST(RenderStripes, AColourWithoutAHueGivesEveryOddStripeItsOwnHue) {
    // Vertical stripes of width 1 on 12 x 2: stripe k is column k; its
    // colour is entry k of width + height = 14 draws of the run's seed.
    testing::EngineDraws draws{113 * 3};
    // There are 14 entries, one per possible stripe index, because the run draws width + height =
    // 12 + 2 values.
    std::vector<uint32_t> expected(14);
    for (uint32_t& word : expected) {
        // The hue is the draw modulo 10000 scaled to 0..359; a draw ending in 5000 gives 180.
        const int32_t hue = int32_t((draws.next() % 10000) * 360 / 10000);
        // The hue is put back with 360 added, keeping kRandomHue's saturation and lightness.
        const int32_t rgb = ColourValueToRGB(((hue << 16) | (kRandomHue & 0xFFFF)) + 0x1680000);
        // The low byte of the returned RGB becomes red in the ARGB word, which reverses the byte
        // order.
        word = 0xFF000000u | uint32_t(rgb & 0xFF) << 16 | uint32_t(rgb & 0xFF00) | uint32_t(rgb >> 16 & 0xFF);
    }
    ImageEngine engine;
    const std::vector<uint32_t> out = stripes(engine, 12, 2, 1, kRandomHue, kStripesVertical);
    std::set<uint32_t> colours;
    for (int32_t x = 0; x < 12; ++x) {
        for (int32_t y = 0; y < 2; ++y)
            EXPECT_EQ(out[size_t(x + 12 * y)], x % 2 ? expected[size_t(x)] : 0xFF000000u) << x << "," << y;
        if (x % 2) colours.insert(out[size_t(x)]);
    }
    // Requiring only five distinct colours out of six stripes allows two stripes to draw the same
    // hue.
    EXPECT_GE(colours.size(), 5u) << "six odd stripes, each its own hue";
}

TEST(RenderStripes, AColourWithAHueIsSharedByAllOddStripes) {
    ImageEngine engine;
    // kWhite has a fixed hue, so every odd column is the same white.
    const std::vector<uint32_t> out = stripes(engine, 10, 3, 1, kWhite, kStripesVertical);
    for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(out[size_t(x)], x % 2 ? 0xFFFFFFFFu : 0xFF000000u) << x;
}

TEST(RenderStripes, WidthZeroDrawsOnePixelStripes) {
    ImageEngine engine;
    // Width 0 gives the same alternating single columns as width 1.
    EXPECT_EQ(picture(stripes(engine, 4, 1, 0, kRed, kStripesVertical), 4), ".#.#/");
}

TEST(RenderStripes, RowsOrColumnsAndOneThreadOrThreeGiveTheSameStripes) {
    ImageEngine engine;
    const DibPtr input = variedPicture(37, 29);
    // Every course from kStripesVertical through kStripesRhombus is covered.
    for (int32_t course = kStripesVertical; course <= kStripesRhombus; ++course) {
        const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *input, [&](ImageEngine& e) {
            SetSeed(e, 113 * 3);
            RenderStripes(e, 3, kRandomHue, kBlack, course);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << course;
        // stripes() builds an equal variedPicture(37, 29) with the same seed and colours, so a
        // column-first run must match the row run exactly.
        EXPECT_EQ(stripes(engine, 37, 29, 3, kRandomHue, course, true), runs.oneThread) << course;
    }
}

}  // namespace
}  // namespace kestrova
