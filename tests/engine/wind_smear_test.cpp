/*
 * Checks WindSmear and its helper WindPieceOf. Pieces stay within their bounds, and strength 0
 * copies the picture. A smear only pulls each pixel's value from upwind along its own row or
 * column. One thread and three threads must give the same bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/WindSmear.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(WindSmearTest, PiecesFitTheirLongest) {
    // Every pair of longest and q, negative and zero values included, must give a length of at
    // least 2 and no more than the larger of longest and 2. The phase must lie inside the piece.
    for (const int32_t longest : {-5, 0, 2, 3, 17, 400})
        for (int32_t q = -3; q < 200; ++q) {
            const WindPiece p = WindPieceOf(q, longest);
            EXPECT_GE(p.length, 2);
            EXPECT_LE(p.length, std::max(longest, 2));
            EXPECT_GE(p.phase, 0);
            EXPECT_LT(p.phase, p.length);
        }
}

TEST(WindSmearTest, StreaksTrailDownwindAlongTheirOwnLine) {
    ImageEngine engine;
    WindSmear(engine, 50);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], int32_t(kWindUp)) << "a missing direction blows up";
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);

    const DibPtr input = coordinatePicture(20, 24);
    const std::vector<uint32_t> in = pixelsOf(*input);
    for (const int32_t direction : {kWindUp, kWindDown, kWindLeft, kWindRight}) {
        EXPECT_EQ(runRecorded(engine, *input, [=](ImageEngine& e) { WindSmear(e, 0, direction); }), in);
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [=](ImageEngine& e) { WindSmear(e, 100, direction); });
        EXPECT_NE(out, in) << direction;
        const bool vertical = direction == kWindUp || direction == kWindDown;
        // Red counts columns, green rows: the one across the wind stays, the
        // one along it comes from upwind.
        const int across = vertical ? 2 : 1, along = vertical ? 1 : 2;
        // For up and left the along coordinate can only grow, and for down and right it can only
        // shrink. Multiplying by this sign lets one EXPECT_GE cover all four directions.
        const int upwind = direction == kWindUp || direction == kWindLeft ? 1 : -1;
        for (size_t i = 0; i < in.size(); ++i) {
            EXPECT_EQ(channelOf(out[i], across), channelOf(in[i], across)) << direction << " at " << i;
            EXPECT_GE(upwind * (channelOf(out[i], along) - channelOf(in[i], along)), 0) << direction << " at " << i;
        }
    }
    // A 1 x 1 picture has no upwind neighbour, so even full strength leaves it unchanged.
    const DibPtr one = coordinatePicture(1, 1);
    EXPECT_EQ(runRecorded(engine, *one, [](ImageEngine& e) { WindSmear(e, 100, kWindRight); }), pixelsOf(*one));
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { WindSmear(e, 70, kWindLeft); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
