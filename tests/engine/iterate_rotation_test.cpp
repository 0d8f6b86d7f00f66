#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/iterate/IterateRotation.h"
#include "tests/engine/IterateFixture.h"

namespace kestrova {
namespace {

using namespace testing;  // the mapping fixtures

constexpr int32_t kSide = 21;
uint32_t at(const std::vector<uint32_t>& pixels, int32_t x, int32_t y) { return pixelAt(pixels, kSide, x, y); }

TEST(IterateRotationTest, TurnsEachCopyAFurtherStep) {
    ImageEngine engine;
    IterateRotation(engine, 32, 210, 0);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 210);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(kSide, kSide);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // One half-size copy about the middle (10, 10) turned a quarter: the
    // pixel 3 right of the middle shows the picture 6 above it.
    const std::vector<uint32_t> quarter =
        runRecorded(engine, *input, [](ImageEngine& e) { IterateRotation(e, 1, 90, 0); });
    EXPECT_EQ(at(quarter, 13, 10), at(in, 10, 4));
    EXPECT_EQ(at(quarter, 10, 13), at(in, 16, 10));
    EXPECT_EQ(at(quarter, 15, 15), at(in, 20, 0)) << "a corner of the copy is the next corner of the picture";
    EXPECT_EQ(at(quarter, 10, 10), at(in, 10, 10));
    EXPECT_EQ(at(quarter, 16, 10), at(in, 16, 10)) << "outside the copy";
    // Two copies a quarter each: the innermost (a quarter of the size by the
    // third word, 25 percent) turned a half.
    const std::vector<uint32_t> half =
        runRecorded(engine, *input, [](ImageEngine& e) { IterateRotation(e, 2, 180, 25); });
    EXPECT_EQ(at(half, 12, 10), at(in, 2, 10));
    EXPECT_EQ(at(half, 10, 8), at(in, 10, 18));
}

TEST(IterateRotationTest, SpiralsSymmetricallyAndRunsInBands) {
    ImageEngine engine;
    // Copies turned by quarter turns keep a picture that is its own quarter
    // turn; turning the other way gives the mirror image.
    const DibPtr mirrored = testing::mirroredPicture(kSide, kSide);
    EXPECT_TRUE(testing::turnsIntoItself(
        runRecorded(engine, *mirrored, [](ImageEngine& e) { IterateRotation(e, 4, 360, 0); }), kSide));
    const std::vector<uint32_t> one =
        runRecorded(engine, *mirrored, [](ImageEngine& e) { IterateRotation(e, 6, 100, 0); });
    const std::vector<uint32_t> other =
        runRecorded(engine, *mirrored, [](ImageEngine& e) { IterateRotation(e, 6, -100, 0); });
    EXPECT_NE(one, other);
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x)
            EXPECT_TRUE(testing::alike(at(one, x, y), at(other, kSide - 1 - x, y))) << x << " " << y;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { IterateRotation(e, 32, 210, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { IterateRotation(e, 32, 360, 0); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { IterateRotation(e, 0, 90, 150); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { IterateRotation(e, 5, -720, -5); }));
}

}  // namespace
}  // namespace kestrova
