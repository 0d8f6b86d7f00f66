#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runRecorded;
using testing::variedPicture;

class NoiseGenerators : public ::testing::Test {
protected:
    ImageEngine engine;
};

// --- RenderNoiseLayer ---

TEST_F(NoiseGenerators, NoiseHashInThirtyTwoBitArithmetic) {
    struct Row {
        int32_t v, expected;
    } rows[] = {{0, 8}, {1, 43}, {57, 92}, {58, 166}, {-1, 160}, {123456, 246}};  // -1 and large v wrap
    for (const Row& r : rows) EXPECT_EQ(NoiseHash(r.v), r.expected) << r.v;
}

TEST_F(NoiseGenerators, NoiseLayerValuesAtCoordinates) {
    struct Row {
        NoiseLayerSettings settings;
        int32_t x, y, expected;
    } rows[] = {
        {{1, 0, 0, 0}, 0, 0, 8},        // one octave: the hash of the pixel itself
        {{2, 0, 0, 0}, 3, 5, 196},
        {{3, 7, 11, 0}, 2, 9, 69},
        {{3, 7, 11, 1}, 2, 9, 49},      // stretched by 32
        {{10, 100, 200, 0}, 5, 6, 82},
        {{10, 100, 200, 1}, 5, 6, 22},  // stretched by 72
    };
    for (const Row& r : rows) EXPECT_EQ(NoiseLayerValue(r.settings, r.x, r.y), r.expected) << r.settings.octaves;
    // One octave stretched keeps its value (the table starts with 0).
    for (int32_t x = 0; x < 20; ++x) EXPECT_EQ(NoiseLayerValue({1, 3, 4, 1}, x, 2), NoiseLayerValue({1, 3, 4, 0}, x, 2));
}

TEST_F(NoiseGenerators, NoiseLayerLinesHoldEachPixelsValue) {
    // The line pass takes the octaves one at a time over the whole line (in
    // vector registers where the processor has them); every value must be the
    // pixel's own, along rows and columns, for every octave count, with and
    // without the stretch, at pattern offsets large and small.
    for (int32_t octaves = 1; octaves <= 10; ++octaves)
        for (const int32_t stretch : {0, 1})
            for (const auto& [x0, y0] : {std::pair{0, 0}, std::pair{7, 11}, std::pair{1279, 1023}})
                for (const bool columns : {false, true}) {
                    const NoiseLayerSettings settings{octaves, x0, y0, stretch};
                    const int32_t length = 77, x = columns ? 45 : 3, y = columns ? 2 : 38;
                    std::vector<int32_t> values(static_cast<size_t>(length));
                    NoiseLayerLine(settings, x, y, columns ? 0 : 1, columns ? 1 : 0, length, values.data());
                    int32_t differing = 0;
                    for (int32_t i = 0; i < length; ++i)
                        differing += values[size_t(i)] !=
                                     NoiseLayerValue(settings, columns ? x : x + i, columns ? y + i : y);
                    EXPECT_EQ(differing, 0) << octaves << " octaves, stretch " << stretch << ", offset " << x0
                                            << (columns ? ", column" : ", row");
                }
}

TEST_F(NoiseGenerators, NoiseLayerClampsOctavesAndRepeatsForASeed) {
    const DibPtr input = variedPicture(9, 7);
    auto layer = [&](int32_t octaves, int32_t seed, int32_t runSeed) {
        return runRecorded(engine, *input, [=](ImageEngine& e) {
            SetSeed(e, runSeed);
            RenderNoiseLayer(e, octaves, seed, 0);
        });
    };
    EXPECT_EQ(layer(0, 0, 5), layer(1, 0, 5));
    EXPECT_EQ(layer(-3, 0, 5), layer(1, 0, 5));
    EXPECT_EQ(layer(11, 0, 5), layer(10, 0, 5));
    EXPECT_EQ(layer(4, 0, 5), layer(4, 0, 5));
    EXPECT_NE(layer(4, 0, 5), layer(4, 0, 6));
    EXPECT_EQ(layer(4, 77, 5), layer(4, 77, 6));  // the step's seed stands for the run's
    for (uint32_t word : layer(4, 0, 5)) {
        EXPECT_EQ(channelOf(word, 0), channelOf(word, 1));
        EXPECT_EQ(channelOf(word, 0), channelOf(word, 2));
    }
}

