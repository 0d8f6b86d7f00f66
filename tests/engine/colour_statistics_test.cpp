#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/ColourSpaceAdjustments.h"
#include "engine/ExecuteSteps.h"
#include "engine/HistogramPrimitives.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::pictureOf;
using testing::pixelsOf;
using Rgb = std::array<int, 3>;

uint32_t opaque(Rgb c) { return 0xFF000000u | uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | uint32_t(c[2]); }
Rgb rgbOf(uint32_t word) { return {int(word >> 16 & 0xFF), int(word >> 8 & 0xFF), int(word & 0xFF)}; }

// Records one primitive and runs it over the picture.
std::vector<uint32_t> run(const Dib& picture, const std::function<void(ImageEngine&)>& record) {
    ImageEngine engine;
    engine.resetRun();
    record(engine);
    DibPtr out = ExecuteSteps(engine, &picture);
    EXPECT_NE(out, nullptr);
    return out ? pixelsOf(*out) : std::vector<uint32_t>{};
}

Rgb onePixel(Rgb in, const std::function<void(ImageEngine&)>& record) {
    const DibPtr picture = pictureOf(1, 1, {opaque(in)});
    return rgbOf(run(*picture, record)[0]);
}

TEST(ColourSpaceAdjustments, KnownPixels) {
    struct Row {
        const char* what;
        Rgb in;
        std::function<void(ImageEngine&)> record;
        Rgb expected;
    } rows[] = {
        // Through XYZ and back, truncated: one step down where the matrices round.
        {"xyz neutral", {200, 100, 50}, [](ImageEngine& e) { AdjustXyz(e, 0, 0, 0); }, {199, 99, 49}},
        {"xyz offsets", {200, 100, 50}, [](ImageEngine& e) { AdjustXyz(e, 20, -10, 5); }, {255, 62, 58}},
        {"xyz white", {255, 255, 255}, [](ImageEngine& e) { AdjustXyz(e, 0, 0, 0); }, {255, 255, 254}},
        {"yiq offsets", {200, 100, 50}, [](ImageEngine& e) { AdjustYiq(e, 10, 20, -30); }, {210, 123, 0}},
        {"yiq on black", {0, 0, 0}, [](ImageEngine& e) { AdjustYiq(e, 10, 20, -30); }, {10, 23, 0}},
        {"cmyk offsets", {200, 100, 50}, [](ImageEngine& e) { AdjustCmyk(e, 51, 0, -51, 25); }, {140, 87, 78}},
        {"cmyk keeps black finite", {0, 0, 0}, [](ImageEngine& e) { AdjustCmyk(e, 51, 0, -51, 25); }, {0, 0, 0}},
        {"cmyk on white", {255, 255, 255}, [](ImageEngine& e) { AdjustCmyk(e, 51, 0, -51, 25); }, {184, 230, 230}},
        {"mixer identity", {200, 100, 50},
         [](ImageEngine& e) { MixChannels(e, 100, 0, 0, 0, 100, 0, 0, 0, 100); }, {200, 100, 50}},
        {"mixer to grey", {200, 100, 50},
         [](ImageEngine& e) { MixChannels(e, 33, 33, 33, 33, 33, 33, 33, 33, 33); }, {115, 115, 115}},
        {"mixer truncates toward zero", {200, 100, 50},
         [](ImageEngine& e) { MixChannels(e, -1, 0, 0, 150, 0, 0, 0, 0, 0); }, {0, 255, 0}},
        // Red tinted pure red, green tinted by nothing, blue ignored.
        {"two-colour tone", {255, 0, 255}, [](ImageEngine& e) { TwoColourTone(e, 0x0000FF, 0); }, {255, 0, 0}},
        {"two-colour screen", {255, 255, 0},
         [](ImageEngine& e) { TwoColourTone(e, 0x000080, 0x800000); }, {128, 0, 128}},
    };
    for (const Row& r : rows) EXPECT_EQ(onePixel(r.in, r.record), r.expected) << r.what;
}

