/*
 * Tests scratches in three layers. ScratchLinesPicture draws given Scratch records over a picture
 * of PixelRecords and returns a word picture. DrawScratches draws Scratch records from the
 * engine's random state for a width, a height, a count and a length percentage. ScratchLines
 * records the whole effect as a step for seeded, threaded runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/noise/ScratchLines.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// A grey picture as records.
std::vector<PixelRecord> greyRecords(int32_t width, int32_t height, uint8_t v) {
    PixelRecord p{};
    // Every record holds the grey in its three channels and its luma, fully opaque.
    p.blue = p.green = p.red = p.luma = v;
    p.alpha = 255;
    return std::vector<PixelRecord>(size_t(width) * size_t(height), p);
}

// The grey in the three low bytes, compared with results whose alpha has been masked off.
uint32_t greyWord(uint32_t v) { return v | v << 8 | v << 16; }

TEST(ScratchLines, DrawsTaperedLinesTowardsWhiteOrBlack) {
    const auto picture = greyRecords(3, 40, 100);
    struct Case {
        Scratch scratch;
        int32_t dark;
        int32_t x, y;
        uint32_t expected;
        const char* fault;
    } cases[] = {
        {{1, 0, 39, 0, 256}, 0, 1, 20, 255, "full strength 16 rows from both ends: white"},
        {{1, 0, 39, 0, 256}, 0, 1, 0, 109, "the end row: w = 16, (100 * 240 + 16 * 255) >> 8"},
        {{1, 0, 39, 0, 256}, 0, 1, 9, 196, "the tenth row: w = 160, (100 * 96 + 160 * 255) >> 8"},
        {{1, 0, 39, 0, 128}, 1, 1, 20, 50, "inverted at half strength: (100 * 128) >> 8 towards black"},
        {{1, 0, 39, 0, 256}, 0, 0, 20, 100, "the column beside it is untouched"},
        {{1, 5, 30, 0, 256}, 0, 1, 4, 100, "rows above the top are untouched"},
        {{1, 0, 39, 4096, 256}, 0, 2, 20, 255, "a lean of 1/16 pixel per row has moved a column by row 16"},
        {{1, 0, 39, -4096, 256}, 0, 0, 15, 255, "a negative lean floors: -15/16 of a pixel is the column to the left"},
    };
    for (const Case& c : cases) {
        // Each scratch runs down column 1 from row 0 to 39. The weight grows by 16 per row from
        // each end, 16 at the end row and 160 at the tenth, reaching full strength 16 rows in. A
        // lean of 4096 moves 1/16 pixel per row, so 65536 is one pixel: by row 20 the lean of 1.25
        // pixels lands in column 2.
        const WordPicture result = ScratchLinesPicture(picture, 3, 40, {c.scratch}, c.dark);
        EXPECT_EQ(result.at(c.x, c.y) & 0xFFFFFFu, greyWord(c.expected)) << c.fault;
    }
}

TEST(ScratchLines, DrawsAsManyLinesAsAskedWithinTheLength) {
    ImageEngine engine;
    // A fixed state makes every later draw in this test repeatable.
    engine.randomState = 12345;
    EXPECT_TRUE(DrawScratches(engine, 800, 100, 0, 100).empty()) << "no lines asked, none drawn";
    // The count once shrank to count * width / 4000: 7 lines for 50 on a
    // picture 600 wide.
    EXPECT_EQ(DrawScratches(engine, 600, 100, 50, 100).size(), 50u) << "50 asked";
    EXPECT_EQ(DrawScratches(engine, 100, 100, 1, 100).size(), 1u) << "one asked";
    // Length 50 on a height of 200 allows 50 to 100 rows, always inside rows 0 to 199, with
    // strength from 96 to 256.
    for (const Scratch& s : DrawScratches(engine, 4000, 200, 100, 50)) {
        EXPECT_GE(s.top, 0);
        EXPECT_LE(s.bottom, 199);
        const int32_t rows = s.bottom - s.top + 1;
        EXPECT_GE(rows, 50);   // half of 50 % of 200
        EXPECT_LE(rows, 100);  // 50 % of 200
        EXPECT_GE(s.strength, 96);
        EXPECT_LE(s.strength, 256);
    }
}

TEST(ScratchLines, FollowsTheSeedKeepsAlphaAndGivesTheSameBytesOnOneAndThreeThreads) {
    ImageEngine engine;
    const DibPtr varied = variedPicture(97, 61);
    auto run = [&](int32_t seed) {
        return runOnOneAndThreeThreads(engine, *varied, [=](ImageEngine& e) {
            SetSeed(e, seed);
            ScratchLines(e, 100, 80, 0);
        });
    };
    // Seeds 113 and 226 must give different scratches, while each seed must give the same bytes on
    // one and three threads.
    const auto first = run(113), second = run(226);
    EXPECT_EQ(first.oneThread, first.threeThreads);
    EXPECT_NE(first.oneThread, second.oneThread) << "another seed, other scratches";
    EXPECT_NE(first.oneThread, pixelsOf(*varied));
    const DibPtr input = testing::pictureOf(1, 2, {0x40102030u, 0x80102030u});
    const auto scratched = runRecorded(engine, *input, [](ImageEngine& e) { ScratchLines(e, 100, 100, 1); });
    ASSERT_EQ(scratched.size(), 2u);
    // Scratching changes colour only: each pixel keeps its own alpha, 0x40 and 0x80.
    EXPECT_EQ(scratched[0] >> 24, 0x40u);
    EXPECT_EQ(scratched[1] >> 24, 0x80u);
}

}  // namespace
}  // namespace kestrova