// --- RenderCellNoise ---

CellPermutation identity() {
    CellPermutation p;
    for (int32_t i = 0; i < 256; ++i) p[i] = i;
    return p;
}

TEST_F(NoiseGenerators, CellValueNearestFeaturePoints) {
    const CellPermutation P = identity();
    struct Row {
        int32_t metric;
        float px, py, f1, f2;
    } rows[] = {
        {kCellEuclideanSquared, 0.5f, 0.5f, 0.4883575439453125f, 0.4962921142578125f},
        {kCellEuclideanSquared, 2.25f, 1.75f, 0.1278839111328125f, 0.5885162353515625f},
        {kCellManhattan, 2.25f, 1.75f, 0.50390625f, 0.96484375f},
        {kCellChebyshev, 2.25f, 1.75f, 0.2734375f, 0.73046875f},
        {kCellSkewed, 0.5f, 0.5f, 0.2483367919921875f, 0.2522430419921875f},
        {kCellFlatX, 2.25f, 1.75f, 0.2734454596939719f, 0.40540030070057265f},
        {kCellFlatY, 2.25f, 1.75f, 0.23050000104884072f, 0.3154362188907266f},
        {9, 0.5f, 0.5f, 0.4883575439453125f, 0.4962921142578125f},  // unknown metrics act as 0
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(CellValue(P, r.metric, kCellOneMinusF1, r.px, r.py), 1 - r.f1) << r.metric;
        EXPECT_FLOAT_EQ(CellValue(P, r.metric, kCellOneMinusF2, r.px, r.py), 1 - r.f2) << r.metric;
        EXPECT_FLOAT_EQ(CellValue(P, r.metric, kCellF2MinusF1, r.px, r.py), r.f2 - r.f1) << r.metric;
        EXPECT_FLOAT_EQ(CellValue(P, r.metric, kCellF2PlusF1, r.px, r.py), r.f2 + r.f1) << r.metric;
        EXPECT_FLOAT_EQ(CellValue(P, r.metric, kCellF1MinusF2, r.px, r.py), r.f1 - r.f2) << r.metric;
        EXPECT_FLOAT_EQ(CellValue(P, r.metric, kCellF2TimesF1, r.px, r.py), r.f2 * r.f1) << r.metric;
        EXPECT_FLOAT_EQ(CellValue(P, r.metric, kCellRatio, r.px, r.py), 1 - r.f1 / r.f2) << r.metric;
    }
}

TEST_F(NoiseGenerators, CellPermutationIsAPermutationDrawnFromTheEngine) {
    engine.randomState = 0;
    CellPermutation first, second;
    BuildCellPermutation(engine, first);
    engine.randomState = 0;
    BuildCellPermutation(engine, second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()).size(), 256u);
    EXPECT_NE(first, identity());
}

TEST_F(NoiseGenerators, CellNoiseSpansTheGreyRangeAndRepeats) {
    const DibPtr input = variedPicture(16, 12);
    auto cells = [&](int32_t octaves) {
        return runRecorded(engine, *input, [=](ImageEngine& e) { RenderCellNoise(e, 0, kCellF2MinusF1, octaves, 400); });
    };
    const std::vector<uint32_t> out = cells(2);
    EXPECT_EQ(cells(2), out);
    int32_t low = 255, high = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(channelOf(out[i], 0), channelOf(out[i], 2));
        EXPECT_EQ(channelOf(out[i], 3), channelOf(input->pixels[i], 3));
        low = std::min(low, channelOf(out[i], 0));
        high = std::max(high, channelOf(out[i], 0));
    }
    EXPECT_EQ(low, 0);
    EXPECT_GE(high, 254);  // (maximum - minimum) * 255 / range may fall a hair short of 255 in floats
    // No octaves: a constant field, grey 0 everywhere.
    for (uint32_t word : cells(0)) EXPECT_EQ(word & 0xFFFFFF, 0u);
}

