#include <gtest/gtest.h>

#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/geometry/RadialSection.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(RadialSectionTest, BrightPixelsReadNearerTheMiddle) {
    ImageEngine engine;
    RadialSection(engine, 50);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 50);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);

    DibPtr input = coordinatePicture(9, 9);
    input->row(4)[8] = 0xFFFFFFFFu;  // white: luma 255
    input->row(0)[4] = 0xFF000000u;  // black: luma 0
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RadialSection(e, 0); }), in);
    for (const bool columns : {false, true}) {
        const std::vector<uint32_t> out = runRecorded(engine, *input, [=](ImageEngine& e) {
            if (columns) SetColumnsFirst(e);
            RadialSection(e, 100);
        });
        EXPECT_EQ(out[8 + 9 * 4], in[6 + 9 * 4]) << "white at 100 reads half-way in";
        EXPECT_EQ(out[4 + 9 * 0], in[4 + 9 * 0]) << "black stays";
        EXPECT_EQ(out[4 + 9 * 4], in[4 + 9 * 4]) << "the middle stays";
    }
    const DibPtr one = coordinatePicture(1, 1);
    EXPECT_EQ(runRecorded(engine, *one, [](ImageEngine& e) { RadialSection(e, 100); }), pixelsOf(*one));
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { RadialSection(e, 50); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

// A cut made on the step's input stays cut: outside the ellipse the section is
// clear, inside it reads the source.
TEST(RadialSectionTest, KeepsTheCutOfItsInput) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(9, 9);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        CopyInputToOutput(e, {});
        ApplyColourOp(e, kEllipticCutOut, 50, 0);
        RadialSection(e, 0);
    });
    ASSERT_EQ(out.size(), 81u);
    EXPECT_EQ(out[0] >> 24, 0u) << "the corner was cut";
    EXPECT_EQ(out[4 + 9 * 4], pixelsOf(*input)[4 + 9 * 4]) << "the middle reads the source";
}

}  // namespace
}  // namespace kestrova
