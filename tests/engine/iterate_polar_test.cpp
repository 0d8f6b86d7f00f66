#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/iterate/IteratePolar.h"
#include "tests/engine/IterateFixture.h"

namespace kestrova {
namespace {

using namespace testing;  // the mapping fixtures

// On 9 x 7 pixels the middle (4, 3) lies 5 from every corner, so whole
// distances fall on whole rows: with 5 copies outward each pixel of distance
// is one copy, and shifted half a copy out every such pixel reads row 3.
constexpr int32_t kWidth = 9, kHeight = 7;
uint32_t at(const std::vector<uint32_t>& pixels, int32_t x, int32_t y) { return pixelAt(pixels, kWidth, x, y); }

TEST(IteratePolarTest, WrapsCopiesAroundAndOutward) {
    ImageEngine engine;
    IteratePolar(engine, 5, 0, 50);
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], 50);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(kWidth, kHeight);
    const std::vector<uint32_t> in = pixelsOf(*input);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { IteratePolar(e, 5, 0, 50); });
    // Around: five copies of the width clockwise from straight up, so up is
    // the left side, right a quarter turn (1.25 copies), down 2.5 copies,
    // left 3.75 copies.
    EXPECT_EQ(at(out, 4, 0), at(in, 0, 3));
    EXPECT_EQ(at(out, 8, 3), at(in, 2, 3));
    EXPECT_EQ(at(out, 4, 6), at(in, 4, 3));
    EXPECT_EQ(at(out, 0, 3), at(in, 6, 3));
    // Shifted a quarter copy around.
    const std::vector<uint32_t> shifted =
        runRecorded(engine, *input, [](ImageEngine& e) { IteratePolar(e, 5, 25, 50); });
    EXPECT_EQ(at(shifted, 4, 0), at(in, 2, 3));
    EXPECT_EQ(at(shifted, 4, 6), at(in, 6, 3));
    // One copy is the plain polar wrap: the middle reads the top row, the
    // corners the bottom row.
    const std::vector<uint32_t> one = runRecorded(engine, *input, [](ImageEngine& e) { IteratePolar(e, 1, 0, 0); });
    EXPECT_EQ(at(one, 4, 3), at(in, 0, 0));
    EXPECT_NE(one, out);
}

TEST(IteratePolarTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { IteratePolar(e, 2, 30, 70); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { IteratePolar(e, 10, 100, 100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { IteratePolar(e, 0, -50, 1000); }));
}

}  // namespace
}  // namespace kestrova