// A line at a time gives every pixel's own sum, bit for bit: every metric and
// result, one octave to more than are summed, frequencies from coarse (long
// runs in one cell) to fine (a cell every pixel or two) and negative, rows
// and columns, lines longer than the passes take at a time.
TEST_F(NoiseGenerators, CellNoiseLineGivesEachPixelsOwnSum) {
    engine.randomState = 7;
    CellPermutation P;
    BuildCellPermutation(engine, P);
    struct Line {
        int32_t x, y, alongX, alongY, count;
    };
    for (int32_t metric = 0; metric <= 6; ++metric)
        for (int32_t result = 0; result <= 7; ++result)
            for (const auto& [octaves, frequency] : {std::pair{1, 100}, {3, 400}, {8, 2500}, {20, 30}, {2, -350}})
                for (const Line& l : {Line{0, 5, 1, 0, 300}, Line{17, 0, 0, 1, 270}, Line{3, 9, 1, 0, 7}}) {
                    std::vector<float> sums(size_t(l.count));
                    CellNoiseLine(P, metric, result, octaves, frequency, 300, l.x, l.y, l.alongX, l.alongY, l.count,
                                  sums.data());
                    for (int32_t i = 0; i < l.count; ++i) {
                        const float own = CellNoiseSum(P, metric, result, octaves, frequency, 300, l.x + i * l.alongX,
                                                       l.y + i * l.alongY);
                        ASSERT_EQ(std::memcmp(&own, &sums[size_t(i)], sizeof own), 0)
                            << "metric " << metric << " result " << result << " octaves " << octaves << " frequency "
                            << frequency << " pixel " << i << ": " << own << " against " << sums[size_t(i)];
                    }
                }
}

TEST_F(NoiseGenerators, CellNoiseRecordsAMeasuringAndAWritingRepeat) {
    RenderCellNoise(engine, 1, 2, 3, 150);
    ASSERT_EQ(engine.run.steps.count, 2);
    EXPECT_EQ(engine.run.steps.records[1].repeatIndex, 1);
    EXPECT_EQ(engine.run.steps.records[1].independentLines, 1);  // the scaling repeat runs in bands
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 0);
    EXPECT_EQ(engine.run.steps.records[1].arguments[3], 150);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 1);
    EXPECT_EQ(engine.run.steps.records[0].writeBackFlag, 1);
}

// --- RenderClouds ---

TEST_F(NoiseGenerators, CloudLatticeSizesFollowTheModeWord) {
    struct Row {
        int32_t mode, octave, cols, rows;
    } rows[] = {
        {0, 0, 1, 1}, {0, 1, 1, 2}, {0, 2, 2, 3},
        {200, 0, 100, 100}, {200, 2, 100, 100},
        {99, 0, 99, 100},
        {static_cast<int32_t>(0x80000003), 1, 4, 5},  // colour bit and size together
    };
    for (const Row& r : rows) {
        const auto [cols, lattRows] = CloudLatticeSize(r.mode, r.octave);
        EXPECT_EQ(cols, r.cols) << r.mode << " " << r.octave;
        EXPECT_EQ(lattRows, r.rows) << r.mode << " " << r.octave;
    }
}

