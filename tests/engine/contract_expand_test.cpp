/*
 * Tests ContractExpand, which moves the sides of a picture in or out around a centre by a percent.
 * The first test drives ContractExpandAxis directly: for each output pixel of an axis, it returns
 * the source position in ten-thousandths of a pixel, or kOffPicture.x where no source exists. The
 * second test checks the recorded arguments, an unchanged run with all percents 0, a run around a
 * picked point, and one versus three threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MappedLine.h"
#include "engine/primitives/geometry/ContractExpand.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(ContractExpandTest, AxisTablesMoveEachSideByItsPercent) {
    // The value written where an output pixel has no source pixel.
    constexpr int32_t kOff = kOffPicture.x;
    struct Row {
        int32_t size;
        double centre;
        int32_t near, far, halves;
        std::vector<int32_t> expected;  // 1/10,000 pixel
        const char* fault;
    } rows[] = {
        {5, 2, 0, 0, 1, {0, 10'000, 20'000, 30'000, 40'000}, "no move is the axis itself"},
        {5, 2, 0, 0, 0, {0, 10'000, 20'000, 30'000, 40'000}, "no move, whole axis"},
        {5, 2, 50, 0, 1, {kOff, 0, 20'000, 30'000, 40'000}, "the near side half-way in, the far half kept"},
        {5, 2, -100, 0, 1, {10'000, 15'000, 20'000, 30'000, 40'000}, "the near side twice as far out"},
        {5, 2, 0, 50, 1, {0, 10'000, 20'000, 40'000, kOff}, "the far side half-way in"},
        {5, 2, 50, 50, 0, {kOff, 0, 20'000, 40'000, kOff}, "the whole axis between the moved sides"},
        {5, 2, 100, 0, 1, {kOff, kOff, 20'000, 30'000, 40'000}, "a side moved onto the centre leaves its half empty"},
        {5, 2, 0, 100, 1, {0, 10'000, 20'000, kOff, kOff}, "the same on the far side"},
        {5, 2, 100, 100, 0, {kOff, kOff, kOff, kOff, kOff}, "both sides on the centre: no axis left"},
        {5, 0, 50, 0, 1, {0, 10'000, 20'000, 30'000, 40'000}, "a centre on the near side has no near half"},
        {5, 4, 0, -100, 1, {0, 10'000, 20'000, 30'000, 40'000}, "nor on the far side"},
        {1, 0, 100, 100, 1, {0}, "a one-pixel axis"},
        {0, 0, 50, 50, 1, {}, "an empty axis"},
    };
    // The last argument passes true only for halves == 1; each row's fault text names the case
    // that failed.
    for (const Row& r : rows)
        EXPECT_EQ(ContractExpandAxis(r.size, r.centre, r.near, r.far, r.halves == 1), r.expected) << r.fault;
}

TEST(ContractExpandTest, TheCentreStaysAndRunsInBands) {
    ImageEngine engine;
    // Recording alone, with no picture, fills the step record checked below.
    ContractExpand(engine, 10, 20, 30, 40, 1);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[3], 40);
    EXPECT_EQ(record.arguments[4], 1);
    EXPECT_EQ(record.independentLines, 1);

    const DibPtr input = coordinatePicture(9, 7);
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { ContractExpand(e, 0, 0, 0, 0, 1); }), in);
    // Picks are in ten-thousandths of width and height: 2500 * 9 / 10000 = 2.25 gives column 2,
    // and 5000 * 7 / 10000 = 3.5 gives row 3.
    int32_t pick[2] = {2500, 5000};  // pixel (2, 3)
    engine.pickPoint = pick;
    const std::vector<uint32_t> out =
        runRecorded(engine, *input, [](ImageEngine& e) { UseAlpha(e); ContractExpand(e, 50, -100, -100, 50, 1); });
    // Cleared so that later runs on this shared engine take no picked point.
    engine.pickPoint = nullptr;
    EXPECT_EQ(out[2 + 9 * 3], in[2 + 9 * 3]) << "the picked centre stays";
    EXPECT_EQ(out[1 + 9 * 3], in[0 + 9 * 3]) << "left side half-way in";
    EXPECT_EQ(out[0 + 9 * 3] >> 24, 0u) << "nothing beyond the moved left side";
    EXPECT_EQ(out[2 + 9 * 4], in[2 + 9 * 5]) << "the lower side half-way in: 4.5 pixels below";
    EXPECT_EQ(out[2 + 9 * 5] >> 24, 0u);
    EXPECT_EQ(out[2 + 9 * 1], in[2 + 9 * 2]) << "the upper side twice as far out";
    // The centre is column 2: output column 6 lies 4 pixels out and reads source column 4, half
    // that distance.
    EXPECT_EQ(out[6 + 9 * 3], in[4 + 9 * 3]) << "the right side twice as far out";

    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { ContractExpand(e, 30, -40, 25, -60, 1); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // The output must differ from the input, so matching thread runs are not met by an unchanged
    // picture.
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

}  // namespace
}  // namespace kestrova
