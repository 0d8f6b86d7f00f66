#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/BasicSteps.h"
#include "engine/core/Positions.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

uint32_t nextRandom(uint32_t& s) {
    s = (s & 0x3FFFFFFFu) + ((s & 0x7FFEu) | 1u) * ((s & 0x7FFEu) | 1u);
    return s;
}

TEST(NoiseDisplaceTables, OctavesDrawTheirOrderThenTwelveAmplitudes) {
    ImageEngine engine;
    engine.randomState = 113u * 58u;
    const NoiseDisplaceTables t = BuildNoiseDisplaceTables(engine, 0, 50, 9, 9);
    uint32_t s = 113u * 58u;
    int order[5] = {0, 1, 2, 3, 4};
    std::swap(order[0], order[1 + int(nextRandom(s) % 388) / 97]);
    std::swap(order[1], order[2 + int(nextRandom(s) % 291) / 97]);
    std::swap(order[2], order[3 + int(nextRandom(s) % 194) / 97]);
    nextRandom(s);
    std::swap(order[3], order[4]);
    for (int i = 0; i < 5; ++i) {
        const NoiseOctave& o = t.octaves[size_t(i)];
        int32_t X[6], Y[6];
        for (int j = 0; j < 6; ++j) {
            X[j] = int32_t(nextRandom(s) % 4097);
            Y[j] = int32_t(nextRandom(s) % 4097);
        }
        const int k = std::abs(order[i] - 2);
        EXPECT_EQ(o.fx, k + 1) << i;
        EXPECT_EQ(o.fy, 3 - k) << i;
        // The periods wrap: the two entries after the last period repeat the
        // lattice from its start (with one period, both repeat the first).
        X[o.fx] = X[0];
        X[o.fx + 1] = X[1];
        Y[o.fy] = Y[0];
        Y[o.fy + 1] = Y[1];
        for (int j = 0; j <= o.fx + 1; ++j) EXPECT_EQ(o.X[size_t(j)], X[j]) << i << " " << j;
        for (int j = 0; j <= o.fy + 1; ++j) EXPECT_EQ(o.Y[size_t(j)], Y[j]) << i << " " << j;
    }
}

TEST(NoiseDisplaceTables, WavesScaleByStrengthAndAspectAndHalveArithmetically) {
    ImageEngine engine;
    struct Row {
        int32_t shape, strength, width, height;
        size_t i;
        int32_t waveX, waveY;
        const char* fault;
    } rows[] = {
        {1, 100, 4, 4, 0, -1024, -1024, "triangle at 0: (0 - 0.5) * 4096 = -2048, halved"},
        {1, 100, 4, 4, 2048, 1024, 1024, "triangle at its top"},
        {1, 100, 4, 4, 1024, 0, 0, "triangle half-way up"},
        {1, 3, 4, 4, 0, -31, -31, "trunc(-61.44) = -61, >> 1 = -31 (not -30)"},
        {1, 100, 8, 4, 0, -512, -1024, "wide picture: x waves scaled by height / width"},
        {1, 100, 4, 8, 0, -1024, -512, "tall picture: y waves scaled by width / height"},
        {1, 0, 4, 4, 0, 0, 0, "no strength, no wave"},
        {1, -100, 4, 4, 0, 1024, 1024, "a negative strength turns the wave over"},
        {1, 1'000'000, 4, 4, 0, -102'400, -102'400, "strength held at 10,000 percent"},
        {0, 100, 4, 4, 0, -1024, -1024, "smooth wave starts at its bottom"},
        {2, 100, 4, 4, 2048, 1024, 1024, "stepped wave at its top"},
    };
    for (const Row& r : rows) {
        engine.randomState = 1;
        const NoiseDisplaceTables t = BuildNoiseDisplaceTables(engine, r.shape, r.strength, r.width, r.height);
        EXPECT_EQ(t.waveX[r.i], r.waveX) << r.fault;
        EXPECT_EQ(t.waveY[r.i], r.waveY) << r.fault;
    }
}

