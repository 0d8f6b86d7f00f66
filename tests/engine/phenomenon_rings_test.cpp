#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RenderRingPattern.h"
#include "engine/primitives/phenomenon/RenderSpeedLines.h"
#include "engine/primitives/phenomenon/RenderSphereRing.h"
#include "engine/primitives/phenomenon/ScatterRainDrops.h"
#include "tests/engine/PhenomenonFixture.h"

namespace kestrova {
namespace {

using testing::filledPicture;
using testing::greyWord;
using testing::RandomValues;
using testing::runRecorded;

// ---- RenderRingPattern ----

// The rings as the text computes them, centre (cx, cy), over a picture of one word.
std::vector<uint32_t> ringReference(int32_t width, int32_t height, double cx, double cy, int32_t radius,
                                    int32_t sharpness, int32_t rings, int32_t ratio, int32_t angle, uint32_t ground) {
    std::vector<uint32_t> out;
    const double theta = ((36000 - angle) % 360) * 0.01745329251994;
    const double t = 1 / (std::min((width - 1) / 2.0, (height - 1) / 2.0) * radius * 0.01), u = 100.0 / ratio,
                 p = sharpness * 0.01;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double s = (dy * std::cos(theta) + dx * std::sin(theta)) * t;
            const double q = (dx * std::cos(theta) - dy * std::sin(theta)) * t * u;
            const double D = std::sqrt(s * s + q * q);
            if (D >= 1) {
                out.push_back(ground & 0xFF000000u);  // colour cleared, the picture's alpha kept
                continue;
            }
            const double E = rings * D, fr = E - std::trunc(E);
            out.push_back((ground & 0xFF000000u) |
                          greyWord(int32_t(std::min(std::pow(fr, p), 1 - std::pow(fr, 64)) * 255), 0));
        }
    return out;
}

TEST(RenderRingPattern, OneRingIsARampFromTheCentreThatDropsAtTheRim) {
    // 21 x 21, radius 100: the radius is 10 pixels; sharpness 100 is linear.
    ImageEngine engine;
    const DibPtr input = filledPicture(21, 21, greyWord(77));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderRingPattern(e, 100, 100, 1, 100, 0); });
    ASSERT_EQ(out.size(), 441u);
    EXPECT_EQ(out[10 + 21 * 10], greyWord(0));    // the centre: black
    EXPECT_EQ(out[15 + 21 * 10], greyWord(127));  // D = 0.5
    EXPECT_EQ(out[19 + 21 * 10], greyWord(229));  // D = 0.9: 0.9 x 255 (1 - 0.9^64 is larger)
    EXPECT_EQ(out[20 + 21 * 10], 0xFF000000u);    // the rim and beyond: colour cleared (alpha not in use)
    EXPECT_EQ(out[0], 0xFF000000u);
}

TEST(RenderRingPattern, OutsideTheEllipseIsTransparentBlackWithAlphaInUse) {
    ImageEngine engine;
    const DibPtr input = filledPicture(21, 21, greyWord(77));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        RenderRingPattern(e, 100, 100, 1, 100, 0);
    });
    EXPECT_EQ(out[0], 0u);
    EXPECT_EQ(out[15 + 21 * 10], greyWord(127));
}

TEST(RenderRingPattern, TurnedSqueezedRingsAsWritten) {
    struct Case {
        int32_t radius, sharpness, rings, ratio, angle, centreShiftX;
    };
    const Case cases[] = {
        {100, 200, 3, 50, 30, 0},   // turned and squeezed across
        {100, 2000, 4, 40, 90, 0},  // angle 90 swaps the axes
        {250, 100, 5, 100, 0, 300}, // the centre outside the picture, rings reaching in
        {100, 100, 2, 0, 0, 0},     // ratio 0 is held at 1 percent: a thin line of rings
    };
    ImageEngine engine;
    const DibPtr input = filledPicture(13, 9, greyWord(90));
    for (const Case& c : cases) {
        const auto out = runRecorded(engine, *input, [&](ImageEngine& e) {
            e.run.settings.centreShiftX = c.centreShiftX;
            RenderRingPattern(e, c.radius, c.sharpness, c.rings, c.ratio, c.angle);
        });
        const double cx = (c.centreShiftX + 100) * 12 / 100 * 0.5;
        EXPECT_EQ(out, ringReference(13, 9, cx, 4, c.radius, c.sharpness, c.rings, std::max(c.ratio, 1), c.angle,
                                     greyWord(90)))
            << c.rings << " rings, angle " << c.angle;
    }
}

