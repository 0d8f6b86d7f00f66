#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/primitives/warp/WrinkleFold.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

DibPtr greyPicture(int32_t width, int32_t height) {
    DibPtr grey = testing::pictureOf(width, height, {});
    for (int32_t i = 0; i < width * height; ++i) grey->pixels[i] = testing::opaque(128, 128, 128);
    return grey;
}

TEST(WrinkleFoldTest, FlatPaperIsThePicture) {
    ImageEngine engine;
    WrinkleFold(engine, 5, -25, 30);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 5);
    EXPECT_EQ(record.arguments[1], -25);
    EXPECT_EQ(record.arguments[2], 30);
    EXPECT_EQ(record.independentLines, 1);
    const DibPtr input = testing::variedPicture(41, 29);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { WrinkleFold(e, 5, 0, 0); }), pixelsOf(*input));
}

// Grey paper shows only the light: flat facets, each one shade, lit and
// shaded ones both; the other sign of dose raises what was pushed in, so
// every lit pixel turns shaded and the other way round.
TEST(WrinkleFoldTest, FacetsAreLitByTheirSlopeAndDoseSignTurnsTheRelief) {
    ImageEngine engine;
    const DibPtr grey = greyPicture(120, 90);
    SetSeed(engine, 113 * 50);
    auto fold = [](int32_t dose) {
        return [dose](ImageEngine& e) {
            SetSeed(e, 113 * 50);
            WrinkleFold(e, 3, dose, 0);
        };
    };
    const std::vector<uint32_t> pushed = runRecorded(engine, *grey, fold(-25));
    const std::vector<uint32_t> raised = runRecorded(engine, *grey, fold(25));
    int32_t lit = 0, shaded = 0;
    std::set<int32_t> levels;
    for (size_t i = 0; i < pushed.size(); ++i) {
        const int32_t a = channelOf(pushed[i], 1), b = channelOf(raised[i], 1);
        levels.insert(a);
        lit += a > 128, shaded += a < 128;
        if (a > 128) {
            EXPECT_LT(b, 128) << i;
        }
        if (a < 127) {  // darkening takes a shade more than lightening to move 128
            EXPECT_GT(b, 128) << i;
        }
        EXPECT_EQ(channelOf(pushed[i], 0), a);  // grey stays grey
    }
    EXPECT_GT(lit, 500);
    EXPECT_GT(shaded, 500);
    // 8 x 6 cells of two facets each, and a few more around them.
    EXPECT_GT(levels.size(), size_t(10));
    EXPECT_LT(levels.size(), size_t(200));
}

// The facets move the picture: a stronger fold moves more pixels, a
// different seed crumples differently.
TEST(WrinkleFoldTest, DoseAndSeedChangeTheCrumple) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(80, 60);
    auto fold = [](int32_t seed, int32_t dose) {
        return [=](ImageEngine& e) {
            SetSeed(e, seed);
            WrinkleFold(e, 4, dose, 0);
        };
    };
    auto moved = [&](const std::vector<uint32_t>& out) {
        int32_t total = 0;
        const std::vector<uint32_t> in = pixelsOf(*input);
        for (size_t i = 0; i < in.size(); ++i)
            for (int ch = 0; ch < 3; ++ch) total += std::abs(channelOf(out[i], ch) - channelOf(in[i], ch));
        return total;
    };
    const std::vector<uint32_t> gentle = runRecorded(engine, *input, fold(7, 10));
    const std::vector<uint32_t> strong = runRecorded(engine, *input, fold(7, 100));
    EXPECT_GT(moved(strong), moved(gentle));
    EXPECT_NE(runRecorded(engine, *input, fold(8, 100)), strong);
    EXPECT_EQ(runRecorded(engine, *input, fold(7, 100)), strong);
}

TEST(WrinkleFoldTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    for (int32_t dose : {-25, 100}) {
        const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [=](ImageEngine& e) {
            SetSeed(e, 113 * 30);
            WrinkleFold(e, 10, dose, 0);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << dose;
        EXPECT_NE(runs.oneThread, pixelsOf(*varied)) << dose;
    }
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { WrinkleFold(e, 10, 100, 0); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { WrinkleFold(e, 0, -100, 720); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { WrinkleFold(e, 99, 1000, -5); }));
}

}  // namespace
}  // namespace kestrova
