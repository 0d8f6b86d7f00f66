/*
 * Checks ContourIterate on a 21 x 21 coordinate picture. It records its argument and marks its
 * lines independent. At 100 it returns the picture unchanged, and at 50 it shows the picture at
 * half size about the centre, with nothing outside. It draws from copy A when one is kept and
 * saved, otherwise from the source. Its results agree across thread counts and on tiny pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/iterate/ContourIterate.h"
#include "tests/engine/IterateFixture.h"

namespace kestrova {
namespace {

using namespace testing;  // the mapping fixtures

constexpr int32_t kSide = 21;
uint32_t at(const std::vector<uint32_t>& pixels, int32_t x, int32_t y) { return pixelAt(pixels, kSide, x, y); }

TEST(ContourIterateTest, DrawsThePictureScaledTowardTheCentre) {
    ImageEngine engine;
    ContourIterate(engine, 70);
    // Recording alone stores the scale as the step's first argument and flags its lines as
    // independent, which the banded runs below rely on.
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 70);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(kSide, kSide);
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input,
                          [](ImageEngine& e) {
                              UseAlpha(e);
                              ContourIterate(e, 100);
                          }),
              in);
    const std::vector<uint32_t> half = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        ContourIterate(e, 50);
    });
    // At scale 50 each pixel shows the input at twice its offset from the centre (10, 10). For
    // example, (13, 10) is 3 right, so it reads 6 right, at (16, 10).
    EXPECT_EQ(at(half, 10, 10), at(in, 10, 10));
    EXPECT_EQ(at(half, 13, 10), at(in, 16, 10));
    // Offset (5, 5) doubles to (10, 10), giving the far corner (20, 20). Offset (-3, -4) doubles
    // to (-6, -8), giving (4, 2).
    EXPECT_EQ(at(half, 15, 15), at(in, 20, 20));
    EXPECT_EQ(at(half, 7, 6), at(in, 4, 2));
    // Beyond the scaled picture nothing shows.
    EXPECT_EQ(at(half, 16, 10) >> 24, 0u);
    // At (16, 10) the doubled offset of 12 lands past column 20, and the corner lands far outside,
    // so alpha is zero.
    EXPECT_EQ(at(half, 0, 0) >> 24, 0u);
    // Scale 0 leaves no picture at all, so every pixel is clear.
    for (const uint32_t pixel : runRecorded(engine, *input, [](ImageEngine& e) {
             UseAlpha(e);
             ContourIterate(e, 0);
         }))
        EXPECT_EQ(pixel >> 24, 0u);
}

TEST(ContourIterateTest, ReadsTheOutlineSavedInCopyA) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(kSide, kSide);
    // The inverted picture saved to copy A is what the step draws; without
    // copy A it draws the source.
    const std::vector<uint32_t> inverted = runRecorded(engine, *input, [](ImageEngine& e) {
        CopyInputToOutput(e, {});
        ApplyColourOp(e, kInvert, 100, 0);
    });
    // Copy A holds the inverted output, and scale 100 redraws it unchanged, so the result must
    // equal the plain inverted run.
    const std::vector<uint32_t> fromCopy = runRecorded(engine, *input, [](ImageEngine& e) {
        KeepCopyA(e);
        CopyInputToOutput(e, {});
        ApplyColourOp(e, kInvert, 100, 0);
        ApplyColourOp(e, kSaveToCopyA, 100, 0);
        ContourIterate(e, 100);
    });
    EXPECT_EQ(fromCopy, inverted);
    // Without KeepCopyA the step ignores the inverted output and draws the source, which gives
    // back the input.
    const std::vector<uint32_t> fromSource = runRecorded(engine, *input, [](ImageEngine& e) {
        CopyInputToOutput(e, {});
        ApplyColourOp(e, kInvert, 100, 0);
        ContourIterate(e, 100);
    });
    EXPECT_EQ(fromSource, pixelsOf(*input));
}

TEST(ContourIterateTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    // Banded work on three threads must give the same pixels as one thread, and scale 77 must
    // actually change the picture.
    const testing::ThreadedRuns runs =
        testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { ContourIterate(e, 77); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { ContourIterate(e, 10); }));
    // Negative and very large scales must still run on tiny pictures.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { ContourIterate(e, -100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { ContourIterate(e, 1000); }));
}

}  // namespace
}  // namespace kestrova
