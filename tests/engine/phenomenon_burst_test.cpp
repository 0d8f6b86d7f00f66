#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RenderParticleBurst.h"
#include "tests/engine/PhenomenonFixture.h"

namespace kestrova {
namespace {

using testing::filledPicture;
using testing::greyWord;
using testing::RandomValues;
using testing::runRecorded;

// The spray of RenderParticleBurst without discs as the text draws it, over
// a picture of one word: five draws per segment, the end point left out,
// pixels outside the picture left out, the picture's alpha kept.
std::vector<uint32_t> sprayReference(int32_t width, int32_t height, double centreX, double centreY, int32_t radius,
                                     int32_t length, int32_t segments, uint32_t seed, uint32_t ground) {
    std::vector<uint32_t> out(size_t(width) * size_t(height), ground);
    const double g = std::min((width - 1) / 2.0, (height - 1) / 2.0) * radius * 0.01;
    RandomValues random{seed};
    for (int32_t j = 0; j < segments; ++j) {
        const double theta = int32_t(j * 360 / segments) * 0.01745329251994;
        double w = -int32_t(random.next() % 20001) * 0.0001;
        const int32_t x0 = int32_t(-w * std::sin(theta) * g + centreX), y0 = int32_t(w * std::cos(theta) * g + centreY);
        w = w - int32_t(random.next() % 10001) * length * 0.01 * 0.0001;
        const int32_t x1 = int32_t(-w * std::sin(theta) * g + centreX), y1 = int32_t(w * std::cos(theta) * g + centreY);
        const uint32_t red = random.next() % 10000 * 256 / 10000, green = random.next() % 10000 * 256 / 10000,
                       blue = random.next() % 10000 * 256 / 10000;
        const int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0), longer = std::max(dx, dy);
        for (int32_t i = 0; i < longer; ++i) {
            const int32_t across = int32_t(int64_t(i) * (std::min(dx, dy) + 1) / (longer + 1));
            const int32_t x = x0 + (x1 > x0 ? 1 : x1 < x0 ? -1 : 0) * (dx >= dy ? i : across);
            const int32_t y = y0 + (y1 > y0 ? 1 : y1 < y0 ? -1 : 0) * (dx >= dy ? across : i);
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            out[size_t(x + y * width)] = (ground & 0xFF000000u) | red << 16 | green << 8 | blue;
        }
    }
    return out;
}

TEST(RenderParticleBurst, OneDiscWithoutSprayIsASoftWhiteDisc) {
    // 9 x 9, radius 100: g = 4. e = 1 - d² / 16, m = 255 - trunc(e * 255),
    // channel 255 - (255 - 64) * m / 255.
    ImageEngine engine;
    const DibPtr input = filledPicture(9, 9, greyWord(64));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderParticleBurst(e, 100, 0, 0, 1, 0); });
    ASSERT_EQ(out.size(), 81u);
    EXPECT_EQ(out[4 + 9 * 4], greyWord(255));  // the centre: e = 1
    EXPECT_EQ(out[6 + 9 * 4], greyWord(208));  // d² = 4: e = 0.75, m = 64, 255 - 191 * 64 / 255
    EXPECT_EQ(out[7 + 9 * 5], greyWord(136));  // d² = 10: e = 0.375, m = 160
    EXPECT_EQ(out[8 + 9 * 4], greyWord(64));   // on the rim: e = 0
    EXPECT_EQ(out[0], greyWord(64));
}

TEST(RenderParticleBurst, FurtherDiscsAddRingsScreenedOnTheFirst) {
    // Two discs: disc 0 of radius g at three quarters, disc 1 of a drawn
    // radius brightest at its rim. Seed 0: the draw is 1, radius 0.5001 g.
    ImageEngine engine;
    const DibPtr input = filledPicture(21, 21, greyWord(0));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderParticleBurst(e, 100, 0, 0, 2, 1); });
    ASSERT_EQ(out.size(), 441u);
    const double inner = 5001 * 0.0001 * 10;
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 21; ++x) {
            const double d2 = (x - 10.0) * (x - 10.0) + (y - 10.0) * (y - 10.0);
            double e = 0.75 * std::max(0.0, 1 - d2 * (1 / 10.0) * (1 / 10.0));
            const double f1 = d2 * (1 / inner) * (1 / inner);
            if (f1 <= 1) e = 1 - (1 - f1 * f1 / 2) * (1 - e);
            const int32_t m = 255 - int32_t(e * 255);
            EXPECT_EQ(out[size_t(x + 21 * y)], greyWord(255 - 255 * m / 255)) << x << ", " << y;
        }
    // Just inside the small disc's rim (d = 5): f1 = 0.9996, e = 1 - 0.5004 x 0.4375 = 0.7811, m = 56.
    EXPECT_EQ(out[15 + 21 * 10], greyWord(199));
}

TEST(RenderParticleBurst, SprayWithoutDiscsDrawsOnlyTheSegments) {
    // No discs: the inner distance runs 0..2 radii; segments reaching past
    // the edges stop there and leave the border rows alone.
    ImageEngine engine;
    const DibPtr input = filledPicture(16, 12, greyWord(0, 0x80));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        SetSeed(e, 113 * 5);
        RenderParticleBurst(e, 60, 400, 12, 0, 1);
    });
    EXPECT_EQ(out, sprayReference(16, 12, 7.5, 5.5, 60, 400, 12, 113 * 5, greyWord(0, 0x80)));
    EXPECT_NE(out, std::vector<uint32_t>(out.size(), greyWord(0, 0x80)));
}

TEST(RenderParticleBurst, SprayFromACentreOutsideThePicture) {
    // The effect centre three picture widths to the right: only the parts of
    // the segments that reach into the picture are drawn.
    ImageEngine engine;
    const DibPtr input = filledPicture(12, 10, greyWord(10));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) {
        e.run.settings.centreShiftX = 400;
        SetSeed(e, 113 * 2);
        RenderParticleBurst(e, 300, 800, 36, 0, 0);
    });
    EXPECT_EQ(out, sprayReference(12, 10, 27.5, 4.5, 300, 800, 36, 113 * 2, greyWord(10)));
}

TEST(RenderParticleBurst, NoSprayLengthOrNoSegmentsDrawNothingAndDrawNoNumbers) {
    // With either at 0 the discs are the whole step: the result matches a
    // run with neither.
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(15, 11);
    const auto discsOnly = runRecorded(engine, *input, [](ImageEngine& e) { RenderParticleBurst(e, 80, 0, 0, 4, 0); });
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RenderParticleBurst(e, 80, 0, 20, 4, 0); }), discsOnly);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RenderParticleBurst(e, 80, 50, 0, 4, 0); }), discsOnly);
}

TEST(RenderParticleBurst, RadiusZeroDrawsNoDisc) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(9, 7);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RenderParticleBurst(e, 0, 0, 0, 3, 0); }),
              testing::pixelsOf(*input));
}

TEST(RenderParticleBurst, SameBytesOnOneThreadAndFour) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndFourThreads(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 113 * 7);
        RenderParticleBurst(e, 40, 100, 48, 5, 0);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
