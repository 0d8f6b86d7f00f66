#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/geometry/RadialSection.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EdgeFixture.h"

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

    // White everywhere but one mark, which lies beyond the reach of the
    // slopes at (8, 4) and at the middle: both are flat and unshaded.
    const uint32_t mark = 0xFF3366CCu;
    DibPtr input = testing::greyPicture(9, 9, [](int32_t, int32_t) { return 255; });
    input->row(4)[6] = mark;
    const std::vector<uint32_t> in = pixelsOf(*input);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RadialSection(e, 0); }), in);
    for (const bool columns : {false, true}) {
        const std::vector<uint32_t> out = runRecorded(engine, *input, [=](ImageEngine& e) {
            if (columns) SetColumnsFirst(e);
            RadialSection(e, 100);
        });
        EXPECT_EQ(out[8 + 9 * 4], mark) << "white at 100 reads half-way in";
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

// The heights stand out as a relief lit from the upper left: on grey 128 a
// white band to the right of a pixel is a rise facing the light, one above it
// a fall in shadow. Both Sobel slopes (1 and 3 pixels apart) are 4 x 127 =
// 508; at height 100 that gives 1016 x 100 / 24 = 4233 and a shade of
// 224 x 4233 / (4233 + 224) = 212 out of 256: 128 + 127 x 212 / 256 = 233
// lit, 128 - 128 x 212 / 256 = 22 in shadow. The pixels themselves read grey.
TEST(RadialSectionTest, SlopesFacingTheLightAreLighterAndTheOthersDarker) {
    struct Case {
        const char* what;
        std::function<bool(int32_t, int32_t)> white;
        int32_t x, y;
        uint32_t expected;
    };
    const Case cases[] = {
        {"a rise to the right", [](int32_t x, int32_t) { return x >= 6; }, 5, 4, 0xFFE9E9E9u},
        {"a fall from above", [](int32_t, int32_t y) { return y <= 2; }, 4, 3, 0xFF161616u},
        {"flat", [](int32_t, int32_t) { return false; }, 2, 6, 0xFF808080u},
    };
    ImageEngine engine;
    for (const Case& c : cases) {
        const DibPtr input = testing::greyPicture(9, 9, [&](int32_t x, int32_t y) { return c.white(x, y) ? 255 : 128; });
        const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { RadialSection(e, 100); });
        EXPECT_EQ(out[size_t(c.x + 9 * c.y)], c.expected) << c.what;
    }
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
