/*
 * Tests the ring renderers. It covers RingArcBand's tent, the fan tables (turn, hue, one draw per
 * ring under random), the stack tables (positions, radii and turns for the bar, tumbled and
 * tornado layouts), and the per-pixel shading. It also requires RingFanLine and RingStackLine to
 * reproduce the per-pixel functions exactly along every row and column. The last test runs whole
 * renders on one and four threads in both scan orders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/ColourValue.h"
#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RenderRingFan.h"
#include "engine/primitives/phenomenon/RenderRingStack.h"
#include "engine/primitives/phenomenon/RingArcBand.h"
#include "tests/engine/PhenomenonFixture.h"

namespace kestrova {
namespace {

using testing::opaqueBlackPicture;
using testing::runOnThreads;
using testing::runRecorded;

// Laid out as effectColour lays it out: hue 0 plus 360 in the top bits, then saturation 100 and
// lightness 100.
constexpr int32_t kWhiteRings = 0x1686464;  // hue 0, saturation 100, lightness 100

// The hue is stored plus 360 above bit 16, saturation in bits 8..15 and value in the low byte. For
// example, effectColour(0, 100, 50) gives 0x1686432.
constexpr int32_t effectColour(int32_t hue, int32_t saturation, int32_t value) {
    return ((hue + 360) << 16) + (saturation << 8) + value;
}

// From state 0 the engine's generator gives 1, 2, 11, 132, 17821, 317605862.

TEST(RingArcBandTest, ATentBetweenThreeQuartersAndOne) {
    // RingArcBand takes the squared normalised distance. It returns −1 below 0.75² = 0.5625 and
    // above 1, returns 0 at either edge, and peaks at 1 at 0.875².
    EXPECT_EQ(RingArcBand(0.5624), -1) << "inside the band";
    EXPECT_EQ(RingArcBand(0.5625), 0) << "its inner edge, 0.75";
    EXPECT_EQ(RingArcBand(0.875 * 0.875), 1) << "its middle";
    EXPECT_EQ(RingArcBand(1), 0) << "its outer edge";
    EXPECT_EQ(RingArcBand(1.0001), -1) << "outside";
}

// With one ring, the fan offset is −spread / 2 and the hue moves by twice that offset, so 0 − 90 =
// −90, read modulo 360 as 270.
TEST(RenderRingFanTest, OneRingIsFannedBackHalfTheSpread) {
    // u = 1: the ring's offset is -spread / 2 = -45 degrees, so it turns to
    // 315 and its hue (0 + 0 - 90) mod 360 = 270.
    ImageEngine engine;
    const RingFanTables t = RenderRingFanTables(engine, 10, 100, 50, 0, 90, 1, effectColour(0, 100, 50), 0);
    ASSERT_EQ(t.rings.size(), 1u);
    EXPECT_EQ(t.rings[0].sinPhi, std::sin(315 * kRadiansPerDegree));
    EXPECT_EQ(t.rings[0].cosPhi, std::cos(315 * kRadiansPerDegree));
    EXPECT_EQ(ColourValueToRGB(effectColour(270, 100, 50)), 0xFF007F);
    // The channels are the packed RGB bytes over 255, with red in the low byte. So 0xFF007F gives
    // red 0x7F / 255, green 0 and blue 1.
    EXPECT_EQ(t.rings[0].red, 0x7F / 255.0);
    EXPECT_EQ(t.rings[0].green, 0.0);
    EXPECT_EQ(t.rings[0].blue, 1.0);
    EXPECT_EQ(engine.randomState, 0u) << "no draws without random";
}

TEST(RenderRingFanTest, HuesTurnWithTwiceTheFanOffsetAndWhiteStaysWhite) {
    ImageEngine engine;
    // Two rings over 90 degrees at angle 30: offsets -45 and +45, hues
    // 30 - 90 = 300 and 30 + 90 = 120.
    RingFanTables t = RenderRingFanTables(engine, 10, 100, 25, 30, 90, 2, effectColour(0, 100, 50), 0);
    // Each expected channel is unpacked from ColourValueToRGB's result with red in the low byte,
    // the same way the fan tables unpack it.
    for (size_t i = 0; i < 2; ++i) {
        const int32_t rgb = ColourValueToRGB(effectColour(i == 0 ? 300 : 120, 100, 50));
        EXPECT_EQ(t.rings[i].red, (rgb & 0xFF) / 255.0) << i;
        EXPECT_EQ(t.rings[i].green, ((rgb >> 8) & 0xFF) / 255.0) << i;
        EXPECT_EQ(t.rings[i].blue, ((rgb >> 16) & 0xFF) / 255.0) << i;
    }
    // At lightness 100 every ring is white whatever its hue shift, so all three channels are 1.
    t = RenderRingFanTables(engine, 10, 100, 25, 30, 90, 2, kWhiteRings, 0);
    for (const FanRing& ring : t.rings) EXPECT_EQ(ring.red + ring.green + ring.blue, 3.0) << "lightness 100";
}

TEST(RenderRingFanTest, RandomTurnsEachRingWithOneDraw) {
    ImageEngine engine;
    // Random 50 turns each ring by one draw, (r mod 3,600,000) × 10⁻⁴ degrees added to 36,000 −
    // angle. Draws 1 and 2 leave the generator at state 2.
    const RingFanTables t = RenderRingFanTables(engine, 10, 100, 25, 30, 90, 2, kWhiteRings, 50);
    // Draws 1 and 2: (r mod 3,600,000) x 10^-4 + 36,000 - 30 degrees.
    EXPECT_EQ(t.rings[0].sinPhi, std::sin(std::fmod(1 * 0.0001 + 36000 - 30, 360) * kRadiansPerDegree));
    EXPECT_EQ(t.rings[1].sinPhi, std::sin(std::fmod(2 * 0.0001 + 36000 - 30, 360) * kRadiansPerDegree));
    EXPECT_EQ(engine.randomState, 2u);
}

// One white ring of radius 10, ratio 50, turned to 315 degrees: its long
// axis runs down-right to up-left... through (6, 6) and (-6, -6).
TEST(RenderRingFanTest, PixelsOnTheBandTakeTheTentTimesTheColour) {
    struct Case {
        const char* fault;
        double dx, dy;
        uint32_t out;
    };
    const Case cases[] = {
        {"on the band across the turn: trunc(0.788 x 255) = 200", 6, 6, 0xFF1C1C1C},
        {"the same on the other side", -6, -6, 0xFF1C1C1C},
        {"inside the ring: black, alpha kept", 2, 2, 0xFF000000},
        {"along the squeezed axis, beyond half the radius: black", 6, -6, 0xFF000000},
    };
    ImageEngine engine;
    // Ratio 50 squeezes the ring across its turned axis. So (6, 6) lands on the band, while (6,
    // −6) lies beyond the squeezed radius.
    const RingFanTables t = RenderRingFanTables(engine, 10, 100, 50, 0, 90, 1, kWhiteRings, 0);
    for (const Case& c : cases) {
        PixelRecord p{};
        setPixelWord(p, 0xFF123456);
        RingFanPixel(t, c.dx, c.dy, p);
        // The two band cases are compared against grey 200 (0xC8 in each channel), and the others
        // against the word given. The input's alpha 0xFF is kept in every case.
        EXPECT_EQ(pixelWord(p), c.out == 0xFF1C1C1C ? 0xFFC8C8C8u : c.out) << c.fault;
    }
}

TEST(RenderRingFanTest, OverlappingRingsKeepTheBrightestChannel) {
    ImageEngine engine;
    // Spread 0 puts both rings on the same circle. Their colours are then overwritten so that a
    // different ring wins each channel.
    RingFanTables t = RenderRingFanTables(engine, 10, 100, 100, 0, 0, 2, kWhiteRings, 0);
    // Both rings are the same circle: red from the first, blue from the second.
    t.rings[0].red = 1, t.rings[0].green = 0.5, t.rings[0].blue = 0;
    t.rings[1].red = 0, t.rings[1].green = 0.25, t.rings[1].blue = 1;
    PixelRecord p{};
    RingFanPixel(t, 8.75, 0, p);  // the band's middle: H = 1
    EXPECT_EQ(p.red, 255);
    // Green is max(0.5, 0.25) × 255 = 127.5, truncated to 127.
    EXPECT_EQ(p.green, 127);
    EXPECT_EQ(p.blue, 255);
}

TEST(RenderRingStackTest, TheBarStackStartsAtTheCentreAndRunsUp) {
    // ray(ring): three rings, length 200 (g = 2), R = 10 around (5, 20):
    // centres 0, 1 and 2 x R up; radii from draws 1, 2, 11; turn 0.
    ImageEngine engine;
    // Ring i's centre is at y = 20 − i / 2 × R × g, which gives 20, 10 and 0. The drawn radii
    // (draw + 5000) × 10⁻⁴ × R are 5.001, 5.002 and 5.011.
    const RingStackTables t = RenderRingStackTables(engine, 10, 5, 20, 100, 200, 0, 3, 1, 0);
    ASSERT_EQ(t.rings.size(), 3u);
    const uint32_t draws[3] = {1, 2, 11};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t.rings[i].x, 5.0) << i;
        EXPECT_EQ(t.rings[i].y, -double(i) / 2 * 10 * 2 + 20) << i;
        EXPECT_EQ(t.rings[i].radius, (draws[i] + 5000) * 0.0001 * 10) << i;
        EXPECT_EQ(t.rings[i].sinTurn, 0.0) << i;
    }
    EXPECT_EQ(engine.randomState, 11u) << "one draw per ring";
}

TEST(RenderRingStackTest, TumbledRingsAreCentredAndDrawRadiusThenTurn) {
    // KAMAITACHI: k = 3 / 2 - i = 1, 0, -1; draws radius 1, turn 2, radius 11, turn 132, ...
    ImageEngine engine;
    // Without the bar or tornado flag, the rings are centred about the centre at y = k / 2 × R,
    // which gives 5, 0 and −5. Each ring takes two draws, radius first, then turn.
    const RingStackTables t = RenderRingStackTables(engine, 10, 0, 0, 100, 100, 0, 3, 0, 0);
    EXPECT_EQ(t.rings[0].y, 1.0 / 2 * 10 * 1);
    EXPECT_EQ(t.rings[1].y, 0.0);
    EXPECT_EQ(t.rings[2].y, -1.0 / 2 * 10 * 1);
    EXPECT_EQ(t.rings[0].radius, 5001 * 0.0001 * 10);
    EXPECT_EQ(t.rings[0].sinTurn, std::sin(358 * kRadiansPerDegree)) << "36,000 - 2 turns 358 degrees";
    EXPECT_EQ(t.rings[1].radius, 5011 * 0.0001 * 10);
    // Draw 132 turns the ring (36,000 − 132) mod 360 = 228 degrees.
    EXPECT_EQ(t.rings[1].sinTurn, std::sin((36000 - 132 % 360) % 360 * kRadiansPerDegree));
}

TEST(RenderRingStackTest, TheTornadoDriftsSidewaysAndWidens) {
    // Draws: ring 0 radius 1; ring 1 drift 2, radius 11; ring 2 drift 132, radius 17821
    // (radii from draw mod 5,001).
    ImageEngine engine;
    // In the tornado layout, ring 0 sits on the centre line. Each later ring drifts by (draw −
    // 5000) × 5 × 10⁻⁵ × R added to the previous ring's x, for example (2 − 5000) × 0.0005 =
    // −2.499 for ring 1. Its radius is also multiplied by 2i / 3 + 1, giving 5.011 × 5/3 ≈ 8.35
    // for ring 1.
    const RingStackTables t = RenderRingStackTables(engine, 10, 0, 0, 100, 100, 0, 3, 0, 1);
    EXPECT_EQ(t.rings[0].x, 0.0);
    const double w1 = (2 - 5000) * 0.00005 * 10;
    EXPECT_EQ(t.rings[1].x, w1);
    EXPECT_EQ(t.rings[2].x, w1 + (132 - 5000) * 0.00005 * 10);
    EXPECT_EQ(t.rings[1].radius, 5011 * 0.0001 * 10 * (2.0 * 1 / 3 + 1));
    EXPECT_EQ(t.rings[2].radius, (17821 % 5001 + 5000) * 0.0001 * 10 * (2.0 * 2 / 3 + 1));
    EXPECT_EQ(t.rings[2].y, -2.0 / 2 * 10 * 1);
}

// Each case builds one ring by hand, so the pixel function is tested apart from the table maker.
// Alpha 0x80 must survive, and all three channels take the same grey.
TEST(RenderRingStackTest, RingsAreLitFromTheSideTheyFaceAndTheBarGlows) {
    struct Case {
        const char* fault;
        double x, y;
        bool bar;
        int32_t level;
    };
    // One ring of radius 10 at the centre (0, 0), turn 0; R = 10, length 100.
    const Case cases[] = {
        {"across the ring at 0.9: H = 0.8 lit half, trunc(0.4 x 255) = 101 (not 102)", 9, 0, false, 101},
        {"below, the side it faces: 0.8 x (0.9 + 1) / 2", 0, 3, false, 193},
        {"above, the far side: 0.8 x 0.1 / 2", 0, -3, false, 10},
        {"inside the ring: nothing", 0, 1, false, 0},
        {"the bar's peak, half a length up", 0, -5, true, 127},
        {"the bar's flat side, 0.8 across", 4, -5, true, 127},
        {"the bar's edge, 1 across", 5, -5, true, 0},
        {"beyond the bar's foot", 0, 3, true, 193},
        {"the bar below a ring's band", 0, -1, true, 51},
    };
    // On the lit side, 0.8 × (0.9 + 1) / 2 = 0.76, and 0.76 × 255 = 193.8 truncates to 193. On the
    // far side, 0.8 × 0.05 × 255 = 10.2 truncates to 10.
    for (const Case& c : cases) {
        RingStackTables t{};
        t.radius = 10;
        t.barSqueeze = 1;
        t.bar = c.bar;
        t.sinBar = 0, t.cosBar = 1;
        t.rings.push_back({0, 0, 0, 1, 0.1, 10});
        PixelRecord p{};
        setPixelWord(p, 0x80123456);
        // RingStackPixel takes absolute coordinates with the centre passed separately, whereas
        // RingFanPixel takes offsets from the centre.
        RingStackPixel(t, c.x, c.y, 0, 0, p);
        const uint32_t grey = uint32_t(c.level) * 0x010101u;
        EXPECT_EQ(pixelWord(p), 0x80000000u | grey) << c.fault;
    }
}

// With zero rings and the bar flag set, only the bar is drawn. Without the flag, every pixel
// becomes black with alpha 0xFF.
TEST(RenderRingStackTest, NoRingsDrawOnlyTheBarOrNothing) {
    const DibPtr input = testing::variedPicture(21, 21);
    ImageEngine engine;
    const auto bar = runRecorded(engine, *input, [](ImageEngine& e) { RenderRingStack(e, 100, 200, 0, 0, 1, 0); });
    const auto nothing = runRecorded(engine, *input, [](ImageEngine& e) { RenderRingStack(e, 100, 200, 0, 0, 0, 0); });
    for (size_t i = 0; i < nothing.size(); ++i) EXPECT_EQ(nothing[i], 0xFF000000u) << i;
    // R = 10, s = 0.5: the bar's middle column peaks 10 pixels up from (10, 10), at row 0.
    EXPECT_EQ(bar[size_t(10 + 21 * 0)], 0xFF7F7F7Fu);
    EXPECT_EQ(bar[size_t(10 + 21 * 10)], 0xFF1F1F1Fu) << "at the centre, near the bar's foot: (1 - 0.75) x 0.5";
    EXPECT_EQ(bar[size_t(0 + 21 * 5)], 0xFF000000u) << "beyond its half-width of R / 2";
}

// Each line is filled from a start, a unit step and the centre, and every word must equal the
// per-pixel result at the same place. The three centres (inside, right of the picture, above-left)
// give lines that cross, graze or miss the rings.
TEST(RenderRingArcsTest, LinesEvaluateOnlyWhereTheRingsLieYetMatchEveryPixel) {
    // Rows and columns of a 67 x 45 region (half-min 22) against the pixel
    // formulas, the centre inside and outside.
    constexpr int32_t W = 67, H = 45;
    const double centres[3][2] = {{33, 22}, {90, 30}, {5, -10}};
    std::vector<PixelRecord> line(W);
    std::vector<FanChannels> channels(W);
    std::vector<double> levels(W);
    for (auto [cx, cy] : centres) {
        ImageEngine engine;
        // A nonzero start state gives the random fan and the tumbled stacks varied turns and
        // radii. All tables come from one engine, so each table sees the generator where the
        // previous one left it.
        engine.randomState = 113 * 30;
        const RingFanTables fans[] = {
            RenderRingFanTables(engine, 22, 100, 25, 0, 180, 18, effectColour(0, 100, 50), 0),
            RenderRingFanTables(engine, 22, 200, 5, 30, 90, 9, kWhiteRings, 40),
            RenderRingFanTables(engine, 22, 60, 50, -45, 0, 2, effectColour(200, 100, 50), 0),
        };
        const RingStackTables stacks[] = {
            RenderRingStackTables(engine, 22, cx, cy, 100, 200, 20, 10, 1, 0),
            RenderRingStackTables(engine, 22, cx, cy, 100, 200, 0, 30, 0, 1),
            RenderRingStackTables(engine, 22, cx, cy, 200, 100, 0, 25, 0, 0),
        };
        for (bool columns : {false, true}) {
            // Columns-first gives W lines of H pixels stepping (0, 1). Otherwise there are H lines
            // of W pixels stepping (1, 0).
            const int32_t lines = columns ? W : H, length = columns ? H : W;
            for (int32_t j = 0; j < lines; ++j) {
                const int32_t x0 = columns ? j : 0, y0 = columns ? 0 : j;
                const int32_t ax = columns ? 0 : 1, ay = columns ? 1 : 0;
                for (const RingFanTables& t : fans) {
                    RingFanLine(t, {x0, y0, ax, ay, cx, cy}, length, channels.data(), line.data());
                    for (int32_t i = 0; i < length; ++i) {
                        PixelRecord p{};
                        RingFanPixel(t, x0 + i * ax - cx, y0 + i * ay - cy, p);
                        ASSERT_EQ(pixelWord(line[size_t(i)]), pixelWord(p)) << "fan " << j << ", " << i;
                    }
                }
                for (const RingStackTables& t : stacks) {
                    RingStackLine(t, {x0, y0, ax, ay, cx, cy}, length, levels.data(), line.data());
                    for (int32_t i = 0; i < length; ++i) {
                        PixelRecord p{};
                        RingStackPixel(t, x0 + i * ax, y0 + i * ay, cx, cy, p);
                        ASSERT_EQ(pixelWord(line[size_t(i)]), pixelWord(p)) << "stack " << j << ", " << i;
                    }
                }
            }
        }
    }
}

// Four layers are drawn on an opaque black picture: one fan with random 30 and three stacks (bar,
// tornado, plain). Each must come out the same on one or four threads and by columns, with the
// centre in the middle or shifted 250 right. A different seed is compared only with the centre in
// the middle.
TEST(RenderRingArcsTest, SameSeedSameRingsOnOneAndFourThreadsAndEitherWay) {
    const DibPtr input = opaqueBlackPicture(67, 45);
    const std::vector<std::function<void(ImageEngine&)>> layers = {
        [](ImageEngine& e) { RenderRingFan(e, 100, 25, 0, 180, 18, effectColour(0, 100, 50), 30); },
        [](ImageEngine& e) { RenderRingStack(e, 100, 200, 20, 10, 1, 0); },
        [](ImageEngine& e) { RenderRingStack(e, 100, 200, 0, 30, 0, 1); },
        [](ImageEngine& e) { RenderRingStack(e, 200, 100, 0, 25, 0, 0); },
    };
    for (size_t i = 0; i < layers.size(); ++i) {
        auto record = [&](int32_t seed, bool columns, int32_t shift) {
            return [&, seed, columns, shift](ImageEngine& e) {
                if (columns) SetColumnsFirst(e);
                e.run.settings.centreShiftX = shift;
                SetSeed(e, seed);
                layers[i](e);
            };
        };
        ImageEngine engine;
        for (int32_t shift : {0, 250}) {
            const auto one = runOnThreads(engine, *input, 1, record(113 * 20, false, shift));
            EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 20, false, shift))) << i;
            EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 20, true, shift))) << i << " by columns";
            if (shift == 0) {
                EXPECT_NE(one, runOnThreads(engine, *input, 1, record(113 * 21, false, shift))) << i << " another seed";
            }
        }
    }
}

}  // namespace
}  // namespace kestrova
