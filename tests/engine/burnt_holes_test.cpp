/*
 * Checks the BurntHoles step by comparing the pixels of recorded runs over a generated picture.
 * The burn helper turns on alpha, fixes the seed and records one BurntHoles step, or two when the
 * second adds kBurntHoleFlames to the colour. Holes are pixels whose channel 3 is zero. The tests
 * check how much of the picture they cover, that paper away from them keeps the input pixels, and
 * that the rim colour and strength change only pixels outside them. They also check that a picked
 * point lies in a hole, that flames fill some holes, and that all ways of running give equal
 * bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/tear/BurntHoles.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

// The two rim colours differ only in the field shifted left by 16 (30 against 120), so any
// difference between their runs comes from that field alone.
constexpr int32_t kOrange = (30 << 16) + (100 << 8) + 40 + 0x1680000;
constexpr int32_t kGreen = (120 << 16) + (100 << 8) + 40 + 0x1680000;

// The fixed seed makes repeated calls with equal arguments give equal bytes, which every
// comparison between runs here relies on.
std::vector<uint32_t> burn(ImageEngine& engine, const Dib& input, int32_t size, int32_t strength, int32_t colour,
                           bool flames, bool columnsFirst = false) {
    return runRecorded(engine, input, [=](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 113 * 3);
        if (columnsFirst) SetColumnsFirst(e);
        BurntHoles(e, size, strength, colour);
        if (flames) BurntHoles(e, size, strength, colour | kBurntHoleFlames);
    });
}

// Counts the pixels whose channel 3 is zero, the tests' measure of burnt-through area.
size_t transparentCount(const std::vector<uint32_t>& pixels) {
    size_t n = 0;
    for (uint32_t p : pixels) n += channelOf(p, 3) == 0;
    return n;
}

TEST(BurntHolesTest, HolesAreBurntThroughWithScorchedRims) {
    ImageEngine engine;
    BurntHoles(engine, 50, 10, kOrange);
    // Recording alone, with no run, already stores the colour as argument 2 and marks the step as
    // working on independent lines.
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], kOrange);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(160, 120);
    const std::vector<uint32_t> in = pixelsOf(*input);
    const std::vector<uint32_t> orange = burn(engine, *input, 100, 0, kOrange, false);
    const size_t holes = transparentCount(orange);
    // On 160 x 120 (19200 pixels) this asks for more than 960 and fewer than 6400 transparent
    // pixels.
    EXPECT_GT(holes, in.size() / 20);
    EXPECT_LT(holes, in.size() / 3);
    size_t untouched = 0;
    for (size_t i = 0; i < in.size(); ++i) untouched += orange[i] == in[i];
    EXPECT_GT(untouched, in.size() * 3 / 10) << "paper away from the holes is the picture";
    // The rim's colour leaves the holes where they are; orange scorches redder
    // than green does.
    const std::vector<uint32_t> green = burn(engine, *input, 100, 0, kGreen, false);
    int64_t redness = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        EXPECT_EQ(channelOf(orange[i], 3) == 0, channelOf(green[i], 3) == 0) << i;
        redness += channelOf(orange[i], 2) - channelOf(green[i], 2);
    }
    EXPECT_GT(redness, 0);
    // Strength warps the paper round the rims, not the holes.
    const std::vector<uint32_t> warped = burn(engine, *input, 100, 100, kOrange, false);
    // Strength 100 against 0 must change some pixel, yet every pixel that was a hole at strength 0
    // stays transparent.
    EXPECT_NE(warped, orange);
    for (size_t i = 0; i < in.size(); ++i)
        if (channelOf(orange[i], 3) == 0) {
            EXPECT_EQ(channelOf(warped[i], 3), 0) << i;
        }
}

// At size 100 on a 160 x 120 picture the holes' middle radius is 12 pixels;
// the picked one is 16.8, and its noise moves its rim by at most 30%.
TEST(BurntHolesTest, APickedPointBurnsTheLargestHole) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(160, 120);
    // 2500 and 5000 pick pixel (40, 60) of the 160 x 120 picture, as 2500 * 160 / 10000 = 40 and
    // 5000 * 120 / 10000 = 60.
    const int32_t point[2] = {2500, 5000};
    engine.pickPoint = point;
    const std::vector<uint32_t> out = burn(engine, *input, 100, 10, kOrange, false);
    // Cleared so the pick does not carry into later runs on this engine.
    engine.pickPoint = nullptr;
    // Radius 8 lies inside the smallest rim the picked hole can have, 16.8 less 30%, about 11.8
    // pixels.
    for (int32_t dy = -8; dy <= 8; ++dy)
        for (int32_t dx = -8; dx <= 8; ++dx)
            if (dx * dx + dy * dy <= 64) {
                EXPECT_EQ(channelOf(out[size_t(40 + dx + 160 * (60 + dy))], 3), 0) << dx << "," << dy;
            }
}

TEST(BurntHolesTest, FlamesLickOverTheRimsAndIntoTheHoles) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(160, 120);
    const std::vector<uint32_t> burnt = burn(engine, *input, 100, 10, kOrange, false);
    const std::vector<uint32_t> alight = burn(engine, *input, 100, 10, kOrange, true);
    EXPECT_LT(transparentCount(alight), transparentCount(burnt));
    size_t flames = 0;
    for (size_t i = 0; i < burnt.size(); ++i) {
        // Only pixels transparent without flames but not transparent with them count as flame.
        if (channelOf(burnt[i], 3) != 0 || channelOf(alight[i], 3) == 0) continue;
        ++flames;
        EXPECT_GE(channelOf(alight[i], 2), channelOf(alight[i], 1)) << "red, orange, yellow";
        EXPECT_GE(channelOf(alight[i], 1), channelOf(alight[i], 0));
    }
    EXPECT_GT(flames, 0u);
}

TEST(BurntHolesTest, RunsAlikeByRowsOrColumnsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    // The last argument of burn switches between columns first and rows first; both orders must
    // give identical bytes.
    EXPECT_EQ(burn(engine, *varied, 120, 40, kOrange, true, true), burn(engine, *varied, 120, 40, kOrange, true, false));
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 113 * 8);
        BurntHoles(e, 60, 50, kOrange);
        BurntHoles(e, 60, 50, kOrange | kBurntHoleFlames);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // Tiny pictures must still run with oversize, negative and all-bits-set arguments.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { BurntHoles(e, 200, 100, kOrange); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { BurntHoles(e, 0, -10, -1); }));
    EXPECT_TRUE(
        testing::runsOnTinyPictures(engine, [](ImageEngine& e) { BurntHoles(e, 10, 100, int32_t(0xFFFFFFFFu)); }));
}

}  // namespace
}  // namespace kestrova
