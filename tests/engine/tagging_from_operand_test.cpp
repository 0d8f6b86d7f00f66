// Pixel tagging whose strong pixels take their colour from another line:
// the line tagged just before in the same step, as it was before any of its
// pixels took another's. The step's first line has no line before it and
// keeps its own colours, so the bytes are the same however many threads ran
// the steps before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/stages/PostStages.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::pictureOf;
using testing::pixelsOf;

constexpr TagByStrength kRedFromOperand{.op = kOutlinePrewitt, .strong = kTagStrongRedFromOperand};
constexpr TagByStrength kBlueFromOperand{.op = kOutlinePrewitt, .strong = kTagStrongBlueFromOperand};

// Flat bands of colour two rows high, a bright square in the middle and a
// bright strip down the left side: the rims of square and strip (on every
// row, the first too) are strong, the rest is weak.
DibPtr bandsAndSquare(int32_t width, int32_t height) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const bool square = x >= width / 3 && x < 2 * width / 3 && y >= height / 3 && y < 2 * height / 3;
            const uint32_t shade = square || x < 4 ? 240u : uint32_t(20 + 3 * (y / 2 % 40));
            dib->row(y)[x] = 0xFF000000u | shade << 16 | uint32_t(x * 3 % 200) << 8 | uint32_t(100 + y % 50);
        }
    return dib;
}

std::vector<uint32_t> runTaggedAfterBands(const Dib& input, int32_t threads) {
    ImageEngine engine;
    engine.resetRun();
    engine.threads = threads;
    SetFixedOrientation(engine);
    // A step whose lines run in bands and leave the source line in the
    // operand line: on several threads the calling thread ends on some
    // line in the middle.
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
    CopyInputToOutput(engine, {});
    SetTagging(engine, kRedFromOperand, 1, 40);
    RunPostStages(engine, 0);
    const DibPtr output = ExecuteSteps(engine, &input);
    return output ? pixelsOf(*output) : std::vector<uint32_t>{};
}

TEST(TaggingFromOperand, SameBytesOnOneThreadAndOnFour) {
    const DibPtr input = bandsAndSquare(40, 400);
    const std::vector<uint32_t> one = runTaggedAfterBands(*input, 1);
    ASSERT_EQ(one.size(), 40u * 400u);
    EXPECT_EQ(runTaggedAfterBands(*input, 4), one);
    // Both kinds of pixel are there: strong ones with red bit 0, weak ones with blue bit 0.
    int32_t strong = 0, weak = 0;
    for (uint32_t p : one) {
        strong += (p >> 16) & 1;
        weak += p & 1;
    }
    EXPECT_GT(strong, 100);
    EXPECT_GT(weak, 100);
}

// Every pixel strong (threshold 0): the first line keeps its colours, each
// later line takes the colours the line before had of its own, so a run of
// strong pixels moves down by one line rather than carrying one colour
// down the picture. Red-from-operand: red bit 1, green and blue bit 0;
// blue-from-operand: blue bit 1 only. Alpha stays each pixel's own.
TEST(TaggingFromOperand, StrongPixelsTakeTheLineTaggedBefore) {
    const DibPtr input = pictureOf(2, 3,
                                   {0xFF102030, 0x80A0B0C0,  //
                                    0xFF405060, 0xFF708090,  //
                                    0x40E0F0FE, 0xFF000000});
    struct Case {
        TagByStrength mode;
        std::vector<uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {kRedFromOperand, {0xFF112030, 0x80A1B0C0, 0xFF112030, 0xFFA1B0C0, 0x40415060, 0xFF718090}},
        {kBlueFromOperand, {0xFF102031, 0x80A0B0C1, 0xFF102031, 0xFFA0B0C1, 0x40405061, 0xFF708091}},
    };
    for (const Case& c : cases) {
        ImageEngine engine;
        engine.resetRun();
        engine.threads = 1;
        CopyInputToOutput(engine, {});
        SetTagging(engine, c.mode, 1, 0);
        RunPostStages(engine, 0);
        const DibPtr output = ExecuteSteps(engine, input.get());
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(pixelsOf(*output), c.expected) << c.mode.word();
    }
}

}  // namespace
}  // namespace kestrova
