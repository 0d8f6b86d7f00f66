/*
 * Tests LiquidFlow, which records one line step with a dose and an angle. At run time each pixel
 * becomes a bilinear sample of the input at a point that depends on its luma, the angle and the
 * dose, folded back into the picture at the edges. The checks cover the recorded step and that
 * dose 0 returns the input. A full-dose quarter turn gives a mirror image. Exact flow points from
 * LiquidFlowPoint are checked, as is a pixel-by-pixel match against SampleBilinear. Three threads
 * must give the same bytes as one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/mapping/LiquidFlow.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class LiquidFlowTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Records one LiquidFlow step and returns the output pixels of running it over the input.
    std::vector<uint32_t> flow(const Dib& input, int32_t dose, int32_t angle) {
        return runRecorded(engine, input, [=](ImageEngine& e) { LiquidFlow(e, dose, angle); });
    }
};

TEST_F(LiquidFlowTest, RecordsOneLineStepAndKeepsCopyA) {
    LiquidFlow(engine, 50, -30);
    // Recording the step sets copyA to 1; the step carries dose and angle as its first two
    // arguments, with the ring and write-back flags set.
    EXPECT_EQ(engine.run.settings.copyA, 1);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(r.arguments[0], 50);
    EXPECT_EQ(r.arguments[1], -30);
    EXPECT_EQ(r.ringFlag, 1);
    EXPECT_EQ(r.writeBackFlag, 1);
}

TEST_F(LiquidFlowTest, DoseZeroGivesCopyAUnchanged) {
    const DibPtr input = variedPicture(5, 4);
    // A zero dose leaves every pixel where it is for any angle.
    for (int32_t angle : {0, 90, -180})
        EXPECT_EQ(flow(*input, 0, angle), pixelsOf(*input)) << angle;
}

TEST_F(LiquidFlowTest, AQuarterTurnAtFullDoseMirrorsBlackAndWhiteThroughTheMiddle) {
    // Luma 0 and 255 both give θ = 90° (+ a full turn): s = 1, so u = x / span
    // + 1 folds to 1 - x / span and the pixel samples (span - x, span - y).
    const uint32_t k = opaque(0, 0, 0), w = opaque(255, 255, 255);
    const DibPtr input = testing::pictureOf(5, 4, {k, w, w, k, k,  //
                                                   w, k, k, k, w,  //
                                                   k, k, w, w, k,  //
                                                   w, w, w, k, k});
    const auto out = flow(*input, 100, 90);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(out[x + 5 * y], input->row(3 - y)[4 - x]) << x << "," << y;
}

FlowPoint flowPoint(const ProcessRegion& region, double luma, int32_t dose, int32_t angle, int32_t x, int32_t y) {
    // The sine from luma and angle is scaled by the dose as a percentage, e.g. dose 50 halves the
    // move.
    return LiquidFlowPoint(region, LiquidFlowSine(luma, angle) * dose * 0.01, x, y);
}

TEST_F(LiquidFlowTest, SamplePointFoldsBackAtTheEdges) {
    ProcessRegion region{};
    fillProcessRegion(region, 5, 4);
    // θ = luma * 360 / 255 + angle + 360 degrees.
    const FlowPoint a = flowPoint(region, 0, 100, 90, 0, 0);
    // Values are in ten-thousandths of a pixel, so 40000 is x = 4, the right edge of the 5-wide
    // region, and 30000 is y = 3, the bottom edge.
    EXPECT_EQ(TenThousandths(a.x), 40000);
    EXPECT_EQ(TenThousandths(a.y), 30000);
    const FlowPoint b = flowPoint(region, 0, 50, 90, 0, 0);
    // At half dose the move is 0.5 of each span: 2 of 4 and 1.5 of 3.
    EXPECT_EQ(TenThousandths(b.x), 20000);
    EXPECT_EQ(TenThousandths(b.y), 15000);
    const FlowPoint c = flowPoint(region, 0, 50, 90, 4, 3);  // 1 + 0.5 folds back to 0.5
    EXPECT_EQ(TenThousandths(c.x), 20000);
    EXPECT_EQ(TenThousandths(c.y), 15000);
    const FlowPoint d = flowPoint(region, 0, 50, -90, 1, 0);  // 0.25 - 0.5 folds to 0.25
    EXPECT_EQ(TenThousandths(d.x), 10000);
    EXPECT_EQ(TenThousandths(d.y), 15000);  // 0 - 0.5 folds to 0.5
    // Luma 127.5 puts θ at 180 degrees plus a turn, where the sine is 0, so the point stays at (1,
    // 2).
    const FlowPoint e = flowPoint(region, 127.5, 100, 0, 1, 2);  // θ = 180 + 360: no move
    EXPECT_EQ(TenThousandths(e.x), 10000);
    EXPECT_EQ(TenThousandths(e.y), 20000);
}

TEST_F(LiquidFlowTest, EveryPixelIsTheSampleAtItsFlowPoint) {
    // The run settles most positions with a cheaper sine; every pixel must
    // still be the sample at the flow point of the library's sine.
    const DibPtr input = variedPicture(97, 61);
    ImageDescriptor d{};
    // The descriptor lets SampleBilinear read the input picture directly, outside the engine run.
    fillDescriptor(d, input.get());
    // A negative dose is included, so moves in the reverse direction are also compared.
    for (const int32_t dose : {35, 100, -80}) {
        const auto out = flow(*input, dose, 20);
        int32_t differing = 0;
        for (int32_t y = 0; y < 61; ++y)
            for (int32_t x = 0; x < 97; ++x) {
                const uint32_t word = input->row(y)[x];
                // Luma weights green (bits 8 to 15) by 0.587, red (bits 16 to 23) by 0.299 and
                // blue (bits 0 to 7) by 0.114.
                const double luma = (word >> 8 & 0xFF) * 0.587 + (word >> 16 & 0xFF) * 0.299 + (word & 0xFF) * 0.114;
                // The region is the one the engine holds from the flow run just executed.
                const FlowPoint p = flowPoint(engine.run.region, luma, dose, 20, x, y);
                PixelRecord r{};
                SampleBilinear(d, p.x, p.y, r);
                // Mismatches are counted rather than reported one by one, so a failure prints a
                // single total for each dose.
                differing += out[size_t(x + 97 * y)] != pixelWord(r);
            }
        EXPECT_EQ(differing, 0) << dose;
    }
}

TEST_F(LiquidFlowTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { LiquidFlow(e, 70, 45); });
    // The single-thread output must not be empty, so the equality check below cannot pass on two
    // empty results.
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
