#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/mapping/PixelShift.h"
#include "engine/primitives/mapping/PolarRemap.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/PhotoCrop.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runRecorded;

PixelRecord record(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
    PixelRecord p{};
    p.red = uint8_t(red), p.green = uint8_t(green), p.blue = uint8_t(blue), p.alpha = uint8_t(alpha);
    return p;
}

struct Line {
    std::vector<PixelRecord> in, out;
    std::vector<int64_t> scratch;
    explicit Line(std::vector<PixelRecord> pixels)
        : in(std::move(pixels)), out(in.size()), scratch(PolarPassScratchSize(in.size())) {}
};

// A line of reds with alpha; green and blue 0.
Line redLine(std::initializer_list<int32_t> reds, std::initializer_list<int32_t> alphas) {
    std::vector<PixelRecord> pixels;
    auto a = alphas.begin();
    for (int32_t r : reds) pixels.push_back(record(r, 0, 0, *a++));
    return Line(pixels);
}

TEST(PolarRemapPassTest, FadeWeightsRiseOverPercentOfHalfTheLine) {
    // n = 10, percent 100: ramp 5; ((i + 1) * 256 / 5)^2 >> 8 capped at 256.
    EXPECT_EQ(PolarFadeWeights(10, 100), (std::vector<int32_t>{10, 40, 91, 162, 256, 256, 256, 256, 256, 256}));
    // Percent 0: the ramp is 1 (never 0), full weight from the start.
    EXPECT_EQ(PolarFadeWeights(4, 0), (std::vector<int32_t>{256, 256, 256, 256}));
}

TEST(PolarRemapPassTest, FadingMeanMixesTheMeanInByTheWeight) {
    Line l = redLine({0, 90, 30, 60}, {255, 255, 0, 255});
    const std::vector<int32_t> w{0, 128, 256, 256};
    PolarFadingMean(l.in, 1, w, l.out, l.scratch);
    // 0: weight 0 keeps its own 0; 1: mean of counted {0, 90} = 45, (128 * 45 +
    // 128 * 90) >> 8 = 67; 2: transparent, all-zero; 3: mean of {60} (30 is
    // transparent) = 60.
    EXPECT_EQ(l.out[0].red, 0);
    EXPECT_EQ(l.out[1].red, 67);
    EXPECT_EQ(pixelWord(l.out[2]), 0u);
    EXPECT_EQ(l.out[3].red, 60);
    EXPECT_EQ(l.out[3].alpha, 255);
}

TEST(PolarRemapPassTest, CircularMeanWrapsAroundTheLine) {
    Line l = redLine({10, 20, 30, 100}, {255, 255, 255, 255});
    PolarCircularMean(l.in, 1, l.out, l.scratch);
    EXPECT_EQ(l.out[0].red, (100 + 10 + 20) / 3);  // the window wraps to the end
    EXPECT_EQ(l.out[3].red, (30 + 100 + 10) / 3);
    EXPECT_EQ(l.out[1].red, 20);
    // Radius 10 on 4 pixels: 21 positions, five whole turns and pixel i - 10.
    PolarCircularMean(l.in, 10, l.out, l.scratch);
    EXPECT_EQ(l.out[0].red, (5 * 160 + 30) / 21);  // (0 - 10) mod 4 = 2: red 30
    // Radius 0 leaves opaque pixels and empties transparent ones.
    Line t = redLine({10, 20, 30}, {255, 0, 9});
    t.in[0].green = 7, t.in[2].blue = 5;
    PolarCircularMean(t.in, 0, t.out, t.scratch);
    EXPECT_EQ(pixelWord(t.out[0]), pixelWord(t.in[0]));
    EXPECT_EQ(pixelWord(t.out[1]), 0u);
    EXPECT_EQ(pixelWord(t.out[2]), pixelWord(t.in[2]));
}

TEST(PolarRemapPassTest, OneSidedMeanFromItsStart) {
    // n = 8, percent 50: s = 50 * 4 / 100 = 2. Positions 0 and 1 stay; from 2
    // on the mean of max(2, i - 2) .. i.
    Line l = redLine({200, 201, 10, 20, 30, 40, 50, 60}, {255, 255, 255, 255, 255, 255, 255, 255});
    PolarOneSidedMean(l.in, 2, 50, l.out, l.scratch);
    const int32_t expected[8] = {200, 201, 10, 15, 20, 30, 40, 50};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(l.out[size_t(i)].red, expected[i]) << i;
}

TEST(PolarRemapPassTest, LightTrailsFallOverTheirLength) {
    // Diagonal 100, radius 2: L = 2, fall 1,275,000 per pixel.
    Line l = redLine({255, 0, 0, 100}, {255, 255, 255, 255});
    PolarLightTrails(l.in, 2, 100, l.out);
    const int32_t expected[4] = {255, 127, 0, 100};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l.out[size_t(i)].red, expected[i]) << i;
    // Radius 0: the line stays as it is.
    PolarLightTrails(l.in, 0, 100, l.out);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pixelWord(l.out[size_t(i)]), pixelWord(l.in[size_t(i)]));
}

class PolarRemapTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

