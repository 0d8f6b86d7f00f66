/*
 * Tests MissingGlass, which cuts the picture into shards, shifts them, and clears a share of them
 * set by the dose. Crushed glass is left around a blow struck in the middle, or at
 * engine.pickPoint when that is set. The glass helper fixes the seed so that calls with equal
 * arguments can be compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/tear/MissingGlass.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

// picked must point to two ints. It is set only for this run and cleared afterwards, so later runs
// on the same engine strike the middle again.
std::vector<uint32_t> glass(ImageEngine& engine, const Dib& input, int32_t division, int32_t dose,
                            const int32_t* picked = nullptr) {
    engine.pickPoint = picked;
    std::vector<uint32_t> out = runRecorded(engine, input, [=](ImageEngine& e) {
        UseAlpha(e);
        // A fixed seed of 226 gives the same shards on every call.
        SetSeed(e, 113 * 2);
        MissingGlass(e, division, dose);
    });
    engine.pickPoint = nullptr;
    return out;
}

TEST(MissingGlassTest, ShardsFallOutByTheDose) {
    ImageEngine engine;
    // Recording only, with no picture, to read the stored arguments.
    MissingGlass(engine, 24, 10);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 24);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(64, 48);
    // None missing: the shards move less than a pixel, so everything two
    // pixels in from the sides stays opaque; but they do move.
    const std::vector<uint32_t> whole = glass(engine, *input, 12, 0);
    // Dose 0 keeps every shard, and the two-pixel margin allows for edge shards that move away
    // from the sides.
    for (int32_t y = 2; y < 46; ++y)
        for (int32_t x = 2; x < 62; ++x) EXPECT_EQ(channelOf(whole[size_t(x + 64 * y)], 3), 255) << x << "," << y;
    EXPECT_NE(whole, pixelsOf(*input));
    // All missing: only the crushed glass round the blow is left.
    const std::vector<uint32_t> gone = glass(engine, *input, 12, 100);
    // At dose 100 both corners are fully clear, while the middle, where the blow falls, stays
    // opaque.
    EXPECT_EQ(gone[0], 0u);
    EXPECT_EQ(gone[size_t(63 + 64 * 47)], 0u);
    EXPECT_EQ(channelOf(gone[size_t(31 + 64 * 23)], 3), 255);
    // Some missing: some of the picture is left, some is gone.
    const std::vector<uint32_t> some = glass(engine, *input, 12, 50);
    // Counts fully clear pixels. Dose 50 must clear more than a tenth of the picture and less than
    // nine tenths.
    size_t clear = 0;
    for (uint32_t p : some) clear += channelOf(p, 3) == 0;
    EXPECT_GT(clear, some.size() / 10);
    EXPECT_LT(clear, some.size() * 9 / 10);
}

TEST(MissingGlassTest, TheBlowIsStruckAtThePickedPoint) {
    ImageEngine engine;
    const DibPtr black = testing::pictureOf(64, 48, {});
    for (int32_t i = 0; i < 64 * 48; ++i) black->pixels[size_t(i)] = 0xFF000000u;
    // With this point the test expects the crushed glass around (12, 12) rather than the middle.
    const int32_t corner[2] = {2000, 2500};
    const std::vector<uint32_t> picked = glass(engine, *black, 24, 0, corner);
    const std::vector<uint32_t> middle = glass(engine, *black, 24, 0);
    // Crushed glass is whitish over the black picture, all round the blow.
    auto crushedAt = [](const std::vector<uint32_t>& out, int32_t x, int32_t y) {
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx)
                if (channelOf(out[size_t(x + dx + 64 * (y + dy))], 1) < 100) return false;
        return true;
    };
    EXPECT_TRUE(crushedAt(picked, 12, 12));
    EXPECT_TRUE(crushedAt(middle, 32, 24));
    // With a picked point the middle is not crushed, so the point moves the blow instead of adding
    // a second one.
    EXPECT_FALSE(crushedAt(picked, 32, 24));
}

TEST(MissingGlassTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 113 * 9);
        MissingGlass(e, 36, 30);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // Tiny pictures must survive division 0, a negative dose, and very large values.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { MissingGlass(e, 3, 50); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { MissingGlass(e, 0, -20); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { MissingGlass(e, 100000, 1000); }));
}

}  // namespace
}  // namespace kestrova
