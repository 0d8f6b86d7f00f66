#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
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
    std::vector<int32_t> scratch;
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

// The passes as their windows read: every position of a window summed one
// by one, the circular one wrapped position by position.
struct PlainSums {
    int64_t red = 0, green = 0, blue = 0, count = 0;
    void add(const PixelRecord& p) {
        if (p.alpha == 0) return;
        red += p.red, green += p.green, blue += p.blue, ++count;
    }
};

// The record a mean gives a pixel: the mixed mean, or all zero.
PixelRecord plainMean(const PixelRecord& own, const PlainSums& w, int64_t weight) {
    if (w.count == 0 || own.alpha == 0) return kZeroPixel;
    PixelRecord o = own;
    o.red = uint8_t((weight * (w.red / w.count) + (256 - weight) * own.red) >> 8);
    o.green = uint8_t((weight * (w.green / w.count) + (256 - weight) * own.green) >> 8);
    o.blue = uint8_t((weight * (w.blue / w.count) + (256 - weight) * own.blue) >> 8);
    o.luma = lumaOf(o);
    return o;
}

std::vector<PixelRecord> plainFadingMean(const std::vector<PixelRecord>& in, int64_t r, int32_t percent) {
    const int64_t n = int64_t(in.size());
    const std::vector<int32_t> weights = PolarFadeWeights(int32_t(n), percent);
    std::vector<PixelRecord> out(in.size());
    for (int64_t i = 0; i < n; ++i) {
        PlainSums w;
        for (int64_t k = std::max<int64_t>(i - r, 0); k <= std::min(i + r, n - 1); ++k) w.add(in[size_t(k)]);
        out[size_t(i)] = plainMean(in[size_t(i)], w, weights[size_t(i)]);
    }
    return out;
}

std::vector<PixelRecord> plainCircularMean(const std::vector<PixelRecord>& in, int64_t r) {
    const int64_t n = int64_t(in.size());
    std::vector<PixelRecord> out(in.size());
    for (int64_t i = 0; i < n; ++i) {
        PlainSums w;
        for (int64_t k = i - r; k <= i + r; ++k) w.add(in[size_t(((k % n) + n) % n)]);
        out[size_t(i)] = plainMean(in[size_t(i)], w, 256);
    }
    return out;
}

std::vector<PixelRecord> plainOneSidedMean(const std::vector<PixelRecord>& in, int64_t r, int32_t c) {
    const int64_t n = int64_t(in.size());
    const int64_t start = std::clamp<int64_t>(int64_t(c) * (n >> 1) / 100, 0, n);
    std::vector<PixelRecord> out(in);
    for (int64_t i = start; i < n; ++i) {
        PlainSums w;
        for (int64_t k = std::max(start, i - r); k <= i; ++k) w.add(in[size_t(k)]);
        out[size_t(i)] = plainMean(in[size_t(i)], w, 256);
    }
    return out;
}

uint64_t recordBits(const PixelRecord& p) {
    uint64_t bits;
    std::memcpy(&bits, &p, sizeof bits);
    return bits;
}

// Whole records compared, so the kept bytes (alpha, inside, spare) count too.
int32_t differingRecords(const std::vector<PixelRecord>& a, const std::vector<PixelRecord>& b) {
    int32_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i) differing += recordBits(a[i]) != recordBits(b[i]);
    return differing;
}

TEST(PolarRemapPassTest, MeansMatchTheirWindowsSummedOneByOne) {
    // The means take each window from running sums laid around the line;
    // summing the window position by position must give the same records:
    // windows held at both ends, wider than the line, wrapped many times,
    // pixels with alpha 0 (some lines all transparent), varied spare bytes.
    std::mt19937 random(20261213);
    struct Row {
        int32_t n, radius, percent;
    } rows[] = {{1, 0, 0},     {1, 3, 100},  {2, 1, 50},     {7, 0, 30},   {7, 3, 100}, {7, 6, 200},
                {7, 9, -20},   {7, 500, 60}, {64, 20, 30},   {64, 31, 99}, {64, 64, 0}, {301, 20, 30},
                {301, 149, 100}, {301, 150, 7}, {301, 1000, 250}, {2, 4000, 50}};
    for (const Row& row : rows)
        for (const int32_t transparentShare : {0, 30, 100}) {
            std::vector<PixelRecord> in(size_t(row.n));
            for (PixelRecord& p : in) {
                const uint64_t bits = uint64_t(random()) << 32 | random();
                std::memcpy(&p, &bits, sizeof p);
                if (int32_t(random() % 100) < transparentShare) p.alpha = 0;
                else if (p.alpha == 0) p.alpha = 1;
            }
            SCOPED_TRACE(::testing::Message() << "n " << row.n << " radius " << row.radius << " percent "
                                            << row.percent << " transparent " << transparentShare);
            std::vector<PixelRecord> out(in.size());
            std::vector<int32_t> scratch(PolarPassScratchSize(in.size()));
            PolarFadingMean(in, row.radius, PolarFadeWeights(row.n, row.percent), out, scratch);
            EXPECT_EQ(differingRecords(out, plainFadingMean(in, row.radius, row.percent)), 0) << "fading";
            PolarCircularMean(in, row.radius, out, scratch);
            EXPECT_EQ(differingRecords(out, plainCircularMean(in, row.radius)), 0) << "circular";
            PolarOneSidedMean(in, row.radius, row.percent, out, scratch);
            EXPECT_EQ(differingRecords(out, plainOneSidedMean(in, row.radius, row.percent)), 0) << "one-sided";
        }
}

