#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/StrabismusBlur.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class StrabismusBlurTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(StrabismusBlurTest, RecordsOneIndependentStepOfOneArgument) {
    StrabismusBlur(engine, 6);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(record.arguments[0], 6);
    EXPECT_EQ(record.ringFlag, 1);
    EXPECT_EQ(record.writeBackFlag, 1);
    EXPECT_EQ(record.independentLines, 1);
}

// One white pixel at x = 6 of a black 13 x 3 picture shows twice more, radius
// pixels to either side, at a quarter, and itself at half (truncated): three
// separate images, not a smear. The rows run the same whichever way the
// executor walks the picture, and the copies stay in the rows.
TEST_F(StrabismusBlurTest, APointIsSeenThreeTimesRadiusApartInItsRow) {
    struct Row {
        int32_t radius, reach;
    } rows[] = {{1, 1}, {3, 3}, {6, 6}, {8, 8}, {12, 8}};
    for (const Row& r : rows) {
        for (const bool columnsFirst : {false, true}) {
            DibPtr input = createDib32(13, 3, kDibNoFill);
            for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(0, 0, 0);
            input->row(1)[6] = opaque(255, 255, 255);
            const auto out = runRecorded(engine, *input, [&](ImageEngine& e) {
                if (columnsFirst) SetColumnsFirst(e);
                StrabismusBlur(e, r.radius);
            });
            std::vector<uint32_t> expected(input->pixelCount(), opaque(0, 0, 0));
            expected[13 + 6] = opaque(127, 127, 127);
            // Beyond the edge the edge pixel (black) is read again.
            if (6 - r.reach >= 0) expected[13 + 6 - r.reach] = opaque(63, 63, 63);
            if (6 + r.reach < 13) expected[13 + 6 + r.reach] = opaque(63, 63, 63);
            EXPECT_EQ(out, expected) << "radius " << r.radius << (columnsFirst ? " columns" : " rows");
        }
    }
}

TEST_F(StrabismusBlurTest, ChannelsAreMixedOneTwoOneAndTruncated) {
    // Left 10/20/30, own 101/0/255, right 0/7/255 at radius 1, per channel
    // (10 + 202 + 0) / 4 = 53, (20 + 0 + 7) / 4 = 6, (30 + 510 + 255) / 4 = 198.
    const DibPtr input = testing::pictureOf(3, 1, {opaque(10, 20, 30), opaque(101, 0, 255), opaque(0, 7, 255)});
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { StrabismusBlur(e, 1); });
    EXPECT_EQ(out[1], opaque(53, 6, 198));
}

TEST_F(StrabismusBlurTest, RadiusZeroAndNarrowPicturesGiveThePictureBack) {
    struct Row {
        int32_t width, height, radius;
    } rows[] = {{7, 5, 0}, {7, 5, -3}, {1, 6, 8}, {1, 1, 5}};
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { StrabismusBlur(e, r.radius); }),
                  testing::pixelsOf(*input))
            << r.width << "x" << r.height << " radius " << r.radius;
    }
}

TEST_F(StrabismusBlurTest, OneAndThreeThreadsGiveTheSameBytes) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { StrabismusBlur(e, 6); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, testing::pixelsOf(*input));
}

// Arguments far outside the sliders' ranges are held or read harmlessly.
TEST_F(StrabismusBlurTest, ExtremeArgumentsRunWithoutFaults) {
    const DibPtr input = variedPicture(5, 3);
    for (const int32_t v : {INT32_MIN, -1, INT32_MAX})
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { StrabismusBlur(e, v); }).size(), 15u) << v;
}

}  // namespace
}  // namespace kestrova
