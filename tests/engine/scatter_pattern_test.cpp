/*
 * Tests the random colour bands in layers: BuildBandPalette turns density, hue, saturation,
 * lightness and grey settings into a palette, FillBandTable draws a table of bands from that
 * palette with a share of them masked, and BlendBands mixes neighbouring bands of a current and a
 * previous table. ScatterPattern records one step, whose argument order is checked directly. The
 * remaining tests run that step with ExecuteSteps on coordinate pictures and check grey lines,
 * stripes repeated per line, rings about the centre and repeatability under one seed. A
 * KeepMarkPlane callback pushed after the pattern exposes the mark plane it left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "tests/engine/LooksFixture.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::keptMarkPlane;
using testing::KeepMarkPlane;
using testing::pixelsOf;

// Each test gets its own engine, and its run is reset before the test body records anything.
class RandomColourBands : public ::testing::Test {
protected:
    ImageEngine engine;
    void SetUp() override { engine.resetRun(); }
};

// Packs an entry with red in the low byte, green next and blue in bits 16 to 23, the layout the
// hue test compares with ColourValueToRGB's result.
uint32_t bandWord(const BandEntry& e) { return uint32_t(e.blue) << 16 | uint32_t(e.green) << 8 | e.red; }

// Hues 0 to 340 in 17 steps of 20 degrees give 18 hues; with saturation and lightness each fixed,
// that is 18 distinct colours.
TEST_F(RandomColourBands, PaletteWithOneSaturationAndLightnessHoldsEighteenColours) {
    std::vector<BandEntry> palette(kBandPaletteSize);
    BuildBandPalette(palette, 100, 0, 340, 100, 100, 50, 50, 0);
    std::set<uint32_t> colours;
    for (const BandEntry& e : palette) colours.insert(bandWord(e));
    EXPECT_EQ(colours.size(), 18u);
    EXPECT_EQ(palette[0].mask, 255);  // density 100 masks every band
    EXPECT_EQ(bandWord(palette[63]), bandWord(palette[0]));  // one hue: 64 entries alike
    EXPECT_EQ(palette[0].red, 255);   // hue 0, saturation 100, lightness 50: red
    EXPECT_EQ(palette[0].green, 0);
}

TEST_F(RandomColourBands, HueRangeThroughRedSpans120Degrees) {
    std::vector<BandEntry> palette(kBandPaletteSize);
    BuildBandPalette(palette, 50, 300, 60, 100, 100, 50, 50, 0);
    // Packs the hue plus 360, saturation 100 and lightness 50 into a colour value, so
    // ColourValueToRGB gives a word in bandWord's layout.
    auto colourOfHue = [](int32_t hue) { return ColourValueToRGB(((hue + 360) << 16) + (100 << 8) + 50); };
    // From 300 to 60 the range wraps through 0 and spans 120 degrees, so step k of 17 is hue 300 +
    // 120 * k / 17: step 0 is 300 and step 17 ends at 60.
    EXPECT_EQ(int32_t(bandWord(palette[0])), colourOfHue(300));
    EXPECT_EQ(int32_t(bandWord(palette[64 * 8])), colourOfHue(356));  // 120 * 8 / 17 = 56
    EXPECT_EQ(int32_t(bandWord(palette[64 * 17])), colourOfHue(60));
    EXPECT_EQ(palette[0].mask, 0);  // below density 100 the palette masks nothing
}

TEST_F(RandomColourBands, GreyPaletteRunsFromBlackToWhite) {
    std::vector<BandEntry> palette(kBandPaletteSize);
    // Saturation 0 to 0 and the grey flag leave only lightness varying, here from 0 to 100.
    BuildBandPalette(palette, 100, 0, 360, 0, 0, 0, 100, 1);
    for (const BandEntry& e : palette) {
        EXPECT_EQ(e.red, e.green);
        EXPECT_EQ(e.green, e.blue);
    }
    EXPECT_EQ(palette[0].red, 0);    // lightness 0
    // Lightness steps by 100 / 7 along the low indices, so entry 7 is the eighth and last step;
    // entry 64 * 5 + 3 shows that the group of 64 does not change the step.
    EXPECT_EQ(palette[7].red, 255);  // lightness 100
    EXPECT_EQ(palette[64 * 5 + 3].red, 107);  // lightness 300 / 7 = 42: 128 * 42 / 50
}

TEST_F(RandomColourBands, DensityFiftyMasksExactlyHalfTheBands) {
    std::vector<BandEntry> palette(kBandPaletteSize);
    BuildBandPalette(palette, 50, 0, 360, 0, 100, 0, 100, 0);
    // The expected masked count is count * 50 / 100, rounded down: 1 band gives 0, 7 give 3 and 31
    // give 15.
    for (int32_t count : {1, 2, 7, 10, 31}) {
        std::vector<BandEntry> table(static_cast<size_t>(count));
        std::vector<int32_t> order(static_cast<size_t>(count));
        // Resetting the state makes each table size start from the same draws.
        engine.randomState = 777;
        FillBandTable(engine, table, palette, 50, order.data());
        const auto masked = std::count_if(table.begin(), table.end(), [](const BandEntry& e) { return e.mask == 255; });
        EXPECT_EQ(masked, count * 50 / 100) << count;
        for (const BandEntry& e : table) EXPECT_TRUE(e.mask == 0 || e.mask == 255);
    }
}

TEST_F(RandomColourBands, BlendBandsWeighsNeighboursAndTables) {
    // The first brace value is read back as blue and the fourth as mask.
    const std::vector<BandEntry> current = {{100, 0, 0, 0}, {200, 0, 0, 255}};
    const std::vector<BandEntry> previous = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    // e / b = 0.5: half of band 0 and half of band 1, all from the current table.
    BandEntry e = BlendBands(current, previous, 1, 2, 256);
    EXPECT_EQ(e.blue, 150);
    EXPECT_EQ(e.mask, 127);
    // Position 3 of width 2: band 1 and, wrapping, band 0; p = 64 takes a quarter of current.
    e = BlendBands(current, previous, 3, 2, 64);
    EXPECT_EQ(e.blue, 37);  // 64 * (100 * 128 + 200 * 128) >> 16 = 37.5
    // With p 0 nothing comes from the first table and everything from the second, passed here as
    // current again; position 2 of width 2 lands on band 1, giving blue 200.
    e = BlendBands(current, current, 2, 2, 0);  // exactly on band 1
    EXPECT_EQ(e.blue, 200);
}

TEST_F(RandomColourBands, NamedArgumentsAreRecordedInTheirPlaces) {
    // Ten different values, so a field recorded in another's place shows.
    ScatterPattern(engine, {.type = kBandDiamonds, .width = 2, .density = 3, .hue1 = 4, .hue2 = 5, .saturation1 = 6,
                            .saturation2 = 8, .lightness1 = 9, .lightness2 = 10, .grey = 11});
    ASSERT_EQ(engine.run.steps.count, 1);
    const StepRecord& record = engine.run.steps.records[0];
    // Naming the ten-argument overload through a typed pointer picks it out of the overload set,
    // so the comparison checks that this overload was recorded.
    void (*const recorded)(ImageEngine&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                           int32_t, int32_t) = ScatterPattern;
    EXPECT_EQ(record.functions[10], reinterpret_cast<AnyStepFunction>(recorded));
    EXPECT_EQ((std::vector<int32_t>(record.arguments.begin(), record.arguments.begin() + 10)),
              (std::vector<int32_t>{7, 2, 3, 4, 5, 6, 8, 9, 10, 11}));
}

TEST_F(RandomColourBands, GreyLinesMaskEveryPixel) {
    const DibPtr input = coordinatePicture(5, 4);
    SetSeed(engine, 31);
    ScatterPattern(engine,
                   {.type = kBandPerLine, .width = 1, .density = 100, .hue2 = 360, .lightness2 = 100, .grey = 1});
    // Pushed after the pattern, the callback runs once the pattern's step has filled the mark
    // plane.
    PushCallbackStep(engine, KeepMarkPlane, 0, 0);
    const DibPtr output = ExecuteSteps(engine, input.get());
    for (int y = 0; y < 4; ++y) {
        const uint32_t first = output->row(y)[0];
        EXPECT_EQ(testing::redOf(first), testing::greenOf(first));
        EXPECT_EQ(testing::redOf(first), testing::blueOf(first));
        for (int x = 0; x < 5; ++x) EXPECT_EQ(output->row(y)[x], first) << x << "," << y;
    }
    // Density 100 masks every band, so all 20 pixels of the 5 x 4 picture are marked 255.
    EXPECT_EQ(keptMarkPlane(), std::vector<uint8_t>(20, 255));
}

TEST_F(RandomColourBands, StripesAcrossTheLinesRepeatOnEveryLine) {
    const DibPtr input = coordinatePicture(9, 4);
    SetSeed(engine, 5);
    ScatterPattern(engine, {.type = kBandsAcrossLinesOnce, .width = 1, .density = 100, .hue2 = 360, .saturation2 = 100,
                            .lightness2 = 100});
    const DibPtr output = ExecuteSteps(engine, input.get());
    for (int y = 1; y < 4; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(output->row(y)[x], output->row(0)[x]);
    // Type 0 renews its colours on every line.
    engine.resetRun();
    SetSeed(engine, 5);
    ScatterPattern(engine, {.type = kBandsAcrossLines, .width = 1, .density = 100, .hue2 = 360, .saturation2 = 100,
                            .lightness2 = 100});
    const DibPtr renewed = ExecuteSteps(engine, input.get());
    EXPECT_NE(std::vector<uint32_t>(renewed->row(0), renewed->row(0) + 9),
              std::vector<uint32_t>(renewed->row(1), renewed->row(1) + 9));
}

TEST_F(RandomColourBands, RingsAreCentredOnTheEffectCentre) {
    // In a 33 x 33 picture the centre is pixel (16, 16), and every offset up to 16 still lies
    // inside.
    const DibPtr input = coordinatePicture(33, 33);
    SetSeed(engine, 8);
    UseAlpha(engine);
    ScatterPattern(engine, {.type = kBandRings, .width = 16, .density = 100, .hue2 = 360, .saturation1 = 100,
                            .saturation2 = 100, .lightness1 = 50, .lightness2 = 50});
    const DibPtr output = ExecuteSteps(engine, input.get());
    // Pixels the same distance left, right, above and below the centre must share a colour.
    for (int d = 1; d <= 16; ++d) {
        const uint32_t right = output->row(16)[16 + d];
        EXPECT_EQ(output->row(16)[16 - d], right) << d;
        EXPECT_EQ(output->row(16 - d)[16], right) << d;
        EXPECT_EQ(output->row(16 + d)[16], right) << d;
    }
    // The opposite corners lie at the same distance from the centre.
    EXPECT_EQ(output->row(0)[0], output->row(32)[32]);
}

TEST_F(RandomColourBands, SameSeedSameBands) {
    const DibPtr input = coordinatePicture(12, 7);
    std::vector<uint32_t> first;
    for (int run = 0; run < 2; ++run) {
        engine.resetRun();
        // Reseeding before each run must reproduce the first run's pixels exactly.
        SetSeed(engine, 113);
        ScatterPattern(engine, {.type = kBandsAcrossLines, .width = 3, .density = 40, .hue1 = 30, .hue2 = 200,
                                .saturation1 = 20, .saturation2 = 90, .lightness1 = 30, .lightness2 = 70});
        PushCallbackStep(engine, KeepMarkPlane, 0, 0);
        const std::vector<uint32_t> pixels = pixelsOf(*ExecuteSteps(engine, input.get()));
        if (run == 0) first = pixels;
        else EXPECT_EQ(pixels, first);
    }
    // The kept plane belongs to the second run, and a 0 in it marks an unmasked pixel.
    const auto masked = std::count(keptMarkPlane().begin(), keptMarkPlane().end(), 0);
    EXPECT_GT(masked, 0);  // density 40 leaves some pixels out
}

}  // namespace
}  // namespace kestrova
