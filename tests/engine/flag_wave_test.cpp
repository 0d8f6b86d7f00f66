/*
 * Tests FlagWave, a recorded step that lifts each column along a sine across the width, pushes
 * pixels along slanted wrinkles and shades the slopes. The first tests run small pictures through
 * runRecorded to check the identity cases, the still pole and light on grey cloth. The last
 * rebuilds the wave's formula for each pixel of a varied picture and compares every output word
 * with testing::shadedSampleWord at the computed position and shade, over ten slider sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/warp/FlagWave.h"
#include "tests/engine/ShadedSamples.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(FlagWaveTest, StillClothIsThePictureAndThePoleStaysStill) {
    ImageEngine engine;
    FlagWave(engine, 1, 50, 50, 40, 0, 20);
    EXPECT_EQ(engine.run.steps.records[0].arguments[5], 20);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(16, 12);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // With strength and wrinkles both zero there is no lift, no wrinkle offset and no shade, so
    // held or free cloth at any density, direction or brightness returns the input.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { FlagWave(e, 1, 0, 0, 40, 0, 20); }), in);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { FlagWave(e, 0, 0, 0, 40, 30, 100); }), in);
    // Held at the pole, without wrinkles or light, the left column keeps its pixels.
    const std::vector<uint32_t> held =
        runRecorded(engine, *input, [](ImageEngine& e) { FlagWave(e, 1, 100, 0, 40, 0, 0); });
    // Held cloth scales its lift by x / width, which is zero in column 0, so only that column must
    // keep its pixels; the EXPECT_NE after the loop shows the rest did move.
    for (int32_t y = 0; y < 12; ++y) EXPECT_EQ(held[size_t(16 * y)], in[size_t(16 * y)]) << y;
    EXPECT_NE(held, in);
    // A free cloth waves as much near the pole as anywhere: the fourth
    // column moves farther than the held one's.
    const std::vector<uint32_t> free =
        runRecorded(engine, *input, [](ImageEngine& e) { FlagWave(e, 0, 100, 0, 40, 0, 0); });
    int32_t heldMoved = 0, freeMoved = 0;
    for (int32_t y = 0; y < 12; ++y) {
        // The lift is vertical, so the summed change of channel 1 down column 3 stands for how far
        // that column moved; held cloth there is scaled by 3 / width and free cloth is not.
        heldMoved += std::abs(channelOf(held[size_t(3 + 16 * y)], 1) - channelOf(in[size_t(3 + 16 * y)], 1));
        freeMoved += std::abs(channelOf(free[size_t(3 + 16 * y)], 1) - channelOf(in[size_t(3 + 16 * y)], 1));
    }
    EXPECT_GT(freeMoved, heldMoved);
    EXPECT_GT(heldMoved, 0);
}

TEST(FlagWaveTest, LightShadesTheSlopesAndKeepsAlpha) {
    ImageEngine engine;
    const DibPtr grey = testing::pictureOf(32, 8, {});
    for (int32_t i = 0; i < 32 * 8; ++i) grey->pixels[i] = testing::opaque(128, 128, 128);
    // Upright wrinkles only: grey cloth stays grey where flat and turns
    // lighter and darker on the slopes, each column alike.
    const std::vector<uint32_t> out =
        runRecorded(engine, *grey, [](ImageEngine& e) { FlagWave(e, 0, 0, 100, 40, 0, 100); });
    int32_t lighter = 0, darker = 0;
    for (int32_t x = 0; x < 32; ++x) {
        const uint32_t top = out[size_t(x + 32)];
        EXPECT_EQ(channelOf(top, 3), 255);
        EXPECT_EQ(channelOf(top, 0), channelOf(top, 2)) << "grey stays grey";
        EXPECT_EQ(top, out[size_t(x + 32 * 6)]) << "upright wrinkles shade whole columns";
        // The wrinkle shade is minus a cosine of the wrinkle phase, so it brightens some columns
        // and darkens others against the original 128.
        lighter += channelOf(top, 1) > 128, darker += channelOf(top, 1) < 128;
    }
    EXPECT_GT(lighter, 0);
    EXPECT_GT(darker, 0);
}

TEST(FlagWaveTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(
        engine, *varied, [](ImageEngine& e) { FlagWave(e, 1, 50, 50, 40, 30, 20); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    // The tiny runs use extreme sliders: directions of -180 and 180 and a density of 0, which the
    // reference below turns into a divisor of 1.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { FlagWave(e, 1, 100, 100, 10, -180, 100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { FlagWave(e, 0, 100, 100, 0, 180, 100); }));
}

TEST(FlagWaveTest, EveryPixelIsTheShadedSampleAtItsWavedPosition) {
    // The flag places whole lines at once; every pixel must still be the
    // sample at the position, and carry the shade, that the wave's formula
    // gives pixel by pixel: along rows and down columns, held and free,
    // wrinkles every way round, the ends of every slider, a moved centre.
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(97, 61);
    ImageDescriptor d{};
    fillDescriptor(d, input.get());
    struct Case {
        int32_t held, strength, wrinkles, density, direction, brightness;
        bool columns;
        int32_t centreShift;
    };
    // Cases cover both line orders, held and free cloth, directions 0, 45, ±90, -105, ±180 and
    // past a full turn, sliders beyond their ends that the reference clamps, density 0, and centre
    // shifts from -100 to 100, the vertical shift a third of the horizontal.
    for (const Case c : {Case{1, 50, 50, 40, 0, 20, false, 0}, Case{1, 50, 50, 40, 0, 20, true, 0},
                         Case{1, 100, 100, 10, -180, 100, false, 0}, Case{1, 0, 0, 50, 180, 0, true, 0},
                         Case{0, 100, 100, 50, 45, 100, false, -70}, Case{0, 70, 30, 25, -105, 60, true, 35},
                         Case{1, 100, 100, 10, 90, 100, true, 100}, Case{1, 100, 100, 10, -90, 100, false, -100},
                         Case{0, 150, 130, 0, 720, 200, false, 10}, Case{1, -20, -5, -3, -360, -50, true, 0}}) {
        const auto out = runRecorded(engine, *input, [=](ImageEngine& e) {
            e.run.settings.centreShiftX = c.centreShift;
            e.run.settings.centreShiftY = c.centreShift / 3;
            if (c.columns) SetColumnsFirst(e);
            UseAlpha(e);
            FlagWave(e, c.held, c.strength, c.wrinkles, c.density, c.direction, c.brightness);
        });
        ASSERT_EQ(out.size(), size_t(97 * 61));
        EXPECT_EQ(engine.run.cursor.columns, c.columns ? 1 : 0);
        // The wave's tables and its formula for one pixel.
        const ProcessRegion& r = engine.run.region;
        const double cx = engine.run.centre.centreX, cy = engine.run.centre.centreY;
        const double pi = std::numbers::pi;
        // The width never drops below 1, and perPixel fits 1.5 full sine periods across it.
        const double width = std::max(r.spanX, 1.0);
        const double perPixel = 2 * pi * 1.5 / width;
        // Strength is clamped to 0..100, so the lift is at most 6 % of the region's height:
        // strength 50 on a span of 60 gives 0.0006 * 50 * 60 = 1.8 pixels.
        const double depth = std::clamp(c.strength, 0, 100) * 0.0006 * r.spanY;
        std::vector<double> sine(4096);
        for (int32_t i = 0; i < 4096; ++i) sine[size_t(i)] = std::sin(2 * pi * i / 4096);
        // With spans 96 and 60 and density 40 the wavelength is 96 * 4 / 40 + 1 = 10.6 pixels; a
        // density of 0 or below divides by 1.
        const double wavelength = std::max(r.spanX, r.spanY) * 4 / std::max(c.density, 1) + 1;
        const double turn = c.direction * kRadiansPerDegree;
        // The normal has y negated, so positive directions point up the picture; stepsAcross and
        // stepsDown turn one pixel of travel along x or y into table steps, 4096 per wavelength.
        const double normalX = std::cos(turn), normalY = -std::sin(turn);
        const double stepsAcross = normalX * 4096 / wavelength, stepsDown = normalY * 4096 / wavelength;
        const double wrinkleShare = std::clamp(c.wrinkles, 0, 100) * 0.01;
        // The wrinkle offset peaks at wrinkleShare * wavelength / (4 pi): full wrinkles 10.6
        // pixels long push about 0.84 pixels along the normal.
        const double wrinkleDepth = wrinkleShare * 0.5 * wavelength / (2 * pi);
        const double light = std::clamp(c.brightness, 0, 100) * 0.01 * 256;
        int32_t differing = 0;
        for (int32_t x = 0; x < 97; ++x) {
            const double hold = c.held != 0 ? x / width : 1;
            // The quarter-turn offset puts the sine's crest at the centre column, so the centre is
            // lifted most and its slope term -cos(phase) is zero.
            const double phase = perPixel * (x - cx) + pi / 2;
            const double lift = depth * std::sin(phase) * hold;
            const double columnLight = depth > 0 ? -std::cos(phase) * hold : 0;
            for (int32_t y = 0; y < 61; ++y) {
                const double wrinkle = (x - cx) * stepsAcross + (y - cy) * stepsDown;
                // Masking with 4095 wraps the floored step into the table on both sides, since a
                // negative int masks to the matching step: -1 gives 4095.
                const int32_t step = int32_t(std::floor(wrinkle)) & 4095;
                const double across = wrinkleDepth * sine[size_t(step)];
                // The shade mixes 0.7 of the column slope with minus half the wrinkle share times
                // the cosine, read 1024 steps, a quarter turn, ahead of the sine; it is scaled by
                // brightness as a fraction of 256 and rounded half away from zero.
                const int32_t shade = int32_t(
                    std::lround(light * (0.7 * columnLight - 0.5 * wrinkleShare * sine[size_t((step + 1024) & 4095)])));
                // The position is moved along the normal by the wrinkle offset and vertically by
                // minus the lift before SourceAt turns it into the sampled position.
                const SourcePosition p = SourceAt(x + across * normalX, y - lift + across * normalY);
                differing += out[size_t(x + 97 * y)] != testing::shadedSampleWord(d, p.x, p.y, shade);
            }
        }
        EXPECT_EQ(differing, 0) << "direction " << c.direction << " held " << c.held << " columns " << c.columns;
    }
}

}  // namespace
}  // namespace kestrova