TEST(ColourSpaceAdjustments, TemperatureWarmsLowAndCoolsHighKelvin) {
    const Rgb grey{128, 128, 128};
    const Rgb warm = onePixel(grey, [](ImageEngine& e) { ColourTemperature(e, 2500, 100); });
    const Rgb cool = onePixel(grey, [](ImageEngine& e) { ColourTemperature(e, 10000, 100); });
    EXPECT_GT(warm[0], warm[2]);
    EXPECT_LT(cool[0], cool[2]);
    EXPECT_EQ(onePixel(grey, [](ImageEngine& e) { ColourTemperature(e, 2500, 100); }), warm);
}

TEST(HistogramPrimitives, SplitOfAUniformPictureIsBlack) {
    const DibPtr picture = createDib32(4, 3, 0xFF6080A0);
    for (uint32_t word : run(*picture, [](ImageEngine& e) { SplitByThresholds(e, 50, 50, 50); }))
        EXPECT_EQ(word, 0xFF000000u);  // a byte is set only above its threshold
}

TEST(HistogramPrimitives, SplitThresholdsComeFromTheCountedPixels) {
    // Reds 10, 20, 30, 40; the transparent pixel is not counted.
    const DibPtr picture = pictureOf(5, 1, {0xFF0A0000, 0xFF140000, 0xFF1E0000, 0xFF280000, 0x00FF0000});
    const auto out = run(*picture, [](ImageEngine& e) { SplitByThresholds(e, 50, 100, 100); });
    // Half of 4 pixels is reached at red 20: 30 and 40 (and the uncounted 255) are above.
    EXPECT_EQ(rgbOf(out[1])[0], 0);
    EXPECT_EQ(rgbOf(out[2])[0], 255);
    EXPECT_EQ(rgbOf(out[4])[0], 255);
    EXPECT_EQ(out[4] >> 24, 0u);  // alpha stays
}

TEST(HistogramPrimitives, WhiteBalanceRemovesTheCastOfNearGreys) {
    // Near-grey pixels with a red cast, and a saturated one that does not count.
    const DibPtr picture = pictureOf(3, 1, {opaque({130, 120, 110}), opaque({110, 100, 90}), opaque({250, 0, 0})});
    EXPECT_EQ(run(*picture, [](ImageEngine& e) { WhiteBalance(e, 0, 100); }), pixelsOf(*picture));  // level 0
    const auto out = run(*picture, [](ImageEngine& e) { WhiteBalance(e, 30, 100); });
    // Means of the near greys 120, 110, 100: grey 110, offsets -10, 0, +10; then
    // each pixel gets its luma back (121 for the first, 74 for the red).
    EXPECT_EQ(rgbOf(out[0]), (Rgb{121, 121, 121}));
    EXPECT_EQ(rgbOf(out[2]), (Rgb{242, 2, 12}));
}

TEST(HistogramPrimitives, SaturationEqualisationKeepsGreysGrey) {
    const DibPtr picture = pictureOf(3, 1, {opaque({50, 50, 50}), opaque({200, 200, 200}), opaque({200, 100, 50})});
    const auto out = run(*picture, [](ImageEngine& e) { EqualizeSaturation(e, 100); });
    EXPECT_EQ(out[0], picture->pixels[0]);
    EXPECT_EQ(out[1], picture->pixels[1]);
    EXPECT_NE(out[2], picture->pixels[2]);
}

TEST(HistogramPrimitives, ValueEqualisationSpreadsTheValues) {
    // Values 50 and 100 over four pixels; equalised at full strength they map
    // through the cumulative histogram: 50 -> 2 * 255 / 4 = 127, 100 -> 255.
    const DibPtr picture = pictureOf(4, 1, {opaque({50, 40, 30}), opaque({50, 40, 30}), opaque({100, 0, 0}),
                                            opaque({100, 90, 80})});
    const auto out = run(*picture, [](ImageEngine& e) { EqualizeValue(e, 100); });
    EXPECT_EQ(rgbOf(out[0]), (Rgb{127, 117, 107}));
    EXPECT_EQ(rgbOf(out[2]), (Rgb{255, 155, 155}));
    EXPECT_EQ(run(*picture, [](ImageEngine& e) { EqualizeValue(e, 0); }), pixelsOf(*picture));
}

}  // namespace
}  // namespace kestrova
