#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/smooth/SnnFilter.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EdgeFixture.h"

namespace kestrova {
namespace {

using testing::greyPicture;
using testing::greyWord;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class SnnFilterTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(SnnFilterTest, RecordsOneIndependentStep) {
    SnnFilter(engine, 4);
    ASSERT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 4);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
}

TEST_F(SnnFilterTest, EachPairGivesItsNearerPixel) {
    // Around the centre 20: left 10 / right 200 gives 10; up 30 / down 30
    // gives 30; up-left 0 / down-right 40 are equally near and give half of
    // each (20); up-right 100 / down-left 25 gives 25. (10 + 30 + 20 + 25) / 4
    // = 21.25, rounded to 21.
    const int32_t levels[9] = {0, 30, 100, 10, 20, 200, 25, 30, 40};
    const DibPtr input = greyPicture(3, 3, [&](int32_t x, int32_t y) { return levels[x + 3 * y]; });
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { SnnFilter(e, 1); });
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[4], greyWord(21));
}

TEST_F(SnnFilterTest, OnOneLineThePairsRepeatAndTheMeanRoundsHalvesUp) {
    // A 1 x 3 picture, radius 1, the middle pixel 10: the lines above and
    // below repeat the one line, so the pair (right, left) counts three times
    // and the vertical pair gives the middle itself: (3 x nearer + 10) / 4.
    struct Row {
        int32_t left, right, middle;
    } rows[] = {
        {9, 12, 9},   // 37 / 4 = 9.25
        {8, 12, 10},  // equally near: half of each, 10
        {5, 12, 12},  // 46 / 4 = 11.5 rounds up, truncation would give 11
        {6, 13, 12},  // 49 / 4 = 12.25
    };
    for (const Row& r : rows) {
        const DibPtr input = greyPicture(3, 1, [&](int32_t x, int32_t) { return x == 0 ? r.left : x == 1 ? 10 : r.right; });
        const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { SnnFilter(e, 1); });
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[1], greyWord(r.middle)) << r.left << " " << r.right;
    }
}

TEST_F(SnnFilterTest, StraightEdgeStaysSharp) {
    // Every pair straddling a straight edge has one pixel on the centre's
    // side, so a step between two flat halves comes through unchanged.
    const DibPtr input = greyPicture(7, 5, [](int32_t x, int32_t) { return x < 3 ? 0 : 255; });
    for (int32_t radius : {1, 2, 4})
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { SnnFilter(e, radius); }), pixelsOf(*input)) << radius;
}

TEST_F(SnnFilterTest, DegenerateRadiiAndPictures) {
    const DibPtr varied = variedPicture(9, 5);
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { SnnFilter(e, 0); }), pixelsOf(*varied));
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { SnnFilter(e, -3); }), pixelsOf(*varied));
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}}) {
        const DibPtr flat = greyPicture(w, h, [](int32_t, int32_t) { return 77; });
        EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { SnnFilter(e, 20); }), pixelsOf(*flat));
    }
}

TEST_F(SnnFilterTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { SnnFilter(e, 4); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
