#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/MountainFold.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(MountainFoldTest, FlatPaperIsThePicture) {
    ImageEngine engine;
    MountainFold(engine, 8, 50, -30, 20);
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], -30);
    EXPECT_EQ(engine.run.steps.records[0].arguments[3], 20);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 7);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { MountainFold(e, 8, 0, 30, 10); }), pixelsOf(*input));
}

TEST(MountainFoldTest, FacesAreLitAndShadedAlongTheFolds) {
    ImageEngine engine;
    const DibPtr grey = testing::pictureOf(32, 16, {});
    for (int32_t i = 0; i < 32 * 16; ++i) grey->pixels[i] = testing::opaque(128, 128, 128);
    struct Row {
        int32_t angle;
        bool upright;  // folds running up and down: every column alike
    } rows[] = {{0, true}, {180, true}, {90, false}, {-90, false}};
    for (const Row& r : rows) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *grey, [=](ImageEngine& e) { MountainFold(e, 4, 100, r.angle, 0); });
        int32_t lighter = 0, darker = 0;
        for (int32_t y = 1; y < 15; ++y)
            for (int32_t x = 1; x < 31; ++x) {
                const uint32_t p = out[size_t(x + 32 * y)];
                EXPECT_EQ(p, r.upright ? out[size_t(x + 32)] : out[size_t(1 + 32 * y)]) << r.angle << " at " << x << "," << y;
                lighter += channelOf(p, 1) > 128, darker += channelOf(p, 1) < 128;
            }
        EXPECT_GT(lighter, 0) << r.angle;
        EXPECT_GT(darker, 0) << r.angle;
    }
    // Light and shade alternate: four pleats across 32 columns, each lit then
    // shaded, eight faces in all (the sides may cut a face in two).
    const std::vector<uint32_t> pleats = runRecorded(engine, *grey, [](ImageEngine& e) { MountainFold(e, 4, 100, 0, 0); });
    int32_t changes = 0;
    for (int32_t x = 1; x < 32; ++x)
        changes += (channelOf(pleats[size_t(x + 32 * 8)], 1) > 128) != (channelOf(pleats[size_t(x - 1 + 32 * 8)], 1) > 128);
    EXPECT_GE(changes, 6);
    EXPECT_LE(changes, 9);
}

TEST(MountainFoldTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { MountainFold(e, 8, 50, 30, -20); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { MountainFold(e, 16, 100, 45, 50); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { MountainFold(e, 0, 100, 720, -99); }));
}

}  // namespace
}  // namespace kestrova
