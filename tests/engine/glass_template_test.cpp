#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/primitives/warp/GlassTemplate.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

TEST(GlassTemplateRibsTest, EachRibShowsItsSurroundingsFlippedAndSmaller) {
    const GlassRibs ribs = GlassTemplateRibs(120, 4);  // ribs of 30 pixels
    for (int32_t rib = 0; rib < 4; ++rib) {
        const int32_t start = rib * 30;
        for (int32_t i = 0; i < 30; ++i) {
            const int32_t a = start + i;
            EXPECT_NEAR(ribs.offset[size_t(a)], -ribs.offset[size_t(start + 29 - i)], 1e-9) << "a symmetric lens";
            EXPECT_NEAR(ribs.offset[size_t(a)], ribs.offset[size_t(i)], 1e-9) << "every rib alike";
            const double source = a + ribs.offset[size_t(a)];
            EXPECT_GE(source, start + 15 - 1.2 * 30) << "the rib sees 1.2 rib widths each way";
            EXPECT_LE(source, start + 15 + 1.2 * 30);
            if (i > 0) {
                EXPECT_LT(source, a - 1 + ribs.offset[size_t(a - 1)]) << "flipped: the source runs back";
            }
        }
        // From the middle c (pixel 14.5 of the rib): c - 1.6 (a - c) (1 +
        // 0.5 t^2); the two middle pixels at a - c = -+0.5, t = -+1/30.
        const double c = start + 14.5, t = 1 / 30.0;
        EXPECT_NEAR(start + 14 + ribs.offset[size_t(start + 14)], c + 1.6 * 0.5 * (1 + 0.5 * t * t), 1e-9);
        EXPECT_NEAR(start + 15 + ribs.offset[size_t(start + 15)], c - 1.6 * 0.5 * (1 + 0.5 * t * t), 1e-9);
    }
}

TEST(GlassTemplateRibsTest, SidesDarkAndAShoulderLit) {
    const GlassRibs ribs = GlassTemplateRibs(40, 1);
    EXPECT_LT(ribs.shade[0], -80) << "the left side";
    EXPECT_LT(ribs.shade[39], -80) << "the right side";
    const auto brightest = std::max_element(ribs.shade.begin(), ribs.shade.end()) - ribs.shade.begin();
    // t = -0.45 lies between pixels 10 (t = -0.475) and 11 (t = -0.425);
    // 11 is further from the dark side.
    EXPECT_EQ(brightest, 11);
    EXPECT_GT(ribs.shade[11], 130);
}

TEST(GlassTemplateRibsTest, DivisionHeldBetweenOneAndHalfTheLine) {
    EXPECT_EQ(GlassTemplateRibs(10, 0).offset, GlassTemplateRibs(10, 1).offset);
    EXPECT_EQ(GlassTemplateRibs(10, 99).offset, GlassTemplateRibs(10, 5).offset);
    EXPECT_EQ(GlassTemplateRibs(1, 4).offset.size(), 1u);
    EXPECT_TRUE(GlassTemplateRibs(0, 4).offset.empty());
}

TEST(GlassTemplateRunTest, RibsStandAcrossRowsAndLieAcrossColumns) {
    ImageEngine engine;
    // Stripes that change only from column to column: upright ribs map each
    // column from one column, so the output keeps the stripes upright.
    const int32_t w = 48, h = 20;
    DibPtr input = createDib32(w, h, kDibNoFill);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) input->row(y)[x] = opaque(x * 5, 255 - x * 5, 100);
    const std::vector<uint32_t> upright = runRecorded(engine, *input, [](ImageEngine& e) { GlassTemplate(e, 4); });
    ASSERT_EQ(upright.size(), size_t(w * h));
    for (int32_t y = 1; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) EXPECT_EQ(upright[size_t(x + y * w)], upright[size_t(x)]) << x << "," << y;
    EXPECT_NE(upright, pixelsOf(*input));
    // Along columns the ribs lie across: each column reads only itself moved
    // up or down, so a row keeps its stripes in order, only shaded.
    const std::vector<uint32_t> lying = runRecorded(engine, *input, [](ImageEngine& e) {
        SetColumnsFirst(e);
        GlassTemplate(e, 4);
    });
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 1; x < w; ++x)
            EXPECT_GE(testing::channelOf(lying[size_t(x + y * w)], 2),
                      testing::channelOf(lying[size_t(x - 1 + y * w)], 2))
                << x << "," << y;
    EXPECT_NE(lying, upright);
}

TEST(GlassTemplateRunTest, TheEdgeRibsMirrorThePictureInsteadOfSmearingItsEdge) {
    ImageEngine engine;
    // One dark column at the left edge; the first rib reads up to 1.2 rib
    // widths beyond it and must not repeat the dark column there.
    const int32_t w = 64, h = 2;
    DibPtr input = createDib32(w, h, kDibNoFill);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) input->row(y)[x] = x == 0 ? opaque(0, 0, 0) : opaque(200, 200, 200);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { GlassTemplate(e, 4); });
    int32_t dark = 0;
    for (int32_t x = 0; x < 16; ++x) dark += testing::channelOf(out[size_t(x)], 1) < 60;
    EXPECT_LE(dark, 2) << "at most the mirrored column itself, not a smeared band";
}

TEST(GlassTemplateRunTest, SameBytesOnOneThreadAndOnThreeAndTinyPictures) {
    ImageEngine engine;
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { GlassTemplate(e, 16); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{9, 1}}) {
        const DibPtr tiny = variedPicture(w, h);
        EXPECT_EQ(runRecorded(engine, *tiny, [](ImageEngine& e) { GlassTemplate(e, 32); }).size(), size_t(w * h));
    }
}

}  // namespace
}  // namespace kestrova
