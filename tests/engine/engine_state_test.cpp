#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/GeneratorRandom.h"
#include "engine/primitives/common/PieceCanvas.h"

namespace kestrova {
namespace {

TEST(EngineRandom, FollowsTheSquareRecurrenceFromZero) {
    ImageEngine engine;
    engine.randomState = 0;
    EXPECT_EQ(EngineRandom(engine), 1u);
    EXPECT_EQ(EngineRandom(engine), 2u);
    EXPECT_EQ(EngineRandom(engine), 11u);
    // Wraps in 32 bits: the high state bits are dropped before the square is added.
    engine.randomState = 0xFFFFFFFF;
    EXPECT_EQ(EngineRandom(engine), 0x3FFFFFFFu + 0x7FFFu * 0x7FFFu);
}

// The generators' share comes from the generator's upper bits, the pieces'
// share from its low 16, in every build: an unoptimised build once linked the
// generators' calls to the pieces' body, which had the same name.
TEST(RandomShare, GeneratorsTakeTheUpperBitsAndPiecesTheLow16) {
    struct Row {
        uint32_t state;
        double upper, low;  // the next share of each
    } rows[] = {
        {0, 0.0, 1 / 65536.0},                        // next word 1: nothing above bit 8
        {0xFFFFFFFF, 7514 * 0.0001, 0.0},             // 0x7FFF0000: 0x7FFF00 % 10,001 = 7,514; low half 0
        {0x12345678, 6981 * 0.0001, 56233 / 65536.0},  // 0x2F69DBA9: 0x2F69DB % 10,001; 0xDBA9
    };
    for (const Row& row : rows) {
        ImageEngine engine;
        engine.randomState = row.state;
        EXPECT_EQ(RandomShare(engine), row.upper) << std::hex << row.state;
        engine.randomState = row.state;
        EXPECT_EQ(RandomShareLowBits(engine), row.low) << std::hex << row.state;
    }
}

TEST(EngineTables, PiecewiseCurvesMeetAtTheMiddle) {
    const ImageEngine engine;
    const EngineTables& t = engine.tables;
    struct Row {
        int i, square, inverseSquare, s, flattening;
    } rows[] = {
        {0, 0, 0, 0, 0},         // ends
        {126, 62, 190, 125, 127},  // just below the middle: 126*126/127, 127 - 1/127
        {127, 63, 191, 127, 127},  // the middle is pinned to 127 in both piecewise curves
        {128, 64, 192, 129, 127},  // just above: 255 - 127^2/128, 127 + 1/128
        {255, 255, 255, 255, 255},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.i);
        EXPECT_EQ(t.squareCurve[r.i], r.square);
        EXPECT_EQ(t.inverseSquareCurve[r.i], r.inverseSquare);
        EXPECT_EQ(t.sCurve[r.i], r.s);
        EXPECT_EQ(t.flatteningCurve[r.i], r.flattening);
    }
    EXPECT_EQ(t.softCurve[0], 0);
    EXPECT_EQ(t.softCurve[255], 255);
    EXPECT_EQ(t.softCurve[128], int(255 * (1 - std::pow(1 - 128 / 255.0, 4))));
}

TEST(EngineTables, ClampAndSignTablesCoverMinus256To511) {
    const ImageEngine engine;
    const EngineTables& t = engine.tables;
    EXPECT_EQ(t.clamp[-256 + 256], 0);
    EXPECT_EQ(t.clamp[-1 + 256], 0);
    EXPECT_EQ(t.clamp[200 + 256], 200);
    EXPECT_EQ(t.clamp[511 + 256], 255);
    EXPECT_EQ(t.nonNegative[0 + 256], 1);
    EXPECT_EQ(t.negative[-1 + 256], 1);
    EXPECT_EQ(t.magnitude[-256 + 256], 255);  // |k| limited to 255
    EXPECT_EQ(t.magnitude[-3 + 256], 3);
    EXPECT_EQ(t.magnitudeSquared[-256 + 256], 255 * 255);
}

TEST(ProcessRegion, OnePixelPictureHasZeroSpansAndUnitInverses) {
    ProcessRegion r;
    ASSERT_EQ(fillProcessRegion(r, 1, 1), 1);
    EXPECT_EQ(r.spanX, 0);
    EXPECT_EQ(r.inverseSpanX, 1);
    EXPECT_EQ(r.halfX, 0);
    EXPECT_EQ(r.inverseHalfMin, 1);
    EXPECT_EQ(r.aspectX, 1);
    EXPECT_EQ(r.aspectY, 1);
}

TEST(ProcessRegion, AspectIsTheRatioOnTheLongerAxis) {
    ProcessRegion wide, tall;
    fillProcessRegion(wide, 201, 101);  // half extents 100 and 50
    EXPECT_DOUBLE_EQ(wide.aspectX, 0.5);
    EXPECT_DOUBLE_EQ(wide.aspectY, 1);
    EXPECT_DOUBLE_EQ(wide.halfMin, 50);
    fillProcessRegion(tall, 101, 201);
    EXPECT_DOUBLE_EQ(tall.aspectX, 1);
    EXPECT_DOUBLE_EQ(tall.aspectY, 0.5);
    EXPECT_EQ(fillProcessRegion(tall, 0, 5), 0);
}

TEST(CreateDib32, RefusesImpossibleSizesAndFillsAsAskedFor) {
    EXPECT_EQ(createDib32(0, 5, 0), nullptr);
    EXPECT_EQ(createDib32(5, 0, 0), nullptr);
    EXPECT_EQ(createDib32(5, INT32_MIN, 0), nullptr);
    EXPECT_EQ(createDib32(kMaxPictureSide + 1, 1, 0), nullptr);
    EXPECT_EQ(createDib32(30000, 30000, 0), nullptr);  // beyond the pixel limit

    const DibPtr upsideDown = createDib32(2, -3, 0x7F);  // height taken by magnitude
    ASSERT_NE(upsideDown, nullptr);
    EXPECT_EQ(upsideDown->height, 3);
    EXPECT_EQ(upsideDown->pixels[5], 0x7F7F7F7Fu);  // below 256: written bytewise

    EXPECT_EQ(createDib32(1, 1, 0xABABABAB)->pixels[0], 0xABABABABu);  // a uniform pattern
    // Otherwise 0xAABBGGRR: blue 0x7F, green 0x2F, red 0x2F, alpha 0xFF.
    EXPECT_EQ(createDib32(1, 1, 0xFF7F2F2F)->pixels[0], 0xFF2F2F7Fu);
}

}  // namespace
}  // namespace kestrova
