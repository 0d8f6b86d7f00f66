#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RenderTailedShapes.h"
#include "tests/engine/PhenomenonFixture.h"

namespace kestrova {
namespace {

using testing::filledPicture;
using testing::greyWord;
using testing::runRecorded;

// The engine on a step's first line over a width x height picture, centre
// in the middle, the random state as the executor sets it from seed.
void firstLineOf(ImageEngine& engine, int32_t width, int32_t height, uint32_t seed) {
    engine.resetRun();
    fillProcessRegion(engine.run.region, width, height);
    engine.run.centre.centreX = (width - 1) * 0.5;
    engine.run.centre.centreY = (height - 1) * 0.5;
    engine.randomState = seed;
}

TEST(RenderTailedShapes, AFlameIsARoundHeadWithAFadingTail) {
    // 41 x 41, size 20: heads of 4 pixels; length 200: the tail fades out 2
    // heads (8 pixels) behind. Angle 0 travels down, so the tail points up.
    ImageEngine engine;
    const DibPtr input = filledPicture(41, 41, greyWord(99));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderTailedShapes(e, 20, 200, 0, 0, 1, 0, 0); });
    ASSERT_EQ(out.size(), 1681u);
    const auto at = [&](int32_t x, int32_t y) { return out[size_t(x + 41 * y)]; };
    EXPECT_EQ(at(20, 20), greyWord(255));  // the head's middle
    EXPECT_EQ(at(20, 22), greyWord(191));  // half a head in front: 1 - 0.25
    EXPECT_EQ(at(22, 20), greyWord(191));  // half a head across
    EXPECT_EQ(at(20, 18), greyWord(191));  // half a head into the tail: t = 0.75
    EXPECT_EQ(at(20, 14), greyWord(63));   // 1.5 heads behind: t = 0.25
    EXPECT_EQ(at(20, 12), greyWord(0));    // where the tail has faded
    EXPECT_EQ(at(20, 24), greyWord(0));    // a head in front: outside
    EXPECT_EQ(at(0, 0), greyWord(0));      // in no shape: black
}

TEST(RenderTailedShapes, ProfilesAtTheirEdges) {
    // One shape on the centre of a 41 x 41 picture, heads of 4 pixels, tails
    // of 2 heads (length 200), angle 0: M runs down the picture, across to
    // the right.
    struct Case {
        int32_t profile;
        int32_t dx, dy;  // pixels from the centre
        int32_t grey;
    };
    const Case cases[] = {
        {1, 0, 0, 204},   // diamond: strength 0.8 at its middle
        {1, 1, 1, 153},   // (N + M)² = 0.25: 0.75 x 0.8 = 0.6
        {1, 0, -4, 153},  // its tail: M x s = -0.5
        {2, 2, 0, 153},   // octagon: ((0.5 + 0 + 0.5) / 2)² = 0.25
        {3, 0, -4, 203},  // icicle: (M s)^16 = 2^-16 behind the head, a hair below 0.8
        {3, 0, 2, 153},   // and 0.25 in front
        {4, 1, 0, 191},   // ellipse: (2 x 0.25)² = 0.25
        {4, 0, 4, 191},   // along: (M s)² = 0.25
        {4, 2, 0, 0},     // across it ends at half a head
    };
    ImageEngine engine;
    const DibPtr input = filledPicture(41, 41, greyWord(99));
    for (const Case& c : cases) {
        const auto out = runRecorded(engine, *input,
                                     [&](ImageEngine& e) { RenderTailedShapes(e, 20, 200, 0, 0, 1, 0, c.profile); });
        EXPECT_EQ(out[size_t(20 + c.dx + 41 * (20 + c.dy))], greyWord(c.grey)) << "profile " << c.profile;
    }
}

TEST(RenderTailedShapes, PlacementDrawsInTheWrittenOrder) {
    // Direction layout: shape 0 on the centre with one draw (its hue), the
    // others four draws each: across, along, turn, hue.
    ImageEngine engine;
    firstLineOf(engine, 101, 101, 0);
    const TailedShapes s = PlaceTailedShapes(engine, 10, 500, 0, 40, 3, 50, 0);
    ASSERT_EQ(s.shapes.size(), 3u);
    testing::RandomValues random{0};
    EXPECT_EQ(s.shapes[0].across, 0);
    EXPECT_EQ(s.shapes[0].hueOffset, int32_t(random.next() % 10000) * 360 / 10000);
    const double across = (int32_t(random.next() % 20001) - 10000) * 0.001 * 0.5;
    const double along = (int32_t(random.next() % 20001) - 10000) * 0.001;
    const double turn = std::fmod((int32_t(random.next() % 10001) - 5000) * 0.0001 * 40 + 360000, 360);
    EXPECT_EQ(s.shapes[1].across, across);
    EXPECT_EQ(s.shapes[1].along, along);
    EXPECT_EQ(s.shapes[1].sinTurn, std::sin(turn * 0.01745329251994));
    EXPECT_EQ(s.shapes[1].hueOffset, int32_t(random.next() % 10000) * 360 / 10000);
    EXPECT_EQ(engine.randomState, (random.next(), random.next(), random.next(), random.next()));
}

