/*
 * Tests StretchCorners on a 7 x 5 coordinate picture. At any strength the middle row and middle
 * column stay as they were. At -100 all four corners read the middle pixel, and an off-line pixel
 * gets a bilinear mean. A 1 x 1 picture comes back unchanged, and runs on one and three threads
 * agree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/StretchCorners.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(StretchCornersTest, TheMiddleLinesStayAndTheCornersMove) {
    ImageEngine engine;
    StretchCorners(engine, -50, 0);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], -50);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);

    const DibPtr input = coordinatePicture(7, 5);
    const std::vector<uint32_t> in = pixelsOf(*input);
    auto stretch = [&](int32_t strength) {
        return runRecorded(engine, *input, [=](ImageEngine& e) { UseAlpha(e); StretchCorners(e, strength, 0); });
    };
    // Strength 0 must give back the input exactly.
    EXPECT_EQ(stretch(0), in);
    for (const int32_t strength : {-100, -50, 60}) {
        const std::vector<uint32_t> out = stretch(strength);
        // In a 7 x 5 picture, row 2 and column 3 are the middle lines, so every strength must
        // leave them unmoved.
        for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(out[size_t(x + 7 * 2)], in[size_t(x + 7 * 2)]) << strength;
        for (int32_t y = 0; y < 5; ++y) EXPECT_EQ(out[size_t(3 + 7 * y)], in[size_t(3 + 7 * y)]) << strength;
    }
    const std::vector<uint32_t> full = stretch(-100);
    // Indices 0, 6, 28 and 34 are the four corners, and each must equal the middle pixel (3, 2) at
    // index 17.
    for (const size_t corner : {0u, 6u, 28u, 34u}) EXPECT_EQ(full[corner], in[3 + 7 * 2]) << "corners read the middle";
    // (6, 1): u = 1, v = -1/2, so at -100 it reads half-way in, at (4.5, 1.5):
    // the mean of four pixels, red 46 and green 17.
    EXPECT_EQ(full[6 + 7 * 1], 0xFF000000u | 46u << 16 | 17u << 8 | 3u);
}

TEST(StretchCornersTest, TinyPicturesAndBands) {
    ImageEngine engine;
    const DibPtr one = coordinatePicture(1, 1);
    // A single pixel has no corner apart from its middle, so full strength leaves it unchanged.
    EXPECT_EQ(runRecorded(engine, *one, [](ImageEngine& e) { StretchCorners(e, -100, 0); }), pixelsOf(*one));
    const DibPtr input = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { StretchCorners(e, -50, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*input));
}

}  // namespace
}  // namespace kestrova
