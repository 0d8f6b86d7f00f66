/*
 * Tests FloralPattern, which scales the distance read from the centre by a factor that swells
 * along petal directions, and its helper PetalCosine. The checks run from the helper's values,
 * through identity, zoom and petal direction on a 9 x 9 coordinate picture and mirror and turn
 * symmetry, to banded and tiny runs. The last test compares every pixel with a reference position
 * through pixelsOffTheirSourcesEverywhere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/primitives/warp/FloralPattern.h"
#include "tests/engine/MappedSourceFixture.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(FloralPatternTest, PetalCosineIsTheCosineOfTheMultipliedAngle) {
    // At the origin, where the angle has no value, the result is 1, and zero petals give 1 as
    // well.
    EXPECT_EQ(PetalCosine(0, 0, 8), 1);
    EXPECT_EQ(PetalCosine(3, 4, 0), 1);
    for (int32_t n : {1, 4, 8, 12, 16})
        for (double t = -3; t < 3.2; t += 0.37)
            EXPECT_NEAR(PetalCosine(5 * std::cos(t), 5 * std::sin(t), n), std::cos(n * t), 1e-9) << n << " " << t;
}

TEST(FloralPatternTest, PetalsRoundTheCentreWhichStays) {
    ImageEngine engine;
    FloralPattern(engine, 2, 150, 40);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 150);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 9);
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { FloralPattern(e, 2, 100, 0); }), in);
    const std::vector<uint32_t> zoomed = runRecorded(engine, *input, [](ImageEngine& e) { FloralPattern(e, 2, 200, 0); });
    // Magnification 200 halves the distance read from the centre: (4, 4) reads itself and (8, 4)
    // reads (6, 4), whose compared channel is smaller.
    EXPECT_EQ(zoomed[4 + 4 * 9], in[4 + 4 * 9]);
    EXPECT_LT(channelOf(zoomed[8 + 4 * 9], 2), channelOf(in[8 + 4 * 9], 2)) << "magnified: the side shows what lay nearer";
    // Along a petal (angle 0) the flower reads farther out than between two
    // petals (at 45 degrees for four petals).
    const std::vector<uint32_t> flower = runRecorded(engine, *input, [](ImageEngine& e) { FloralPattern(e, 1, 100, 100); });
    EXPECT_GT(channelOf(flower[6 + 4 * 9], 2), channelOf(in[6 + 4 * 9], 2));
    EXPECT_LT(channelOf(flower[6 + 2 * 9], 2), channelOf(in[6 + 2 * 9], 2));
    const DibPtr mirrored = testing::mirroredPicture(13, 13);
    for (int32_t division = 1; division <= 4; ++division) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *mirrored, [=](ImageEngine& e) { FloralPattern(e, division, 120, 70); });
        // The factor depends only on the distance and the petal cosine, and the petal count is a
        // multiple of four, so a mirrored picture must come out mirrored and unchanged by a
        // quarter turn.
        EXPECT_TRUE(testing::mirrors(out, 13, 13, true)) << division;
        EXPECT_TRUE(testing::turnsIntoItself(out, 13)) << division;
    }
}

TEST(FloralPatternTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { FloralPattern(e, 3, 100, 50); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    // Divisions 0 and 9 lie outside 1..4, and magnification 0 is below the 10 the reference clamps
    // to.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { FloralPattern(e, 0, 0, 100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { FloralPattern(e, 9, 400, 100); }));
}


TEST(FloralPatternTest, EveryPixelIsTheSampleAtItsPetalPosition) {
    // PetalCosine pixel by pixel; the step runs its recurrence over a
    // line's pixels in blocks and must give every pixel exactly this
    // position, held in the picture, for the sliders' ends and beyond, the
    // centre pixel (moved too) included.
    ImageEngine engine;
    struct Case {
        int32_t division, magnification, dose;
    } cases[] = {{2, 100, 50}, {1, 50, 0},   {4, 400, 100}, {1, 400, 100}, {4, 50, 100},
                 {3, 170, 30}, {0, 5, 200},  {9, 2'000, -5}};
    for (const Case c : cases) {
        const testing::SourceOfPixel petal = [&](const RunBlock& run, int32_t x, int32_t y) {
            // Magnification is clamped to 10..1000, so the read distance scales by 10 down to 0.1;
            // dose is clamped to 0..100 and halved into a swell of at most 0.5, and division to
            // 1..4 groups of four petals.
            const double zoom = 100.0 / std::clamp(c.magnification, 10, 1000);
            const double swell = std::clamp(c.dose, 0, 100) / 200.0;
            const double cx = run.centre.centreX, cy = run.centre.centreY, u = x - cx, v = y - cy;
            const double factor = zoom * (1 + swell * PetalCosine(u, v, 4 * std::clamp(c.division, 1, 4)));
            // Each coordinate is clamped to 0..span, so no position lands outside the region.
            return SourceAt(std::clamp(cx + factor * u, 0.0, run.region.spanX),
                            std::clamp(cy + factor * v, 0.0, run.region.spanY));
        };
        EXPECT_EQ(testing::pixelsOffTheirSourcesEverywhere(
                      engine, [=](ImageEngine& e) { FloralPattern(e, c.division, c.magnification, c.dose); }, petal),
                  0)
            << c.division << " " << c.magnification << " " << c.dose;
    }
}

}  // namespace
}  // namespace kestrova
