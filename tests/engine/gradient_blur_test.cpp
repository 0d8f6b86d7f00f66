/*
 * Checks GradientBlur, which records four passes that share the same direction and strength
 * arguments. GradientBlurRadius maps a position on the axis to a radius that rises evenly from 0
 * at the starting side to the largest radius at the far side, or falls when running towards the
 * start. GradientBlurLargestRadius derives that largest radius from the strength and the axis
 * length. Rendered runs confirm a sharp start and a blurred end, mirror and transpose symmetry
 * between directions, unchanged flat and tiny pictures, equal bytes across threads and survival of
 * extreme arguments.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/GradientBlur.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class GradientBlurTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

// Left-right flip, used to compare direction 1 with direction 0.
DibPtr mirrored(const Dib& dib) {
    DibPtr out = createDib32(dib.width, dib.height, kDibNoFill);
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) out->row(y)[x] = dib.row(y)[dib.width - 1 - x];
    return out;
}

// Swaps the axes, so the output is height wide and width high and pixel (x, y) moves to (y, x).
// Used to compare a columns-first run with a rows-first one.
DibPtr transposed(const Dib& dib) {
    DibPtr out = createDib32(dib.height, dib.width, kDibNoFill);
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) out->row(x)[y] = dib.row(y)[x];
    return out;
}

TEST_F(GradientBlurTest, RecordsFourIndependentPassesOfTwoArguments) {
    // Calling the step outside a run only records it, so the four records can be read back
    // directly.
    GradientBlur(engine, 1, 0);
    ASSERT_EQ(engine.run.steps.count, 4);
    for (int32_t pass = 0; pass < 4; ++pass) {
        const StepRecord& record = engine.run.steps.records[pass];
        EXPECT_EQ(record.repeatIndex, pass);
        EXPECT_EQ(record.arguments[0], 1);
        EXPECT_EQ(record.arguments[1], 0);
        EXPECT_EQ(record.independentLines, 1);
    }
}

TEST_F(GradientBlurTest, RadiusGrowsEvenlyAcrossTheAxis) {
    struct Row {
        int32_t largest, p, count, towardsStart, radius;
    } rows[] = {
        {10, 0, 11, 0, 0}, {10, 10, 11, 0, 10}, {10, 5, 11, 0, 5}, {10, 0, 11, 1, 10}, {10, 10, 11, 1, 0},  // mirrored
        {7, 3, 5, 0, 5},  // 21 / 4 truncated
        {7, 0, 1, 0, 0},  // a one-pixel axis
    };
    for (const Row& r : rows)
        EXPECT_EQ(GradientBlurRadius(r.largest, r.p, r.count, r.towardsStart), r.radius)
            << r.largest << " " << r.p << "/" << r.count << " " << r.towardsStart;
    // Strength 0 on an axis of 800 gives 25. Strength 50 is used as is, strength 10 on an axis of
    // 20 yields 1, and 800 on 1000 is held at 255.
    EXPECT_EQ(GradientBlurLargestRadius(0, 800), 25);
    EXPECT_EQ(GradientBlurLargestRadius(50, 800), 50);
    EXPECT_EQ(GradientBlurLargestRadius(10, 20), 1);
    EXPECT_EQ(GradientBlurLargestRadius(800, 1000), 255);
}

// The side where the gradient starts is not blurred at all: radius 0 in
// every pass. The far side is.
TEST_F(GradientBlurTest, TheStartingSideStaysSharpAndTheFarSideBlurs) {
    const DibPtr input = variedPicture(40, 24);
    // Direction 0 starts at column 0, so column 0 must come out byte for byte unchanged while
    // every row's column 39 must differ.
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { GradientBlur(e, 0, 200); });
    int32_t changedAtEnd = 0;
    for (int32_t y = 0; y < 24; ++y) {
        EXPECT_EQ(out[size_t(40 * y)], input->row(y)[0]) << y;
        changedAtEnd += out[size_t(39 + 40 * y)] != input->row(y)[39];
    }
    EXPECT_EQ(changedAtEnd, 24);
}

// Growing towards the start is the mirror image of growing towards the end,
// and a gradient down the columns (columns first) is the transposed one
// along the rows: the same passes see the same lines.
TEST_F(GradientBlurTest, DirectionsAreMirrorsAndTranspositionsOfOneAnother) {
    // Odd sizes keep a middle pixel and catch off-by-one errors in the mirror and the transpose.
    const DibPtr input = variedPicture(37, 23);
    const auto right = runRecorded(engine, *input, [](ImageEngine& e) { GradientBlur(e, 0, 150); });
    const DibPtr flipped = mirrored(*input);
    const auto left = runRecorded(engine, *flipped, [](ImageEngine& e) { GradientBlur(e, 1, 150); });
    const DibPtr turned = transposed(*input);
    const auto down = runRecorded(engine, *turned, [](ImageEngine& e) {
        SetColumnsFirst(e);
        GradientBlur(e, 0, 150);
    });
    for (int32_t y = 0; y < 23; ++y)
        for (int32_t x = 0; x < 37; ++x) {
            // The output of the down run is 23 wide, so the transposed pixel (x, y) is found at y
            // + 23 * x.
            EXPECT_EQ(left[size_t(36 - x + 37 * y)], right[size_t(x + 37 * y)]) << x << "," << y;
            EXPECT_EQ(down[size_t(y + 23 * x)], right[size_t(x + 37 * y)]) << x << "," << y;
        }
}

TEST_F(GradientBlurTest, FlatAndTinyPicturesStayAsTheyAre) {
    DibPtr flat = createDib32(30, 20, kDibNoFill);
    for (size_t i = 0; i < flat->pixelCount(); ++i) flat->pixels[i] = opaque(12, 200, 99);
    // A flat colour stays the same under any radius, even at strength 800.
    EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { GradientBlur(e, 1, 800); }), testing::pixelsOf(*flat));
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 9}}) {
        const DibPtr input = variedPicture(w, h);
        EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { GradientBlur(e, 0, 0); }), testing::pixelsOf(*input))
            << w << "x" << h;
    }
}

TEST_F(GradientBlurTest, OneAndThreeThreadsGiveTheSameBytes) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { GradientBlur(e, 1, 100); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

// Arguments far outside the sliders' ranges are held or read harmlessly.
TEST_F(GradientBlurTest, ExtremeArgumentsRunWithoutFaults) {
    const DibPtr input = variedPicture(5, 3);
    // Each extreme value is used for both direction and strength; only the output size is checked.
    for (const int32_t v : {INT32_MIN, -1, INT32_MAX})
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { GradientBlur(e, v, v); }).size(), 15u) << v;
}

}  // namespace
}  // namespace kestrova
