#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/tone/ColourSpaceAdjustments.h"
#include "engine/primitives/tone/HistogramPrimitives.h"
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

uint32_t greyWord(int g) { return opaque({g, g, g}); }

TEST(HistogramPrimitives, EqualisationSpreadsTheCumulativeCounts) {
    // Greys 50 (twice), 100 and 200: bin 0 is empty, so N - H[0] = 4 and the
    // cumulative counts 2, 3, 4 map to 127, 191, 255.
    const DibPtr picture = pictureOf(4, 1, {greyWord(50), greyWord(50), greyWord(100), greyWord(200)});
    EXPECT_EQ(run(*picture, [](ImageEngine& e) { EqualizeHistogram(e, 0, 100); }),
              (std::vector<uint32_t>{greyWord(127), greyWord(127), greyWord(191), greyWord(255)}));
    EXPECT_EQ(run(*picture, [](ImageEngine& e) { EqualizeHistogram(e, 0, 0); }), pixelsOf(*picture));
    // Half strength: (128 * 127 + 50 * 128) >> 8 = 88.
    EXPECT_EQ(run(*picture, [](ImageEngine& e) { EqualizeHistogram(e, 0x40000000, 50); })[0], greyWord(88));
    // Only the low byte of the mode counts: 0x20000004 is the luma mode.
    EXPECT_EQ(run(*picture, [](ImageEngine& e) { EqualizeHistogram(e, 0x20000004, 100); }),
              run(*picture, [](ImageEngine& e) { EqualizeHistogram(e, 4, 100); }));
}

TEST(HistogramPrimitives, EqualisingNothingCountedMapsToWhite) {
    const DibPtr clear = createDib32(3, 2, 0x00102030);  // alpha 0 everywhere
    for (uint32_t word : run(*clear, [](ImageEngine& e) { EqualizeHistogram(e, 0, 100); }))
        EXPECT_EQ(word, 0x00FFFFFFu);
}

TEST(HistogramPrimitives, RedModeChangesRedOnly) {
    const DibPtr picture = pictureOf(2, 1, {opaque({50, 60, 70}), opaque({100, 60, 70})});
    const auto out = run(*picture, [](ImageEngine& e) { EqualizeHistogram(e, 1, 100); });
    EXPECT_EQ(rgbOf(out[0]), (Rgb{127, 60, 70}));
    EXPECT_EQ(rgbOf(out[1]), (Rgb{255, 60, 70}));
}

TEST(HistogramPrimitives, StretchingMapsTheEndsToBlackAndWhite) {
    const DibPtr spread = pictureOf(3, 1, {greyWord(10), greyWord(100), greyWord(200)});
    EXPECT_EQ(run(*spread, [](ImageEngine& e) { StretchHistogram(e, 0, 0, 0); }),
              (std::vector<uint32_t>{greyWord(0), greyWord(120), greyWord(255)}));  // 90 * 255 / 190
    const DibPtr uniform = createDib32(3, 2, 0xFF404040);
    EXPECT_EQ(run(*uniform, [](ImageEngine& e) { StretchHistogram(e, 4, 1000, 1000); }), pixelsOf(*uniform));
    // 6,700 hundredths of a percent of 3 pixels are two: black moves up to 100.
    EXPECT_EQ(run(*spread, [](ImageEngine& e) { StretchHistogram(e, 0, 6700, 0); }),
              (std::vector<uint32_t>{greyWord(0), greyWord(0), greyWord(255)}));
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
