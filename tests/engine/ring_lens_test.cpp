/*
 * Tests RingLens, which warps and shades a ring around the centre and leaves the pixels inside and
 * outside it untouched. The first tests check the recorded arguments, which pixels move, the
 * frame's darkening near the rims, mirror and turn symmetry, agreement across threads, and tiny
 * pictures. ringOnePixel restates the mapping one pixel at a time: a normalised elliptical
 * distance E, the ring position s, a displacement factor and a shade. The last test requires
 * RingLensLine to reproduce that mapping exactly along every row and column for many argument
 * sets, picture sizes and centres.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/primitives/warp/RingLens.h"
#include "tests/engine/LineCursors.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(RingLensTest, OnlyTheRingMovesAndItsMiddleMagnifies) {
    ImageEngine engine;
    // The arguments are, in order, size, thickness, multiplier, ratio, frame and a last flag, as
    // the recorded slots and ringOnePixel's parameters show.
    RingLens(engine, 100, 50, 100, 50, 20, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[4], 20);
    EXPECT_EQ(engine.run.steps.records[0].arguments[5], 1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(21, 21);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // Thickness 0 makes the half-width 0, so s is 2 and every pixel lies outside the ring.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RingLens(e, 100, 0, 200, 50, 100, 0); }), in);
    // Multiplier 0 makes the factor (1 + (E - 1)) / E = 1, and frame 0 means no shade, so nothing
    // changes.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RingLens(e, 100, 50, 0, 50, 0, 0); }), in);
    // The ring's middle runs at 10 pixels from the centre (10, 10), the
    // ring 5 pixels wide.
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { RingLens(e, 100, 50, 200, 50, 0, 0); });
    auto red = [](uint32_t p) { return channelOf(p, 2); };
    EXPECT_EQ(out[10 + 10 * 21], in[10 + 10 * 21]) << "inside the ring";
    EXPECT_EQ(out[17 + 10 * 21], in[17 + 10 * 21]) << "inside the ring";
    EXPECT_EQ(out[10 + 0 * 21], in[10 + 0 * 21]) << "its middle";
    EXPECT_EQ(out[0], in[0]) << "outside the ring";
    EXPECT_EQ(out[20 + 10 * 21], in[20 + 10 * 21]) << "its middle";
    // Just inside the ring's middle line, pixels read from nearer that line, where the red of the
    // coordinate picture is larger.
    EXPECT_GT(red(out[19 + 10 * 21]), red(in[19 + 10 * 21])) << "magnified: reads nearer the middle line";
    EXPECT_GT(red(out[18 + 10 * 21]), red(in[18 + 10 * 21])) << "magnified: reads nearer the middle line";
    const DibPtr mirrored = testing::mirroredPicture(21, 21);
    const std::vector<uint32_t> ring =
        runRecorded(engine, *mirrored, [](ImageEngine& e) { RingLens(e, 80, 60, 150, 50, 50, 0); });
    // An input that mirrors itself must give a ring that mirrors and turns into itself.
    EXPECT_TRUE(testing::mirrors(ring, 21, 21, true));
    EXPECT_TRUE(testing::turnsIntoItself(ring, 21));
}

TEST(RingLensTest, TheFrameDarkensTheRimsOfTheGlass) {
    ImageEngine engine;
    const DibPtr grey = testing::pictureOf(21, 21, {});
    for (int32_t i = 0; i < 21 * 21; ++i) grey->pixels[i] = testing::opaque(200, 200, 200);
    // Multiplier 0 keeps every pixel in place, so only the frame's shade, -round(256 s^4), shows.
    const std::vector<uint32_t> out = runRecorded(engine, *grey, [](ImageEngine& e) { RingLens(e, 100, 50, 0, 50, 100, 0); });
    EXPECT_EQ(out[20 + 10 * 21], testing::opaque(200, 200, 200)) << "the middle of the glass";
    EXPECT_EQ(out[10 + 10 * 21], testing::opaque(200, 200, 200)) << "inside the ring";
    EXPECT_EQ(out[17 + 10 * 21], testing::opaque(200, 200, 200)) << "inside the ring";
    // Taking E as distance over 10, x = 19 gives s = -0.4 and a shade of -7, while x = 18 gives s
    // = -0.8 and -105, which is darker.
    EXPECT_LT(channelOf(out[18 + 10 * 21], 1), channelOf(out[19 + 10 * 21], 1)) << "darker towards the inner rim";
    EXPECT_LT(channelOf(out[19 + 10 * 21], 1), 200);
}

TEST(RingLensTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(
        engine, *varied, [](ImageEngine& e) { RingLens(e, 100, 50, 100, 30, 40, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    // The tiny-picture runs cover the extremes: size 0 with ratio 0, and size 200 with the last
    // flag set.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RingLens(e, 0, 100, 200, 0, 100, 0); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { RingLens(e, 200, 100, 200, 100, 100, 1); }));
}

// A pixel's source (in 1/10,000 pixel from the picture's origin) and shade
// as RingLens worked them out one pixel at a time.
struct RingSource {
    // x and y are source positions in ten-thousandths of a pixel with the region origin added;
    // shade is the darkening, from -256 to 256.
    int32_t x, y, shade;
    bool operator==(const RingSource&) const = default;
};
RingSource ringOnePixel(const TwistGeometry& g, const ProcessRegion& r, double cx, double cy, int32_t thickness,
                        int32_t multiplier, int32_t frame, int32_t x, int32_t y) {
    // The half-width is thickness clamped to 0..100 times 0.005, so at most 0.5 of the normalised
    // radius.
    const double half = std::clamp(thickness, 0, 100) * 0.005;
    // k, the magnification strength, reaches 0.9 at multiplier 200.
    const double k = std::clamp(multiplier, 0, 200) / 200.0 * 0.9;
    // Frame 100 gives darkness 256.
    const double darkness = std::clamp(frame, 0, 100) * 2.56;
    // Values are held to plus or minus 100,000 pixels before conversion, so far-off centres cannot
    // overflow the int32 ten-thousandths.
    auto held = [](double v) { return TenThousandths(v > 100'000 ? 100'000 : v < -100'000 ? -100'000 : v); };
    const double u = x - cx, v = y - cy;
    // Scaling each axis by the region's inverse half extent and the geometry's ratio makes E = 1
    // on the ring's middle ellipse.
    const double ex = u * (r.inverseHalfX * g.ax), ey = v * (r.inverseHalfY * g.ay);
    const double E = std::sqrt(ex * ex + ey * ey);
    // A half-width of 0 forces s = 2, which is outside.
    const double s = half > 0 ? (E - 1) / half : 2;
    // The test is written as !(|s| < 1) so that a NaN s also falls outside; outside pixels read
    // their own position with no shade.
    if (!(std::abs(s) < 1)) return {r.x0 * 10'000 + held(x), r.y0 * 10'000 + held(y), 0};
    const double s2 = s * s;
    // With darkness 256 and s = 0.5, the shade is -round(256 / 16) = -16, and it is 0 on the
    // middle line.
    const int32_t shade = -int32_t(std::lround(darkness * s2 * s2));
    // At s = plus or minus 1, E is 1 plus or minus half, so the factor is 1 and the ring's edges
    // meet the untouched pixels without a seam.
    const double factor = (1 + half * s * (1 - k * (1 - s2))) / E;
    // Sources are clamped into the region's span before the origin offset, so no read leaves the
    // picture.
    return {r.x0 * 10'000 + held(std::clamp(cx + factor * u, 0.0, r.spanX)),
            r.y0 * 10'000 + held(std::clamp(cy + factor * v, 0.0, r.spanY)), std::clamp(shade, -256, 256)};
}

TEST(RingLensTest, EveryLineSamplesAndShadesWherePixelByPixelItWould) {
    // The line pass must give each pixel of every row and every column the
    // very position and shade the pixel-by-pixel formula gives: the ends
    // and the middle of every slider (and beyond them), the centre on a
    // pixel, between pixels and far off the picture.
    struct Case {
        int32_t size, thickness, multiplier, ratio, frame;
    };
    // The cases include out-of-range values (thickness 400, multiplier -50, frame 500) to exercise
    // the clamps.
    const Case cases[] = {
        {100, 100, 100, 50, 0},   {0, 0, 0, 0, 0},        {200, 100, 200, 100, 100}, {100, 50, 200, 50, 100},
        {50, 1, 100, 0, 50},      {150, 100, 0, 100, 100}, {100, 70, 150, 30, 73},    {1, 100, 200, 50, 100},
        {100, 400, -50, 50, 500}, {200, 100, 100, 50, 100},
    };
    struct Picture {
        int32_t width, height;
    };
    // The 2 x 2 and 1 x 5 pictures test degenerate half extents.
    for (const Picture size : {Picture{97, 61}, Picture{2, 2}, Picture{1, 5}}) {
        ProcessRegion r{};
        fillProcessRegion(r, size.width, size.height);
        // The centres are the middle, a point off the middle, a point between pixels, and one far
        // off the picture.
        const double centres[][2] = {{r.halfX, r.halfY}, {r.halfX + 13, r.halfY - 7}, {0.25 * r.spanX, 0.7 * r.spanY},
                                     {-40.5, r.spanY + 100}};
        // Every row and every column cursor is checked, so both line directions are covered.
        const std::vector<ExecutionCursor> lines = testing::everyLine(r);
        for (const Case& k : cases) {
            const TwistGeometry g = TwistLensGeometry(k.size, k.ratio, 0, 0, 0, 0);
            for (const auto& centre : centres) {
                int32_t differing = 0, ringed = 0;
                for (const ExecutionCursor& c : lines) {
                    std::vector<int32_t> xs(size_t(c.lineLength)), ys(size_t(c.lineLength));
                    std::vector<int16_t> shades(size_t(c.lineLength));
                    RingLensLine(g, r, centre[0], centre[1], k.thickness, k.multiplier, k.frame, c, xs.data(),
                                 ys.data(), shades.data());
                    for (int32_t i = 0; i < c.lineLength; ++i) {
                        const RingSource expected =
                            ringOnePixel(g, r, centre[0], centre[1], k.thickness, k.multiplier, k.frame,
                                         c.lineOffsetX + i * c.alongX, c.lineOffsetY + i * c.alongY);
                        // A mismatch in any of x, y or shade counts as a difference.
                        differing += !(RingSource{xs[size_t(i)], ys[size_t(i)], shades[size_t(i)]} == expected);
                        ringed += expected.shade != 0;
                    }
                }
                EXPECT_EQ(differing, 0) << size.width << " x " << size.height << " size " << k.size << " thickness "
                                        << k.thickness << " multiplier " << k.multiplier << " centre " << centre[0];
                // Shading is required only where the ring surely crosses the picture: the wide
                // picture, a visible frame, a real thickness and a centred lens.
                if (size.width == 97 && k.frame > 0 && k.thickness >= 10 && k.size >= 50 && centre[0] == r.halfX) {
                    EXPECT_GT(ringed, 0) << "the ring is shaded: size " << k.size;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kestrova
