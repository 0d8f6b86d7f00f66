/*
 * Checks the ThirteenDivisions step, which splits the picture into rings about its middle and
 * turns ring k by k / 13 of a full turn. One test checks the recorded arguments and that a single
 * ring leaves the picture as it is. It also checks that pixels near the middle keep their values
 * while outer ones move, and that one and three threads agree. The other test rebuilds each
 * pixel's turned source position directly and requires zero mismatches for a range of divisions.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <cmath>
#include <algorithm>
#include <vector>

#include "engine/primitives/geometry/ThirteenDivisions.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/MappedSourceFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(ThirteenDivisionsTest, TheInnerRingStaysAndTheOthersTurn) {
    ImageEngine engine;
    ThirteenDivisions(engine, 4);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 4);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 9);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // Divisions below 2 clamp to one ring, and ring 0 turns by zero, so the output must equal the
    // input.
    for (const int32_t division : {-3, 0, 1})
        EXPECT_EQ(runRecorded(engine, *input, [=](ImageEngine& e) { ThirteenDivisions(e, division); }), in)
            << "a single ring does not turn";
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { ThirteenDivisions(e, 4); });
    // Ring 0 reaches out to radius sqrt(2) / 4 = 0.35 half extents: a pixel out.
    for (const size_t i : {4u + 9 * 4, 3u + 9 * 4, 5u + 9 * 4, 4u + 9 * 3, 4u + 9 * 5}) EXPECT_EQ(out[i], in[i]);
    EXPECT_NE(out[8 + 9 * 4], in[8 + 9 * 4]) << "the outer rings turn";
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { ThirteenDivisions(e, 6); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}


TEST(ThirteenDivisionsTest, EveryPixelIsTheSampleAtItsTurnedPosition) {
    // Each ring turned pixel by pixel; the step places a line's samples in
    // blocks and must give every pixel exactly this position, for the
    // slider's ends, one ring, and more rings than thirteen turns.
    ImageEngine engine;
    for (const int32_t division : {4, 8, 1, 0, 6, 29, 1'000, 5'000}) {
        // The same clamp as the step: at least one ring and at most 1000, so 5000 behaves as 1000.
        const int32_t rings = std::clamp(division, 1, 1000);
        const testing::SourceOfPixel turned = [&](const RunBlock& run, int32_t x, int32_t y) {
            const ProcessRegion& r = run.region;
            const double middleX = r.halfX, middleY = r.halfY;
            const double u = (x - middleX) * r.inverseHalfX, v = (y - middleY) * r.inverseHalfY;
            // u and v are in half extents, so corners lie at radius sqrt(2); scaling by rings /
            // sqrt(2) puts a corner at rings, and the min keeps it in the last ring.
            const int32_t k = std::min(int32_t(std::sqrt(u * u + v * v) * (rings / std::sqrt(2.0))), rings - 1);
            // Ring 13 turns a full circle, so with more than thirteen rings the turns repeat.
            const double angle = 2 * std::numbers::pi * k / 13;
            const double c = std::cos(angle), s = std::sin(angle);
            // The turn is made in half-extent units and then scaled back, so on a non-square
            // picture the rings are ellipses.
            return SourceAt(middleX + (c * u - s * v) * r.halfX, middleY + (s * u + c * v) * r.halfY);
        };
        EXPECT_EQ(testing::pixelsOffTheirSourcesEverywhere(
                      engine, [=](ImageEngine& e) { ThirteenDivisions(e, division); }, turned),
                  0)
            << division;
    }
}

}  // namespace
}  // namespace kestrova
