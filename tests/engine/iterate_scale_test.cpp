/*
 * Checks that IterateScale nests shrinking copies of the picture about a centre. The tests look at
 * the recorded step, the no-copy case, a half-size copy about the middle or about a picked point,
 * deeper nesting, and band runs. They also check that it matches IterateRotation with no turn.
 * Each pixel check reads a coordinate picture through at, so every output pixel can be traced back
 * to the input pixel it shows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/iterate/IterateRotation.h"
#include "engine/primitives/iterate/IterateScale.h"
#include "tests/engine/IterateFixture.h"

namespace kestrova {
namespace {

using namespace testing;  // the mapping fixtures

constexpr int32_t kSide = 21;
uint32_t at(const std::vector<uint32_t>& pixels, int32_t x, int32_t y) { return pixelAt(pixels, kSide, x, y); }

TEST(IterateScaleTest, NestsHalfSizeCopiesTowardTheCentre) {
    ImageEngine engine;
    IterateScale(engine, 8);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 8);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(kSide, kSide);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // A count of zero must return the input bytes unchanged.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { IterateScale(e, 0); }), in) << "no copies";
    // One copy: the picture at half size about the middle (10, 10) covers
    // 5 pixels either way of it.
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { IterateScale(e, 1); });
    EXPECT_EQ(at(out, 10, 10), at(in, 10, 10));
    // At half size, an output offset from the middle reads twice that offset in the input: 3 right
    // of (10, 10) reads 6 right, so (16, 10).
    EXPECT_EQ(at(out, 13, 10), at(in, 16, 10));
    EXPECT_EQ(at(out, 15, 15), at(in, 20, 20)) << "the copy's corner is the picture's";
    // (5, 7) is 5 left and 3 up of the middle, so it reads 10 left and 6 up, which is (0, 4).
    EXPECT_EQ(at(out, 5, 7), at(in, 0, 4));
    EXPECT_EQ(at(out, 16, 10), at(in, 16, 10)) << "outside the copy";
    EXPECT_EQ(at(out, 0, 0), at(in, 0, 0));
    // Three copies at 1/4^(1/3) steps: the innermost is a quarter of the
    // picture, 2.5 pixels either way, and shows the whole picture.
    const std::vector<uint32_t> deep = runRecorded(engine, *input, [](ImageEngine& e) { IterateScale(e, 3); });
    // At a quarter size, offsets grow fourfold: (12, 12) is 2 right and 2 down, so it reads 8
    // right and 8 down, (18, 18). Likewise (8, 10) reads (2, 10).
    EXPECT_EQ(at(deep, 12, 12), at(in, 18, 18));
    EXPECT_EQ(at(deep, 8, 10), at(in, 2, 10));
}

TEST(IterateScaleTest, ThePickedPointIsWhereTheCopiesMeet) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(kSide, kSide);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // 1/4 and 3/4 of the picture: the point (5, 15); the copy at half size
    // about it reaches from (2.5, 7.5) to (12.5, 17.5).
    const int32_t picked[2] = {2500, 7500};
    // The two values are taken as ten-thousandths of the picture, so 2500 and 7500 give the
    // quarter and three quarters. The pointer is cleared right after the run so the engine keeps
    // no pointer into this local array.
    engine.pickPoint = picked;
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { IterateScale(e, 1); });
    engine.pickPoint = nullptr;
    EXPECT_EQ(at(out, 5, 15), at(in, 5, 15));
    // (12, 15) is 7 right of the picked point, so at half size it reads 14 right, which is (19,
    // 15).
    EXPECT_EQ(at(out, 12, 15), at(in, 19, 15));
    // (5, 8) is 7 above the point and reads 14 above it, which is (5, 1).
    EXPECT_EQ(at(out, 5, 8), at(in, 5, 1));
    EXPECT_EQ(at(out, 13, 15), at(in, 13, 15)) << "outside the copy";
}

TEST(IterateScaleTest, IsTheRotationWithoutTurnsAndRunsInBands) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { IterateScale(e, 8); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    // Eight copies with a turn of 0 and a third word of 0 must give the same bytes as IterateScale
    // with eight copies.
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { IterateRotation(e, 8, 0, 0); }), runs.oneThread);
    // Large, negative and huge counts must still run on the tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { IterateScale(e, 32); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { IterateScale(e, -3); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { IterateScale(e, 100000); }));
}

}  // namespace
}  // namespace kestrova