// Tables with no waves except those a case sets.
NoiseDisplaceTables quietTables() {
    NoiseDisplaceTables t{};
    for (NoiseOctave& o : t.octaves) o.fx = o.fy = 1;
    return t;
}

TEST(NoiseDisplaceWarp, OctavesMoveFromThePositionBeforeThemAndMirror) {
    NoiseDisplaceTables t = quietTables();
    EXPECT_EQ(NoiseWarp(t, 1, 3, 4, 4).x, 1024);  // no wave: x * 4096 / W
    EXPECT_EQ(NoiseWarp(t, 1, 3, 4, 4).y, 3072);
    EXPECT_EQ(NoiseWarp(t, 3, 0, 5, 4).x, 2457);  // 3 * 4096 / 5 truncated

    // A full period up: the position runs into the next period and is mirrored.
    NoiseOctave& up = t.octaves[2];
    up.X.fill(4096);
    t.waveY.fill(4096);
    EXPECT_EQ(NoiseWarp(t, 1, 1, 4, 4).y, 4095 - 1024);
    EXPECT_EQ(NoiseWarp(t, 2, 0, 4, 4).y, 4095);
    EXPECT_EQ(NoiseWarp(t, 2, 0, 4, 4).x, 2048);

    // Two periods each way; at (1, 1) both fractions are half a period. The
    // vertical amplitude blends X[0] = 0 and X[1] = 4096: 2048, moving y by
    // half a period. The horizontal one reads Y by the y from before the
    // octave (period 0: 4096 and 4096, a whole period, mirrored), not by the
    // moved y (period 1: 4096 and 0, half a period).
    t = quietTables();
    NoiseOctave& both = t.octaves[0];
    both.fx = both.fy = 2;
    both.X = {0, 4096, 0, 4096, 0, 0};
    both.Y = {4096, 4096, 0, 0, 0, 0};
    t.waveX.fill(4096);
    t.waveY.fill(4096);
    const NoisePosition p = NoiseWarp(t, 1, 1, 4, 4);
    EXPECT_EQ(p.y, 1024 + 2048);
    EXPECT_EQ(p.x, 4095 - 1024);
}

TEST(NoiseDisplaceWarp, LinesWarpAsEveryPixelAlone) {
    // The line pass reads the octaves from tables and steps the places along
    // the line without dividing; every place must still be NoiseWarp's. The
    // strongest waves drive the positions below zero and past many periods.
    struct Row {
        int32_t shape, strength, width, height;
    } rows[] = {{0, 150, 1280, 1024}, {1, 300, 97, 61}, {2, -450, 61, 97},  {0, 10'000, 4097, 7},
                {1, -10'000, 7, 4097}, {2, 5, 1, 1},    {0, 100, 1, 5000}, {1, 700, 4096, 2}};
    for (const Row& r : rows) {
        ImageEngine engine;
        engine.randomState = uint32_t(r.width * 7919 + r.height);
        const NoiseDisplaceTables tables = BuildNoiseDisplaceTables(engine, r.shape, r.strength, r.width, r.height);
        auto shifts = std::make_unique<NoiseWarpShifts>();
        BuildNoiseWarpShifts(tables, *shifts);
        // The first two rows and columns, the middle ones and the last ones.
        for (const bool columns : {false, true}) {
            const int32_t lines = columns ? r.width : r.height, length = columns ? r.height : r.width;
            for (const int32_t line : {0, 1, lines / 2, lines - 2, lines - 1}) {
                if (line < 0 || line >= lines) continue;
                std::vector<int32_t> xs(static_cast<size_t>(length)), ys(static_cast<size_t>(length));
                const int32_t x = columns ? line : 0, y = columns ? 0 : line;
                NoiseWarpLine(*shifts, x, y, columns ? 0 : 1, columns ? 1 : 0, r.width, r.height, length, xs.data(),
                              ys.data());
                int32_t differing = 0;
                for (int32_t i = 0; i < length; ++i) {
                    const NoisePosition alone =
                        NoiseWarp(tables, columns ? x : i, columns ? i : y, r.width, r.height);
                    differing += xs[size_t(i)] != alone.x || ys[size_t(i)] != alone.y;
                }
                EXPECT_EQ(differing, 0) << r.width << "x" << r.height << (columns ? " column " : " row ") << line;
            }
        }
    }
}

class NoiseDisplaceRun : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> displace(const Dib& input, int32_t flags, int32_t strength) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            SetSeed(e, 113 * 40);
            NoiseDisplace(e, flags, strength);
        });
    }
};

