#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/common/ColourPalette.h"
#include "engine/primitives/tone/ColourReduction.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::px;

uint32_t word(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

TEST(MedianCutPalette, TwoClustersGiveTheirMeans) {
    // Reds and blues, a little apart within each cluster: the first cut
    // falls between them, and each box gives its pixels' true mean.
    const std::vector<PixelRecord> picture{px(200, 10, 10), px(210, 20, 10), px(205, 15, 12),
                                           px(10, 20, 200), px(12, 30, 220), px(14, 10, 210)};
    const std::vector<PaletteColour> palette = MedianCutPalette(picture, {}, 2);
    ASSERT_EQ(palette.size(), 2u);
    const PaletteColour reds{205, 15, 10}, blues{12, 20, 210};
    const bool redsFirst = palette[0].red > palette[1].red;
    const PaletteColour& a = redsFirst ? palette[0] : palette[1];
    const PaletteColour& b = redsFirst ? palette[1] : palette[0];
    EXPECT_EQ((std::vector<int32_t>{a.red, a.green, a.blue}), (std::vector<int32_t>{reds.red, reds.green, reds.blue}));
    EXPECT_EQ((std::vector<int32_t>{b.red, b.green, b.blue}),
              (std::vector<int32_t>{blues.red, blues.green, blues.blue}));
    EXPECT_EQ(MedianCutPalette(picture, {}, 8).size(), 5u) << "no more colours than distinct histogram cells";
}

TEST(MergeSmallAreas, AStrayPixelJoinsTheAreaAroundIt) {
    // 5 x 3: label 0 everywhere but one pixel of label 1 and a column of 2
    // at the right; areas under 3 pixels merge.
    std::vector<int32_t> labels{0, 0, 0, 0, 2,  //
                                0, 1, 0, 0, 2,  //
                                0, 0, 0, 0, 2};
    const FlatAreas areas = MergeSmallAreas(labels, 5, 3, 3);
    EXPECT_EQ(labels, (std::vector<int32_t>{0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2}));
    EXPECT_EQ(areas.count, 2);
    EXPECT_EQ(areas.area, (std::vector<int32_t>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
}

TEST(ColourReduction, EveryPixelTakesItsClustersMean) {
    const std::vector<PixelRecord> picture{px(200, 10, 10), px(210, 20, 10), px(205, 15, 12),
                                           px(10, 20, 200), px(12, 30, 220), px(14, 10, 210)};
    const WordPicture out = ColourReductionPicture(picture, picture, 3, 2, 2 << kReductionColoursShift, 0);
    EXPECT_EQ(out.words, (std::vector<uint32_t>{word(205, 15, 10), word(205, 15, 10), word(205, 15, 10),
                                                word(12, 20, 210), word(12, 20, 210), word(12, 20, 210)}));
}

TEST(ColourReduction, TheFadeMixesTheOwnColoursBack) {
    const std::vector<PixelRecord> picture{px(200, 10, 10), px(210, 20, 10), px(10, 20, 200), px(14, 10, 210)};
    const int32_t mode = (2 << kReductionColoursShift) | kReductionColourFade;
    EXPECT_EQ(ColourReductionPicture(picture, picture, 2, 2, mode, 256).words,
              (std::vector<uint32_t>{word(200, 10, 10), word(210, 20, 10), word(10, 20, 200), word(14, 10, 210)}))
        << "fade 256: the own colours";
    // Mean (205, 15, 10); half way to (200, 10, 10) truncates towards the mean.
    EXPECT_EQ(ColourReductionPicture(picture, picture, 2, 2, mode, 128).words[0], word(203, 13, 10));
}

TEST(ColourReduction, LinesStayAndTheAreasBetweenThemTakeTheCopysColours) {
    // The drawing: a black line down the middle column of a white 3 x 2
    // picture; the colours come from the copy.
    const std::vector<PixelRecord> drawing{px(255, 255, 255), px(0, 0, 0), px(255, 255, 255),
                                           px(255, 255, 255), px(0, 0, 0), px(255, 255, 255)};
    const std::vector<PixelRecord> copy{px(200, 10, 10), px(90, 90, 90), px(10, 20, 200),
                                        px(210, 20, 10), px(90, 90, 90), px(14, 10, 210)};
    const WordPicture out = ColourReductionPicture(drawing, copy, 3, 2, (2 << kReductionColoursShift) | 0xFF, 0);
    EXPECT_EQ(out.words, (std::vector<uint32_t>{word(205, 15, 10), word(0, 0, 0), word(12, 15, 205), word(205, 15, 10),
                                                word(0, 0, 0), word(12, 15, 205)}));
}

TEST(ColourReduction, NoiseRemovalMergesSpecks) {
    // 40 x 40 of one colour with a 2 x 2 speck of another: noise removal 100
    // (areas under 4 x 4 pixels) paints the speck over.
    std::vector<PixelRecord> picture(1600, px(40, 120, 60));
    for (int32_t y = 10; y < 12; ++y)
        for (int32_t x = 10; x < 12; ++x) picture[size_t(x + 40 * y)] = px(230, 200, 20);
    const int32_t mode = (2 << kReductionColoursShift) | kReductionNoiseRemoval;
    const WordPicture kept = ColourReductionPicture(picture, picture, 40, 40, mode, 0);
    EXPECT_EQ(kept.at(10, 10), word(230, 200, 20));
    const WordPicture cleaned = ColourReductionPicture(picture, picture, 40, 40, mode, 100);
    for (uint32_t w : cleaned.words) EXPECT_EQ(w, word(40, 120, 60));
}

}  // namespace
}  // namespace kestrova
