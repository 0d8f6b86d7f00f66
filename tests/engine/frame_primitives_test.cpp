// The frames and the print: the moulding's light and shade about mid grey on
// the frame and clear inside it, the bevel lightening the top and left and
// darkening the bottom and right with rounded corners, and the print's paper,
// picture and clear background.

#include <gtest/gtest.h>

#include "engine/core/ColourValue.h"
#include "engine/primitives/frame/FrameBevel.h"
#include "engine/primitives/frame/FramePicture.h"
#include "engine/primitives/frame/LargeFormatPhoto.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/PremultipliedWords.h"

namespace kestrova {
namespace {

using testing::countStraightWords;
using testing::greyAtAlpha;
using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

DibPtr flatPicture(int32_t side, uint32_t word) {
    DibPtr dib = createDib32(side, side, kDibNoFill);
    for (int32_t i = 0; i < side * side; ++i) dib->pixels[i] = word;
    return dib;
}

constexpr int32_t kGrey = 0x1676432;

// A 40 x 40 picture and a frame of 40 % (4 pixels) with the plain bevel
// (slope 0.6): 0.6 x 0.7071 x 110 = 46.7 lighter on the top and left sides,
// as much darker on the bottom and right, 60 darker still on the outermost
// pixels; inside, clear but for the shadow along the top and left.
TEST(FramePicture, ShadesTheFrameAboutItsToneAndLeavesTheMiddleClear) {
    const PixelRecord tone = ColourValueToPixel(kGrey);
    const auto grey = [&](int32_t change) {
        return opaque(tone.red + change, tone.green + change, tone.blue + change);
    };
    ImageEngine engine;
    const std::vector<uint32_t> out = runRecorded(engine, *flatPicture(40, opaque(200, 10, 30)), [](ImageEngine& e) {
        UseAlpha(e);
        FramePicture(e, 1, 40, kGrey);
    });
    ASSERT_EQ(out.size(), 1600u);
    const auto at = [&](int32_t x, int32_t y) { return out[size_t(y * 40 + x)]; };
    EXPECT_EQ(at(20, 1), grey(47));
    EXPECT_EQ(at(1, 20), grey(47));
    EXPECT_EQ(at(20, 38), grey(-47));
    EXPECT_EQ(at(38, 20), grey(-47));
    EXPECT_EQ(at(20, 0), grey(47 - 60));
    EXPECT_EQ(at(20, 20), 0u);
    EXPECT_EQ(at(20, 4), 18u << 24);  // the shadow: 110 x (1 - 0.5 / 0.6), black
    EXPECT_EQ(at(20, 35), 0u);        // none below the bottom side
}

TEST(FramePicture, FlatStyleIsTheToneAndNoSizeNoFrame) {
    const PixelRecord tone = ColourValueToPixel(kGrey);
    ImageEngine engine;
    const DibPtr picture = flatPicture(20, opaque(1, 2, 3));
    const std::vector<uint32_t> flat = runRecorded(engine, *picture, [](ImageEngine& e) {
        UseAlpha(e);
        FramePicture(e, 0, 100, kGrey);
    });
    EXPECT_EQ(flat[10 * 20 + 2], opaque(tone.red, tone.green, tone.blue));
    const std::vector<uint32_t> none = runRecorded(engine, *picture, [](ImageEngine& e) {
        UseAlpha(e);
        FramePicture(e, 3, 0, kGrey);
    });
    EXPECT_EQ(none, std::vector<uint32_t>(400, 0u));
}

// Grey 100 under a bevel of 4 pixels: the outermost pixels at t = 1/8 move
// 0.7071 x (0.6 - 0.35 / 8) = 0.393 of the way to white (161) on the top and
// to black (61) on the bottom; the corner pixel keeps 38 % of its alpha.
TEST(FrameBevel, LightsTopLeftShadesBottomRightAndRoundsTheCorners) {
    ImageEngine engine;
    const uint32_t grey = opaque(100, 100, 100);
    const std::vector<uint32_t> out = runRecorded(engine, *flatPicture(40, grey), [](ImageEngine& e) {
        UseAlpha(e);
        FrameBevel(e, 40);
    });
    ASSERT_EQ(out.size(), 1600u);
    EXPECT_EQ(out[20], opaque(161, 161, 161));
    EXPECT_EQ(out[20 * 40], opaque(161, 161, 161));
    EXPECT_EQ(out[39 * 40 + 20], opaque(61, 61, 61));
    EXPECT_EQ(out[20 * 40 + 20], grey);
    EXPECT_EQ(out[0] >> 24, 97u);
    const std::vector<uint32_t> none = runRecorded(engine, *flatPicture(40, grey), [](ImageEngine& e) {
        UseAlpha(e);
        FrameBevel(e, 0);
    });
    EXPECT_EQ(none, std::vector<uint32_t>(1600, grey));
}

// Colours stay premultiplied: on grey 50 at alpha 128 the top side moves
// 0.393 of the way to white at that alpha (81, where white 255 would give
// 131 above the alpha), the bottom side 0.393 of the way to black (30); the
// corner pixel of grey 100 keeps 37.9 % of its lit colour 161 with its alpha.
TEST(FrameBevel, ColoursStayWithinAlphaOnTheSlopesAndTheRoundedCorners) {
    ImageEngine engine;
    const auto bevel = [](ImageEngine& e) {
        UseAlpha(e);
        FrameBevel(e, 40);
    };
    const std::vector<uint32_t> clear = runRecorded(engine, *flatPicture(40, greyAtAlpha(128, 50)), bevel);
    ASSERT_EQ(clear.size(), 1600u);
    EXPECT_EQ(countStraightWords(clear), 0);
    EXPECT_EQ(clear[20], greyAtAlpha(128, 81));
    EXPECT_EQ(clear[39 * 40 + 20], greyAtAlpha(128, 30));
    const std::vector<uint32_t> solid = runRecorded(engine, *flatPicture(40, opaque(100, 100, 100)), bevel);
    EXPECT_EQ(countStraightWords(solid), 0);
    EXPECT_EQ(solid[0], greyAtAlpha(97, 61));
}

// Unturned at size 100 on 50 x 50: the picture 40 pixels across in the
// middle, 2 pixels of paper round it, clear beyond the shadow.
TEST(LargeFormatPhoto, PaperRoundThePictureOnAClearBackground) {
    ImageEngine engine;
    const uint32_t colour = opaque(0x30, 0x60, 0xA0);
    const std::vector<uint32_t> out = runRecorded(engine, *flatPicture(50, colour), [](ImageEngine& e) {
        UseAlpha(e);
        LargeFormatPhoto(e, 100, 0);
    });
    ASSERT_EQ(out.size(), 2500u);
    EXPECT_EQ(out[25 * 50 + 25], colour);
    EXPECT_EQ(out[25 * 50 + 3], opaque(250, 248, 246));
    EXPECT_EQ(out[0], 0u);
    EXPECT_GT(out[48 * 50 + 48] >> 24, 0u);  // the shadow falls down and to the right
}

// At size 90 on 50 x 50 the paper ends 19.8 pixels from the middle, so the
// pixel at x = 5 is 0.8 paper over the shadow's alpha 23 (120 x 0.44²):
// alpha 0.8 + 0.2 x 23 / 255 = 209, and the paper's colour premultiplied by
// its coverage, 0.8 x (250, 248, 246), where full strength would exceed it.
TEST(LargeFormatPhoto, PaperEdgeHoldsItsColourPremultiplied) {
    ImageEngine engine;
    const std::vector<uint32_t> out = runRecorded(engine, *flatPicture(50, opaque(0x30, 0x60, 0xA0)), [](ImageEngine& e) {
        UseAlpha(e);
        LargeFormatPhoto(e, 90, 0);
    });
    ASSERT_EQ(out.size(), 2500u);
    EXPECT_EQ(countStraightWords(out), 0);
    EXPECT_EQ(out[25 * 50 + 5], 0xD1C8C6C5u);  // alpha 209, red 200, green 198, blue 197
}

TEST(FramePrimitives, SameBytesOnOneAndThreeThreads) {
    ImageEngine engine;
    engine.randomState = 12345;
    const DibPtr picture = testing::variedPicture(97, 61);
    for (const auto& record : std::vector<std::function<void(ImageEngine&)>>{[](ImageEngine& e) {
                                                                                 UseAlpha(e);
                                                                                 FramePicture(e, 3, 60, kGrey);
                                                                             },
                                                                             [](ImageEngine& e) {
                                                                                 UseAlpha(e);
                                                                                 FrameBevel(e, 50);
                                                                             },
                                                                             [](ImageEngine& e) {
                                                                                 UseAlpha(e);
                                                                                 LargeFormatPhoto(e, 120, 10);
                                                                             }}) {
        const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *picture, record);
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
    }
}

}  // namespace
}  // namespace kestrova
