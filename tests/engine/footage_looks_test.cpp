/*
 * Tests five footage effects: ShiftChannels, FilmScratches, RainbowVignette with BuildHueRamp,
 * ShakeCopies and WaveformShift. For each, the helper doing the per-line or table work is checked
 * against worked numbers, then the recorded step is run through ExecuteSteps on small pictures.
 * expectedScratches and WaveformReference replay the engine's random sequence so seeded runs can
 * be checked column by column or pixel by pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/colour/HueRamp.h"
#include "engine/core/TransferPixels.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/displace/ShakeCopies.h"
#include "engine/primitives/displace/ShiftChannels.h"
#include "engine/primitives/displace/WaveformShift.h"
#include "engine/primitives/texture/FilmScratches.h"
#include "engine/primitives/tone/RainbowVignette.h"
#include "tests/engine/LooksFixture.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::wordOf;

// Each int is cut to its low eight bits by the uint8_t cast; alpha defaults to opaque.
PixelRecord rgb(int red, int green, int blue, int alpha = 255) {
    PixelRecord p{};
    p.red = uint8_t(red);
    p.green = uint8_t(green);
    p.blue = uint8_t(blue);
    p.alpha = uint8_t(alpha);
    return p;
}

class FootageLooks : public ::testing::Test {
protected:
    ImageEngine engine;
    // Clears the run so each test records its steps from none.
    void SetUp() override { engine.resetRun(); }
};

// --- ShiftChannels ---

TEST_F(FootageLooks, ShiftChannelsLineMixesEachChannelWithItsMovedSelf) {
    // Red and green rise by 10 along the line and blue stays 7, so each row can show blue never
    // changes.
    const std::vector<PixelRecord> in = {rgb(1, 100, 7), rgb(11, 110, 7), rgb(21, 120, 7)};
    std::vector<PixelRecord> out(3);
    struct Row {
        std::array<int32_t, 3> offsets;  // blue, green, red
        int32_t weight;
        std::array<int, 3> red, green;
    } rows[] = {
        {{0, 0, 1}, 128, {1, 6, 16}, {100, 110, 120}},    // half of the red from one to the left, truncated
        {{0, 0, -1}, 256, {11, 21, 21}, {100, 110, 120}}, // moved left; the last pixel repeats the edge
        {{0, 5, 0}, 256, {1, 11, 21}, {100, 100, 100}},   // an offset past the line reads the first pixel
        {{0, 0, 0}, 256, {1, 11, 21}, {100, 110, 120}},   // no offset, no change
    };
    // Offsets come in blue, green, red order and weight 256 takes the full moved value: with red
    // offset 1 and weight 128, pixel 1 gets (11 + 1) / 2 = 6 and pixel 2 (21 + 11) / 2 = 16, while
    // pixel 0 reads the first pixel again.
    for (const Row& r : rows) {
        ShiftChannelsLine(in, out, r.offsets.data(), r.weight);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(out[i].red, r.red[i]) << i;
            EXPECT_EQ(out[i].green, r.green[i]) << i;
            EXPECT_EQ(out[i].blue, 7);
        }
    }
}

TEST_F(FootageLooks, ShiftChannelsRecordsTwoCopies) {
    ShiftChannels(engine, 1, 2, 3, 100);
    // The two records are the two passes; the next test's comment has rows running first, then
    // columns.
    ASSERT_EQ(engine.run.steps.count, 2);
    EXPECT_EQ(engine.run.steps.records[1].repeatIndex, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[3], 100);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 1);
    EXPECT_EQ(engine.run.steps.records[0].writeBackFlag, 1);
}

TEST_F(FootageLooks, ShiftChannelsMovesRedLeftAndGreenDown) {
    const DibPtr input = coordinatePicture(8, 4);  // red = 10x + 1, green = 10y + 2
    // red: horizontal -5; green: vertical +2 (down). Rows run first, then columns.
    ShiftChannels(engine, 0xFFFB, 2 << 16, 0, 100);
    const DibPtr output = ExecuteSteps(engine, input.get());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint32_t word = output->row(y)[x];
            EXPECT_EQ(testing::redOf(word), std::min(x + 5, 7) * 10 + 1) << x << "," << y;
            EXPECT_EQ(testing::greenOf(word), std::max(y - 2, 0) * 10 + 2) << x << "," << y;
            EXPECT_EQ(testing::blueOf(word), 3);
        }
}

TEST_F(FootageLooks, ShiftChannelsAtDoseZeroChangesNothing) {
    const DibPtr input = coordinatePicture(6, 5);
    // Dose 0 must cancel the offsets on all three channels, the negative blue one included.
    ShiftChannels(engine, 3, 3 << 16, -2, 0);
    EXPECT_EQ(pixelsOf(*ExecuteSteps(engine, input.get())), pixelsOf(*input));
}

// --- FilmScratches ---

TEST_F(FootageLooks, FilmScratchLineMovesTowardsTheLevel) {
    const std::vector<PixelRecord> in = {rgb(100, 0, 255, 77)};
    std::vector<PixelRecord> out(1);
    // The weight comes before the level: each colour moves towards the level by weight / 256,
    // alpha is untouched, and weight 0 returns the pixel as it was.
    FilmScratchLine(in, out, 128, 200);
    EXPECT_EQ(out[0].red, 150);   // (100 * 128 + 128 * 200) >> 8
    EXPECT_EQ(out[0].green, 100);
    EXPECT_EQ(out[0].blue, 227);  // (255 * 128 + 25600) >> 8 = 227.5, truncated
    EXPECT_EQ(out[0].alpha, 77);
    FilmScratchLine(in, out, 0, 200);
    EXPECT_EQ(out[0].red, 100);
}

// The scratches of a run, worked out from the engine's random sequence on
// the step's first line (seed s: state s, then next = (s & 0x3FFFFFFF) + ((s & 0x7FFE) | 1)^2).
struct Scratch {
    int32_t level = 0, strength = 0;
};
std::vector<Scratch> expectedScratches(uint32_t seed, int32_t count, int32_t lines) {
    uint32_t s = seed;
    auto next = [&] {
        const uint32_t m = (s & 0x7FFE) | 1;
        s = (s & 0x3FFFFFFF) + m * m;
        return s;
    };
    std::array<int32_t, 100> order;
    std::iota(order.begin(), order.end(), 0);
    for (uint32_t k = 0; k < 99; ++k) {
        const uint32_t r = next();
        std::swap(order[k], order[k + 1 + (r % ((99 - k) * 97)) / 97]);
    }
    std::vector<Scratch> result(size_t(lines), Scratch{});
    for (int32_t k = 0; k < count; ++k) {
        Scratch& t = result[size_t(order[size_t(k)] * lines / 100)];
        // 9999 * 16 / 625 is 255, so level and strength both stay in 0..255.
        t.level = int32_t(next() % 10000 * 16 / 625);
        t.strength = int32_t(next() % 10000 * 16 / 625);
    }
    return result;
}

TEST_F(FootageLooks, FilmScratchesMarkTheColumnsTheShuffleNames) {
    const DibPtr input = testing::flatPicture(40, 3, wordOf(90, 90, 90));
    SetSeed(engine, 4567);
    // Columns first makes each scratch run down a whole column of the three-row picture.
    SetColumnsFirst(engine);
    FilmScratches(engine, 30, 80);
    const DibPtr output = ExecuteSteps(engine, input.get());
    const std::vector<Scratch> scratches = expectedScratches(4567, 30, 40);
    int scratched = 0;
    for (int x = 0; x < 40; ++x) {
        // Concentration scales the strength into a weight for the FilmScratchLine blend: strength
        // 255 gives w = 204, and level 0 would turn 90 into 90 * 52 >> 8 = 18.
        const int32_t w = 80 * scratches[size_t(x)].strength / 100;
        const int expected = (90 * (256 - w) + w * scratches[size_t(x)].level) >> 8;
        scratched += expected != 90;
        for (int y = 0; y < 3; ++y) EXPECT_EQ(output->row(y)[x], wordOf(expected, expected, expected)) << x;
    }
    // More than five of the 40 columns must change, so an unscratched output cannot pass.
    EXPECT_GT(scratched, 5);
}

TEST_F(FootageLooks, FilmScratchesAtConcentrationZeroChangeNothing) {
    const DibPtr input = coordinatePicture(12, 4);
    SetSeed(engine, 99);
    SetColumnsFirst(engine);
    // Concentration 0 makes every weight 0, so even count 100 changes nothing.
    FilmScratches(engine, 100, 0);
    EXPECT_EQ(pixelsOf(*ExecuteSteps(engine, input.get())), pixelsOf(*input));
}

// --- RainbowVignette ---

TEST_F(FootageLooks, RainbowStrengthReachesItsDocumentedCorner) {
    std::vector<int32_t> strength(size_t(RainbowStrengthCount(100)) + 1);
    ASSERT_EQ(strength.size(), 3001u);
    BuildRainbowStrengths(strength);
    EXPECT_EQ(strength[0], 0);
    // Entries follow trunc(sqrt(i / 3000) * 1440), from 0 up to 1440 at the last.
    EXPECT_EQ(strength[512], 594);  // trunc(sqrt(512 / 3000) * 1440)
    EXPECT_EQ(strength[3000], 1440);
    EXPECT_EQ(RainbowStrengthCount(250), 3000);  // ratio limited to 100
}

TEST_F(FootageLooks, HueRampNeverHasAZeroChannel) {
    std::array<PixelRecord, 6> ramp;
    // Index 2 lands on hue 120, so entries are 60 degrees of hue apart; a channel that would be 0
    // is stored as 1.
    BuildHueRamp(ramp, 0, 100, 50);
    EXPECT_EQ(ramp[0].red, 255);  // hue 0: pure red, its zero channels stored as 1
    EXPECT_EQ(ramp[0].green, 1);
    EXPECT_EQ(ramp[0].blue, 1);
    EXPECT_EQ(ramp[2].blue, 1);  // hue 120: green
    EXPECT_EQ(ramp[2].green, 255);
    EXPECT_EQ(ramp[2].red, 1);
    BuildHueRamp(ramp, -1, 100, 50);
    for (const PixelRecord& p : ramp) EXPECT_EQ(p.red + p.green + p.blue, 3 * 255);  // negative offset: white
}

TEST_F(FootageLooks, RainbowVignetteWhiteFadesChromaTowardsTheCorners) {
    const DibPtr input = testing::flatPicture(3, 3, wordOf(200, 100, 50));
    RainbowVignette(engine, 100, (359 << 16) + (100 << 8) + 50);  // phase -1: white tints
    const DibPtr output = ExecuteSteps(engine, input.get());
    // luma 124; corners m = 594: 124 + (c - 124) * 846 / 1440; edge middles m = 420.
    const uint32_t corner = wordOf(168, 110, 81), edge = wordOf(177, 107, 72);
    EXPECT_EQ(pixelsOf(*output), (std::vector<uint32_t>{corner, edge, corner, edge, wordOf(200, 100, 50), edge,
                                                         corner, edge, corner}));
}

// --- ShakeCopies ---

TEST_F(FootageLooks, ShakeTapsOnACircleWithFallingWeights) {
    // A 9 x 9 picture: half spans 4 and 4, distance 100 %: v = sqrt(32) / 2.
    const ShakeTaps taps = BuildShakeTaps(4, 100, 0, 0, -1, 4, 4);
    ASSERT_EQ(taps.count, 4);
    EXPECT_EQ((std::vector<int32_t>(taps.offsets.begin(), taps.offsets.begin() + 8)),
              (std::vector<int32_t>{0, 2, -2, 0, 0, -2, 2, 0}));
    // n = ((100 << (3 - i)) + 25400) / 100, white tints.
    EXPECT_EQ(taps.weights[0][2], 262);
    EXPECT_EQ(taps.weights[1][2], 258);
    EXPECT_EQ(taps.weights[2][2], 256);
    EXPECT_EQ(taps.weights[3][0], 255);
    // Nine taps lie on a line at angle 90; offsets hold x, y pairs, so offsets[16] is the last
    // tap's x, the mirror of the first.
    const ShakeTaps line = BuildShakeTaps(1, 100, 100, 90, -1, 4, 4);
    ASSERT_EQ(line.count, 9);
    EXPECT_EQ(line.offsets[0], -2);  // factor 1 at angle 90: left
    EXPECT_EQ(line.offsets[16], 2);  // factor -1: right
    EXPECT_EQ(line.weights[8][1], 255);
}

TEST_F(FootageLooks, MixShakeTapsWeighsByAlphaAndFades) {
    ShakeTaps taps{};
    taps.count = 2;
    taps.weights[0] = {255, 255, 255};
    taps.weights[1] = {255, 255, 255};
    const std::array<PixelRecord, 2> samples = {rgb(100, 0, 0, 255), rgb(200, 0, 0, 85)};
    // Without fade: (255 * 100 + 85 * 200) / 340 = 125; alpha the larger, 255.
    PixelRecord mixed = MixShakeTaps(samples, taps, false);
    EXPECT_EQ(mixed.red, 125);
    EXPECT_EQ(mixed.alpha, 255);
    // With fade the first tap counts twice: (510 * 100 + 85 * 200) / 595 = 114.
    mixed = MixShakeTaps(samples, taps, true);
    EXPECT_EQ(mixed.red, 114);
    EXPECT_EQ(mixed.alpha, 255);  // max(255 * 2 / 2, 85 * 1 / 2)
}

TEST_F(FootageLooks, ShakeCopiesWithNoDistanceReproducesTheSource) {
    const DibPtr input = testing::pictureOf(3, 2, {wordOf(10, 20, 30), wordOf(40, 50, 60, 0), wordOf(70, 80, 90, 128),
                                                   wordOf(1, 2, 3), wordOf(4, 5, 6), wordOf(7, 8, 9)});
    UseAlpha(engine);
    // Distance 0 keeps every tap on its own pixel; with UseAlpha the fully transparent pixel comes
    // out as the zero word and alpha 128 survives.
    ShakeCopies(engine, 1, 0, 100, 0, -1, 0, 0);
    const DibPtr output = ExecuteSteps(engine, input.get());
    EXPECT_EQ(pixelsOf(*output), (std::vector<uint32_t>{wordOf(10, 20, 30), 0, wordOf(70, 80, 90, 128), wordOf(1, 2, 3),
                                                        wordOf(4, 5, 6), wordOf(7, 8, 9)}));
}

// --- WaveformShift ---

TEST_F(FootageLooks, WaveformsRunFromMinusHalfToHalf) {
    std::vector<double> wave(kWaveformSteps + 1);
    // Shape 0 runs from -0.5 at step 0 through 0 at 1024 to 0.5 at 2048, but not in a straight
    // line: step 512 is -0.375.
    BuildWaveform(0, wave);
    EXPECT_EQ(wave[0], -0.5);
    EXPECT_EQ(wave[1024], 0.0);
    EXPECT_EQ(wave[2048], 0.5);
    EXPECT_EQ(wave[512], -0.375);  // o = 0.5: 0.125 - 0.5
    BuildWaveform(1, wave);
    EXPECT_EQ(wave[1024], 0.0);
    EXPECT_EQ(wave[4096], -0.5);
    // Shape 2 truncates to quarter steps, so steps 1023 and 1024 both hold 0 and step 800 drops to
    // -0.25.
    BuildWaveform(2, wave);
    EXPECT_EQ(wave[2048], 0.5);    // trunc(4.9999) * 0.25
    EXPECT_EQ(wave[1024], 0.0);    // trunc(2.49995) * 0.25 - 0.5
    EXPECT_EQ(wave[1023], 0.0);    // the step holds down to triangle 0.4
    EXPECT_EQ(wave[800], -0.25);   // triangle 0.39: the step below
}

TEST_F(FootageLooks, WaveformShiftWithoutStrengthCopiesTheSource) {
    const DibPtr input = testing::pictureOf(3, 2, {wordOf(10, 20, 30), wordOf(40, 50, 60, 0), wordOf(70, 80, 90),
                                                   wordOf(1, 2, 3), wordOf(4, 5, 6), wordOf(7, 8, 9)});
    UseAlpha(engine);
    // Both strengths are zero, so each pixel reads itself and the transparent one still comes out
    // as 0.
    WaveformShift(engine, 0, 3, 0, 2, 0, 0, 0);
    const DibPtr output = ExecuteSteps(engine, input.get());
    EXPECT_EQ(pixelsOf(*output), (std::vector<uint32_t>{wordOf(10, 20, 30), 0, wordOf(70, 80, 90), wordOf(1, 2, 3),
                                                        wordOf(4, 5, 6), wordOf(7, 8, 9)}));
}

TEST_F(FootageLooks, WaveformShiftMovesTheMiddleColumnDown) {
    // 5 x 5: one triangle wave across x at full strength moves column 2 by
    // 0.5 * 4 * 100 * 0.005 = 1 pixel; seed 0 keeps every amplitude at 1.
    const DibPtr input = coordinatePicture(5, 5);
    WaveformShift(engine, 1, 1, 100, 0, 0, 0, 0);
    const DibPtr output = ExecuteSteps(engine, input.get());
    for (int y = 0; y < 4; ++y) EXPECT_EQ(testing::greenOf(output->row(y)[2]), (y + 1) * 10 + 2) << y;
    // The last row samples below the picture: alpha 0, so black (the picture's alpha stays).
    EXPECT_EQ(output->row(4)[2], wordOf(0, 0, 0));
    // The border flag halves the move at (2, 1): a sample between rows 1 and 2.
    engine.resetRun();
    WaveformShift(engine, 1, 1, 100, 0, 0, 1, 0);
    const DibPtr faded = ExecuteSteps(engine, input.get());
    // 17 lies halfway between green 12 at row 1 and 22 at row 2.
    EXPECT_EQ(testing::greenOf(faded->row(1)[2]), 17);
    for (int i = 0; i < 5; ++i) {  // the outermost rows and columns never move
        EXPECT_EQ(faded->row(0)[i], input->row(0)[i]);
        EXPECT_EQ(faded->row(4)[i], input->row(4)[i]);
        EXPECT_EQ(faded->row(i)[0], input->row(i)[0]);
        EXPECT_EQ(faded->row(i)[4], input->row(i)[4]);
    }
}

TEST_F(FootageLooks, WaveformShiftAmplitudesFollowTheSeed) {
    const DibPtr input = coordinatePicture(16, 12);
    SetSeed(engine, 1234);
    WaveformShift(engine, 0, 3, 60, 2, 40, 0, 0);
    const std::vector<uint32_t> first = pixelsOf(*ExecuteSteps(engine, input.get()));
    // Resetting and seeding again must redraw the same amplitudes, so the picture repeats.
    engine.resetRun();
    SetSeed(engine, 1234);
    WaveformShift(engine, 0, 3, 60, 2, 40, 0, 0);
    EXPECT_EQ(pixelsOf(*ExecuteSteps(engine, input.get())), first);
    EXPECT_NE(first, pixelsOf(*input));
}

// The waveform's per-pixel formula: where pixel (x, y) of a region that
// starts at the picture's corner samples, in 1/10,000 pixel (truncated),
// for amplitudes drawn from the seed as the step's first line draws them.
struct WaveformSettings {
    int32_t shape, wavesX, strengthY, wavesY, strengthX;
    bool border;
    uint32_t seed;
};

struct WaveformReference {
    WaveformSettings s;
    int32_t b, d;
    std::vector<double> ampX, ampY, wave;

    // b and d cap the waves at 256; with seed 0 amplitudes stay 1, otherwise each index draws an X
    // and then a Y amplitude in 0.1..1.0, for max(b, d) + 4 indices, which the 260-entry tables
    // hold.
    explicit WaveformReference(const WaveformSettings& settings)
        : s(settings), b(std::min(s.wavesX, 256)), d(std::min(s.wavesY, 256)), ampX(260, 1), ampY(260, 1),
          wave(kWaveformSteps + 1) {
        if (s.seed != 0) {
            ImageEngine random;
            random.randomState = s.seed;
            for (int32_t i = 0; i <= std::max(b, d) + 3; ++i) {
                ampX[size_t(i)] = (EngineRandom(random) % 9001 + 1000) * 1e-4;
                ampY[size_t(i)] = (EngineRandom(random) % 9001 + 1000) * 1e-4;
            }
        }
        BuildWaveform(s.shape, wave);
    }

    void at(const ProcessRegion& r, int32_t x, int32_t y, int32_t& tx, int32_t& ty) const {
        // Splits m * n into a whole wave j and a fraction f, blends the amplitudes of waves j and
        // j + 1 by f and scales the table entry f of the way through; n = 4, m = 0.6 gives j = 2,
        // f = 0.4 and amplitude 0.6 a[2] + 0.4 a[3]. Fewer than one wave gives no move.
        auto waveAt = [&](const std::vector<double>& amplitude, int32_t n, double m) {
            if (n < 1) return 0.0;
            const double position = m * n;
            const int32_t j = int32_t(position);
            const double f = position - j;
            const double a = (1 - f) * amplitude[size_t(j)] + f * amplitude[size_t(j) + 1];
            return a * wave[size_t(f * kWaveformSteps)];
        };
        const double spanX = r.spanX, spanY = r.spanY;
        const double mx = x * r.inverseSpanX, my = y * r.inverseSpanY;
        // Waves across x move pixels vertically and waves down y move them horizontally, each
        // scaled by its span and 0.005 per unit of strength magnitude, so the sign of a strength
        // is ignored.
        const double vertical = waveAt(ampX, b, mx), horizontal = waveAt(ampY, d, my);
        double sx = x + horizontal * spanX * std::abs(s.strengthX) * 0.005;
        double sy = y + vertical * spanY * std::abs(s.strengthY) * 0.005;
        if (s.border) {
            // k is 0 at the centre and 1 on every outer row and column, so the border blend keeps
            // the edges still and leaves the centre's move whole.
            const double k = std::max(std::abs(2 * mx - 1), std::abs(2 * my - 1));
            sx = x * k + (1 - k) * sx;
            sy = y * k + (1 - k) * sy;
        }
        // The sampler takes positions in 1/10,000 pixel, truncated towards zero.
        tx = int32_t(sx * 10000);
        ty = int32_t(sy * 10000);
    }
};

TEST_F(FootageLooks, WaveformShiftSamplesWhereItsFormulaSays) {
    // The waveform places whole lines at once from tables per column and
    // per row; every pixel must still be the sample at the position its
    // formula gives pixel by pixel (or empty where that sample is
    // transparent): along rows and down columns, every shape, with and
    // without the border fade, both signs and the ends of every slider,
    // with and without a seed.
    const int32_t width = 97, height = 61;
    DibPtr input = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            input->row(y)[x] = wordOf((x * 67 + y * 29) % 256, (x * 13 + y * 101 + 50) % 256,
                                      (x * x * 7 + y * 53) % 256, (x + 3 * y) % 11 == 0 ? 0 : 255);
    ImageDescriptor picture{};
    fillDescriptor(picture, input.get());
    struct Case {
        WaveformSettings settings;
        bool columns;
    };
    // Cases cover all three shapes, both line orders, border on and off, 300 waves capped to 256,
    // zero waves, negative strengths and several seeds.
    const Case cases[] = {
        {{0, 4, 20, 4, 20, false, 0}, false},
        {{0, 4, 20, 4, 20, false, 0}, true},
        {{1, 1, 100, 32, 100, true, 0}, false},
        {{2, 32, 100, 1, 0, true, 0}, true},
        {{0, 1, 0, 1, 100, true, 77}, false},
        {{1, 7, 60, 3, 40, false, 1234}, true},
        {{2, 13, 45, 29, 85, true, 99}, false},
        {{0, 300, -100, 0, -100, false, 5}, false},
        {{1, 0, -60, 300, 70, true, 3}, true},
    };
    for (const Case& c : cases) {
        const WaveformSettings& w = c.settings;
        const WaveformReference reference(w);
        engine.resetRun();
        SetSeed(engine, int32_t(w.seed));
        if (c.columns) SetColumnsFirst(engine);
        UseAlpha(engine);
        WaveformShift(engine, w.shape, w.wavesX, w.strengthY, w.wavesY, w.strengthX, w.border ? 1 : 0, 0);
        const DibPtr output = ExecuteSteps(engine, input.get());
        ASSERT_TRUE(output);
        EXPECT_EQ(engine.run.cursor.columns, c.columns ? 1 : 0);
        int32_t differing = 0;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                int32_t tx, ty;
                reference.at(engine.run.region, x, y, tx, ty);
                PixelRecord sample{};
                // The expected word is a one-pixel sub-pixel sample of the input at the reference
                // position, or 0 where that sample's alpha is 0.
                TransferRectangle(picture, kTransferRectangle | kTransferSubPixel | kTransferAdvance, tx, ty, 1, 1,
                                  &sample);
                const uint32_t expected = sample.alpha == 0 ? 0 : pixelWord(sample);
                differing += output->row(y)[x] != expected;
            }
        EXPECT_EQ(differing, 0) << "shape " << w.shape << " waves " << w.wavesX << "," << w.wavesY << " border "
                                << w.border << " columns " << c.columns;
    }
}

}  // namespace
}  // namespace kestrova
