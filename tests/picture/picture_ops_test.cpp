/*
 * Tests the picture operations in memory: fitting a size into a box, blitting with stretching, a
 * checkerboard behind transparency or a centred letterbox, and scaling with each scaling
 * algorithm. Source pictures come from the pictureOf helper and results are read back as flat
 * pixel lists or rows. Expected values are computed from the sizes and formulas shown beside each
 * case.
 */
#include <gtest/gtest.h>

#include "picture/PictureOps.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

TEST(FitSize, KeepsPicturesNoLongerThanTheBoxAndFitsTheRest) {
    // A picture whose longer side fits within the box's longer side is kept as is. Otherwise it is
    // scaled to fit inside both box sides, so 9000 x 9000 becomes 4320 x 4320 in an 8192 x 4320
    // box.
    struct Row {
        int32_t boxWidth, boxHeight, width, height, fittedWidth, fittedHeight;
    } rows[] = {
        {1280, 1024, 4000, 3000, 1280, 960},  // width binds
        {1280, 1024, 1000, 2000, 512, 1024},  // height binds: 1024 < 1280 * 2000 / 1000
        {1280, 1024, 1200, 1100, 1200, 1100}, // longer side 1200 <= 1280: kept, though taller than the box
        {1280, 1024, 1280, 1280, 1280, 1280}, // only the longer sides are compared
        {1280, 1024, 10000, 1, 1280, 1},      // each side at least 1
        {1280, 1024, 1, 10000, 1, 1024},
        {1280, -1024, 2000, -1000, 1280, 640},// heights by magnitude
        {8192, 4320, 9000, 9000, 4320, 4320},
    };
    for (const Row& r : rows) {
        const PictureSize fitted = fitSize(r.boxWidth, r.boxHeight, r.width, r.height);
        EXPECT_EQ(fitted.width, r.fittedWidth) << r.width << " x " << r.height;
        EXPECT_EQ(fitted.height, r.fittedHeight) << r.width << " x " << r.height;
    }
}

TEST(ScaleBlit, PlainStretchTakesTheNearestSourcePixel) {
    const DibPtr source = testing::pictureOf(2, 1, {0x11111111, 0x22222222});
    DibPtr destination = createDib32(5, 2, 0);
    // Both destination rows come from the only source row, because the vertical mapping gives 0
    // for rows 0 and 1.
    ASSERT_TRUE(scaleBlit(*destination, *source, BlitMode::Plain));
    // x * 2 / 5: 0, 0, 0, 1, 1
    EXPECT_EQ(testing::pixelsOf(*destination),
              (std::vector<uint32_t>{0x11111111, 0x11111111, 0x11111111, 0x22222222, 0x22222222, 0x11111111,
                                     0x11111111, 0x11111111, 0x22222222, 0x22222222}));
}

TEST(ScaleBlit, CheckerboardShowsThroughTransparency) {
    const DibPtr source = testing::pictureOf(1, 1, {0x80406080});  // half transparent, premultiplied
    DibPtr destination = createDib32(32, 17, 0);
    ASSERT_TRUE(scaleBlit(*destination, *source, BlitMode::Checkerboard));
    // Square (0, 0) is grey 96, square (1, 0) and (0, 1) grey 160; alpha becomes 255.
    // channel = (c * 128 + grey * 127) / 255
    EXPECT_EQ(destination->row(0)[0], 0xFF000000u | (0x40 * 128 + 96 * 127) / 255 << 16 |
                                          (0x60 * 128 + 96 * 127) / 255 << 8 | (0x80 * 128 + 96 * 127) / 255);
    // Column 16 and row 16 fall in the neighbouring squares (grey 160), and the corner at (16, 16)
    // is back to grey 96, so the squares alternate in both directions.
    EXPECT_EQ(destination->row(0)[16] & 0xFF, (0x80u * 128 + 160 * 127) / 255);
    EXPECT_EQ(destination->row(16)[0] & 0xFF, (0x80u * 128 + 160 * 127) / 255);
    EXPECT_EQ(destination->row(16)[16] & 0xFF, (0x80u * 128 + 96 * 127) / 255);
}

TEST(ScaleBlit, LetterboxCentresThePictureAndFillsTheRest) {
    const DibPtr source = testing::pictureOf(2, 1, {0xFF0000FF, 0xFF00FF00});
    DibPtr destination = createDib32(4, 4, 0);
    PlacedRect placed{};
    // The 2 x 1 picture widens to 4 x 2 and is centred vertically. placed.right and placed.bottom
    // are one past the last pixel. The fill's zero alpha is written as 255.
    ASSERT_TRUE(scaleBlit(*destination, *source, BlitMode::Letterbox, 0x00D0D0D0, &placed));
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 1);  // (4 - 2) >> 1
    EXPECT_EQ(placed.right, 4);
    EXPECT_EQ(placed.bottom, 3);
    EXPECT_EQ(destination->row(0)[0], 0xFFD0D0D0u);
    EXPECT_EQ(destination->row(1)[1], 0xFF0000FFu);
    EXPECT_EQ(destination->row(2)[3], 0xFF00FF00u);
    EXPECT_EQ(destination->row(3)[3], 0xFFD0D0D0u);
}

TEST(ScalePicture, EveryAlgorithmKeepsAFlatColourFlat) {
    const DibPtr flat = createDib32(40, 30, 0xC0336699);
    // Each value from 0 to 4 is used as a ScalingAlgorithm, and each must keep a flat translucent
    // word exactly, both shrinking to 13 x 9 and growing to 97 x 61.
    for (int algorithm = 0; algorithm <= 4; ++algorithm) {
        for (auto [w, h] : {std::pair{13, 9}, {97, 61}}) {
            const DibPtr scaled = scalePicture(*flat, w, h, static_cast<ScalingAlgorithm>(algorithm));
            ASSERT_NE(scaled, nullptr);
            ASSERT_EQ(scaled->width, w);
            for (uint32_t word : testing::pixelsOf(*scaled))
                ASSERT_EQ(word, flat->pixels[0]) << "algorithm " << algorithm << " to " << w << " x " << h;
        }
    }
}

TEST(ScalePicture, FantAveragesAreasAndNearestPicksAPixel) {
    const DibPtr checker = testing::pictureOf(2, 2, {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000});
    // Two black and two white pixels average to 127.5, so either rounding is accepted.
    // NearestNeighbour must instead return one of the source words unchanged.
    const DibPtr averaged = scalePicture(*checker, 1, 1, ScalingAlgorithm::Fant);
    const uint32_t grey = averaged->pixels[0] & 0xFF;
    EXPECT_TRUE(grey == 127 || grey == 128) << grey;
    const DibPtr picked = scalePicture(*checker, 1, 1, ScalingAlgorithm::NearestNeighbour);
    EXPECT_TRUE(picked->pixels[0] == 0xFF000000u || picked->pixels[0] == 0xFFFFFFFFu);
}

}  // namespace
}  // namespace kestrova