TEST(PolarRemapPassTest, LightTrailsMatchTheirPeaksFollowedOneByOne) {
    // Each channel's peak in 1/10,000, falling by 2,550,000 / L a pixel and
    // raised by brighter pixels, followed in 64 bits; the record keeps its
    // alpha, inside and spare bytes and takes the new luma.
    std::mt19937 random(1213);
    std::vector<PixelRecord> in(257);
    for (PixelRecord& p : in) {
        const uint64_t bits = uint64_t(random()) << 32 | random();
        std::memcpy(&p, &bits, sizeof p);
        if (random() % 4 == 0) p.red = p.green = p.blue = 255;
    }
    for (const int32_t r : {-5, 0, 1, 2, 7, 50, 100, 400})
        for (const int64_t diagonal : {int64_t(1), int64_t(100), int64_t(1637), int64_t(46339)}) {
            const int64_t L = int64_t(r) * diagonal / 100, fall = 2'550'000 / std::max<int64_t>(L, 1);
            std::vector<PixelRecord> expected(in);
            int64_t peak[3] = {0, 0, 0};
            for (PixelRecord& p : expected) {
                uint8_t* channels[3] = {&p.blue, &p.green, &p.red};
                for (int k = 0; k < 3; ++k) {
                    peak[k] = std::max(std::max<int64_t>(peak[k] - fall, 0), int64_t(*channels[k]) * 10'000);
                    *channels[k] = uint8_t(peak[k] / 10'000);
                }
                p.luma = lumaOf(p);
            }
            std::vector<PixelRecord> out(in.size());
            PolarLightTrails(in, r, diagonal, out);
            EXPECT_EQ(differingRecords(out, expected), 0) << "radius " << r << " diagonal " << diagonal;
        }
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

TEST_F(PolarRemapTest, EveryPixelOfRowsAndColumnsIsTheSampleAtItsPosition) {
    // Each line's positions come from one pass over the line: unrolling
    // types and ring types, along rows and down columns, must each still
    // read the sample at PolarSourcePosition's place.
    const DibPtr input = testing::variedPicture(83, 47);
    ImageDescriptor d{};
    fillDescriptor(d, input.get());
    struct Case {
        int32_t type, source, kind;
        bool columns;
    };
    for (const Case c : {Case{1, 0, 0, false}, Case{1, 1, 0, true}, Case{5, 0, 0, false}, Case{5, 1, 0, true},
                         Case{7, 0, 0, true}, Case{0, 0, 0, true}, Case{2, 1, 0, true}, Case{3, 0, 0, true},
                         Case{4, 1, int32_t(kPolarSquareRings), true}}) {
        const auto out = runRecorded(engine, *input, [=](ImageEngine& e) {
            e.run.settings.centreShiftX = -9;
            if (c.columns) SetColumnsFirst(e);
            PolarRemap(e, c.type, c.source, c.kind, 0, 0, 0, 0);
        });
        const PolarMapping m = PolarRemapMapping(engine, c.type, c.source, c.kind);
        const ProcessRegion& r = engine.run.region;
        int32_t differing = 0;
        for (int32_t y = 0; y < 47; ++y)
            for (int32_t x = 0; x < 83; ++x) {
                const PolarPosition p = PolarSourcePosition(m, r, x, y);
                PixelRecord sample{};
                SampleBilinear(d, r.x0 + p.x, r.y0 + p.y, sample);
                differing += out[size_t(x + 83 * y)] != (pixelWord(sample) | 0xFF000000u);
            }
        EXPECT_EQ(differing, 0) << "type " << c.type << (c.columns ? " down columns" : " along rows");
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