TEST_F(NoiseGenerators, CloudBumpAndWarpTables) {
    EXPECT_EQ(CloudBump(0.0), 0.0);
    EXPECT_EQ(CloudBump(0.25), 0.5);
    EXPECT_EQ(CloudBump(0.5), 1.0);
    EXPECT_EQ(CloudBump(0.75), 0.5);
    EXPECT_EQ(CloudBump(0.125), 0.125);
    // At 0 both bumps are 0: 4,096 * (-0.05 - 0.025) = -307.2, truncated towards zero.
    EXPECT_EQ(CloudWarp(0, 80), 409'600 - 307);
    EXPECT_EQ(CloudWarp(80, 80), CloudWarp(0, 80));  // periodic over the side
    // j = n / 8: S(0.25) = 0.5 and S(0.5) = 1: 4,096 * 0.025 = 102.4.
    EXPECT_EQ(CloudWarp(10, 80), 409'600 + 102);
}

TEST_F(NoiseGenerators, CloudLatticeWrapsAndCentresOnMidGrey) {
    CloudField field{};
    engine.randomState = 12345;
    BuildCloudField(engine, field, 3 | kCloudsCentreGrey, 0, 0, 0, 0);
    for (const CloudLattice& lattice : field.octaves) {
        for (int32_t j = 0; j <= lattice.rows; ++j) EXPECT_EQ(lattice.nodes[j][lattice.cols], lattice.nodes[j][0]);
        EXPECT_EQ(lattice.nodes[lattice.rows], lattice.nodes[0]);
        for (int32_t j = 0; j < lattice.rows; ++j)
            for (int32_t i = 0; i < lattice.cols; ++i) {
                const auto& n = lattice.nodes[j][i];
                // Moved so the luma lies near 128 (clamping and truncation aside).
                EXPECT_NEAR((n[0] * 299 + n[1] * 587 + n[2] * 114) / 1000, 128, 40);
                for (uint8_t channel : n) EXPECT_LE(channel, 255);
            }
    }
    // The field at a node is the node times 255 * 255 per octave.
    field.longerSideAcross = false;
    const std::array<int32_t, 3> S = CloudSums(field, 0, 0);
    int32_t expectedRed = 0;
    for (const CloudLattice& lattice : field.octaves) expectedRed += lattice.nodes[0][0][0] * 255 * 255;
    EXPECT_EQ(S[0], expectedRed);
}

TEST_F(NoiseGenerators, CloudsRepeatForASeedAndGrainReplacesTheField) {
    const DibPtr input = variedPicture(12, 9);
    auto clouds = [&](int32_t mode, int32_t grain, int32_t runSeed) {
        return runRecorded(engine, *input, [=](ImageEngine& e) {
            SetSeed(e, runSeed);
            RenderClouds(e, mode, 0, 0, 0x0000FF, grain, 0, 0);
        });
    };
    const std::vector<uint32_t> first = clouds(2, 30, 9);
    EXPECT_EQ(clouds(2, 30, 9), first);
    EXPECT_NE(clouds(2, 30, 10), first);
    // Full grain: the lattices no longer matter (below the first line, whose
    // grain draws follow the lattice draws).
    const std::vector<uint32_t> small = clouds(2, 100, 9), large = clouds(40, 100, 9);
    EXPECT_TRUE(std::equal(small.begin() + 12, small.end(), large.begin() + 12));
    EXPECT_NE(clouds(2, 0, 9), clouds(40, 0, 9));
    // Tint clouds in pure red: blue and green stay 0.
    for (uint32_t word : first) {
        EXPECT_EQ(channelOf(word, 0), 0);
        EXPECT_EQ(channelOf(word, 1), 0);
    }
    // Colour clouds map every channel through the grey tone map.
    const std::vector<uint32_t> colour = clouds(static_cast<int32_t>(0x80000002), 0, 9);
    bool coloured = false;
    for (uint32_t word : colour) coloured |= channelOf(word, 0) != channelOf(word, 2);
    EXPECT_TRUE(coloured);
}

TEST_F(NoiseGenerators, CloudsWithTheirOwnSeedLeaveTheOutputAlone) {
    RenderClouds(engine, 2, 0, 0, 0, 0, 5, 0);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 0);
    EXPECT_EQ(engine.run.steps.records[0].writeBackFlag, 0);
    const DibPtr input = variedPicture(6, 5);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) {
                  KeepCopyA(e);
                  RenderClouds(e, 2, 0, 0, 0, 0, 5, 0);
              }),
              testing::pixelsOf(*input));
}

}  // namespace
}  // namespace kestrova
