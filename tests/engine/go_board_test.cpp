/*
 * Checks the GoBoard step, always recorded with alpha on. The board is a centred square with a
 * transparent margin beside it. Stones of two colours appear only when a layout is given, grow in
 * number with the share and follow the layout value repeatably. The step gives equal bytes on one
 * and three threads and runs on tiny pictures with odd arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/GoBoard.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// Stones and wood in colours that tell them apart: blue and green stones on a red board.
constexpr int32_t kBlue = (240 + 360) * 65536 + 100 * 256 + 50;
// Each colour is a hue plus 360, times 65536, followed by the same two lower bytes 100 and 50.
// Only the hue term differs, and red's hue 0 is written as 360.
constexpr int32_t kGreen = (120 + 360) * 65536 + 100 * 256 + 50;
constexpr int32_t kRed = 360 * 65536 + 100 * 256 + 50;

// Layout and share are captured by copy, so each call records its own arguments.
std::vector<uint32_t> goBoard(ImageEngine& engine, const Dib& input, int32_t layout, int32_t share) {
    return runRecorded(engine, input, [=](ImageEngine& e) {
        UseAlpha(e);
        GoBoard(e, kBlue, kGreen, kRed, layout, share);
    });
}

// Pixels where channel ch is the strongest by far.
int32_t dominated(const std::vector<uint32_t>& words, int ch) {
    // Counts pixels whose channel ch is at least 40 above both other colour channels. Channel 0
    // picks out the blue stones and channel 1 the green ones; the red wood is never counted.
    return int32_t(std::count_if(words.begin(), words.end(), [ch](uint32_t w) {
        const int32_t c = channelOf(w, ch);
        for (int other = 0; other < 3; ++other)
            if (other != ch && channelOf(w, other) + 40 > c) return false;
        return true;
    }));
}

TEST(GoBoardTest, TheBoardIsASquareInTheMiddleWithThePictureOpenAround) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(200, 100);
    const std::vector<uint32_t> out = goBoard(engine, *picture, 0, 5);
    ASSERT_EQ(out.size(), 20000u);
    // The board is 94 pixels square from column 53: the first columns are clear,
    // the middle opaque wood.
    for (int32_t y = 0; y < 100; ++y) {
        // Column 0 is the whole word 0, transparent black, while column 52, just left of the
        // board, is checked for alpha 0 only.
        EXPECT_EQ(out[size_t(y * 200)], 0u) << y;
        EXPECT_EQ(out[size_t(y * 200 + 52)] >> 24, 0u) << y;
    }
    // The centre pixel (100, 50) lies on the board and is fully opaque.
    EXPECT_EQ(channelOf(out[50 * 200 + 100], 3), 255);
    // Without a layout there are no stones, whatever the share.
    EXPECT_EQ(dominated(out, 0), 0);
    EXPECT_EQ(dominated(out, 1), 0);
    // With layout 0 the share changes nothing: share 10 gives the same bytes as share 5.
    EXPECT_EQ(out, goBoard(engine, *picture, 0, 10));
}

TEST(GoBoardTest, StonesOfBothColoursGrowWithTheShareAndFollowTheLayout) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(200, 200);
    // Share 0 still places some stones of each colour, so the comparison below measures growth
    // rather than a start from nothing.
    const std::vector<uint32_t> few = goBoard(engine, *picture, 4321, 0);
    const std::vector<uint32_t> many = goBoard(engine, *picture, 4321, 10);
    ASSERT_EQ(many.size(), 40000u);
    EXPECT_GT(dominated(few, 0), 0);
    EXPECT_GT(dominated(few, 1), 0);
    EXPECT_GT(dominated(many, 0), 3 * dominated(few, 0));
    EXPECT_GT(dominated(many, 1), 3 * dominated(few, 1));
    // Another layout value gives another board, and repeating layout 4321 reproduces it, so no
    // state is carried from one run to the next.
    EXPECT_NE(many, goBoard(engine, *picture, 4322, 10));
    EXPECT_EQ(many, goBoard(engine, *picture, 4321, 10));
}

TEST(GoBoardTest, LinesAreIndependentAndDegenerateSettingsRun) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(97, 61);
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) {
        UseAlpha(e);
        GoBoard(e, kBlue, kGreen, kRed, 5000, 5);
    });
    ASSERT_EQ(runs.oneThread.size(), 97u * 61u);
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}, std::pair{3, 3}}) {
        const DibPtr small = variedPicture(w, h);
        // A negative layout and shares of -1 and 1000 on pictures down to 1 x 1 must still give
        // one word per pixel.
        for (int32_t share : {-1, 0, 10, 1000}) EXPECT_EQ(goBoard(engine, *small, -7, share).size(), size_t(w * h));
    }
}

}  // namespace
}  // namespace kestrova
