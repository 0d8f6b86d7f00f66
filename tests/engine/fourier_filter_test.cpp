/*
 * Tests the frequency-domain filter and the pieces it is built from. FourierLength picks padded
 * sizes, FourierTransform is checked against the plain discrete sum, and FourierGain is checked as
 * a weight for each frequency. The filter itself runs through runRecorded on small pictures, so
 * each case records a step on the fixture's engine and replays it on one input. Results are
 * compared bit for bit where the filter must return the input, and within a tolerance where
 * rounding spreads. A last case checks the recorded arguments and that one and three threads give
 * the same bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

#include "engine/primitives/frequency/FourierFilter.h"
#include "engine/primitives/frequency/FourierTransform.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EdgeFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::greyPicture;
using testing::opaque;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

using Complex = std::complex<double>;

class FourierFilterTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

// Each row pairs a request with the smallest length at or above it whose only factors are 2, 3 and
// 5. For example 13 gives 15 and 1441 gives 1458 = 2 x 3^6, while anything at or below 1 gives 1.
TEST_F(FourierFilterTest, LengthsHaveOnlyFactorsTwoThreeAndFive) {
    struct Row {
        int32_t atLeast, length;
    } rows[] = {{-5, 1}, {1, 1}, {7, 8}, {11, 12}, {13, 15}, {97, 100}, {1440, 1440}, {1441, 1458}};
    for (const Row& r : rows) EXPECT_EQ(FourierLength(r.atLeast), r.length) << r.atLeast;
}

TEST_F(FourierFilterTest, TransformMatchesTheDefiningSum) {
    // Floating point: a tolerance is the honest comparison here.
    for (int32_t n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 18, 25, 27, 30, 32, 45, 48, 60, 64, 77, 90, 96}) {
        const size_t count = static_cast<size_t>(n);
        std::vector<Complex> x(count), work(count);
        for (int32_t j = 0; j < n; ++j) x[size_t(j)] = {std::sin(j * 1.7) * 50, std::cos(j * 0.3) * 20 + j};
        std::vector<Complex> expected(count);
        // The expected values are the defining sum X[k] = sum over j of x[j] e^(-2πijk/n),
        // computed in O(n²), so it works for any length. The list therefore also checks lengths
        // with factors 7 and 11, such as 7, 14 and 77.
        for (int32_t k = 0; k < n; ++k)
            for (int32_t j = 0; j < n; ++j)
                expected[size_t(k)] += x[size_t(j)] * std::polar(1.0, -2.0 * std::numbers::pi * j * k / n);
        // Each length builds its own transform, and work is scratch space of the same length
        // passed to both directions.
        const FourierTransform transform(n);
        std::vector<Complex> y = x;
        transform.forward(y.data(), work.data());
        for (int32_t k = 0; k < n; ++k) EXPECT_LT(std::abs(y[size_t(k)] - expected[size_t(k)]), 1e-9) << n << " " << k;
        // The inverse is not scaled, so getting x back needs a division by n. With n = 4, a lone 1
        // becomes all ones going forward and 4 at index 0 coming back.
        transform.inverse(y.data(), work.data());
        for (int32_t j = 0; j < n; ++j)
            EXPECT_LT(std::abs(y[size_t(j)] / double(n) - x[size_t(j)]), 1e-9) << n << " " << j;
    }
}

TEST_F(FourierFilterTest, WeightByFrequency) {
    struct Row {
        double f;
        int32_t range, strength;
        double expected;
        const char* what;
    } rows[] = {
        // The effect's defaults: once the edge lay at 81 % of the highest
        // frequency, above nearly all of a photo's detail, and a strength of
        // 400 kept 40 % where it should take 40 % away; nothing showed.
        {0.2, 90, 400, 0.6, "range 90 takes from all but the lowest tenth"},
        {0.05, 90, 400, 1.0, "the lowest tenth stays"},
        {0.1, 30, 1000, 1.0, "low-pass keeps what lies below 70 %"},
        {0.9, 30, 1000, 0.0, "and takes all of what lies above"},
        {0.1, -30, 1000, 0.0, "high-pass takes what lies below 30 %"},
        {0.9, -30, 1000, 1.0, "high-pass keeps what lies above"},
        {0.9, 30, 0, 1.0, "strength 0 leaves everything"},
        {0.9, 30, 3000, 0.0, "strength limited to 1000"},
        {0.0, 100, 1000, 1.0, "the mean colour always stays"},
    };
    for (const Row& r : rows) {
        // 0.6 and 0.8 form a 3-4-5 triangle, so the radius is exactly f and the split between the
        // axes plays no part.
        const double fx = r.f * 0.6, fy = r.f * 0.8;  // |(fx, fy)| = f
        // Strength is read in thousandths: 400 keeps 1 - 0.4 = 0.6 of the band it acts on, 1000
        // keeps nothing, and 3000 acts like 1000. A positive range acts above 100 - range percent,
        // and a negative one below |range| percent.
        EXPECT_NEAR(FourierGain(r.range, r.strength, 0.01)(fx, fy), r.expected, 1e-12) << r.what;
    }
}

TEST_F(FourierFilterTest, NoStrengthGivesThePictureBack) {
    // Padded sides of 25 and 27 (odd) and 30, 18 and 24 (even).
    for (const auto& [w, h] : {std::pair{13, 9}, std::pair{9, 11}, std::pair{1, 1}, std::pair{1, 7}, std::pair{6, 1}}) {
        // Sides of 1 are included so padding and the transform also run on single-row and
        // single-column pictures.
        const DibPtr input = variedPicture(w, h);
        // Strength 0 must give the input back exactly, not just closely, for both a low-pass and a
        // high-pass range.
        EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { FourierFilter(e, 90, 0, 0); }), pixelsOf(*input))
            << w << "x" << h;
        EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { FourierFilter(e, -30, 0, 0); }), pixelsOf(*input))
            << w << "x" << h;
    }
}

TEST_F(FourierFilterTest, LowPassRemovesFineStripesAndKeepsFlatAreas) {
    // Columns alternating 60 and 140: the stripes live at the highest
    // frequency, so a low-pass at 25 % leaves a flat 100, away from the ends
    // where the cut-off stripes leave a ripple of lower frequencies.
    const int32_t width = 64, height = 6;
    // The mean of 60 and 140 is 100. Range 75 keeps only frequencies below 25 %, so the
    // alternation goes and that mean is left.
    const DibPtr input = greyPicture(width, height, [](int32_t x, int32_t) { return x % 2 ? 140 : 60; });
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { FourierFilter(e, 75, 1000, 0); });
    ASSERT_EQ(out.size(), size_t(width * height));
    // Only columns 16 to 47 are checked, a quarter of the width in from each side, with a
    // tolerance of 2.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 16; x < 48; ++x) EXPECT_NEAR(channelOf(out[size_t(x + y * width)], 0), 100, 2) << x;

    // A flat picture holds only the mean colour, which both a low-pass and a high-pass keep, so it
    // must come back unchanged.
    const DibPtr flat = createDib32(7, 5, kDibNoFill);
    for (uint32_t& p : std::span(flat->pixels.get(), flat->pixelCount())) p = opaque(10, 130, 250);
    EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { FourierFilter(e, 80, 1000, 0); }), pixelsOf(*flat));
    EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { FourierFilter(e, -36, 1000, 0); }), pixelsOf(*flat));
}

TEST_F(FourierFilterTest, SpectrumOfAFlatPictureIsOneBrightCentre) {
    const DibPtr flat = createDib32(8, 6, kDibNoFill);
    for (uint32_t& p : std::span(flat->pixels.get(), flat->pixelCount())) p = opaque(200, 100, 50);
    // With the last argument 1 the output shows the spectrum rather than the filtered picture.
    const std::vector<uint32_t> out = runRecorded(engine, *flat, [](ImageEngine& e) { FourierFilter(e, 90, 400, 1); });
    ASSERT_EQ(out.size(), 48u);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const uint32_t p = out[size_t(x + 8 * y)];
            if (x == 4 && y == 3) {
                EXPECT_EQ(channelOf(p, 2), 255);  // red, the largest mean
                EXPECT_GT(channelOf(p, 0), 150);
            } else {
                // Alpha is masked off here. Every frequency of a flat picture other than the zero
                // frequency at (4, 3) is zero, so its colour must be black.
                EXPECT_EQ(p & 0xFFFFFF, 0u) << x << "," << y;
            }
        }
}

TEST_F(FourierFilterTest, RecordsOneIndependentWholePictureStep) {
    // The step is recorded without a picture. arguments[1] holds the strength, and
    // independentLines is 1 for this whole-picture step.
    FourierFilter(engine, 90, 400, 1);
    ASSERT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 400);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = variedPicture(97, 61);
    // Both sides are primes, so neither is already a length made of 2, 3 and 5.
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { FourierFilter(e, 60, 300, 0); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
