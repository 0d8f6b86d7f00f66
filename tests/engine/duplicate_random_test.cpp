/*
 * Tests the random duplication primitive that scatters scaled prints of the picture. It covers how
 * many prints a scale calls for, the darker shadows and white frames the prints get, and whether
 * the ground between the prints is transparent or the picture itself. It also checks that the seed
 * alone fixes the scatter and that one and three threads give the same bytes. Flat and varied
 * inputs keep the checks to simple counts of pixel kinds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/tile/DuplicateRandom.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::runRecorded;

TEST(DuplicateRandomTest, PrintsEnoughToCoverThePictureTwice) {
    struct Row {
        double scale;
        int32_t prints;
    } rows[] = {{0.3, 22}, {0.5, 8}, {1, 2}, {0.1, 200}, {0.05, 800}, {0.01, 800}, {0, 1}, {-1, 1}};
    for (const Row& r : rows) EXPECT_EQ(DuplicatePrintCount(r.scale), r.prints) << r.scale;
}

TEST(DuplicateRandomTest, PrintsCastShadowsAndFramesAndCoverTransparencyOrThePicture) {
    ImageEngine engine;
    DuplicateRandom(engine, 30, -1, 1);
    // The frame argument is recorded as passed, so -1 stays -1.
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], -1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    // A flat picture: a print on it shows the same colour, its frame white,
    // its shadow darker.
    constexpr uint32_t kFlat = 0xFF604020u;
    const DibPtr flat = createDib32(60, 40, kDibNoFill);
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 60; ++x) flat->row(y)[x] = kFlat;
    auto count = [](const std::vector<uint32_t>& pixels, auto&& which) {
        int32_t n = 0;
        for (uint32_t p : pixels) n += which(p) ? 1 : 0;
        return n;
    };
    // Each run sets the seed first so placement depends only on the seed. UseAlpha lets a
    // transparent ground show in the output.
    auto run = [&](int32_t frame, int32_t bare, int32_t seed) {
        return runRecorded(engine, *flat, [=](ImageEngine& e) {
            SetSeed(e, seed);
            UseAlpha(e);
            DuplicateRandom(e, 30, frame, bare);
        });
    };
    const std::vector<uint32_t> plain = run(-1, 0, 113);
    EXPECT_EQ(count(plain, [](uint32_t p) { return p == 0xFFFFFFFFu; }), 0);
    // Shadows are found as opaque pixels whose low byte is under 0x20, which is the low byte of
    // kFlat, so they are darker than the picture in that channel. With bare 0 every pixel stays
    // opaque because the prints lie over the picture.
    EXPECT_GT(count(plain, [](uint32_t p) { return (p & 0xFF) < 0x20 && (p >> 24) == 255; }), 0);  // shadows
    EXPECT_EQ(count(plain, [](uint32_t p) { return (p >> 24) != 255; }), 0);                       // over the picture
    // A positive frame width brings pure white pixels, which the unframed run never had.
    const std::vector<uint32_t> framed = run(60, 0, 113);
    EXPECT_GT(count(framed, [](uint32_t p) { return p == 0xFFFFFFFFu; }), 0);
    const std::vector<uint32_t> bare = run(-1, 1, 113);
    // With bare 1 the ground between the prints turns fully transparent, while the prints still
    // show the flat colour.
    EXPECT_GT(count(bare, [](uint32_t p) { return (p >> 24) == 0; }), 0);  // between the prints
    EXPECT_GT(count(bare, [](uint32_t p) { return p == kFlat; }), 0);
    // The generator places the prints: the same seed the same scatter.
    const DibPtr varied = testing::variedPicture(60, 40);
    auto scatter = [&](int32_t seed) {
        return runRecorded(engine, *varied, [=](ImageEngine& e) {
            SetSeed(e, seed);
            DuplicateRandom(e, 20, 10, 0);
        });
    };
    // The same seed must repeat the output exactly, and a different seed must change it.
    EXPECT_EQ(scatter(113 * 5), scatter(113 * 5));
    EXPECT_NE(scatter(113 * 5), scatter(113 * 6));
}

TEST(DuplicateRandomTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        // The seed is set inside the recipe so both thread counts start from the same generator
        // state.
        SetSeed(e, 113 * 50);
        DuplicateRandom(e, 30, 20, 1);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DuplicateRandom(e, 10, 100, 0); }));
    // Scale 0 with a negative frame exercises the one-print case on tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DuplicateRandom(e, 0, -5, 1); }));
}

}  // namespace
}  // namespace kestrova