// 11 x 11 rows of one colour each: row y is grey 20 y + 5.
DibPtr rowsPicture() {
    DibPtr dib = createDib32(11, 11, kDibNoFill);
    for (int32_t y = 0; y < 11; ++y)
        for (int32_t x = 0; x < 11; ++x) dib->row(y)[x] = opaque(20 * y + 5, 20 * y + 5, 20 * y + 5);
    return dib;
}

TEST_F(PolarRemapTest, RowsBecomeRingsWithTheTopRowAtTheCentre) {
    const DibPtr rows = rowsPicture();
    for (int32_t type : {0, 4}) {
        const auto out = runRecorded(engine, *rows, [=](ImageEngine& e) { PolarRemap(e, type, 0, 0, 0, 0, 0, 0); });
        EXPECT_EQ(out[5 + 11 * 5], rows->row(0)[0]) << type;
        // Pixels at the same distance from the centre read the same row.
        for (int32_t y = 0; y < 11; ++y)
            for (int32_t x = 0; x < 11; ++x) {
                EXPECT_EQ(out[size_t(x + 11 * y)], out[size_t(10 - x + 11 * y)]) << type << " " << x << "," << y;
                EXPECT_EQ(out[size_t(x + 11 * y)], out[size_t(y + 11 * x)]) << type << " " << x << "," << y;
            }
    }
    // Type 4 reaches the last row at the corners: g = sqrt(2) * 0.7071 = 1.
    const auto out = runRecorded(engine, *rows, [](ImageEngine& e) { PolarRemap(e, 4, 0, 0, 0, 0, 0, 0); });
    EXPECT_EQ(out[0], rows->row(10)[0]);
}

TEST_F(PolarRemapTest, UnrollingReadsTheCentreOnTheTopRow) {
    // Polar to rectangular: the top row has R = 0 and reads the middle.
    const DibPtr photo = testing::photoCrop();
    const auto out = runRecorded(engine, *photo, [](ImageEngine& e) { PolarRemap(e, 1, 0, 0, 0, 0, 0, 0); });
    for (int32_t x = 0; x < 13; ++x) EXPECT_EQ(out[size_t(x)], photo->row(4)[6]) << x;
}

TEST_F(PolarRemapTest, ACopyHoldsWhatTheEarlierStepsLeft) {
    PolarRemap(engine, 1, 2, 0, 0, 0, 0, 0);
    EXPECT_EQ(engine.run.settings.copyA, 1);
    EXPECT_EQ(engine.run.settings.copyB, 1);
    // Unrolling from copy A after a shift by one pixel right reads the shifted
    // picture's middle (the source's pixel left of the middle) on the top row.
    // With source 1 the centre is the effect centre and the scale 2.
    const DibPtr photo = testing::photoCrop();
    const auto out = runRecorded(engine, *photo, [](ImageEngine& e) {
        PixelShift(e, 1, 0);
        PolarRemap(e, 1, 1, 0, 0, 0, 0, 0);
    });
    for (int32_t x = 0; x < 13; ++x) EXPECT_EQ(out[size_t(x)], photo->row(4)[5]) << x;
}

TEST_F(PolarRemapTest, EveryPixelOfTheRingTypesIsTheSampleAtItsPosition) {
    // The ring types settle most positions with a cheaper arctangent; every
    // pixel must still be the sample at PolarSourcePosition's place, round
    // rings and square, about the middle and about a moved centre.
    const DibPtr input = testing::variedPicture(97, 61);
    ImageDescriptor d{};
    fillDescriptor(d, input.get());
    struct Case {
        int32_t type, source, kind;
    };
    for (const Case c : {Case{0, 0, 0}, Case{2, 0, 0}, Case{3, 0, 0}, Case{4, 0, 0},
                         Case{0, 1, int32_t(kPolarSquareRings)}}) {
        const auto out = runRecorded(engine, *input, [=](ImageEngine& e) {
            e.run.settings.centreShiftX = 17;
            PolarRemap(e, c.type, c.source, c.kind, 0, 0, 0, 0);
        });
        const PolarMapping m = PolarRemapMapping(engine, c.type, c.source, c.kind);
        const ProcessRegion& r = engine.run.region;
        int32_t differing = 0;
        for (int32_t y = 0; y < 61; ++y)
            for (int32_t x = 0; x < 97; ++x) {
                const PolarPosition p = PolarSourcePosition(m, r, x, y);
                PixelRecord sample{};
                SampleBilinear(d, r.x0 + p.x, r.y0 + p.y, sample);
                differing += out[size_t(x + 97 * y)] != (pixelWord(sample) | 0xFF000000u);
            }
        EXPECT_EQ(differing, 0) << "type " << c.type;
    }
}

TEST_F(PolarRemapTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    struct Row {
        int32_t type, source, kind, radius, percent;
    } rows[] = {{0, 1, 0, 0, 0},
                {1, 0, 1, 5, 40},
                {4, 0, 2, 7, 0},
                {2, 0, static_cast<int32_t>(kPolarSquareRings) | 3, 4, 30},
                {3, 0, 4, 20, 0},
                {5, 1, 0, 0, 0}};
    for (const Row& r : rows) {
        const auto runs = testing::runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) {
            PolarRemap(e, r.type, r.source, r.kind, r.radius, r.percent, 0, 0);
        });
        ASSERT_FALSE(runs.oneThread.empty());
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << r.type;
    }
}

}  // namespace
}  // namespace kestrova
