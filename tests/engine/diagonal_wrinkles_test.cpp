/*
 * Exercises DiagonalWrinkles, which shades and shifts the picture along diagonal folds. The tests
 * check the stored arguments and that a second argument of 0 gives back the input. On flat grey
 * cloth they measure how far the green channel strays from 128, to show shading grows with
 * contrast and that the folds follow the chosen diagonal. Last come the banded and tiny-picture
 * runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/primitives/warp/DiagonalWrinkles.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

// Opaque mid grey: a shift alone changes nothing, so any change left over is light or shade.
DibPtr greyPicture(int32_t width, int32_t height) {
    DibPtr grey = testing::pictureOf(width, height, {});
    for (int32_t i = 0; i < width * height; ++i) grey->pixels[i] = testing::opaque(128, 128, 128);
    return grey;
}

// Sums each pixel's green distance from 128: untouched grey scores 0, and a pixel with green 140
// adds 12.
int32_t lightAndShade(const std::vector<uint32_t>& pixels) {
    int32_t total = 0;
    for (uint32_t p : pixels) total += std::abs(channelOf(p, 1) - 128);
    return total;
}

TEST(DiagonalWrinklesTest, FlatClothIsThePicture) {
    ImageEngine engine;
    // Only the first, third and fourth arguments are read back here.
    DiagonalWrinkles(engine, 30, 100, 50, 1);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 30);
    EXPECT_EQ(record.arguments[2], 50);
    EXPECT_EQ(record.arguments[3], 1);
    EXPECT_EQ(record.independentLines, 1);
    const DibPtr input = testing::variedPicture(33, 21);
    // With the second argument at 0 the picture comes back unchanged.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { DiagonalWrinkles(e, 30, 0, 100, 1); }),
              pixelsOf(*input));
}

// On grey cloth only the light shows: none without contrast (the shift of a
// flat picture is the picture), more with each step of contrast.
TEST(DiagonalWrinklesTest, ContrastActsOnTheShading) {
    ImageEngine engine;
    const DibPtr grey = greyPicture(90, 70);
    // Starts below zero so the contrast-0 run, which scores 0, still passes the greater-than
    // check.
    int32_t previous = -1;
    for (int32_t contrast : {0, 25, 50, 100}) {
        const std::vector<uint32_t> out = runRecorded(engine, *grey, [=](ImageEngine& e) {
            // The same seed for every contrast, so contrast is the only thing that changes between
            // runs.
            SetSeed(e, 113 * 20);
            DiagonalWrinkles(e, 10, 100, contrast, 1);
        });
        const int32_t shading = lightAndShade(out);
        if (contrast == 0) {
            EXPECT_EQ(out, pixelsOf(*grey));
        }
        EXPECT_GT(shading, previous) << contrast;
        previous = shading;
    }
}

// The wrinkles run along a diagonal: a pixel's shading varies far less along
// the wrinkles than across them.
TEST(DiagonalWrinklesTest, WrinklesRunAlongTheChosenDiagonal) {
    ImageEngine engine;
    const DibPtr grey = greyPicture(80, 80);
    for (int32_t direction : {0, 1}) {
        const std::vector<uint32_t> out = runRecorded(engine, *grey, [=](ImageEngine& e) {
            SetSeed(e, 113 * 40);
            DiagonalWrinkles(e, 12, 100, 100, direction);
        });
        // Green channel of (x, y) in the 80-wide output.
        auto at = [&](int32_t x, int32_t y) { return channelOf(out[size_t(x + 80 * y)], 1); };
        int32_t rising = 0, falling = 0;  // changes stepping along (1, -1) and along (1, 1)
        // Runs from 1 to 78 so that x + 1, y - 1 and y + 1 all stay inside the picture.
        for (int32_t y = 1; y < 79; ++y)
            for (int32_t x = 1; x < 79; ++x) {
                rising += std::abs(at(x + 1, y - 1) - at(x, y));
                falling += std::abs(at(x + 1, y + 1) - at(x, y));
            }
        if (direction == 1) {
            // Direction 1 lays the folds along (1, -1), so steps that way change under half as
            // much as steps along (1, 1); direction 0 is the mirror case.
            EXPECT_LT(rising * 2, falling);
        } else {
            EXPECT_LT(falling * 2, rising);
        }
    }
}

TEST(DiagonalWrinklesTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        SetSeed(e, 113 * 20);
        DiagonalWrinkles(e, 30, 100, 50, 1);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DiagonalWrinkles(e, 50, 100, 100, 0); }));
    // Direction 7, a negative second argument and contrast 900 must still run.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DiagonalWrinkles(e, 0, -300, 900, 7); }));
}

}  // namespace
}  // namespace kestrova