TEST(RenderRingPattern, RadiusZeroLeavesNothingInside) {
    ImageEngine engine;
    const DibPtr input = filledPicture(7, 5, greyWord(90));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderRingPattern(e, 0, 100, 3, 100, 0); });
    EXPECT_EQ(out, std::vector<uint32_t>(35, 0xFF000000u));
}

TEST(RenderRingPattern, SameBytesOnOneThreadAndFour) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndFourThreads(engine, *input,
                                                      [](ImageEngine& e) { RenderRingPattern(e, 90, 300, 6, 70, 40); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

// ---- RenderSpeedLines ----

// The streaks as the text draws them over input, the table from seed.
std::vector<uint32_t> speedReference(const Dib& input, int32_t magnification, int32_t length, int32_t angle,
                                     int32_t colourValue, uint32_t seed) {
    const int32_t width = input.width, height = input.height;
    RandomValues random{seed};
    std::vector<double> T(1000);
    for (double& entry : T) entry = 1 - int32_t(random.next() % 10000) * 0.0001 * (length * 0.01);
    const int32_t rgb = ColourValueToRGB(colourValue);
    const int32_t colour[3] = {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};  // blue, green, red
    const double theta = ((360000 - angle) % 360) * 0.01745329251994, cross = 100.0 / magnification;
    const double hx = (width - 1) / 2.0, hy = (height - 1) / 2.0, inverseDiagonal = 1 / std::sqrt(hx * hx + hy * hy);
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const double dx = x - hx, dy = y - hy;
            const double g = (dx * std::cos(theta) - dy * std::sin(theta)) * cross + 100000;
            const int32_t h = int32_t(g);
            const double fr = g - h;
            const double Tv = (1 - fr) * T[size_t(h % 1000)] + fr * T[size_t((h + 1) % 1000)];
            const double along = (dy * std::cos(theta) + dx * std::sin(theta) + (height - 1)) * inverseDiagonal;
            const int32_t o = std::clamp(int32_t(Tv * along * 255), 0, 255);
            const uint32_t word = input.row(y)[x];
            uint32_t result = word & 0xFF000000u;
            for (int ch = 0; ch < 3; ++ch)
                result |= uint32_t((colour[ch] * (255 - o) + o * int32_t((word >> (8 * ch)) & 0xFF)) / 255) << (8 * ch);
            out.push_back(result);
        }
    return out;
}

TEST(RenderSpeedLines, LengthZeroBlendsByTheAlongCoordinateAlone) {
    // Every table entry 1: o = trunc(along x 255). 5 x 5, angle 0: along =
    // (y - 2 + 4) / sqrt(8), so the top row keeps 2 / 2.83 of the picture.
    ImageEngine engine;
    const DibPtr input = filledPicture(5, 5, greyWord(200));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderSpeedLines(e, 100, 0, 0, 0x1676400); });
    ASSERT_EQ(out.size(), 25u);
    // Black line colour: o = trunc(2 / sqrt 8 x 255) = 180, 200 x 180 / 255 = 141.
    EXPECT_EQ(out[0], greyWord(141));
    EXPECT_EQ(out[4], greyWord(141));
    // Row 1: along = 3 / sqrt 8 > 1: o = 255, the picture itself.
    EXPECT_EQ(out[5], greyWord(200));
}

TEST(RenderSpeedLines, RandomStreaksAsWritten) {
    struct Case {
        int32_t magnification, length, angle, colour;
    };
    const Case cases[] = {{300, 100, 0, 0x1676464}, {100, 60, 35, 0x1686432}, {800, 100, -120, 0x1676400}};
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(11, 8);
    for (const Case& c : cases) {
        const auto out = runRecorded(engine, *input, [&](ImageEngine& e) {
            SetSeed(e, 113 * 3);
            RenderSpeedLines(e, c.magnification, c.length, c.angle, c.colour);
        });
        EXPECT_EQ(out, speedReference(*input, c.magnification, c.length, c.angle, c.colour, 113 * 3)) << c.angle;
    }
}

TEST(RenderSpeedLines, AMagnificationFarBelowTheSlidersStillReadsTheTable) {
    // Magnification 1 puts positions left of the table's start on a wide
    // picture; they wrap round instead of reading before it.
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(2100, 3);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderSpeedLines(e, 1, 100, 90, 0x1676464); });
    EXPECT_EQ(out.size(), 6300u);
}

