#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/HalfwaySample.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::halfway;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class LensGridTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> grid(const Dib& input, int32_t mode, int32_t shape, int32_t cells, int32_t strength,
                               int32_t seed) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            KeepCopyA(e);
            KeepCopyB(e);
            LensGrid(e, mode, shape, cells, strength, seed);
        });
    }
    // How many pixels of out, a run over input, differ from the samples at
    // LensGridSource's places (the pixel itself outside the lenses), with the
    // strengths the seed draws and the run's seed. Samples reaching past the
    // border keep the picture's alpha.
    int32_t differingFromSources(Dib& input, const std::vector<uint32_t>& out, int32_t kind, int32_t shape,
                                 int32_t cells, int32_t strength, int32_t seed) {
        ImageDescriptor d{};
        fillDescriptor(d, &input);
        std::array<int32_t, kLensGridStrengths> strengths{};
        if (seed != 0) {
            engine.randomState = static_cast<uint32_t>(seed);
            for (int32_t& entry : strengths) entry = static_cast<int32_t>(EngineRandom(engine) % 10000);
        }
        const LensGridLens lens{kind, shape, strength, seed, engine.run.settings.seed, &strengths};
        const int32_t width = input.width, height = input.height;
        const LensGridCells layout = LensGridLayout(width, height, cells);
        int32_t differing = 0;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                double X = x, Y = y;
                LensGridSource(lens, layout, width, height, x, y, X, Y);
                PixelRecord r{};
                SampleBilinear(d, X, Y, r);
                differing += out[size_t(x + width * y)] != (pixelWord(r) | 0xFF000000u);
            }
        return differing;
    }
};

// Where a pixel samples, in 1/10,000 pixel; (-1, -1) when it is copied.
struct Sample {
    int32_t x, y;
    bool operator==(const Sample&) const = default;
};
Sample sampleOf(const LensGridLens& lens, int32_t width, int32_t height, int32_t cells, int32_t x, int32_t y) {
    double X, Y;
    if (!LensGridSource(lens, LensGridLayout(width, height, cells), width, height, x, y, X, Y)) return {-1, -1};
    return {TenThousandths(X), TenThousandths(Y)};
}

TEST_F(LensGridTest, RecordsFiveArgumentsWithoutTheRing) {
    LensGrid(engine, static_cast<int32_t>(0x80000001u), 0, 4, 20, 0);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(r.arguments[0], static_cast<int32_t>(0x80000001u));
    EXPECT_EQ(r.arguments[3], 20);
    EXPECT_EQ(r.ringFlag, 0);
    EXPECT_EQ(r.writeBackFlag, 1);
}

TEST_F(LensGridTest, CellsAlongTheShorterSideAndAsManyAsFitAlongTheLonger) {
    struct Row {
        int32_t width, height, cells, across, down;
    } rows[] = {
        {1280, 1024, 4, 5, 4},   // cells of 256: five across
        {100, 300, 4, 4, 12},    // portrait: 25-pixel cells, twelve down
        {10, 10, 8, 5, 8},       // cells of 1 pixel count as 2 along the longer side
        {1000, 10, 4, 500, 4},
        {40, 30, 0, 2, 1},       // no cells: one cell along the shorter side
        {40, 30, -2, 2, 1},
    };
    for (const Row& r : rows) {
        const LensGridCells cells = LensGridLayout(r.width, r.height, r.cells);
        EXPECT_EQ(cells.across, r.across) << r.width << "x" << r.height << " " << r.cells;
        EXPECT_EQ(cells.down, r.down) << r.width << "x" << r.height << " " << r.cells;
    }
}

TEST_F(LensGridTest, StrengthZeroLeavesEveryPixelInPlace) {
    const DibPtr input = variedPicture(13, 9);
    for (int32_t kind : {0, 1, 2, 3, 7})
        for (int32_t shape = 0; shape <= 3; ++shape)
            for (int32_t cells : {2, 3}) {
                EXPECT_EQ(grid(*input, kind, shape, cells, 0, 0), pixelsOf(*input))
                    << "kind " << kind << " shape " << shape << " cells " << cells;
                EXPECT_EQ(grid(*input, kind | kLensGridFromCopyA, shape, cells, 0, 99), pixelsOf(*input))
                    << "kind " << kind << " shape " << shape << " cells " << cells;
            }
}

