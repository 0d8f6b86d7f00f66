/*
 * Tests AnisotropicDiffusion through the engine's recording. It covers how many steps a call
 * records and with which arguments, the conductance table built from a level, how one iteration
 * moves grey between a pixel and its four neighbours, and that repeated iterations flatten noise
 * without carrying grey across a strong edge. It also checks that a call with no work, or on a
 * flat picture one pixel wide or high, returns the input, and that one and three threads give
 * identical bytes. runRecorded plays a recording over an input picture and returns the output
 * words, and each test reuses its fixture's engine across calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/primitives/smooth/AnisotropicDiffusion.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EdgeFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::greyPicture;
using testing::greyWord;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class AnisotropicDiffusionTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

// Zero and negative repetitions still record one step, and 100 records only 16, so the step count
// lies between 1 and 16. The last record keeps the raw repetition, not the clamped one, as
// argument 0 and the level as argument 1.
TEST_F(AnisotropicDiffusionTest, RecordsOneStepPerIteration) {
    struct Row {
        int32_t repetition, steps;
    } rows[] = {{10, 10}, {1, 1}, {0, 1}, {-4, 1}, {100, 16}};
    for (const Row& r : rows) {
        // The steps accumulate on engine.run, so they are reset before each row to make the count
        // cover only this row's call.
        engine.resetRun();
        AnisotropicDiffusion(engine, r.repetition, 16);
        ASSERT_EQ(engine.run.steps.count, r.steps) << r.repetition;
        const StepRecord& last = engine.run.steps.records[size_t(r.steps - 1)];
        EXPECT_EQ(last.arguments[0], r.repetition);
        EXPECT_EQ(last.arguments[1], 16);
        EXPECT_EQ(last.independentLines, 1);
    }
}

TEST_F(AnisotropicDiffusionTest, ConductanceFallsWithTheDifference) {
    const DiffusionConductance table = DiffusionConductanceTable(16);
    // 256 exp(-(d / 16)^2): 256, 240 (240.49), 94 (94.18), 0.
    EXPECT_EQ(table.byDifference[0], 256);
    EXPECT_EQ(table.byDifference[4], 240);
    EXPECT_EQ(table.byDifference[16], 94);
    EXPECT_EQ(table.byDifference[100], 0);
    // Walking the table backwards sorted means the conductance never rises as the difference
    // grows.
    EXPECT_TRUE(std::is_sorted(table.byDifference.rbegin(), table.byDifference.rend()));
    // A level of 0 gives an all-zero table, so no grey can move.
    const DiffusionConductance none = DiffusionConductanceTable(0);
    EXPECT_EQ(*std::max_element(none.byDifference.begin(), none.byDifference.end()), 0);
}

TEST_F(AnisotropicDiffusionTest, SmallBumpSpreadsToItsFourNeighbours) {
    // 104 on grey 100: the centre gives 4 x 240 x 4 / 1024 = 3.75 away,
    // rounded to 4, and each neighbour gains 240 x 4 / 1024 = 0.94, rounded
    // to 1. The picture's sum stays the same.
    const DibPtr input = greyPicture(5, 5, [](int32_t x, int32_t y) { return x == 2 && y == 2 ? 104 : 100; });
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { AnisotropicDiffusion(e, 1, 16); });
    std::vector<uint32_t> expected(25, greyWord(100));
    // In the 5-wide row-major picture, indices 7, 11, 13 and 17 are the neighbours above, left,
    // right and below the centre, index 12. The centre falls from 104 to 100 and each neighbour
    // rises by 1, so 4 is lost and 4 gained.
    for (int i : {7, 11, 13, 17}) expected[size_t(i)] = greyWord(101);
    EXPECT_EQ(out, expected);
}

TEST_F(AnisotropicDiffusionTest, NoiseMeltsWhileTheEdgeStays) {
    // Two halves, 60 and 180, each with a +-3 pattern: ten iterations at level
    // 16 flatten most of the pattern (differences of one grey level, whose
    // quarter rounds to nothing, stay), and no grey crosses the edge.
    const int32_t width = 12, height = 8;
    // The pattern term runs from -3 to +3 around a base of 60 for columns 0 to 5 and 180 for
    // columns 6 to 11.
    auto level = [](int32_t x, int32_t y) { return (x < 6 ? 60 : 180) + ((x * 7 + y * 3) % 7) - 3; };
    const DibPtr input = greyPicture(width, height, level);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { AnisotropicDiffusion(e, 10, 16); });
    ASSERT_EQ(out.size(), size_t(width * height));
    int32_t before = 0, after = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t base = x < 6 ? 60 : 180;
            const int32_t g = channelOf(out[size_t(x + y * width)], 0);
            // Staying within 2 of its own half's base shows that no pixel picked up grey from the
            // other half, 120 levels away.
            EXPECT_LE(std::abs(g - base), 2) << x << "," << y;
            before += (level(x, y) - base) * (level(x, y) - base);
            after += (g - base) * (g - base);
        }
    // The summed squared deviation from each base must fall below a third of its starting value.
    EXPECT_LT(after * 3, before) << before << " -> " << after;
}

TEST_F(AnisotropicDiffusionTest, NothingOrNowhereToFlowCopies) {
    const DibPtr varied = variedPicture(9, 5);
    const std::vector<uint32_t> original = pixelsOf(*varied);
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { AnisotropicDiffusion(e, 0, 16); }), original);
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { AnisotropicDiffusion(e, 5, 0); }), original);
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}}) {
        const DibPtr flat = greyPicture(w, h, [](int32_t, int32_t) { return 77; });
        EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { AnisotropicDiffusion(e, 10, 64); }), pixelsOf(*flat));
    }
}

// Output must be byte-identical whatever the thread count; the non-empty check keeps an empty run
// from passing trivially.
TEST_F(AnisotropicDiffusionTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { AnisotropicDiffusion(e, 4, 40); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
