/*
 * Exercises the NonLocalMeans smoothing step: what it records, the settings table derived from its
 * range, strength and patch arguments, and its output on flat, edged, noisy, tiny and larger
 * pictures. Each output test records the step on the fixture's engine and runs it over a picture
 * through runRecorded, comparing the resulting pixel words. The settings test checks window sizes
 * and the fixed-point weight table directly, and the last test requires identical bytes whether
 * the recording runs on one thread or three.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/primitives/smooth/NonLocalMeans.h"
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

class NonLocalMeansTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

// Recording only: the single step keeps the call's range, strength and patch as its first three
// arguments, and marks its lines as independent of one another.
TEST_F(NonLocalMeansTest, RecordsOneIndependentStep) {
    NonLocalMeans(engine, 3, 30, 1);
    ASSERT_EQ(engine.run.steps.count, 1);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 3);
    EXPECT_EQ(record.arguments[1], 30);
    EXPECT_EQ(record.arguments[2], 1);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(NonLocalMeansTest, WindowsStayWithinTheRingAndWeightsFall) {
    struct Row {
        int32_t range, patch, search, patchKept;
    } rows[] = {{3, 1, 3, 1}, {7, 1, 7, 1}, {7, 3, 5, 3}, {9, 0, 8, 0}, {2, 9, 2, 3}, {-1, -1, 0, 0}};
    // In every row the search radius plus the kept patch radius comes to at most 8, and neither
    // goes below 0: range 7 with patch 3 gives search 5, patch 9 is cut to 3, and range 9 gives
    // search 8.
    for (const Row& r : rows) {
        const NonLocalMeansSettings s = NonLocalMeansTable(r.range, 30, r.patch);
        EXPECT_EQ(s.search, r.search) << r.range << " " << r.patch;
        EXPECT_EQ(s.patch, r.patchKept) << r.range << " " << r.patch;
    }
    // h = 15 over 3 x 3 patches: exp(-d / 2025), the table reaching d = 18225.
    const NonLocalMeansSettings s = NonLocalMeansTable(3, 30, 1);
    EXPECT_EQ(s.distanceLimit, 18225);
    // A distance of 0 gets the full weight of 4096, and the last entry, at the distance limit,
    // gets none.
    EXPECT_EQ(s.weights[0], 4096);
    EXPECT_EQ(s.weights[1024], 0);
    // Entry 1024 / 9 = 113 is d = 2011: 4096 exp(-0.993) = 1517.
    EXPECT_EQ(s.weights[113], 1517);
    // Read backwards the table is ascending, so forwards the weights never rise as the patch
    // distance grows.
    EXPECT_TRUE(std::is_sorted(s.weights.rbegin(), s.weights.rend()));
}

TEST_F(NonLocalMeansTest, FlatPictureAndZeroStrengthStayAsTheyAre) {
    const DibPtr flat = createDib32(9, 7, kDibNoFill);
    // Every patch of a one-colour picture is identical, so each pixel averages only copies of
    // itself and must come back unchanged.
    for (uint32_t& p : std::span(flat->pixels.get(), flat->pixelCount())) p = opaque(200, 31, 7);
    EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { NonLocalMeans(e, 3, 100, 1); }), pixelsOf(*flat));
    const DibPtr varied = variedPicture(9, 7);
    // Zero strength and zero range must each leave even a varied picture exactly as it was.
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { NonLocalMeans(e, 3, 0, 1); }), pixelsOf(*varied));
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { NonLocalMeans(e, 0, 30, 1); }), pixelsOf(*varied));
}

TEST_F(NonLocalMeansTest, StepEdgeKeepsItsPixels) {
    // Patches across the edge differ by 200 in three pixels, far beyond the
    // weights' reach; those on the same side are identical, so every pixel
    // averages only its own colour.
    const DibPtr input = greyPicture(8, 6, [](int32_t x, int32_t) { return x < 4 ? 20 : 220; });
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { NonLocalMeans(e, 3, 30, 1); }), pixelsOf(*input));
}

TEST_F(NonLocalMeansTest, ReducesNoiseOnARamp) {
    // A ramp rising 4 per column with a fixed +-10 noise pattern: the mean
    // squared error against the clean ramp falls to well under half.
    const int32_t width = 48, height = 24;
    std::vector<int32_t> clean, noisy;
    // A fixed linear congruential sequence gives the same noise every run; (state >> 16) % 21 - 10
    // spans -10 to +10.
    uint32_t state = 12345;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            const int32_t noise = int32_t((state >> 16) % 21) - 10;
            clean.push_back(30 + 4 * x);
            noisy.push_back(30 + 4 * x + noise);
        }
    const DibPtr input = greyPicture(width, height, [&](int32_t x, int32_t y) { return noisy[size_t(x + y * width)]; });
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { NonLocalMeans(e, 3, 30, 1); });
    ASSERT_EQ(out.size(), clean.size());
    int64_t before = 0, after = 0;
    for (size_t i = 0; i < clean.size(); ++i) {
        before += (noisy[i] - clean[i]) * (noisy[i] - clean[i]);
        const int32_t g = channelOf(out[i], 1);
        after += (g - clean[i]) * (g - clean[i]);
    }
    // The squared error after filtering must be less than half the squared error before it.
    EXPECT_LT(after * 2, before) << before << " -> " << after;
}

TEST_F(NonLocalMeansTest, TinyPicturesWithTheWidestWindow) {
    // Pictures of one pixel, one column and one row, run with range 7 and patch 3, so both windows
    // reach far past every border; flat grey 140 must come back unchanged.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
        const DibPtr flat = greyPicture(w, h, [](int32_t, int32_t) { return 140; });
        EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { NonLocalMeans(e, 7, 100, 3); }), pixelsOf(*flat));
    }
}

// A 97 x 61 picture run with strength 60 must give identical output words on one thread and on
// three.
TEST_F(NonLocalMeansTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { NonLocalMeans(e, 3, 60, 1); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