TEST(RenderTailedShapes, FanAndRingLayouts) {
    // The fan is told by its bit, so a profile in the low byte keeps it a
    // fan: every shape then lies ahead of the centre's far side (along < 0)
    // within 80 degrees; a ring spreads all round.
    ImageEngine engine;
    firstLineOf(engine, 101, 101, 113 * 50);
    const TailedShapes fan = PlaceTailedShapes(engine, 20, 350, 0, 30, 20, 85, int32_t(0x40000001u));
    int32_t behind = 0;
    for (const auto& shape : fan.shapes) {
        const double distance = std::hypot(shape.across, shape.along);
        EXPECT_LT(shape.along, 0) << shape.across;
        EXPECT_GE(distance, 12.5 * 0.15 - 1e-9);
        EXPECT_LE(distance, 22.5 * 0.15 + 1e-9);
    }
    firstLineOf(engine, 101, 101, 113 * 50);
    const TailedShapes ring = PlaceTailedShapes(engine, 20, 700, 0, 60, 20, 85, int32_t(0x80000001u));
    for (const auto& shape : ring.shapes) behind += shape.along > 0;
    EXPECT_GT(behind, 5);
    // Densely packed 100 puts every shape of a ring on the centre.
    firstLineOf(engine, 101, 101, 7);
    for (const auto& shape : PlaceTailedShapes(engine, 20, 700, 0, 60, 8, 100, int32_t(0x80000002u)).shapes) {
        EXPECT_EQ(shape.across, 0);
        EXPECT_EQ(shape.along, 0);
    }
}

// Every pixel as the text computes it, every shape looked at.
std::vector<uint32_t> everyShapeReference(const TailedShapes& s, int32_t width, int32_t height, uint32_t ground) {
    std::vector<int32_t> all(s.shapes.size());
    std::iota(all.begin(), all.end(), 0);
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            PixelRecord p{};
            setPixelWord(p, ground);
            TailedShapesPixel(s, all, x - (width - 1) * 0.5, y - (height - 1) * 0.5, p);
            out.push_back(pixelWord(p));
        }
    return out;
}

TEST(RenderTailedShapes, ThePictureIsEveryShapeLookedAt) {
    // Each line looks at each shape only along the stretch it can reach; the
    // result is that of looking at every shape at every pixel.
    struct Case {
        int32_t size, length, angle, declination, number, packed, flags;
    };
    const Case cases[] = {
        {15, 2000, 0, 0, 10, 0, 0},                           // meteors in one direction
        {15, 2000, 30, 20, 10, 30, int32_t(0x80000000u)},     // meteors all round
        {20, 700, 0, 60, 20, 85, int32_t(0x80000001u)},       // ice diamonds
        {20, 350, -45, 30, 20, 85, int32_t(0x40000001u)},     // an ice fan
        {20, 700, 10, 20, 12, 50, 2 | 0x10000000},            // octagons lined up across
        {30, 300, 60, 40, 8, 20, 0x08000004},                 // rainbow sparks
        {30, 300, 0, 40, 8, 20, int32_t(0x88000004u)},        // rainbow sparks all round
        {40, 400, 0, 0, 3, 0, 0x08000000},                    // rainbow flames: tails that never fade
        {2, 3000, 17, 40, 20, 0, 1},                          // diamonds narrower than a pixel
    };
    ImageEngine engine;
    const DibPtr input = filledPicture(61, 47, greyWord(50));
    for (const Case& c : cases) {
        const auto out = runRecorded(engine, *input, [&](ImageEngine& e) {
            SetSeed(e, 113 * 21);
            RenderTailedShapes(e, c.size, c.length, c.angle, c.declination, c.number, c.packed, c.flags);
        });
        firstLineOf(engine, 61, 47, 113 * 21);
        const TailedShapes s =
            PlaceTailedShapes(engine, c.size, c.length, c.angle, c.declination, c.number, c.packed, c.flags);
        EXPECT_EQ(out, everyShapeReference(s, 61, 47, greyWord(50))) << std::hex << c.flags;
    }
}

TEST(RenderTailedShapes, RainbowShapesHaveWhiteCores) {
    // One ellipse on the centre: k = 256 at its middle makes w = 256, white.
    ImageEngine engine;
    const DibPtr input = filledPicture(41, 41, greyWord(0));
    const auto out =
        runRecorded(engine, *input, [](ImageEngine& e) { RenderTailedShapes(e, 20, 200, 0, 0, 1, 0, 0x08000004); });
    EXPECT_EQ(out[20 + 41 * 20], 0xFFFFFFFFu);
    const uint32_t side = out[20 + 41 * 23];  // M x s = 0.375 along: coloured, not white
    EXPECT_NE(side, 0xFFFFFFFFu);
    EXPECT_NE(side, 0xFF000000u);
}

TEST(RenderTailedShapes, SizeZeroAndLengthZeroAreHeld) {
    ImageEngine engine;
    const DibPtr input = filledPicture(9, 9, greyWord(70));
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RenderTailedShapes(e, 0, 200, 0, 0, 3, 0, 0); }),
              std::vector<uint32_t>(81, greyWord(0)));
    // Length 0 is held at 1: a tail of a hundredth of a head.
    const auto held = runRecorded(engine, *input, [](ImageEngine& e) { RenderTailedShapes(e, 80, 0, 0, 0, 1, 0, 0); });
    EXPECT_EQ(held, runRecorded(engine, *input, [](ImageEngine& e) { RenderTailedShapes(e, 80, 1, 0, 0, 1, 0, 0); }));
    EXPECT_EQ(held[4 + 9 * 4], greyWord(255));
}

TEST(RenderTailedShapes, SameBytesOnOneThreadAndFour) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndFourThreads(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 113 * 8);
        RenderTailedShapes(e, 15, 2000, 20, 30, 12, 20, int32_t(0x88000004u));
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
