/*
 * Tests the recursive smoothing primitive at two levels: whole pictures run through the engine's
 * recorder, and single lines pushed straight through RecursiveSmoothLine with a table from
 * RecursiveSmoothWeights. The line helpers build grey PixelRecord lines and read back only the red
 * channel. The checks cover the recorded steps, the weight formula, hand-traced two-pixel results,
 * flat and stepped inputs, switched-off settings, the spread over both directions and identical
 * bytes across thread counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::pixelsOf;
using testing::runRecorded;
using testing::variedPicture;

uint32_t grey(int32_t v) { return opaque(v, v, v); }

std::vector<PixelRecord> greyLine(std::initializer_list<int> greys) {
    std::vector<PixelRecord> line;
    // Each record gets alpha 200 and spare bytes {7, 8}, which TwoPixelsByHand checks come through
    // the smoothing untouched.
    for (int v : greys) line.push_back({uint8_t(v), uint8_t(v), uint8_t(v), 200, 0, 1, {7, 8}});
    return line;
}

std::vector<int> redsOf(const std::vector<PixelRecord>& line) {
    std::vector<int> reds;
    for (const PixelRecord& p : line) reds.push_back(p.red);
    return reds;
}

std::vector<PixelRecord> smoothLine(const std::vector<PixelRecord>& in, int32_t sigma, int32_t range, int32_t luma) {
    std::vector<PixelRecord> out(in.size());
    // The scratch handed to RecursiveSmoothLine holds one gap value and three channel values per
    // pixel.
    std::vector<double> gaps(in.size()), channels(3 * in.size());
    RecursiveSmoothLine(in, RecursiveSmoothWeights(sigma, range, luma), gaps, channels, out);
    return out;
}

class RecursiveSmoothTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(RecursiveSmoothTest, RecordsTwoIdenticalSteps) {
    // One call records two steps, numbered 0 and 1 by repeatIndex, each carrying the same three
    // arguments with the ring and write-back flags set.
    RecursiveSmooth(engine, 64, 20, 0);
    ASSERT_EQ(engine.run.steps.count, 2);
    for (int s = 0; s < 2; ++s) {
        const StepRecord& record = engine.run.steps.records[s];
        EXPECT_EQ(record.repeatIndex, s);
        EXPECT_EQ(record.arguments[0], 64);
        EXPECT_EQ(record.arguments[1], 20);
        EXPECT_EQ(record.arguments[2], 0);
        EXPECT_EQ(record.ringFlag, 1);
        EXPECT_EQ(record.writeBackFlag, 1);
    }
}

TEST_F(RecursiveSmoothTest, WeightsFollowSigmaAndRange) {
    const RecursiveSmoothSettings colour = RecursiveSmoothWeights(64, 10, 0);
    // m is the per-pixel decay exp(-sqrt 2 / sigma), and weights[0], the weight across a zero gap,
    // is exactly m.
    const double m = std::exp(-std::sqrt(2.0) / 64);
    EXPECT_DOUBLE_EQ(colour.weights[0], m);
    EXPECT_NEAR(m, 0.978, 0.001);
    // Black to white: D = 765, d = 640, the gap weighs m^1921.
    EXPECT_DOUBLE_EQ(colour.weights[765], std::pow(m, 765 * 0.00392156862745098 * 640 + 1));
    EXPECT_LT(colour.weights[765], 1e-18);
    // The luma flag swaps sqrt 2 for sqrt 6 in the decay, so at sigma 64 m falls from about 0.978
    // to about 0.962.
    const RecursiveSmoothSettings luma = RecursiveSmoothWeights(64, 10, 1);
    EXPECT_DOUBLE_EQ(luma.weights[0], std::exp(-std::sqrt(6.0) / 64));
}

TEST_F(RecursiveSmoothTest, TwoPixelsByHand) {
    // sigma 1, range 100: d = 1, m = exp(-sqrt 2) = 0.2431; grey 0 beside grey
    // 30: D = 90, a = m^(90/255 + 1) = 0.14761. Forward: J1 = 30/255 * (1 - a)
    // = 0.100281 -> 25.57; backward: J0 = a * J1 = 0.014803 -> 3.77.
    const std::vector<PixelRecord> out = smoothLine(greyLine({0, 30}), 1, 100, 0);
    EXPECT_EQ(redsOf(out), (std::vector<int>{3, 25}));
    EXPECT_EQ(out[0].alpha, 200);
    EXPECT_EQ(out[1].spare[1], 8);
    // With the luma flag m = exp(-sqrt 6) = 0.0863 and D = 30: a = m^(30/255 +
    // 1) = 0.06449; J1 = 0.117647 * 0.93551 = 0.110060 -> 28.07, J0 = 0.007098 -> 1.81.
    EXPECT_EQ(redsOf(smoothLine(greyLine({0, 30}), 1, 100, 1)), (std::vector<int>{1, 28}));
}

TEST_F(RecursiveSmoothTest, SinglePixelsAndFlatLinesComeBackUnchanged) {
    // A lone pixel or a flat line has no gap to smooth across, so each of the 256 grey levels must
    // come back exactly, with no drift of one from rounding.
    for (int v = 0; v < 256; ++v) {
        EXPECT_EQ(redsOf(smoothLine(greyLine({v}), 64, 20, 0)), std::vector<int>{v}) << v;
        EXPECT_EQ(redsOf(smoothLine(greyLine({v, v, v}), 64, 20, 0)), (std::vector<int>{v, v, v})) << v;
    }
}

TEST_F(RecursiveSmoothTest, StepStaysSharpWhileFlatPartsAreAveraged) {
    const DibPtr step = testing::pictureOf(4, 3, {grey(0), grey(0), grey(255), grey(255),  //
                                                  grey(0), grey(0), grey(255), grey(255),  //
                                                  grey(0), grey(0), grey(255), grey(255)});
    // The 0 to 255 step spans a gap whose weight is below 1e-18 at these settings, so the picture
    // comes back byte for byte.
    EXPECT_EQ(runRecorded(engine, *step, [](ImageEngine& e) { RecursiveSmooth(e, 64, 10, 0); }), pixelsOf(*step));
    // Two levels apart (D = 6, a = m^16.06 = 0.70): pulled to 100.4 .. 100.6,
    // which truncates to 100 throughout.
    const std::vector<PixelRecord> soft = smoothLine(greyLine({100, 100, 102, 102}), 64, 10, 0);
    EXPECT_EQ(redsOf(soft), (std::vector<int>{100, 100, 100, 100}));
}

TEST_F(RecursiveSmoothTest, RangeOrSigmaOfZeroLeavesThePicture) {
    // A sigma or range of zero or below switches the smoothing off, and each pair must return the
    // input unchanged.
    const DibPtr input = variedPicture(5, 4);
    for (const auto& [sigma, range] : {std::pair{64, 0}, {0, 20}, {-3, 20}, {64, -10}})
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { RecursiveSmooth(e, sigma, range, 0); }),
                  pixelsOf(*input))
            << sigma << " " << range;
}

TEST_F(RecursiveSmoothTest, RowsThenColumns) {
    // A lone bright pixel spreads along its row first, then every column.
    const DibPtr input = createDib32(4, 3, 0xFF000000u);
    // A lone grey pixel at (1, 1) on black; smoothing along rows alone would leave rows 0 and 2
    // black, so a non-zero low byte everywhere shows both directions ran.
    input->row(1)[1] = grey(200);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { RecursiveSmooth(e, 4, 1000, 0); });
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_NE(out[size_t(x + 4 * y)] & 0xFFu, 0u) << x << "," << y;
}

TEST_F(RecursiveSmoothTest, SameBytesOnOneThreadAndOnThree) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = testing::runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { RecursiveSmooth(e, 64, 35, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // The second check makes sure range 35 changed the picture, so that the thread match is not
    // met by an untouched copy.
    EXPECT_NE(runs.oneThread, pixelsOf(*input));
}

}  // namespace
}  // namespace kestrova
