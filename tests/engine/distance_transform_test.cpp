/*
 * Exercises DistanceTransform, which turns each pixel's distance to the nearest set (dark) pixel
 * into a grey level. The fixture's `run` records one transform and replays it. The tests check
 * exact levels around a single dot against a brute-force nearest search, inversion, pictures with
 * no set pixel, interval 0, thin pictures, and equal output on one and three threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/primitives/binary/DistanceTransform.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EdgeFixture.h"

namespace kestrova {
namespace {

using testing::greyPicture;
using testing::greyWord;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

class DistanceTransformTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Inverted defaults to 0, so set pixels are the dark ones.
    std::vector<uint32_t> run(const Dib& input, int32_t interval, int32_t inverted = 0) {
        return runRecorded(engine, input, [=](ImageEngine& e) { DistanceTransform(e, interval, inverted); });
    }
};

TEST_F(DistanceTransformTest, OneSetPixelGivesEuclideanDistances) {
    // Only the black centre is set; 255 everywhere else is unset.
    const DibPtr dot = greyPicture(5, 5, [](int32_t x, int32_t y) { return x == 2 && y == 2 ? 0 : 255; });
    // 128 + floor(32 * (distance - 1) / 2): 1 -> 128, sqrt 2 -> 128 + (45 - 32) / 2 = 134,
    // 2 -> 144, sqrt 5 -> 128 + (71 - 32) / 2 = 147, sqrt 8 -> 128 + (90 - 32) / 2 = 157.
    const int32_t expected[25] = {157, 147, 144, 147, 157, 147, 134, 128, 134, 147, 144, 128, 0, 128, 144,
                                  147, 134, 128, 134, 147, 157, 147, 144, 147, 157};
    std::vector<uint32_t> words;
    for (int32_t v : expected) words.push_back(greyWord(v));
    EXPECT_EQ(run(*dot, 2), words);
    // The output must not change on a second pass, so the levels of 128 and above that the first
    // pass writes must not count as set.
    EXPECT_EQ(runRecorded(engine, *dot, [](ImageEngine& e) {
                  DistanceTransform(e, 2, 0);
                  DistanceTransform(e, 2, 0);
              }),
              words)
        << "a second transform finds the same set";
}

TEST_F(DistanceTransformTest, MatchesTheNearestSetPixelByBruteForce) {
    const int32_t w = 13, h = 9;
    // The pattern hits (0, 0) among others, and (12, 0) adds a set pixel in the top right corner.
    auto isSet = [](int32_t x, int32_t y) { return (x * 7 + y * 11) % 17 == 0 || (x == 12 && y == 0); };
    const DibPtr picture = greyPicture(w, h, [&](int32_t x, int32_t y) { return isSet(x, y) ? 100 : 200; });
    for (int32_t interval : {1, 3, 8, 40}) {
        std::vector<uint32_t> expected;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                // Squared distance to the nearest set pixel, found by trying every pixel.
                int64_t nearest = INT64_MAX;
                for (int32_t sy = 0; sy < h; ++sy)
                    for (int32_t sx = 0; sx < w; ++sx)
                        if (isSet(sx, sy)) nearest = std::min<int64_t>(nearest, (x - sx) * (x - sx) + (y - sy) * (y - sy));
                // The square root of 1024 * d^2 is 32 times the distance, so distance 1 maps to
                // 128; at interval 1, d^2 = 4 gives 64, so 128 + (64 - 32) = 160. Levels stop at
                // 255, and set pixels are 0.
                const int64_t grey = nearest == 0 ? 0 : std::min<int64_t>(255, 128 + (IntegerSquareRoot(1024 * nearest) - 32) / interval);
                expected.push_back(greyWord(int32_t(grey)));
            }
        EXPECT_EQ(run(*picture, interval), expected) << "interval " << interval;
    }
}

TEST_F(DistanceTransformTest, InversionMeasuresFromTheLightPixels) {
    const DibPtr step = greyPicture(4, 1, [](int32_t x, int32_t) { return x < 1 ? 0 : 255; });
    // Distances 1, 2 and 3 at interval 1 give 128, 160 and 192.
    EXPECT_EQ(run(*step, 1, 0), (std::vector<uint32_t>{greyWord(0), greyWord(128), greyWord(160), greyWord(192)}));
    // Inverted, the three light pixels are set and read 0, and the black one, one step from them,
    // reads 128.
    EXPECT_EQ(run(*step, 1, 1), (std::vector<uint32_t>{greyWord(128), greyWord(0), greyWord(0), greyWord(0)}));
}

TEST_F(DistanceTransformTest, NoSetPixelIsWhiteAndDegenerateArgumentsHold) {
    // Grey 128 and lighter count as unset, so with no set pixel everything turns white and alpha
    // 0x20 stays.
    const DibPtr light = testing::pictureOf(3, 1, {0x20FFFFFF, 0x20C0C0C0, 0x20808080});
    EXPECT_EQ(run(*light, 3), std::vector<uint32_t>(3, 0x20FFFFFF)) << "alpha kept";
    const DibPtr dot = greyPicture(3, 1, [](int32_t x, int32_t) { return x == 0 ? 0 : 255; });
    EXPECT_EQ(run(*dot, 0), run(*dot, 1)) << "interval 0 counts as 1";
    // Only the size of the output is checked for one-pixel-wide and one-pixel-high pictures.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}})
        EXPECT_EQ(run(*testing::variedPicture(w, h), 3).size(), size_t(w * h));
}

TEST_F(DistanceTransformTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr picture = testing::variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) { DistanceTransform(e, 3, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