TEST_F(NoiseDisplaceRun, RecordsOneBandedStep) {
    NoiseDisplace(engine, int32_t(kNoiseFromCopyA) | 1, 50);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], int32_t(0x80000001u));
    EXPECT_EQ(record.arguments[1], 50);
    EXPECT_EQ(record.ringFlag, 1);
    EXPECT_EQ(record.writeBackFlag, 1);
    EXPECT_EQ(record.independentLines, 1);
}

// Four lines of the greys 0, 50, 100, 150, 200 across.
DibPtr greyColumns() {
    DibPtr dib = createDib32(5, 4, kDibNoFill);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x) dib->row(y)[x] = opaque(50 * x, 50 * x, 50 * x);
    return dib;
}

TEST_F(NoiseDisplaceRun, NoStrengthSamplesEachPixelShrunkByTheSpanOverTheWidth) {
    // Pixel x samples (x * 4096 / 5) * 4 / 4096: 0, 0.7998, 1.5996, 2.3994,
    // 3.1992 (3.19921875 rounded to 1/10,000 pixel); right weights 204, 153,
    // 102 and 50 of 256. The lines are alike, so mixing them changes nothing.
    const int32_t expected[5] = {0, 39, 79, 119, 159};
    for (int32_t shape : {0, 1, 2}) {
        const std::vector<uint32_t> out = displace(*greyColumns(), shape, 0);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 5; ++x)
                EXPECT_EQ(out[size_t(x + 5 * y)], opaque(expected[x], expected[x], expected[x])) << x << "," << y;
    }
}

TEST_F(NoiseDisplaceRun, ChannelFlagsKeepTheInputsOtherChannelsAndTheLargerAlpha) {
    DibPtr input = greyColumns();
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x) input->row(y)[x] = uint32_t(100 + 30 * x) << 24 | uint32_t(7 + y) << 16 | uint32_t(50 * x) << 8 | uint32_t(9 + x);
    const int32_t sampledGreen[5] = {0, 39, 79, 119, 159};
    struct Row {
        int32_t flags;
        bool greenMoves;
    } rows[] = {{int32_t(kNoiseGreenOnly), true}, {int32_t(kNoiseBlueOnly), false},
                {int32_t(kNoiseGreenOnly | kNoiseBlueOnly), true}};
    for (const Row& r : rows) {
        const std::vector<uint32_t> out = displace(*input, r.flags, 0);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 5; ++x) {
                const uint32_t word = out[size_t(x + 5 * y)], own = input->row(y)[x];
                EXPECT_EQ(channelOf(word, 2), channelOf(own, 2));
                EXPECT_EQ(channelOf(word, 3), channelOf(own, 3)) << "the input's alpha is the larger";
                if (r.greenMoves) {
                    EXPECT_EQ(channelOf(word, 0), channelOf(own, 0));
                    EXPECT_EQ(channelOf(word, 1), sampledGreen[x]) << x;
                } else {
                    EXPECT_EQ(channelOf(word, 1), channelOf(own, 1));
                }
            }
    }
}

