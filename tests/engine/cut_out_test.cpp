#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/cutout/PostageStamp.h"
#include "engine/primitives/cutout/TransparentScan.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/PremultipliedWords.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class CutOutTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> cut(const Dib& input, void (*record)(ImageEngine&)) {
        return runRecorded(engine, input, [&](ImageEngine& e) {
            UseAlpha(e);
            record(e);
        });
    }
};

TEST_F(CutOutTest, ScanRowsKeepStripesOfFourAndClearTheGaps) {
    const DibPtr input = variedPicture(5, 20);
    const std::vector<uint32_t> out = cut(*input, [](ImageEngine& e) { TransparentScan(e, kScanRows, 4, 4); });
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            const bool stays = y % 8 < 4;  // rows 0-3, 8-11, 16-19
            EXPECT_EQ(out[size_t(y * 5 + x)], stays ? input->row(y)[x] : 0u) << x << "," << y;
        }
}

TEST_F(CutOutTest, ScanPatternsKeepTheirStripes) {
    struct Case {
        int32_t pattern, cx, cy;
        bool stays;
    };
    // width 2, interval 3: period 5.
    const Case cases[] = {
        {kScanColumns, 1, 0, true},        {kScanColumns, 2, 0, false},
        {kScanRising, 3, 2, true},         {kScanRising, 3, 0, false},  // (x + y) mod 5 < 2
        {kScanFalling, 0, 4, true},        {kScanFalling, 0, 1, false},  // (x - y) mod 5 < 2, lifted
        {kScanCross, 3, 0, true},          {kScanCross, 0, 3, true},    {kScanCross, 3, 3, false},
        {kScanDiagonalCross, 4, 1, true},  {kScanDiagonalCross, 2, 0, false},
        {6, 0, 0, false},  // an unknown pattern keeps nothing
    };
    for (const Case& c : cases) EXPECT_EQ(ScanKeeps(c.pattern, 2, 3, c.cx, c.cy), c.stays) << c.pattern << " " << c.cx << "," << c.cy;
    // A period below one keeps nothing, whatever the pattern.
    EXPECT_FALSE(ScanKeeps(kScanRows, 0, 0, 0, 0));
    EXPECT_FALSE(ScanKeeps(kScanColumns, 3, -5, 0, 0));
}

TEST_F(CutOutTest, ScanPatternSixClearsTheWholePicture) {
    const DibPtr input = variedPicture(7, 5);
    EXPECT_EQ(cut(*input, [](ImageEngine& e) { TransparentScan(e, 6, 4, 4); }), std::vector<uint32_t>(35, 0u));
}

TEST_F(CutOutTest, ScanGivesTheSameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        TransparentScan(e, kScanDiagonalCross, 3, 5);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

TEST_F(CutOutTest, PostageStampRecordsAtLeastOnePerforation) {
    PostageStamp(engine, 0);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 1);
}

TEST_F(CutOutTest, PostageStampOnFourHundredByThreeHundred) {
    // n = 10: 14 cells across (e = 400 / 14), 11 down (h = 300 / 11).
    const DibPtr input = variedPicture(400, 300);
    const std::vector<uint32_t> out = cut(*input, [](ImageEngine& e) { PostageStamp(e, 10); });
    const auto at = [&](int32_t x, int32_t y) { return out[size_t(y * 400 + x)]; };
    EXPECT_EQ(testing::countStraightWords(out), 0);
    const double e = 400.0 / 14, h = 300.0 / 11;
    // Inside the inner bands (floor e = 28 < x < 371): the picture.
    EXPECT_EQ(at(29, 28), input->row(28)[29]);
    EXPECT_EQ(at(370, 271), input->row(271)[370]);
    // The paper: white and opaque (x = 28 is on the inner bound, inside 2e/3 = 19).
    EXPECT_EQ(at(28, 150), 0xFFFFFFFFu);
    EXPECT_EQ(at(20, 150), 0xFFFFFFFFu);
    // Outside the perforation band (x <= floor(e/3) = 9): clear, no colour.
    EXPECT_EQ(at(9, 150), 0u);
    EXPECT_EQ(at(0, 0), 0u);
    // In the perforation band: at a cell centre the hole is clear, near a
    // cell border it is opaque.
    const auto holeAlpha = [&](int32_t x, int32_t y) {
        const double u = 2 * (y * 11.0 / 300 - std::floor(y * 11.0 / 300) - 0.5);
        const double v = 2 * (x * 14.0 / 400 - std::floor(x * 14.0 / 400) - 0.5);
        const double twoR = 2 * std::sqrt(u * u + v * v);
        return int32_t(std::floor((twoR >= 1 ? 1.0 : std::pow(twoR, 58.0)) * 255));
    };
    const int32_t row = int32_t(5.5 * h);  // the middle of the sixth cell down
    for (int32_t x = int32_t(e / 3) + 1; x <= int32_t(2 * e / 3); ++x) {
        // White paper premultiplied: every colour byte equals the alpha.
        EXPECT_EQ(at(x, row), uint32_t(holeAlpha(x, row)) * 0x01010101u) << x;
    }
    EXPECT_EQ(channelOf(at(14, row), 3), 0);    // the hole's centre, x = e / 2
    EXPECT_EQ(channelOf(at(14, row + 7), 3), 255);  // a quarter cell away
}

TEST_F(CutOutTest, PostageStampOnOnePixel) {
    const DibPtr input = variedPicture(1, 1);
    const std::vector<uint32_t> out = cut(*input, [](ImageEngine& e) { PostageStamp(e, 20); });
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], (out[0] >> 24) * 0x01010101u);  // no inner band: paper or hole, never the picture
}

}  // namespace
}  // namespace kestrova
