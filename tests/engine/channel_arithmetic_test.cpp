/*
 * Tests channel_arithmetic in two ways: directly, through buildTable and the colour space
 * conversions, and through ChannelArithmetic steps run by ExecuteSteps. buildTable fills a
 * 1024-entry table from a mode and 14 parameters. The table tests read 8-bit level u at index 4 *
 * u and expect values scaled by 4 as well. The table tests cover modes 0 to 3, and the dither
 * tests check a halftone matrix and error diffusion on flat greys. The last test checks which
 * argument fields each mode records and in which places.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/tone/ChannelArithmetic.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using namespace channel_arithmetic;

std::array<int32_t, 1024> tableOf(int32_t mode, std::array<int32_t, 14> p) {
    std::array<int32_t, 1024> table{};
    // buildTable writes through the raw pointer into the zero-initialised table and reads the 14
    // parameters from p.
    buildTable(mode, p.data(), table.data());
    return table;
}

// The neutral settings of "calculations".
constexpr std::array<int32_t, 14> kNeutral{0, 1, 1, 256, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0};

TEST(ChannelArithmeticTable, NeutralArithmeticKeepsEightBitValues) {
    const auto table = tableOf(0, kNeutral);
    // Neutral parameters map index j to 4 * (j >> 2), dropping the two low bits: 1023 gives 1020
    // and 5 gives 4.
    for (int32_t j = 0; j < 1024; ++j) ASSERT_EQ(table[j], 4 * (j >> 2)) << j;
}

TEST(ChannelArithmeticTable, ArithmeticStepsInTheirFixedOrder) {
    struct Row {
        int32_t u, parameter, value, expected;
        const char* fault;
    } rows[] = {
        {0x81, 5, 1, 0xC0, "rotation right within 8 bits"},
        {0x81, 5, -1, 0x03, "rotation left"},
        {0x41, 4, -1, 0x82, "a negative shift goes left"},
        {0x81, 4, -1, 0xFF, "the shifted value is clamped before rotation"},
        {0x80, 4, 3, 0x10, "a positive shift goes right"},
        {200, 0, 100, 255, "the addend clamps"},
        {100, 2, 3, 33, "the divisor truncates"},
        {100, 3, 7, 2, "the modulus"},
        {0x01, 11, 1, 0x80, "bit reversal"},
        {10, 9, 50, 50, "the lower bound"},
        {100, 10, 50, 50, "the upper bound"},
    };
    // Each row changes one neutral parameter and reads level u; e.g. 200 with addend 100 clamps to
    // 255, so index 800 must hold 1020.
    for (const Row& r : rows) {
        auto p = kNeutral;
        p[r.parameter] = r.value;
        EXPECT_EQ(tableOf(0, p)[4 * r.u], 4 * r.expected) << r.fault;
    }
    auto noDivisor = kNeutral;
    noDivisor[2] = 0;
    EXPECT_EQ(tableOf(0, noDivisor)[0], 4 * 255);  // no divisor gives white
}

TEST(ChannelArithmeticTable, InversionByThreshold) {
    // Threshold -256 inverts every level, 0 to 1023 and 1023 to 0; threshold 128 inverts only the
    // levels below 128.
    const auto everything = tableOf(1, {-256});
    EXPECT_EQ(everything[0], 1023);
    EXPECT_EQ(everything[1023], 0);
    const auto below128 = tableOf(1, {128});
    EXPECT_EQ(below128[4 * 127], 1023 - 4 * 127);
    EXPECT_EQ(below128[4 * 128], 4 * 128);
}

TEST(ChannelArithmeticTable, RepetitionFoldsTheRange) {
    // With first parameter 2 the range folds, peaking in the middle: levels 0 and 255 both map to
    // 0, and 128 maps to 254.
    const auto table = tableOf(3, {2, 0, 100});
    EXPECT_EQ(table[4 * 0], 0);
    EXPECT_EQ(table[4 * 128], 4 * 254);
    EXPECT_EQ(table[4 * 255], 0);
    EXPECT_EQ(tableOf(3, {1, 0, 100})[400], 400);  // out of 2..256: unchanged
}

TEST(ChannelArithmeticTable, BinarizationComparesTheFractionWithTheThreshold) {
    // With threshold 128, level 128 goes black and level 129 white.
    const auto at128 = tableOf(2, {0, 2, 128});
    EXPECT_EQ(at128[4 * 128], 0);
    EXPECT_EQ(at128[4 * 129], 1023);
    for (int32_t u : {0, 255}) {
        EXPECT_EQ(tableOf(2, {0, 2, 0})[4 * u], 1023) << u;  // threshold 0: white
        EXPECT_EQ(tableOf(2, {0, 2, 256})[4 * u], 0) << u;   // threshold 256: black
    }
}

TEST(ChannelArithmeticSpaces, ConversionsOfKnownColours) {
    struct Row {
        Space space;
        int32_t r, g, b;
        std::array<int32_t, 3> components;
        std::array<int32_t, 3> back;
    } rows[] = {
        {kRgb, 10, 20, 30, {40, 80, 120}, {10, 20, 30}},
        {kYuv, 255, 0, 0, {304, 338, 1020}, {254, 0, 0}},  // stored as 4 * difference + 510
        {kYuv, 128, 128, 128, {512, 510, 510}, {127, 128, 127}},  // (2 * 510 - 1023) >> 1 is -2
        {kHsv, 255, 0, 0, {0, 1020, 1020}, {255, 0, 0}},
        {kHsv, 0, 255, 0, {341, 1020, 1020}, {5, 255, 0}},  // hue 120 comes back as 119 degrees
        {kHsv, 90, 90, 90, {0, 0, 360}, {90, 90, 90}},  // a grey keeps hue 0 and chroma 0
    };
    // RGB components are 4 times the 8-bit values (10, 20, 30 give 40, 80, 120); the other spaces
    // may lose one level on the way back, as their rows show.
    for (const Row& row : rows) {
        int32_t c[3];
        toSpace(row.space, row.r, row.g, row.b, c);
        EXPECT_EQ((std::array<int32_t, 3>{c[0], c[1], c[2]}), row.components) << row.r << "," << row.g << "," << row.b;
        int32_t r, g, b;
        fromSpace(row.space, c, r, g, b);
        EXPECT_EQ((std::array<int32_t, 3>{r, g, b}), row.back) << row.r << "," << row.g << "," << row.b;
    }
}

// Runs one ChannelArithmetic step over a flat grey picture.
std::vector<uint32_t> ditherFlatGrey(int32_t method, int32_t grey, int32_t size) {
    // Each call uses its own engine, so steps recorded by earlier calls cannot reach the result.
    ImageEngine engine;
    engine.resetRun();
    const uint32_t g = uint32_t(grey);
    // Opaque flat grey, with the same value in all three colour bytes.
    const DibPtr input = createDib32(size, size, 0xFF000000u | g << 16 | g << 8 | g);
    SetFixedOrientation(engine);
    ChannelArithmetic(engine,
                      {.mode = kDitheredLevelsMode, .method = method, .levels = 2, .threshold = 128, .cellSize = 1});
    return testing::pixelsOf(*ExecuteSteps(engine, input.get()));
}

TEST(ChannelArithmeticDither, HalftoneMatrixRepeatsEveryFourPixels) {
    // Method 3 must repeat every 4 pixels in both directions over 8 x 8, so 32 white of 64 means 8
    // per 4 x 4 cell.
    const auto pixels = ditherFlatGrey(3, 128, 8);
    int white = 0;
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            const uint32_t p = pixels[y * 8 + x];
            ASSERT_TRUE(p == 0xFF000000u || p == 0xFFFFFFFFu) << x << "," << y;
            EXPECT_EQ(p, pixels[(y % 4) * 8 + x % 4]) << x << "," << y;
            white += p == 0xFFFFFFFFu;
        }
    }
    // Grey 512 sits at position 8 of 17 between black and white: the 8
    // thresholds below 8 are white.
    EXPECT_EQ(white, 32);
    EXPECT_EQ(pixels[0], 0xFFFFFFFFu);  // threshold 0 < 8
    EXPECT_EQ(pixels[1], 0xFF000000u);  // threshold 8
}

TEST(ChannelArithmeticDither, FloydSteinbergBalancesAFlatGrey) {
    const auto pixels = ditherFlatGrey(8, 128, 16);
    int white = 0;
    for (uint32_t p : pixels) {
        ASSERT_TRUE(p == 0xFF000000u || p == 0xFFFFFFFFu);
        white += p == 0xFFFFFFFFu;
    }
    EXPECT_EQ(white, 128);  // half of 256
    EXPECT_EQ(ditherFlatGrey(8, 128, 16), pixels);  // the same bytes on every run
}

TEST(ChannelArithmeticDither, OneLevelLeavesThePictureAlone) {
    ImageEngine engine;
    engine.resetRun();
    const DibPtr input = testing::coordinatePicture(5, 4);
    ChannelArithmetic(engine, {.mode = kDitheredLevelsMode, .method = 8, .levels = 1, .threshold = 128, .cellSize = 1});
    EXPECT_EQ(testing::pixelsOf(*ExecuteSteps(engine, input.get())), testing::pixelsOf(*input));
}

// The named arguments land in the places of the chosen mode; every other
// parameter is recorded as 0, whatever the fields of other modes hold.
TEST(ChannelArithmeticArguments, EachModeRecordsItsFieldsInTheirPlaces) {
    // Every field holds a distinct value (channel 5, the rest 1..19), so the recorded list shows
    // which field landed in which place.
    const ChannelArithmeticArguments all{.channel = 5, .addend = 1, .multiplier = 2, .divisor = 3, .modulus = 4,
                                         .shift = 5, .rotation = 6, .orMask = 7, .andMask = 8, .xorMask = 9,
                                         .lowerBound = 10, .upperBound = 11, .bitReversal = 12, .method = 13,
                                         .levels = 14, .threshold = 15, .cellSize = 16, .periods = 17, .phase = 18,
                                         .dose = 19};
    struct Case {
        ArithmeticMode mode;
        std::vector<int32_t> recorded;  // channel, mode, p1..p14
    } const cases[] = {
        {kArithmeticMode, {5, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0}},
        {kInversionMode, {5, 1, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {kDitheredLevelsMode, {5, 2, 13, 14, 15, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {kRepetitionMode, {5, 3, 17, 18, 19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ImageEngine engine;
        engine.resetRun();
        // Worked case inversion: only threshold (15) reaches p1, and the other 13 parameters
        // record 0 although they hold 1..19.
        ChannelArithmeticArguments arguments = all;
        arguments.mode = c.mode;
        ChannelArithmetic(engine, arguments);
        ASSERT_EQ(engine.run.steps.count, 1);
        const StepRecord& record = engine.run.steps.records[0];
        // The explicit pointer type selects the overload that takes the engine and 16 int32_t
        // arguments; the step must record that overload at index 16.
        void (*const recorded)(ImageEngine&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                               int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) = ChannelArithmetic;
        EXPECT_EQ(record.functions[16], reinterpret_cast<AnyStepFunction>(recorded)) << c.mode;
        EXPECT_EQ(std::vector<int32_t>(record.arguments.begin(), record.arguments.end()), c.recorded) << c.mode;
    }
}

}  // namespace
}  // namespace kestrova