TEST_F(NoiseDisplaceRun, WeightsSampleEdgesOrTheCentreInPlace) {
    const DibPtr input = variedPicture(7, 5);
    const std::vector<uint32_t> plain = displace(*input, 0, 100);
    EXPECT_NE(plain, testing::pixelsOf(*input)) << "the warp moves pixels";
    const std::vector<uint32_t> border = displace(*input, int32_t(kNoiseWeightBorder), 100);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x)
            if (x == 0 || y == 0 || x == 6 || y == 4) {
                EXPECT_EQ(border[size_t(x + 7 * y)], input->row(y)[x]) << x << "," << y;
            }
    // The radial weight is 0 at the centre (3, 2); the border weight wins over it.
    const std::vector<uint32_t> radial = displace(*input, int32_t(kNoiseWeightRadial), 100);
    EXPECT_EQ(radial[3 + 7 * 2], input->row(2)[3]);
    EXPECT_EQ(displace(*input, int32_t(kNoiseWeightRadial | kNoiseWeightBorder), 100), border);
    // Opaque pixels weigh nothing by their transparency: all in place.
    EXPECT_EQ(displace(*input, int32_t(kNoiseWeightTransparency), 100), testing::pixelsOf(*input));
    // An empty MarkPlane weighs nothing either, and wins over the transparency.
    EXPECT_EQ(displace(*input, int32_t(kNoiseWeightMark | kNoiseWeightTransparency), 100), testing::pixelsOf(*input));
}

TEST_F(NoiseDisplaceRun, EveryStepWarpsByItsOwnIndex) {
    const DibPtr input = variedPicture(9, 7);
    const int32_t fromCopyA = int32_t(kNoiseFromCopyA);
    auto run = [&](int32_t firstStep) {
        return runRecorded(engine, *input, [=](ImageEngine& e) {
            KeepCopyA(e);
            SetSeed(e, 113);
            if (firstStep == 1) NoiseDisplace(e, fromCopyA, 100);
            if (firstStep == 2) CopyInputToOutput(e, {});
            NoiseDisplace(e, fromCopyA, 100);
        });
    };
    const std::vector<uint32_t> alone = run(0), twice = run(1), afterCopy = run(2);
    EXPECT_NE(twice, alone) << "the second step warps differently";
    // Both second steps read copy A and warp by index 1, by columns.
    EXPECT_EQ(twice, afterCopy);
}

TEST_F(NoiseDisplaceRun, EveryPixelIsTheSampleAtItsWarpedPlace) {
    // Rows (the first step) and columns (a second step after a copy): each
    // pixel is the bilinear sample at NoiseWarp's place, scaled to the span,
    // as the double position rounds to 1/10,000 pixel.
    for (const bool columns : {false, true})
        for (const auto& [width, height] : {std::pair{97, 61}, std::pair{61, 97}}) {
            const DibPtr input = variedPicture(width, height);
            ImageDescriptor d{};
            fillDescriptor(d, input.get());
            for (int32_t shape : {0, 1, 2}) {
                const std::vector<uint32_t> out = runRecorded(engine, *input, [=](ImageEngine& e) {
                    UseAlpha(e);
                    SetSeed(e, 4520);
                    if (columns) CopyInputToOutput(e, {});
                    NoiseDisplace(e, shape, 300);
                });
                ImageEngine random;
                random.randomState = (columns ? 2u : 1u) * (4520u + 1u) * 113u;
                const NoiseDisplaceTables tables = BuildNoiseDisplaceTables(random, shape, 300, width, height);
                int32_t differing = 0;
                for (int32_t y = 0; y < height; ++y)
                    for (int32_t x = 0; x < width; ++x) {
                        const NoisePosition m = NoiseWarp(tables, x, y, width, height);
                        PixelRecord r{};
                        SampleBilinear(d, m.x * double(width - 1) / 4096, m.y * double(height - 1) / 4096, r);
                        differing += out[size_t(x + width * y)] != pixelWord(r);
                    }
                EXPECT_EQ(differing, 0) << width << "x" << height << " shape " << shape << (columns ? " columns" : " rows");
            }
        }
}

TEST_F(NoiseDisplaceRun, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    for (int32_t flags : {0, 1, 2, int32_t(kNoiseWeightRadial) | 1, int32_t(kNoiseGreenOnly)}) {
        const auto runs = runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) {
            SetSeed(e, 4520);
            NoiseDisplace(e, flags, 100);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << flags;
    }
}

}  // namespace
}  // namespace kestrova
