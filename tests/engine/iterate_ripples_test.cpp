#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/iterate/IterateRipples.h"
#include "tests/engine/IterateFixture.h"

namespace kestrova {
namespace {

using namespace testing;  // the mapping fixtures

constexpr int32_t kSide = 21;
uint32_t at(const std::vector<uint32_t>& pixels, int32_t x, int32_t y) { return pixelAt(pixels, kSide, x, y); }

// A picture word with its colour lightened or darkened by shade.
uint32_t shaded(uint32_t word, int32_t shade) {
    uint32_t out = word & 0xFF000000u;
    for (int ch = 0; ch < 3; ++ch) out |= uint32_t(ShadedChannel(uint8_t(word >> (8 * ch)), shade)) << (8 * ch);
    return out;
}

TEST(IterateRipplesTest, FoldsThePictureOutAndBackInEveryRing) {
    ImageEngine engine;
    IterateRipples(engine, 2, 8, 3);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 8);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(kSide, kSide);
    const std::vector<uint32_t> in = pixelsOf(*input);
    for (int32_t shape = 0; shape < 3; ++shape) {
        // One ring over the half width of 10 pixels: out to the edge at 5
        // pixels (a crest, lit), back to the middle at 10 (a trough, shaded).
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [=](ImageEngine& e) { IterateRipples(e, 1, 8, shape); });
        EXPECT_EQ(at(out, 10, 10), at(in, 10, 10)) << "the centre stays: " << shape;
        EXPECT_EQ(at(out, 15, 10), shaded(at(in, 20, 10), 40)) << shape;
        EXPECT_EQ(at(out, 10, 5), shaded(at(in, 10, 0), 40)) << shape;
        EXPECT_EQ(at(out, 20, 10), shaded(at(in, 10, 10), -40)) << shape;
    }
    // Two rings fold twice as often: the edge is reached at 2.5 pixels and
    // the middle again at 5.
    const std::vector<uint32_t> two = runRecorded(engine, *input, [](ImageEngine& e) { IterateRipples(e, 2, 8, 0); });
    EXPECT_EQ(at(two, 15, 10), shaded(at(in, 10, 10), -40));
}

TEST(IterateRipplesTest, RingsAreSymmetricAndRunInBands) {
    ImageEngine engine;
    const DibPtr mirrored = testing::mirroredPicture(15, 15);
    for (int32_t shape = 0; shape < 4; ++shape) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *mirrored, [=](ImageEngine& e) { IterateRipples(e, 3, 8, shape); });
        // The lobes are laid out from straight up, mirrored into each quarter.
        if (shape != 3) {
            EXPECT_TRUE(testing::turnsIntoItself(out, 15)) << shape;
        }
        EXPECT_TRUE(testing::mirrors(out, 15, 15, true)) << shape;
    }
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { IterateRipples(e, 4, 6, 3); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { IterateRipples(e, 10, 36, 3); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { IterateRipples(e, 0, 0, 9); }));
}

}  // namespace
}  // namespace kestrova
