/*
 * Tests row jitter at two levels. `RowJitterOffsets` gives one row its green offset and its red
 * and blue offsets near it. `RowJitterPicture` shifts each channel of a row by those offsets and
 * clamps at the sides. The engine's RowJitter step must give the same bytes on one and three
 * threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/noise/RowJitter.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/RecordPictures.h"

namespace kestrova {
namespace {

using testing::channelRamp;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::variedPicture;

TEST(RowJitter, OffsetsStayWithinTheirReach) {
    for (int32_t row = 0; row < 200; ++row) {
        // The arguments are the row, the width, the reach in per mille, the spread of red and blue
        // around green, and the seed: 20 per mille of 1,000 columns bounds green at 20.
        const RowOffsets o = RowJitterOffsets(row, 1000, 20, 3, 113);
        EXPECT_LE(std::abs(o.green), 20) << "20 per mille of 1,000 columns";
        EXPECT_LE(std::abs(o.red - o.green), 3);
        EXPECT_LE(std::abs(o.blue - o.green), 3);
    }
    // With zero reach and zero spread every offset is 0.
    const RowOffsets still = RowJitterOffsets(7, 1000, 0, 0, 113);
    EXPECT_EQ(still.green, 0);
    EXPECT_EQ(still.red, 0);
    EXPECT_EQ(still.blue, 0);
}

TEST(RowJitter, MovesEachChannelByItsRowsOffsetAndClampsAtTheSides) {
    const int32_t width = 8, height = 6;
    const auto picture = channelRamp(width, height);
    // The result's row y uses the offsets of row 40 + y, so the fourth argument is the first row's
    // number.
    const WordPicture result = RowJitterPicture(picture, width, height, 40, 250, 2, 77);
    for (int32_t y = 0; y < height; ++y) {
        const RowOffsets o = RowJitterOffsets(40 + y, width, 250, 2, 77);
        for (int32_t x = 0; x < width; ++x) {
            // A channel at column x reads column x - offset, clamped to 0 .. 7: with an offset of
            // 3, column 1 reads column 0.
            auto from = [&](int32_t offset) { return std::clamp(x - offset, 0, width - 1); };
            // The ramp codes the column in each channel (blue 10 x, green 10 x + 1, red 10 x + 2),
            // so the expected word can be rebuilt from the three offsets.
            const uint32_t expected = uint32_t(10 * from(o.blue)) | uint32_t(10 * from(o.green) + 1) << 8 |
                                      uint32_t(10 * from(o.red) + 2) << 16;
            EXPECT_EQ(result.at(x, y), expected) << x << ", " << y;
        }
    }
    EXPECT_EQ(RowJitterPicture(picture, width, height, 0, 0, 0, 77).words,
              RowJitterPicture(picture, width, height, 0, 0, 0, 78).words)
        << "no reach, nothing moves whatever the seed";
}

TEST(RowJitter, GivesTheSameBytesOnOneAndThreeThreads) {
    ImageEngine engine;
    const DibPtr varied = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        // The seed is set inside the recorded steps, so both runs draw the same offsets.
        SetSeed(e, 5650);
        RowJitter(e, 40, 4);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

}  // namespace
}  // namespace kestrova
