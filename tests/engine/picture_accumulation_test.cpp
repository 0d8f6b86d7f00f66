#include <gtest/gtest.h>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

// Whole-picture accumulation with the source as operand, as lighting
// compensation records it: remove the light's colour at one scale, add the
// result to the sums and restore the picture, then mix the picture with the
// average of the sums.
TEST(PictureAccumulation, RemovesTheLightsColourAndAveragesTheScales) {
    const DibPtr input = testing::pictureOf(2, 1, {0xFFC86464, 0xFF3C78B4});  // (200,100,100), (60,120,180)
    ImageEngine engine;
    engine.resetRun();
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kPictureAccumulation | kOperandSource, 0, 0);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kPictureAccumulation | kOperandSource, 100, 1);
    const DibPtr restored = ExecuteSteps(engine, input.get());
    EXPECT_EQ(testing::pixelsOf(*restored), testing::pixelsOf(*input));  // e = 1 gives the picture back

    engine.resetRun();
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kPictureAccumulation | kOperandSource, 0, 0);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kPictureAccumulation | kOperandSource, 100, 1);
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kPictureAccumulation | kOperandSource, 100, 2);
    // The "light" here is the pixel itself: each channel moves half-way (in
    // ratio) towards the grey of its luma (129 and 108): 200 * sqrt(129 / 200)
    // = 160, 100 * sqrt(129 / 100) = 113; 60 * sqrt(108 / 60) = 80,
    // 120 * sqrt(108 / 120) = 113, 180 * sqrt(108 / 180) = 139.
    EXPECT_EQ(testing::pixelsOf(*ExecuteSteps(engine, input.get())),
              (std::vector<uint32_t>{0xFFA07171, 0xFF50718B}));
}

}  // namespace
}  // namespace kestrova
