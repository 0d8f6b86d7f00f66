/*
 * Tests MountainFold, which divides the picture into pleats across a direction given in degrees.
 * Each pixel takes the sample shifted along that direction and is lit or shaded by its half of the
 * pleat. The cases check the recorded arguments, that a dose of 0 changes nothing, and the lit and
 * shaded bands on flat grey. They also check equal results on one and three threads and runs on
 * tiny pictures. The last case rebuilds every pixel from the engine's region, centre and picked
 * point with the fold's formula written out in the test, and requires an exact match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/warp/MountainFold.h"
#include "tests/engine/ShadedSamples.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runRecorded;

TEST(MountainFoldTest, FlatPaperIsThePicture) {
    ImageEngine engine;
    MountainFold(engine, 8, 50, -30, 20);
    // Angle and position are recorded as given (-30 and 20), not clamped when the step is
    // recorded.
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], -30);
    EXPECT_EQ(engine.run.steps.records[0].arguments[3], 20);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(9, 7);
    // With dose 0, share is 0, so both the tilt and the light below are 0 and each pixel is its
    // own sample.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { MountainFold(e, 8, 0, 30, 10); }), pixelsOf(*input));
}

TEST(MountainFoldTest, FacesAreLitAndShadedAlongTheFolds) {
    ImageEngine engine;
    const DibPtr grey = testing::pictureOf(32, 16, {});
    for (int32_t i = 0; i < 32 * 16; ++i) grey->pixels[i] = testing::opaque(128, 128, 128);
    struct Row {
        int32_t angle;
        bool upright;  // folds running up and down: every column alike
    } rows[] = {{0, true}, {180, true}, {90, false}, {-90, false}};
    for (const Row& r : rows) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *grey, [=](ImageEngine& e) { MountainFold(e, 4, 100, r.angle, 0); });
        int32_t lighter = 0, darker = 0;
        for (int32_t y = 1; y < 15; ++y)
            for (int32_t x = 1; x < 31; ++x) {
                const uint32_t p = out[size_t(x + 32 * y)];
                // Each pixel must equal row 1's pixel in its column (upright) or column 1's pixel
                // in its row.
                EXPECT_EQ(p, r.upright ? out[size_t(x + 32)] : out[size_t(1 + 32 * y)]) << r.angle << " at " << x << "," << y;
                // Green above or below 128 counts as lit or shaded; each angle must show both.
                lighter += channelOf(p, 1) > 128, darker += channelOf(p, 1) < 128;
            }
        EXPECT_GT(lighter, 0) << r.angle;
        EXPECT_GT(darker, 0) << r.angle;
    }
    // Light and shade alternate: four pleats across 32 columns, each lit then
    // shaded, eight faces in all (the sides may cut a face in two).
    const std::vector<uint32_t> pleats = runRecorded(engine, *grey, [](ImageEngine& e) { MountainFold(e, 4, 100, 0, 0); });
    int32_t changes = 0;
    for (int32_t x = 1; x < 32; ++x)
        changes += (channelOf(pleats[size_t(x + 32 * 8)], 1) > 128) != (channelOf(pleats[size_t(x - 1 + 32 * 8)], 1) > 128);
    // Division 4 over 32 columns gives pleats of 8 columns, switching between lit and shaded every
    // 4 columns, so about 8 switches over the 31 neighbouring pairs; the bounds allow the sides to
    // cut a face.
    EXPECT_GE(changes, 6);
    EXPECT_LE(changes, 9);
}

TEST(MountainFoldTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { MountainFold(e, 8, 50, 30, -20); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // With dose 50 the output must differ from the input.
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { MountainFold(e, 16, 100, 45, 50); }));
    // Division 0, angle 720 and position -99 lie outside the ranges the formula below clamps to
    // (division 1..16, position -50..50), yet the run must still succeed.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { MountainFold(e, 0, 100, 720, -99); }));
}

TEST(MountainFoldTest, EveryPixelIsTheShadedSampleAtItsFoldedPosition) {
    // The fold places whole lines at once; every pixel must still be the
    // sample at the position, and carry the shade, that the fold's formula
    // gives pixel by pixel: along rows and down columns, folds every way
    // round, the ends of every slider, a moved centre and a picked point.
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(97, 61);
    ImageDescriptor d{};
    // The descriptor lets shadedSampleWord read the input the same way for every case.
    fillDescriptor(d, input.get());
    // Used when a case sets picked; the fold's angle then comes from engine.run.pointAngle rather
    // than from the case.
    static constexpr int32_t kPoint[2] = {2500, 7000};
    struct Case {
        int32_t division, dose, angle, position;
        bool columns, picked;
        int32_t centreShift;
    };
    for (const Case c : {Case{8, 50, 0, 0, false, false, 0}, Case{8, 50, 0, 0, true, false, 0},
                         Case{1, 100, -180, -50, false, false, 0}, Case{16, 0, 180, 50, true, false, 0},
                         Case{16, 100, 45, 50, false, false, -40}, Case{3, 70, -135, -25, true, false, 60},
                         Case{5, 100, 90, 10, false, false, 0}, Case{5, 100, -90, 10, true, false, 0},
                         Case{4, 85, 30, 0, false, true, 0}, Case{4, 85, 30, 0, true, true, 0},
                         Case{0, 100, 720, -99, false, false, 100}, Case{99, 150, -360, 99, true, false, -100}}) {
        const auto out = runRecorded(engine, *input, [=](ImageEngine& e) {
            e.pickPoint = c.picked ? kPoint : nullptr;
            e.run.settings.centreShiftX = c.centreShift;
            // The y shift is minus half the x shift, so the two axes get different offsets.
            e.run.settings.centreShiftY = -c.centreShift / 2;
            if (c.columns) SetColumnsFirst(e);
            UseAlpha(e);
            MountainFold(e, c.division, c.dose, c.angle, c.position);
        });
        // Cleared so the engine keeps no pointer to kPoint into later runs.
        engine.pickPoint = nullptr;
        ASSERT_EQ(out.size(), size_t(97 * 61));
        // Confirms SetColumnsFirst took effect only in the column cases.
        EXPECT_EQ(engine.run.cursor.columns, c.columns ? 1 : 0);
        // The fold's geometry and its formula for one pixel.
        const ProcessRegion& r = engine.run.region;
        const double cx = engine.run.centre.centreX, cy = engine.run.centre.centreY;
        const double turn = (engine.run.pointFlag != 0 ? engine.run.pointAngle : c.angle) * kRadiansPerDegree;
        // Angle 90 gives the normal (0, -1).
        const double normalX = std::cos(turn), normalY = -std::sin(turn);
        // The region's extent measured across the folds: spanX alone at angle 0, about 0.707 of
        // both spans added at 45 degrees.
        const double across = std::abs(normalX) * r.spanX + std::abs(normalY) * r.spanY;
        // The span is at least 1 and the division is clamped to 1..16, so a pleat is never 0 wide;
        // for example, an extent of 96 with division 8 gives pleats of 12.
        const double pleat = std::max(across, 1.0) / std::clamp(c.division, 1, 16);
        const double inversePleat = 1 / pleat;
        // Position is a percentage of a pleat held to ±50: 20 starts the folds 0.2 of a pleat
        // along.
        const double start = std::clamp(c.position, -50, 50) * 0.01 * pleat;
        const double share = std::clamp(c.dose, 0, 100) * 0.01;
        const double tilt = share * 0.4 * pleat;
        // Dose 50 gives share 0.5, a tilt of 0.2 pleat and light lround(45) = 45; doses above 100
        // act as 100.
        const int32_t light = int32_t(std::lround(share * 90));
        int32_t differing = 0;
        for (int32_t y = 0; y < 61; ++y)
            for (int32_t x = 0; x < 97; ++x) {
                const double s = ((x - cx) * normalX + (y - cy) * normalY + start) * inversePleat;
                const double q = s - std::floor(s);
                // s counts pleats along the normal and q is the fraction within one; height rises
                // from 0 to 1 at q = 0.5 and falls back, so q = 0.25 gives 0.5.
                const double height = 1 - std::abs(2 * q - 1);
                // The shift runs from -tilt/2 at a fold's edge to +tilt/2 at its ridge, and is
                // zero at half height.
                const double shift = tilt * (height - 0.5);
                const SourcePosition p = SourceAt(x + shift * normalX, y + shift * normalY);
                // The first half of each pleat (q < 0.5) is lit by +light and the second half is
                // shaded by -light; every pixel must match exactly.
                differing += out[size_t(x + 97 * y)] != testing::shadedSampleWord(d, p.x, p.y, q < 0.5 ? light : -light);
            }
        EXPECT_EQ(differing, 0) << "division " << c.division << " angle " << c.angle << " columns " << c.columns;
    }
}

}  // namespace
}  // namespace kestrova
