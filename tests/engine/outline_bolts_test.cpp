/*
 * Tests the lightning-outline code: JaggedPath's recursive splitting of a segment under a seeded
 * engine, OutlineBoltsPicture's joining of dark points lying within a given reach, and the
 * recorded OutlineBolts step giving the same bytes on one thread and on three.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/light/OutlineBolts.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::px;
using testing::runOnOneAndThreeThreads;
using testing::variedPicture;

TEST(JaggedPathTest, SplitsLongSegmentsAndKeepsTheEnds) {
    ImageEngine engine;
    // A fixed seed makes the random displacements, and so the point counts in the cases below,
    // repeat from run to run.
    SetSeed(engine, 3);
    struct Case {
        double length;
        int32_t roughness;
        size_t points;
        const char* fault;
    } cases[] = {
        {20, 0, 2, "roughness 0 draws the straight segment"},
        {6, 50, 2, "6 pixels are short enough"},
        {20, 1, 5, "20 splits into 10s, 10s into 5s"},
        {10, 50, 3, "halves of 10 moved by at most 2.5 stay under 6"},
        {1000, 50, 257, "at most 8 splits deep"},
    };
    // Each path runs along y = 3 from x = 2; the 1000-pixel case stops at 8 levels of splitting,
    // 2^8 + 1 = 257 points.
    for (const Case& c : cases) {
        const auto path = JaggedPath(engine, 2, 3, 2 + c.length, 3, c.roughness);
        ASSERT_EQ(path.size(), c.points) << c.fault;
        EXPECT_EQ(path.front(), (std::array<double, 2>{2, 3})) << c.fault;
        EXPECT_EQ(path.back(), (std::array<double, 2>{2 + c.length, 3})) << c.fault;
    }
    // This path draws on the engine's state as left by the cases above.
    const auto path = JaggedPath(engine, 0, 0, 10, 0, 50);
    EXPECT_EQ(path[1][0], 5.0) << "the middle moves only across the segment";
    EXPECT_LE(std::abs(path[1][1]), 2.5) << "by up to half of roughness 50 % of 10 pixels";
}

TEST(OutlineBoltsTest, LinesJoinPointsWithinTheReach) {
    ImageEngine engine;
    // 7 x 3 white with dark pixels at (0, 1) and (6, 1): two points six apart.
    std::vector<PixelRecord> input(21, px(255, 255, 255));
    input[7] = px(0, 0, 0);
    input[13] = px(10, 10, 10);
    // Only the reach changes between the two calls.
    auto lines = [&](int32_t reach) {
        return OutlineBoltsPicture(engine, input, input, 7, 3, kBoltLines, 2, 1, reach, 0, 10, 0xFFFFFF, 0).words;
    };
    const uint32_t w = 0xFFFFFF;
    EXPECT_EQ(lines(6), (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 0, w, w, w, w, w, w, w, 0, 0, 0, 0, 0, 0, 0}))
        << "a line one pixel wide, full on its own row and nothing a pixel away";
    EXPECT_EQ(lines(5), std::vector<uint32_t>(21, 0)) << "six pixels apart is beyond a reach of 5";
}

TEST(OutlineBoltsTest, SameBytesOnOneThreadAndOnThree) {
    ImageEngine engine;
    const DibPtr input = variedPicture(97, 61);
    // Each bolt kind must give the same bytes on one and three threads, and must actually change
    // the picture.
    for (int32_t kind : {kBoltLines, kBoltArcs, kBoltBranching}) {
        const auto runs = runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) {
            // The seed is set inside the recorded work, so both thread counts start their random
            // draws from the same state.
            SetSeed(e, 11);
            OutlineBolts(e, kind, 12, 60, 20, 40, 10, kFromSourcePicture, 2);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << "kind " << kind;
        EXPECT_NE(runs.oneThread, pixelsOf(*input)) << "kind " << kind;
    }
}

}  // namespace
}  // namespace kestrova