TEST_F(LensGridTest, WorkedSamplesOfEachKind) {
    // 16 x 16 in 2 x 2 cells of 8 pixels; pixel (2, 4) has lx = -0.5, ly = 0,
    // K = 0.5 (circle), (4, 2) has lx = 0, ly = -0.5.
    auto lens = [](int32_t kind, int32_t shape, int32_t strength) {
        return LensGridLens{kind, shape, strength, 0, 0, nullptr};
    };
    struct Row {
        const char* what;
        LensGridLens lens;
        int32_t x, y;
        Sample expected;
    } rows[] = {
        // k = K² = 0.25: fu' = 0.4375, x = 0.4375 * 0.99999999 / 2 * 16 = 3.4999999...
        {"magnify", lens(0, 0, 100), 2, 4, {35000, 40000}},
        // 90 degrees for a negative strength, 270 for a positive one
        {"twist left", lens(1, 0, -50), 2, 4, {40000, 20000}},
        {"twist right", lens(1, 0, 50), 2, 4, {40000, 60000}},
        // k = (1 - K) / K = 1: the pixel itself at strength 100
        {"push", lens(2, 0, 100), 2, 4, {20000, 40000}},
        // cell (0, 0) at run seed 0 squeezes in direction 185 & 3 = 1: fv⁴ eased
        // by t = 0.25: (0.75 / 256 + 0.0625) * 0.99999999 * 8 = 0.5234375
        {"squeeze", lens(3, 1, 100), 4, 2, {40000, 5234}},
        {"other kinds", lens(9, 0, 100), 2, 4, {20000, 40000}},
        // corners outside a circle and the border line of a square are copied
        {"circle corner", lens(0, 0, 100), 0, 0, {-1, -1}},
        {"square border", lens(0, 1, 100), 0, 4, {-1, -1}},
        {"square inside", lens(2, 1, 0), 1, 4, {10000, 40000}},
    };
    for (const Row& r : rows) EXPECT_EQ(sampleOf(r.lens, 16, 16, 2, r.x, r.y), r.expected) << r.what;
}

TEST_F(LensGridTest, SqueezeDirectionsComeFromTheCellAndTheRunSeed) {
    EXPECT_EQ(LensGridCellNoise(0, 0, 0), 185);
    EXPECT_EQ(LensGridCellNoise(1, 0, 0), 199);
    EXPECT_EQ(LensGridCellNoise(0, 1, 0), 52);
    EXPECT_EQ(LensGridCellNoise(2, 3, 113), 122);
    EXPECT_EQ(LensGridCellNoise(-1, 0x7FFFFFFF, 0x7FFFFFFF), LensGridCellNoise(-1, 0x7FFFFFFF, 0x7FFFFFFF));
}

TEST_F(LensGridTest, RunsMagnifyAndSeededStrengths) {
    const DibPtr input = variedPicture(16, 16);
    const auto full = grid(*input, 0, 0, 2, 100, 0);
    EXPECT_EQ(full[2 + 16 * 4], halfway(input->row(4)[3], input->row(4)[4]));
    EXPECT_EQ(full[0], input->row(0)[0]);
    // Seed 1 draws 2 for cell (0, 0): a strength of 0.02 percent barely moves it.
    const auto seeded = grid(*input, 0, 0, 2, 100, 1);
    EXPECT_EQ(seeded[2 + 16 * 4], input->row(4)[2]);
}

TEST_F(LensGridTest, EveryTwistedPixelIsTheSampleAtItsSourcePosition) {
    // The twist settles most positions with cheaper sines; every pixel must
    // still be the sample at LensGridSource's place (or the pixel itself
    // outside the lenses), both ways round and with seeded strengths. Samples
    // reaching past the border keep the picture's alpha.
    const DibPtr input = variedPicture(97, 61);
    struct Case {
        int32_t shape, cells, strength, seed;
    };
    for (const Case c : {Case{0, 3, 100, 0}, Case{3, 4, -70, 0}, Case{1, 2, 45, 9}, Case{2, 3, -100, 0},
                         Case{0, 5, 37, 4}, Case{2, 2, 63, 0}, Case{1, 7, -18, 0}, Case{3, 3, 100, 11}}) {
        const auto out = grid(*input, 1, c.shape, c.cells, c.strength, c.seed);
        EXPECT_EQ(differingFromSources(*input, out, 1, c.shape, c.cells, c.strength, c.seed), 0)
            << c.shape << ", " << c.strength;
    }
}

TEST_F(LensGridTest, EveryPixelOfTheOtherKindsIsTheSampleAtItsSourcePosition) {
    // Magnify, push, squeeze and the copying kinds place a whole line in one
    // pass; every pixel must still be the sample at LensGridSource's place
    // (or the pixel itself outside the lenses), for every shape, both ways
    // round and with seeded strengths.
    const DibPtr input = variedPicture(97, 61);
    struct Case {
        int32_t kind, shape, cells, strength, seed;
    };
    for (const Case c : {Case{0, 0, 3, 100, 0}, Case{0, 3, 4, -70, 0}, Case{0, 2, 2, 45, 9}, Case{2, 0, 3, 60, 0},
                         Case{2, 1, 5, -100, 0}, Case{2, 3, 2, 30, 4}, Case{3, 1, 4, 100, 0}, Case{3, 2, 3, -55, 0},
                         Case{3, 0, 6, 80, 7}, Case{3, 3, 2, 100, 0}, Case{4, 0, 3, 100, 0}, Case{9, 1, 2, 50, 3}}) {
        const auto out = runRecorded(engine, *input, [=](ImageEngine& e) {
            SetSeed(e, 113);
            LensGrid(e, c.kind, c.shape, c.cells, c.strength, c.seed);
        });
        EXPECT_EQ(differingFromSources(*input, out, c.kind, c.shape, c.cells, c.strength, c.seed), 0)
            << "kind " << c.kind << ", shape " << c.shape << ", strength " << c.strength;
    }
}

TEST_F(LensGridTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    for (int32_t kind : {1, 3}) {
        const auto runs = runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) {
            SetSeed(e, 113);
            LensGrid(e, kind, 3, 4, 60, kind == 3 ? 0 : 5);
        });
        ASSERT_FALSE(runs.oneThread.empty());
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << kind;
    }
}

}  // namespace
}  // namespace kestrova
