#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runRecorded;
using testing::variedPicture;

class ShadeReliefTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> shade(const Dib& input, int32_t kind, int32_t distance, int32_t strength, int32_t angle,
                                int32_t flat) {
        return runRecorded(engine, input, [=](ImageEngine& e) { ShadeRelief(e, kind, distance, strength, angle, flat); });
    }
};

DibPtr flatPicture(uint32_t word) {
    DibPtr dib = createDib32(5, 4, kDibNoFill);
    for (size_t i = 0; i < dib->pixelCount(); ++i) dib->pixels[i] = word;
    return dib;
}

TEST_F(ShadeReliefTest, RecordsDistanceLimitedToFour) {
    ShadeRelief(engine, 1, 7, 100, 315, 1275);
    ShadeRelief(engine, 1, -1, 100, 315, 1275);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 4);
    EXPECT_EQ(engine.run.steps.records[1].arguments[1], 0);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 1);
    EXPECT_EQ(engine.run.steps.records[0].writeBackFlag, 1);
}

TEST_F(ShadeReliefTest, FlatPicturesTakeTheFlatGrey) {
    const DibPtr input = flatPicture(opaque(100, 100, 100));
    struct Row {
        int32_t kind, flat, expected;
    } rows[] = {
        {0, 1275, 127},  // flat level / 10
        {0, 600, 60},
        {7, 1275, 127},  // unknown kinds act as 0
        {2, 1275, 128},
        {3, 1275, 128},
        {4, 1275, 128},
        // kind 1: flat = (155 * 127.5 + 127.5 * 100) / 255 = 127.5; v = 127;
        // grey = (127 * 155 + 127.5 * 100) / 255 = 127.19
        {1, 1275, 127},
    };
    for (const Row& r : rows)
        for (uint32_t word : shade(*input, r.kind, 2, 100, 315, r.flat)) {
            EXPECT_EQ(word & 0xFFFFFF, uint32_t(r.expected) * 0x010101u) << "kind " << r.kind;
            EXPECT_EQ(channelOf(word, 3), 255);
        }
}

TEST_F(ShadeReliefTest, SampleOffsetsAreFlooredWithEightBitFractions) {
    const ReliefOffsets up = ReliefSampleOffsets(1, 0);  // light from above: first sample above, second below
    EXPECT_EQ(up.x[0], 0);
    EXPECT_EQ(up.y[0], -1);
    EXPECT_EQ(up.fy[0], 0);
    EXPECT_EQ(up.x[1], 0);
    EXPECT_EQ(up.y[1], 1);
    const ReliefOffsets upperLeft = ReliefSampleOffsets(2, 315);  // offsets -+1.414
    EXPECT_EQ(upperLeft.x[0], -2);
    EXPECT_EQ(upperLeft.fx[0], 149);  // frac(6.5858) * 256 = 149.96, truncated
    EXPECT_EQ(upperLeft.y[0], -2);
    EXPECT_EQ(upperLeft.fy[0], 149);
    EXPECT_EQ(upperLeft.x[1], 1);
    EXPECT_EQ(upperLeft.fx[1], 106);  // frac(9.414) * 256
    const ReliefOffsets turned = ReliefSampleOffsets(2, 315 + 360);
    EXPECT_EQ(turned.x[0], upperLeft.x[0]);
    EXPECT_EQ(turned.fx[1], upperLeft.fx[1]);
}

TEST_F(ShadeReliefTest, DifferenceAlongTheLightOfAGreyRamp) {
    // Greys 0, 10, 20, ... along x; light from the right (90 degrees): the
    // first sample is one pixel right, the second one pixel left.
    DibPtr ramp = createDib32(6, 3, kDibNoFill);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 6; ++x) ramp->row(y)[x] = opaque(10 * x, 10 * x, 10 * x);
    const std::vector<uint32_t> out = shade(*ramp, 2, 1, 100, 90, 0);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const int32_t difference = (x == 0 || x == 5) ? 10 : 20;  // the ends read themselves
            EXPECT_EQ(channelOf(out[x + 6 * y], 0), 128 + difference) << x;
        }
    // Kind 3 keeps only the dark half; from the left the ramp falls away.
    for (uint32_t word : shade(*ramp, 3, 1, 100, 90, 0)) EXPECT_EQ(channelOf(word, 1), 128);
    for (uint32_t word : shade(*ramp, 3, 1, 100, 270, 0)) EXPECT_LE(channelOf(word, 1), 128);
}

TEST_F(ShadeReliefTest, HalvesNeverCrossMidGreyAndFullTurnsRepeat) {
    const DibPtr input = variedPicture(7, 6);
    for (uint32_t word : shade(*input, 3, 2, 300, 45, 0)) EXPECT_LE(channelOf(word, 0), 128);
    for (uint32_t word : shade(*input, 4, 2, 300, 45, 0)) EXPECT_GE(channelOf(word, 0), 128);
    EXPECT_EQ(shade(*input, 2, 2, 150, 45, 0), shade(*input, 2, 2, 150, 45 + 360, 0));
    EXPECT_EQ(shade(*input, 2, 2, 150, 45, 0), shade(*input, 2, 2, 150, 45 - 720, 0));
}

TEST_F(ShadeReliefTest, HeightSlopeLitFromItsSideIsWhite) {
    // The 16-bit height rises by 1,000 per pixel to the right.
    DibPtr ramp = createDib32(6, 3, kDibNoFill);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 6; ++x) ramp->row(y)[x] = 0xFF000000u | uint32_t(1000 * x);
    // Light angle 270 faces the slope: shade 1; angle 0 meets it sideways: shade 0.5.
    const std::vector<uint32_t> facing = shade(*ramp, 0, 1, 100, 270, 0);
    const std::vector<uint32_t> sideways = shade(*ramp, 0, 1, 100, 0, 0);
    for (int32_t x = 1; x < 5; ++x) {
        EXPECT_EQ(channelOf(facing[x + 6], 0), 255) << x;
        EXPECT_EQ(channelOf(sideways[x + 6], 0), 127) << x;
    }
}

}  // namespace
}  // namespace kestrova