TEST(RenderSpeedLines, SameBytesOnOneThreadAndFour) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndFourThreads(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 113 * 9);
        RenderSpeedLines(e, 200, 80, 25, 0x1676464);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

// ---- ScatterRainDrops ----

TEST(ScatterRainDrops, ADropIsBrightGreyBelowTheDensityAndBlackAbove) {
    struct Case {
        uint32_t draw;
        int32_t density;
        uint32_t word;
    };
    const Case cases[] = {
        {20050, 100, greyWord(248)},  // k = 50: 240 + 50 x 16 / 100
        {20000, 100, greyWord(240)},  // k = 0
        {30099, 100, greyWord(255)},  // k = 99: 240 + 15
        {100, 100, greyWord(0)},      // k = 100: not below the density
        {0, 0, greyWord(0)},          // density 0: no drops, and no division
    };
    for (const Case& c : cases) EXPECT_EQ(pixelWord(RainDrop(c.draw, c.density)), c.word) << c.draw;
}

TEST(ScatterRainDrops, DropsGoToCopyAAndTheOutputStays) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(9, 5);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { ScatterRainDrops(e, 3000); }), testing::pixelsOf(*input));
    // Copy A brought out: each row's draws start from row x 54321 + seed.
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 113 * 4);
        ScatterRainDrops(e, 3000);
        CopyInputToOutput(e, {});
        ApplyColourOp(e, kNormal | kExchangeLines | kOperandCopyA, 100, 0);
    });
    ASSERT_EQ(out.size(), 45u);
    for (int32_t y = 0; y < 5; ++y) {
        RandomValues random{uint32_t(y) * 54321u + 113 * 4};
        for (int32_t x = 0; x < 9; ++x) {
            const uint32_t k = random.next() % 10000;
            const uint32_t grey = k < 3000 ? 240 + k * 16 / 3000 : 0;
            EXPECT_EQ(out[size_t(x + 9 * y)] & 0xFFFFFF, greyWord(int32_t(grey)) & 0xFFFFFF) << x << ", " << y;
        }
    }
}

TEST(ScatterRainDrops, SameBytesOnOneThreadAndFour) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndFourThreads(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 113 * 5);
        ScatterRainDrops(e, 100);
        CopyInputToOutput(e, {});
        ApplyColourOp(e, kNormal | kExchangeLines | kOperandCopyA, 100, 0);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

// ---- RenderSphereRing ----

// The screened spheres as the text computes them (each sphere taken in
// order at every pixel), centre (cx, cy), colours replaced, alpha kept.
std::vector<uint32_t> sphereReference(int32_t width, int32_t height, double cx, double cy, int32_t size, int32_t range,
                                      int32_t ratio, int32_t angle, int32_t count, uint32_t ground) {
    const double L = std::min((width - 1) / 2.0, (height - 1) / 2.0);
    const double theta = ((angle + 36000) % 360) * 0.01745329251994;
    const double r = size * L * 0.01, q = range * L * 0.01, v = ratio * 0.01;
    std::vector<double> xs, ys;
    for (int32_t i = 0; i < count; ++i) {
        const double delta = i * 360.0 / count * 0.01745329251994;
        const double h = -q * std::sin(delta), g = q * std::cos(delta) * v;
        xs.push_back(std::cos(theta) * h - std::sin(theta) * g + cx);
        ys.push_back(std::cos(theta) * g + std::sin(theta) * h + cy);
    }
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            double S = 0;
            for (int32_t i = 0; i < count; ++i) {
                const double k2 = ((x - xs[size_t(i)]) * (x - xs[size_t(i)]) + (y - ys[size_t(i)]) * (y - ys[size_t(i)])) /
                                  (r * r);
                if (k2 <= 1) S = 1 - std::sqrt(k2) * (1 - S);
            }
            out.push_back((ground & 0xFF000000u) | greyWord(int32_t(S * 255), 0));
        }
    return out;
}

TEST(RenderSphereRing, OneSphereIsABrightCone) {
    // 21 x 21, size 50: radius 5; range 0 puts it on the centre.
    ImageEngine engine;
    const DibPtr input = filledPicture(21, 21, greyWord(30));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderSphereRing(e, 50, 0, 100, 0, 1, 1); });
    ASSERT_EQ(out.size(), 441u);
    EXPECT_EQ(out[10 + 21 * 10], greyWord(255));  // its one line starts and ends at the centre: nothing drawn
    EXPECT_EQ(out[13 + 21 * 10], greyWord(102));  // k = 0.6: S = 0.4
    EXPECT_EQ(out[15 + 21 * 10], greyWord(0));    // the rim
    EXPECT_EQ(out[0], greyWord(0));
}

