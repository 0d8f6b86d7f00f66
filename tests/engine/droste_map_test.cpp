#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/iterate/DrosteMap.h"
#include "tests/engine/IterateFixture.h"

namespace kestrova {
namespace {

using namespace testing;  // the mapping fixtures

// On 21 x 21 pixels the diagonal is 20 sqrt 2: rings of 25 and 50 percent
// have radii 3.54 and 7.07 around the middle (10, 10), a ratio of 2.
constexpr int32_t kSide = 21, kMiddle = 10;
uint32_t at(const std::vector<uint32_t>& pixels, int32_t x, int32_t y) { return pixelAt(pixels, kSide, x, y); }

TEST(DrosteMapTest, NestsTheBandBetweenTheRingsAndKeepsTheOutside) {
    ImageEngine engine;
    DrosteMap(engine, 25, 50, 40);
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], 40);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(kSide, kSide);
    const std::vector<uint32_t> in = pixelsOf(*input);
    for (const int32_t ring : {5, 30, 50})
        EXPECT_EQ(runRecorded(engine, *input, [=](ImageEngine& e) { DrosteMap(e, ring, ring, 90); }), in)
            << "equal rings nest nothing: " << ring;
    const std::vector<uint32_t> out =
        runRecorded(engine, *input, [](ImageEngine& e) { DrosteMap(e, 25, 50, 0); });
    // Outside the outer ring, and on the band itself, the picture stays.
    for (const auto& [x, y] : {std::pair{0, 0}, {20, 20}, {kMiddle + 8, kMiddle}, {kMiddle, kMiddle - 5}})
        EXPECT_EQ(at(out, x, y), at(in, x, y)) << x << " " << y;
    // Inside the inner ring each nesting halves the band: a pixel 3 out reads
    // 6 out, one 1 out reads 4 out (two nestings), whatever the direction.
    EXPECT_EQ(at(out, kMiddle + 3, kMiddle), at(in, kMiddle + 6, kMiddle));
    EXPECT_EQ(at(out, kMiddle, kMiddle - 3), at(in, kMiddle, kMiddle - 6));
    EXPECT_EQ(at(out, kMiddle - 1, kMiddle), at(in, kMiddle - 4, kMiddle));
    EXPECT_EQ(at(out, kMiddle, kMiddle + 1), at(in, kMiddle, kMiddle + 4));
    // The order of the rings does not matter.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { DrosteMap(e, 50, 25, 0); }), out);
}

TEST(DrosteMapTest, TurnsEachNestingAboutTheCentre) {
    ImageEngine engine;
    const DibPtr mirrored = testing::mirroredPicture(kSide, kSide);
    const std::vector<uint32_t> plain =
        runRecorded(engine, *mirrored, [](ImageEngine& e) { DrosteMap(e, 20, 50, 0); });
    const std::vector<uint32_t> turned =
        runRecorded(engine, *mirrored, [](ImageEngine& e) { DrosteMap(e, 20, 50, 70); });
    const std::vector<uint32_t> back =
        runRecorded(engine, *mirrored, [](ImageEngine& e) { DrosteMap(e, 20, 50, -70); });
    EXPECT_NE(turned, plain);
    // The map commutes with quarter turns about the middle, and turning the
    // other way is its mirror image.
    EXPECT_TRUE(testing::turnsIntoItself(plain, kSide));
    EXPECT_TRUE(testing::turnsIntoItself(turned, kSide));
    std::vector<uint32_t> mirroredTurned(turned.size());
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x) mirroredTurned[size_t(kSide - 1 - x + y * kSide)] = at(turned, x, y);
    for (size_t i = 0; i < back.size(); ++i) EXPECT_TRUE(testing::alike(back[i], mirroredTurned[i])) << i;
}

TEST(DrosteMapTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { DrosteMap(e, 25, 50, 40); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DrosteMap(e, 5, 50, 180); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DrosteMap(e, 0, -10, -180); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { DrosteMap(e, 49, 50, 1000); }));
}

}  // namespace
}  // namespace kestrova
