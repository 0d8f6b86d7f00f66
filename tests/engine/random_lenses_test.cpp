/*
 * Checks three parts of RandomLenses: how many lenses it places for a picture and lens size, the
 * sign of the light on a bead, and whole runs of the step. Runs with a zero argument must copy the
 * picture. Seeded bead runs over flat grey must give both lighter and darker pixels, and seeded
 * runs of each kind must match on one and three threads and still change the picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/RandomLenses.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

TEST(RandomLensesTest, EnoughLensesCoverSixtyPercent) {
    struct Row {
        int32_t width, height, size, lenses;
    } rows[] = {{1280, 1024, 100, 172}, {100, 100, 10, 131}, {10, 10, 200, 1}, {0, 10, 50, 1}, {1000, 1000, 1, 4000}};
    for (const Row& r : rows) EXPECT_EQ(RandomLensCount(r.width, r.height, r.size), r.lenses) << r.size;
}

TEST(RandomLensesTest, BeadsAreLitFromTheUpperLeft) {
    struct Row {
        double B, w, u;
        int32_t sign;
        const char* what;
    } rows[] = {
        {-0.7, -0.7, 0.99, 1, "the rim towards the light"}, {0.7, 0.7, 0.99, -1, "the rim away from it"},
        {0.7, -0.7, 0.99, 0, "the rim across the light"},   {0.1, 0.1, 0.14, 0, "the middle, past the highlight"},
        {-0.45, -0.45, 0.64, 1, "the highlight"},
    };
    for (const Row& r : rows) {
        // Only the sign of the light is checked: positive is lit, negative is shaded, zero is
        // neither.
        const int32_t light = BeadLight(r.B, r.w, r.u);
        EXPECT_EQ(light > 0 ? 1 : light < 0 ? -1 : 0, r.sign) << r.what << " " << light;
    }
    // Two calls with the same inputs must give the same light.
    EXPECT_EQ(BeadLight(-0.45, -0.45, 0.64), BeadLight(-0.45, -0.45, 0.64));
}

TEST(RandomLensesTest, FlatLensesCopyAndBeadsShadeAndCastShadows) {
    ImageEngine engine;
    RandomLenses(engine, 1, 2, 100, 100, 1);
    // The fifth argument is recorded at index 4, and the step is marked as working on independent
    // lines.
    EXPECT_EQ(engine.run.steps.records[0].arguments[4], 1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(40, 30);
    for (int32_t kind : {0, 1, 2})
        EXPECT_EQ(runRecorded(engine, *input, [=](ImageEngine& e) { RandomLenses(e, kind, 0, 12, 0, 0); }),
                  pixelsOf(*input))
            << kind;
    // A flat mid-grey picture, 0x80 in every channel, so any shading shows as a channel above or
    // below 0x80.
    const DibPtr grey = createDib32(40, 30, kDibNoFill);
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x) grey->row(y)[x] = 0xFF808080u;
    const std::vector<uint32_t> beads = runRecorded(engine, *grey, [](ImageEngine& e) {
        // A fixed seed makes the lens placement repeatable from run to run.
        SetSeed(e, 113);
        RandomLenses(e, 0, 0, 16, 100, 1);
    });
    int32_t lighter = 0, darker = 0;
    for (uint32_t p : beads) {
        lighter += channelOf(p, 1) > 0x80 ? 1 : 0;
        darker += channelOf(p, 1) < 0x80 ? 1 : 0;
    }
    EXPECT_GT(lighter, 0);
    EXPECT_GT(darker, 0);
    // Without depth a lens over a flat picture shows the flat picture.
    EXPECT_EQ(runRecorded(engine, *grey, [](ImageEngine& e) { RandomLenses(e, 0, 0, 16, 100, 0); }), pixelsOf(*grey));
}

TEST(RandomLensesTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    for (int32_t kind : {0, 1, 2}) {
        const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [=](ImageEngine& e) {
            // The seed is set inside the recorded call so both thread counts place the same
            // lenses.
            SetSeed(e, 113 * 3);
            RandomLenses(e, kind, kind + 1, 30, 100, 1);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
        EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    }
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RandomLenses(e, 0, 3, 200, 100, 1); }));
    // The arguments are outside the ranges the other calls use, yet tiny pictures must still run.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RandomLenses(e, 9, -1, 0, -50, 1); }));
}

}  // namespace
}  // namespace kestrova