TEST(RenderSphereRing, OverlappingSpheresScreenAsWritten) {
    struct Case {
        int32_t size, range, ratio, angle, count, centreShiftX;
    };
    const Case cases[] = {
        {60, 40, 100, 0, 6, 0},    // overlapping neighbours
        {30, 80, 50, 30, 8, 0},    // an ellipse turned by 30 degrees
        {40, 120, 100, -45, 5, 0}, // spheres reaching past the edges
        {50, 60, 100, 0, 4, -250}, // the centre left of the picture
    };
    ImageEngine engine;
    const DibPtr input = filledPicture(23, 17, greyWord(30));
    for (const Case& c : cases) {
        const auto out = runRecorded(engine, *input, [&](ImageEngine& e) {
            e.run.settings.centreShiftX = c.centreShiftX;
            RenderSphereRing(e, c.size, c.range, c.ratio, c.angle, c.count, 0);
        });
        const double cx = (c.centreShiftX + 100) * 22 / 100 * 0.5;
        EXPECT_EQ(out, sphereReference(23, 17, cx, 8, c.size, c.range, c.ratio, c.angle, c.count, greyWord(30)))
            << c.count << " spheres";
    }
}

TEST(RenderSphereRing, ByColumnsAsByRows) {
    // Run by columns the step finds the spheres of each column, and draws
    // its lines on the last column.
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(29, 19);
    const auto record = [](ImageEngine& e) { RenderSphereRing(e, 40, 70, 60, 25, 7, 1); };
    const auto byRows = runRecorded(engine, *input, record);
    const auto byColumns = runRecorded(engine, *input, [&](ImageEngine& e) {
        SetColumnsFirst(e);
        record(e);
    });
    ASSERT_FALSE(byRows.empty());
    EXPECT_EQ(byColumns, byRows);
}

TEST(RenderSphereRing, ConnectingLinesCloseThePolygonOverTheSpheres) {
    // Four spheres on a circle of 6 pixels round (10, 10), angle 0: sphere 0
    // at (10, 16), 1 at (4, 10), 2 at (9.99.., 4), 3 at (16, 10).
    ImageEngine engine;
    const DibPtr input = filledPicture(21, 21, greyWord(30));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderSphereRing(e, 10, 60, 100, 0, 4, 1); });
    ASSERT_EQ(out.size(), 441u);
    const auto spheresOnly = sphereReference(21, 21, 10, 10, 10, 60, 100, 0, 4, greyWord(30));
    // The segment from sphere 0 to sphere 1 runs through (7, 13); white.
    EXPECT_EQ(out[7 + 21 * 13], 0xFFFFFFFFu);
    EXPECT_EQ(out[10 + 21 * 16], 0xFFFFFFFFu);  // each segment starts on its sphere
    int32_t changed = 0;
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i] != spheresOnly[i]) {
            EXPECT_EQ(out[i], 0xFFFFFFFFu) << i;
            ++changed;
        }
    // Four segments, each without its end point: sphere 2's x is 10 - 7e-16
    // (sin 180 degrees is not quite 0), truncated to 9, which makes the
    // segment from it to sphere 3 seven pixels long, the others six.
    EXPECT_EQ(changed, 6 + 6 + 7 + 6);
}

TEST(RenderSphereRing, LinesBetweenCentresOutsideThePictureStopAtItsEdges) {
    // Three spheres round a centre far to the right: the polygon's sides that
    // cross the picture are drawn, and nothing piles up along the border.
    ImageEngine engine;
    const DibPtr input = filledPicture(15, 11, greyWord(0));
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) {
        e.run.settings.centreShiftX = 200;
        RenderSphereRing(e, 5, 300, 100, 0, 3, 1);
    });
    ASSERT_EQ(out.size(), 165u);
    int32_t onRightEdge = 0;
    for (int32_t y = 0; y < 11; ++y) onRightEdge += out[size_t(14 + 15 * y)] == 0xFFFFFFFFu;
    EXPECT_LE(onRightEdge, 2);
    // The side between the two upper spheres lies wholly above the picture.
    int32_t onTopRow = 0;
    for (int32_t x = 0; x < 15; ++x) onTopRow += out[size_t(x)] == 0xFFFFFFFFu;
    EXPECT_LE(onTopRow, 2);
}

}  // namespace
}  // namespace kestrova
