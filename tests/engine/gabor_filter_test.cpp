/*
 * Tests the Gabor filter through a run helper that passes one radius for both of the first two
 * arguments and fixes the last two at 1. Results are read from the green channel: middleContrast
 * measures its spread inside a margin. Flat pictures must give mid grey, stripes must respond only
 * at their own angle, and the phase must pick between a line and its sides. Degenerate sizes and
 * radii only need to return a picture of the right size, and one and three threads must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/primitives/edge/GaborFilter.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EdgeFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::greyPicture;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

class GaborFilterTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> run(const Dib& input, int32_t radius, int32_t angle, int32_t phase) {
        return runRecorded(engine, input,
                           [=](ImageEngine& e) { GaborFilter(e, radius, radius, angle, phase, 1, 1); });
    }
};

// The spread of the green channel over the picture's middle (away from the border).
int32_t middleContrast(const std::vector<uint32_t>& pixels, int32_t width, int32_t height, int32_t margin) {
    // Starting at the opposite extremes lets the first pixel set both bounds.
    int32_t lowest = 255, highest = 0;
    for (int32_t y = margin; y < height - margin; ++y)
        for (int32_t x = margin; x < width - margin; ++x) {
            const int32_t g = channelOf(pixels[size_t(x + y * width)], 1);
            lowest = std::min(lowest, g);
            highest = std::max(highest, g);
        }
    return highest - lowest;
}

TEST_F(GaborFilterTest, FlatPicturesGiveMidGrey) {
    // The kernel's mean is taken out, so no angle or phase answers a flat area.
    const DibPtr flat = testing::pictureOf(5, 4, {});
    // A flat colour with alpha 0x7F. The expected word keeps that alpha and sets every colour
    // channel to 128.
    for (uint32_t& p : std::span(flat->pixels.get(), 20)) p = 0x7F3080D0;
    for (int32_t angle : {0, 45, 90, -135})
        for (int32_t phase : {0, 90, 180})
            EXPECT_EQ(run(*flat, 4, angle, phase), std::vector<uint32_t>(20, 0x7F808080)) << angle << " " << phase;
}

TEST_F(GaborFilterTest, AnswersStripesOfItsOwnDirection) {
    // Radius 4: wavelength 6 pixels. Vertical stripes of that wavelength
    // answer the filter at angle 0 at nearly full contrast, not at angle 90.
    const auto stripes = [](int32_t x, int32_t) {
        // 128 + 100 cos(2πx/6) gives greys from 28 to 228 repeating every 6 pixels.
        return int32_t(std::lround(128 + 100 * std::cos(2 * std::numbers::pi * x / 6)));
    };
    const DibPtr vertical = greyPicture(36, 36, stripes);
    // Margin 8 keeps the measure clear of the borders. Above 150 means most of the stripes' 200
    // spread survives.
    EXPECT_GT(middleContrast(run(*vertical, 4, 0, 0), 36, 36, 8), 150);
    EXPECT_LT(middleContrast(run(*vertical, 4, 90, 0), 36, 36, 8), 10);
    const DibPtr horizontal = greyPicture(36, 36, [&](int32_t x, int32_t y) { return stripes(y, x); });
    EXPECT_GT(middleContrast(run(*horizontal, 4, 90, 0), 36, 36, 8), 150);
    // -90 lies on the same axis as 90, so horizontal stripes respond to both.
    EXPECT_GT(middleContrast(run(*horizontal, 4, -90, 0), 36, 36, 8), 150);
    EXPECT_LT(middleContrast(run(*horizontal, 4, 0, 0), 36, 36, 8), 10);
}

TEST_F(GaborFilterTest, PhaseChoosesLinesOrEdges) {
    // One light vertical line: phase 0 answers light on it, phase 180 dark.
    const DibPtr line = greyPicture(21, 9, [](int32_t x, int32_t) { return x == 10 ? 228 : 128; });
    const std::vector<uint32_t> even = run(*line, 4, 0, 0), inverse = run(*line, 4, 0, 180), odd = run(*line, 4, 0, 90);
    // The centre is pixel (10, 4) of the 21-wide picture.
    const size_t centre = 10 + 4 * 21;
    EXPECT_GT(channelOf(even[centre], 1), 150);
    EXPECT_LT(channelOf(inverse[centre], 1), 106);
    // The tolerance of 1 allows for rounding.
    EXPECT_NEAR(channelOf(odd[centre], 1), 128, 1) << "an odd filter is zero on the line's middle";
    // The odd response must differ two pixels to the left and two to the right of the line.
    EXPECT_NE(channelOf(odd[centre - 2], 1), channelOf(odd[centre + 2], 1)) << "and answers beside it";
}

TEST_F(GaborFilterTest, DegeneratePicturesAndArguments) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}}) {
        const DibPtr tiny = testing::variedPicture(w, h);
        // Radius 0 and radius 100, far beyond the picture, must still return w x h pixels.
        for (int32_t radius : {0, 2, 100})
            EXPECT_EQ(runRecorded(engine, *tiny, [=](ImageEngine& e) { GaborFilter(e, radius, 0, 30, 0, 0, 0); }).size(),
                      size_t(w * h));
    }
}

TEST_F(GaborFilterTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr picture = testing::variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) { GaborFilter(e, 4, 4, 30, 45, 1, 1); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
