/*
 * Checks AverageDifference, which sets each colour channel to 128 plus the pixel's difference from
 * its window mean, scaled by dose/100 and clamped to 0..255, with alpha carried over. The fixture
 * runs the effect on one engine through runRecorded and returns the output words. The cases cover
 * exact bytes on a tiny line, a per-channel reference at several radii and doses, degenerate radii
 * and sizes, and equal output on one and three threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/edge/AverageDifference.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

class AverageDifferenceTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Captures radius and dose by value, so the lambda stays valid whenever runRecorded calls it;
    // the return holds one word per pixel, row by row.
    std::vector<uint32_t> run(const Dib& input, int32_t radius, int32_t dose) {
        return runRecorded(engine, input, [=](ImageEngine& e) { AverageDifference(e, radius, dose); });
    }
};

TEST_F(AverageDifferenceTest, SmallLineExactBytes) {
    // Greys 0, 90, 30; radius 1: means 45, 40, 60 (the window clamped to the picture).
    const DibPtr line = testing::pictureOf(3, 1, {0xFF000000, 0xFF5A5A5A, 0xFF1E1E1E});
    // One dose with its expected words; fault is streamed on failure to name the rule that broke.
    struct Case {
        int32_t dose;
        std::vector<uint32_t> expected;
        const char* fault;
    };
    const Case cases[] = {
        {100, {0xFF535353, 0xFFB2B2B2, 0xFF626262}, "128 + difference"},
        // -45 * 150 / 100 = -67.5 truncates towards zero to -67; 50 * 1.5 = 75; -30 * 1.5 = -45.
        {150, {0xFF3D3D3D, 0xFFCBCBCB, 0xFF535353}, "division truncating towards zero, not >> or floor"},
        {0, {0xFF808080, 0xFF808080, 0xFF808080}, "dose 0 is flat grey"},
        {400, {0xFF000000, 0xFFFFFFFF, 0xFF080808}, "clamped to 0..255"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(*line, 1, c.dose), c.expected) << c.fault;
}

TEST_F(AverageDifferenceTest, MatchesTheWindowMeanPerChannel) {
    const DibPtr picture = testing::variedPicture(7, 4);
    for (int32_t radius : {1, 2, 5})
        for (int32_t dose : {100, 70, 200}) {
            // Reference means per pixel from the fixture, with the same radius passed for both
            // window extents.
            const std::vector<uint32_t> means = testing::windowMeanReference(*picture, radius, radius);
            std::vector<uint32_t> expected;
            for (size_t i = 0; i < means.size(); ++i) {
                // Alpha is copied from the input pixel, and only the three colour channels are
                // rebuilt below.
                uint32_t word = picture->pixels[i] & 0xFF000000u;
                for (int ch = 0; ch < 3; ++ch) {
                    const int32_t d = channelOf(picture->pixels[i], ch) - channelOf(means[i], ch);
                    // Integer division truncates towards zero, as the effect must: d = -3 at dose
                    // 70 gives -210 / 100 = -2, so 126.
                    word |= uint32_t(std::clamp(128 + d * dose / 100, 0, 255)) << (8 * ch);
                }
                expected.push_back(word);
            }
            EXPECT_EQ(run(*picture, radius, dose), expected) << "radius " << radius << " dose " << dose;
        }
}

TEST_F(AverageDifferenceTest, RadiusZeroAndFlatPicturesGiveGrey) {
    const DibPtr picture = testing::variedPicture(5, 3);
    // A zero radius makes each window the pixel alone, so every difference is 0 and all 5 x 3
    // pixels come out 0x80 grey.
    EXPECT_EQ(run(*picture, 0, 100), std::vector<uint32_t>(15, 0xFF808080));
    EXPECT_EQ(run(*picture, -4, 100), std::vector<uint32_t>(15, 0xFF808080)) << "negative radius counts as 0";
    const DibPtr flat = testing::pictureOf(2, 2, {0x40123456, 0x40123456, 0x40123456, 0x40123456});
    // Every mean of a flat picture equals its pixel, so the result is grey while the 0x40 alpha
    // stays.
    EXPECT_EQ(run(*flat, 3, 200), std::vector<uint32_t>(4, 0x40808080)) << "alpha kept";
    // A radius of 8 is larger than any of these pictures; only the output size is checked, one
    // word per pixel.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 6}, std::pair{6, 1}})
        EXPECT_EQ(run(*testing::variedPicture(w, h), 8, 100).size(), size_t(w * h));
}

TEST_F(AverageDifferenceTest, SameBytesOnOneAndThreeThreads) {
    // With 61 rows the lines cannot split evenly in three, so any dependence between lines would
    // show as differing bytes.
    const DibPtr picture = testing::variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) { AverageDifference(e, 4, 100); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
