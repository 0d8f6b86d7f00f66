/*
 * Checks RainbowBands, which colours each pixel from a hue ramp by its place along an axis turned
 * by an angle, at a rate set by the interval and shifted by the pixel's luma times the bend. The
 * single-pixel cases call RainbowBandLine on one grey record and compare the result with entries
 * of a ramp built here. Whole-picture runs then check that threads and line direction do not
 * change the bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/colour/HueRamp.h"
#include "engine/core/ImageEngine.h"
#include "engine/primitives/noise/RainbowBands.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::runOnOneAndThreeThreads;
using testing::variedPicture;

// Alpha is set to 0x80 rather than opaque, so a step that overwrote alpha would be caught.
PixelRecord greyRecord(uint8_t v) {
    PixelRecord p{};
    p.blue = p.green = p.red = p.luma = v;
    p.alpha = 0x80;
    return p;
}

// Only the three colour channels are compared, because alpha is checked on its own and luma is an
// input.
bool sameColour(const PixelRecord& a, const PixelRecord& b) {
    return a.blue == b.blue && a.green == b.green && a.red == b.red;
}

TEST(RainbowBands, StepsThroughTheHuesAcrossTheBandsAndBendsWithTheLuma) {
    PixelRecord ramp[360];
    // The expected colours are taken from this ramp, indexed by hue 0 to 359.
    BuildHueRamp(ramp, 0, 100, 50);
    struct Case {
        int32_t interval, angle, bend;
        uint8_t luma;
        int32_t x, y;
        int32_t hue;
        const char* fault;
    } cases[] = {
        {360, 0, 0, 0, 120, 7, 120, "one hue per pixel along x; rows do not matter at angle 0"},
        {360, 0, 0, 0, 365, 0, 5, "the rainbow repeats every interval"},
        {180, 0, 0, 0, 10, 0, 20, "a half interval: two hues per pixel"},
        {360, 90, 0, 0, 3, 40, 40, "turned a quarter: the hue follows y"},
        {360, 0, 100, 51, 0, 0, 72, "bend 100 at luma 51: 51 x 100 x 360 / 25,500"},
        {360, 0, 50, 255, 10, 0, 190, "bend 50 at white: half an interval on"},
        {4, 0, 0, 0, 1, 0, 90, "the smallest interval of the slider, 90 hues a pixel"},
        {1, 0, 0, 0, 1, 0, 180, "an interval below 2 is taken as 2"},
    };
    // Worked hues: interval 180 moves two hues per pixel, so x = 10 gives 20. Interval 4 moves 360
    // / 4 = 90 per pixel. Bend 50 at luma 255 adds 255 x 50 x 360 / 25,500 = 180, so x = 10 gives
    // 190.
    for (const Case& c : cases) {
        const RainbowSettings settings = RainbowBandSettings(c.interval, c.angle, c.bend);
        const std::vector<PixelRecord> input(1, greyRecord(c.luma));
        std::vector<PixelRecord> output(1);
        RainbowBandLine(settings, input, c.x, c.y, 1, 0, output);
        EXPECT_TRUE(sameColour(output[0], ramp[c.hue])) << c.fault;
        EXPECT_EQ(output[0].alpha, 0x80) << "alpha stays";
    }
}

TEST(RainbowBands, GivesTheSameBytesOnOneAndThreeThreadsInRowsAndColumns) {
    ImageEngine engine;
    const DibPtr varied = variedPicture(97, 61);
    for (bool columns : {false, true}) {
        const auto runs = runOnOneAndThreeThreads(engine, *varied, [=](ImageEngine& e) {
            if (columns) SetColumnsFirst(e);
            RainbowBands(e, 32, 30, 40);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
    }
    const auto rows = testing::runRecorded(engine, *varied, [](ImageEngine& e) { RainbowBands(e, 32, 30, 40); });
    const auto cols = testing::runRecorded(engine, *varied, [](ImageEngine& e) {
        SetColumnsFirst(e);
        RainbowBands(e, 32, 30, 40);
    });
    EXPECT_EQ(rows, cols) << "each pixel's band depends on its place, not on the way the lines run";
}

}  // namespace
}  // namespace kestrova
