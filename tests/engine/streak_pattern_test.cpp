/*
 * Checks the StreakPattern step from the outside: that it records its seven arguments, where its
 * streaks fall for each layout, which levels and grounds it leaves, how copy A, screening and a
 * marked MarkPlane change it, and that it gives the same bytes in bands and on tiny pictures. The
 * first argument packs a layout with flags that are added or or-ed onto it. plainPicture builds
 * uniform inputs and litBox measures what a run drew. Most tests run the step through runRecorded
 * on a fresh picture, with a fixed seed where the bounds must not move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/pattern/StreakPattern.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

// pictureOf is given no pixels here, so the loop writes all width * height words itself.
DibPtr plainPicture(int32_t width, int32_t height, uint32_t word) {
    DibPtr dib = testing::pictureOf(width, height, {});
    for (int32_t i = 0; i < width * height; ++i) dib->pixels[i] = word;
    return dib;
}

// The rows and columns that hold a lit pixel.
struct LitBox {
    // The starting values let the first lit pixel set all four bounds. With nothing lit, count
    // stays 0 and right stays below left.
    int32_t left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};
// A pixel counts as lit when its channel 1 is above zero. A black ground keeps that channel at 0,
// so only drawn streaks are counted.
LitBox litBox(const std::vector<uint32_t>& pixels, int32_t width) {
    LitBox box;
    for (size_t i = 0; i < pixels.size(); ++i)
        if (channelOf(pixels[i], 1) > 0) {
            // Pixels are stored row after row, width to a row. On a 40-wide picture, index 85 is x
            // = 5, y = 2.
            const int32_t x = int32_t(i) % width, y = int32_t(i) / width;
            box.left = std::min(box.left, x), box.right = std::max(box.right, x);
            box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            ++box.count;
        }
    return box;
}

TEST(StreakPatternTest, RecordsItsSevenArguments) {
    ImageEngine engine;
    // The packed first argument must come back exactly as given, not split into its layout and
    // flags.
    StreakPattern(engine, 0x28000001, 200, 10, 32, 0x800080, 50, 8);
    const StepRecord& record = engine.run.steps.records[0];
    const int32_t expected[] = {0x28000001, 200, 10, 32, 0x800080, 50, 8};
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(record.arguments[i], expected[i]) << i;
    EXPECT_EQ(record.independentLines, 1);
}

// One cell, one streak of 10..20 pixels (50% of 40), 6 thick: along the
// layout's direction it spans its length, across it no more than eight
// pixels.
TEST(StreakPatternTest, HorizontalAndVerticalStreaksLieAlongTheirAxis) {
    ImageEngine engine;
    const DibPtr black = plainPicture(40, 40, testing::opaque(0, 0, 0));
    // Adding kStreaksOnBlack to each layout keeps the ground black, so litBox sees only the
    // streak.
    for (int32_t layout : {kStreaksHorizontal, kStreaksVertical}) {
        const std::vector<uint32_t> out = runRecorded(engine, *black, [=](ImageEngine& e) {
            // A fixed seed fixes where the single streak falls, so the bounds below hold on every
            // run.
            SetSeed(e, 113 * 30);
            StreakPattern(e, layout + int32_t(kStreaksOnBlack), 50, 100, 40, 0xFF00FF, 0, 0);
        });
        const LitBox box = litBox(out, 40);
        // Spans are differences of indices, so a span of 7 covers eight pixels. The 5 to 7 bounds
        // across allow a 6-pixel thickness to land on either side of the middle line.
        const int32_t along = layout == kStreaksHorizontal ? box.right - box.left : box.bottom - box.top;
        const int32_t across = layout == kStreaksHorizontal ? box.bottom - box.top : box.right - box.left;
        EXPECT_GE(along, 8) << layout;
        EXPECT_LE(along, 21) << layout;
        EXPECT_LE(across, 7) << layout;
        EXPECT_GE(across, 5) << layout;
    }
}

// Streaks drawn in full cover their middle line at their level exactly; the
// ground is black or the input, and a ratio of 0 draws none.
TEST(StreakPatternTest, LevelsGroundAndRatio) {
    ImageEngine engine;
    const DibPtr picture = testing::variedPicture(48, 40);
    const std::vector<uint32_t> grey = runRecorded(engine, *picture, [](ImageEngine& e) {
        StreakPattern(e, kStreaksHorizontal + int32_t(kStreaksOnBlack), 400, 100, 8, 0x800080, 0, 0);
    });
    // Channel 1 never passes the level 128 from 0x800080, and channels 0 and 2 stay equal. More
    // than 48 pixels, a full row's width, must reach 128 exactly.
    int32_t full = 0;
    for (uint32_t p : grey) {
        EXPECT_LE(channelOf(p, 1), 128);
        EXPECT_EQ(channelOf(p, 0), channelOf(p, 2));
        full += channelOf(p, 1) == 128;
    }
    EXPECT_GT(full, 48);
    const std::vector<uint32_t> none = runRecorded(engine, *picture, [](ImageEngine& e) {
        // A third argument of 0 draws no streak, so on black the output keeps only each input
        // pixel's alpha byte.
        StreakPattern(e, kStreaksRandom + int32_t(kStreaksOnBlack), 60, 0, 8, 0x800080, 0, 0);
    });
    for (size_t i = 0; i < none.size(); ++i) EXPECT_EQ(none[i], pixelsOf(*picture)[i] & 0xFF000000u) << i;
    // A first argument of 0 carries no on-black flag, so the ground is the input, and with nothing
    // drawn the picture comes back whole.
    EXPECT_EQ(runRecorded(engine, *picture, [](ImageEngine& e) { StreakPattern(e, 0, 60, 0, 8, 0x800080, 0, 0); }),
              pixelsOf(*picture));
}

// With copy A kept a streak takes its colour from there; screened onto a
// white ground nothing shows.
TEST(StreakPatternTest, CopyAColoursAndScreening) {
    ImageEngine engine;
    const DibPtr orange = plainPicture(32, 32, testing::opaque(200, 100, 50));
    const std::vector<uint32_t> coloured = runRecorded(engine, *orange, [](ImageEngine& e) {
        // Copy A is kept before the step, so it holds the orange input, and streak pixels must
        // match that colour exactly.
        KeepCopyA(e);
        StreakPattern(e, int32_t(kStreaksOnBlack | kStreaksCopyAColour), 400, 100, 8, 0xFF00FF, 0, 0);
    });
    int32_t full = 0;
    for (uint32_t p : coloured) full += p == testing::opaque(200, 100, 50);
    EXPECT_GT(full, 32);
    const DibPtr white = plainPicture(32, 32, testing::opaque(255, 255, 255));
    // Screening can only lighten a pixel, so a white ground gives back white whatever the streaks
    // hold.
    EXPECT_EQ(runRecorded(engine, *white,
                          [](ImageEngine& e) { StreakPattern(e, int32_t(kStreaksScreened), 40, 100, 8, 0xFF00FF, 0, 0); }),
              pixelsOf(*white));
}

// A marked MarkPlane holds the streaks back; a second call in the same
// effect draws other streaks than the first.
TEST(StreakPatternTest, MarkPlaneAndStepIndex) {
    ImageEngine engine;
    const DibPtr white = plainPicture(40, 30, testing::opaque(255, 255, 255));
    const std::vector<uint32_t> held = runRecorded(engine, *white, [](ImageEngine& e) {
        // The white picture's luma is written to the MarkPlane first; a lit count of 0 shows that
        // marked pixels get no streak.
        ApplyColourOp(e, kLumaToMarkPlane, 100, 0);
        StreakPattern(e, int32_t(kStreaksOnBlack), 300, 100, 8, 0xFF00FF, 0, 0);
    });
    EXPECT_EQ(litBox(held, 40).count, 0);
    const std::vector<uint32_t> first = runRecorded(engine, *white, [](ImageEngine& e) {
        StreakPattern(e, int32_t(kStreaksOnBlack), 300, 50, 8, 0xFF00FF, 0, 0);
    });
    const std::vector<uint32_t> second = runRecorded(engine, *white, [](ImageEngine& e) {
        // The copy makes StreakPattern the second step of the effect, and its different output
        // shows the step index feeds where the streaks go.
        CopyInputToOutput(e, {});
        StreakPattern(e, int32_t(kStreaksOnBlack), 300, 50, 8, 0xFF00FF, 0, 0);
    });
    EXPECT_GT(litBox(first, 40).count, 0);
    EXPECT_NE(first, second);
}

TEST(StreakPatternTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    // Each layout must give equal bytes on one and three threads, and must also change the
    // picture, so an empty run cannot pass.
    for (int32_t layout : {kStreaksRandom, kStreaksRadial, kStreaksEllipse}) {
        const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [=](ImageEngine& e) {
            SetSeed(e, 113 * 50);
            StreakPattern(e, layout + 0x28000000, 150, 30, 16, 0xc000ff, 40, 64);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << layout;
        EXPECT_NE(runs.oneThread, pixelsOf(*varied)) << layout;
    }
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { StreakPattern(e, 0xe8000002, 400, 100, 16, 0x800080, 200, 256); }));
    // A first argument of -1 sets every flag bit, and the negative sizes and ratio must still run
    // on tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { StreakPattern(e, -1, 0, -5, 0, -1, -9, -9); }));
}

}  // namespace
}  // namespace kestrova
