// ReliefRecipe: what each relief type records, in the numbers the types are
// written in, and the bytes a few of them give on small pictures.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Vocabulary.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/relief/AlphaEdgeOp.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "tests/effects/RecipeExpectations.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::Again;
using testing::Copy;
using testing::Inputs;
using testing::Items;
using testing::Post;
using testing::Step;

// An operation in the numbers the types are written in.
testing::Item Op(int64_t word, int32_t amount, int32_t extra) {
    // The word passes through uint32_t so that a number of 0x80000000 or more keeps its 32-bit
    // pattern as a negative int32_t. Amount and extra go on unchanged.
    return testing::Op(OpWord{int32_t(uint32_t(word))}, amount, extra);
}

// TentBlur records two passes unless its mode is negative.
Items Tent(int32_t radius, int32_t mode, int32_t offset) {
    // A negative mode, one with bit 31 set as in type 23's int32_t(0x80000000u), records a single
    // TentBlur. The 0x40000000 flag that R and S add for a negative a leaves the mode positive, so
    // those cases still get two passes.
    if (mode < 0) return {Step(TentBlur, radius, mode, offset)};
    // Again() stands for a repeat of the step just recorded, which gives the second pass.
    return {Step(TentBlur, radius, mode, offset), Again()};
}
// A pending input adjustment that sets the channel mode. It is recorded just ahead of the step it
// goes with, a tent or a ShadeRelief.
Items CM(int32_t mode) { return {Inputs({{kInputChannelMode, mode}})}; }
// The shared opening of types 17, 20, 21, 24 to 26 and the S types. Its sixth argument is 7600
// here, while type 31 records 10060 in that place: d + 10,000 for its d of 60.
const Items kClouds7600 = {Step(RenderClouds, 0x80000003, 0, 100, 0x1676432, 0, 7600, 0)};
// The clouds write no line back: the next operation gets a step of its own.
const Items kSaveBAfterClouds = {Copy(), Op(181, 100, 0)};

// One table row. a to f are passed to ReliefRecipe in that order after the type. keepsCopies is
// the expected value of both copyA and copyB, 1 or 0. items is the expected recording, which is
// empty for the types that do nothing.
struct RecipeCase {
    const char* name;
    int32_t type, a, b, c, d, e, f;
    bool keepsCopies;
    Items items;
};

// R with light angle L, blend c: the types 3 and 5 .. 9.
Items R(int32_t a, int32_t b, int32_t c, int32_t light) {
    // A negative a adds 0x40000000 to the tent mode while the radius stays |a|. ShadeRelief gets
    // |b| * 2, so b 30 or -30 records 60, and it takes the light angle as given. The blend word is
    // c | 0x8100000, so c 18 gives 0x8100012.
    return Items{Copy(), Op(181, 100, 0)} + CM(5) + Tent(a < 0 ? -a : a, (a < 0 ? 0x40000000 : 0) | 3, 0) +
           Items{Step(ShadeRelief, 0, 1, (b < 0 ? -b : b) * 2, light, 1275), Op(c | 0x8100000, 100, 0)};
}
// S with blend c and dose d: the types 27 .. 30.
Items S(int32_t a, int32_t b, int32_t c, int32_t d) {
    // Both the tent radius and the smudge amount use |a|, so the sign of a only reaches the tent's
    // mode flag.
    const int32_t absA = a < 0 ? -a : a;
    // The smudge amount is (|a| + 1) * b, so a 2 or -2 with b 3 gives 9. A fixed Op 0x8000002 at
    // 100 follows, and then the blend c | 0x8100000 at dose d.
    return kClouds7600 + kSaveBAfterClouds + Tent(absA, (a < 0 ? 0x40000000 : 0) | 3, 0) +
           Items{Step(SmudgeDisplace, (absA + 1) * b, 0x90000000), Op(0x8000002, 100, 0), Op(c | 0x8100000, d, 0)};
}

// Parameterised over kRecipeCases. Each case builds its own ImageEngine inside the test body.
class ReliefRecipeRecording : public ::testing::TestWithParam<RecipeCase> {};

TEST_P(ReliefRecipeRecording, RecordsTheTypesSequence) {
    const RecipeCase& c = GetParam();
    ImageEngine engine;
    // The type number is cast straight to ReliefType, so numbers such as 0 and 36, which this
    // table expects to record nothing, are passed in as well.
    ReliefRecipe(engine, ReliefType(c.type), c.a, c.b, c.c, c.d, c.e, c.f);
    // checkRecording compares the engine's recording with c.items, item by item in order.
    testing::checkRecording(engine, c.items);
    // Types 1, 2 and 32 to 34 expect both copies off. Every other type, including the do-nothing
    // types 0 and 36, expects them on.
    EXPECT_EQ(engine.run.settings.copyA, c.keepsCopies ? 1 : 0);
    EXPECT_EQ(engine.run.settings.copyB, c.keepsCopies ? 1 : 0);
    // Every pending stage-parameter and input-adjustment word must read zero once the recipe
    // returns, so no Post or Inputs block is left pending.
    for (int32_t w = 0; w < kStageParamWords; ++w) EXPECT_EQ(engine.run.pendingStageParams[w], 0) << "SP " << w;
    for (int32_t w = 0; w < kInputAdjustmentWords; ++w) EXPECT_EQ(engine.run.pendingInputAdjustments[w], 0) << "IA " << w;
}

// The numbers in each row are the type, then a to f. Several rows trace a derived value. Type 20
// records the smear -9 * 100 / 8 = -112.5, truncated to -112. Type 24 records -5 * (3 + 1) / 4 =
// -5. Type 18 turns a 70 into box radius 64. Type 35 shows b -7 as ShadeRelief's 14. Type 16 with
// f 2 records Op(45, 64, 192), and with f 1 records Op(45, 32, 224).
const RecipeCase kRecipeCases[] = {
    {"type 0 keeps the copies and records nothing", 0, 3, 50, 1, 100, 0, 0, true, {}},
    {"type 36 likewise", 36, 3, 50, 1, 100, 0, 0, true, {}},
    {"type 1: luma difference lit from the lower right", 1, 2, 80, 15, 100, 0, 0, false,
     CM(6) + Items{Step(ShadeRelief, 2, 2, 80, 135, 1275), Op(15 | 0x100000, 100, 0)}},
    {"type 2: lit from the upper left", 2, 2, 80, 15, 100, 0, 0, false,
     CM(6) + Items{Step(ShadeRelief, 2, 2, 80, 315, 1275), Op(15 | 0x100000, 100, 0)}},
    {"type 3 with e -1 lights from 135", 3, 4, 30, 18, 100, -1, 0, true, R(4, 30, 18, 135)},
    {"type 3 with e 60 lights from 60", 3, 4, 30, 18, 100, 60, 0, true, R(4, 30, 18, 60)},
    {"type 3 with a negative radius takes the tent's variant", 3, -4, -30, 18, 100, 60, 0, true, R(-4, -30, 18, 60)},
    {"type 4 blends twice", 4, 4, 30, 18, 70, 200, 0, true,
     Items{Copy(), Op(181, 100, 0)} + CM(5) + Tent(4, 3, 0) +
         Items{Step(ShadeRelief, 0, 1, 60, 200, 1275), Op(18 | 0x8000000, 100, 0), Op(70 | 0x900000, 100, 0)}},
    {"type 5", 5, 4, 30, 18, 100, 0, 0, true, R(4, 30, 18, 135)},
    {"type 6", 6, 4, 30, 18, 100, 0, 0, true, R(4, 30, 18, 180)},
    {"type 7", 7, 4, 30, 18, 100, 0, 0, true, R(4, 30, 18, 315)},
    {"type 8", 8, 4, 30, 18, 100, 0, 0, true, R(4, 30, 18, 135)},
    {"type 9", 9, 4, 30, 18, 100, 0, 0, true, R(4, 30, 18, 180)},
    {"type 10: noise after the blur, detail and colour after the blend", 10, 4, 30, 18, 100, 0, 0, true,
     Items{Copy(), Op(181, 100, 0)} + CM(5) + Tent(4, 3, 0) +
         Items{Op(187, 1, 100), Step(ShadeRelief, 0, 1, 60, 315, 1275), Op(18 | 0x8100000, 100, 0),
               Step(WindowMean, 2, -100, 0x80000000, 0), Op(79, 0x20000190, 0), Op(182, 100, 0), Op(149, 100, 0),
               Op(0x4000005, 100, 0), Op(0x8100001, 100, 0)}},
    {"type 11: lit edge inside the shape", 11, -5, 40, 0, 0, 0, 0, true,
     Items{Copy(), Op(181, 100, 0)} + Tent(5, 1, 0) + Items{Step(AlphaEdgeOp, 40, 0, 135, 0x1680000, 1, 2)}},
    {"type 12: lit edge around it", 12, 5, 40, 0, 0, 0, 0, true,
     Items{Copy(), Op(181, 100, 0)} + Tent(5, 1, 0) + Items{Step(AlphaEdgeOp, 40, 0, 135, 0x1680000, 0, 2)}},
    {"type 13: toned edge inside, the blur moved", 13, 5, 40, 0, 0, 0, 0, true,
     Items{Copy(), Op(181, 100, 0)} + Tent(5, 1, 0x870005) + Items{Step(AlphaEdgeOp, 40, 0, -1, 0x1680000, 1, 2)}},
    {"type 14", 14, 5, 40, 0, 0, 0, 0, true,
     Items{Copy(), Op(181, 100, 0)} + Tent(5, 1, 0x870005) + Items{Step(AlphaEdgeOp, 40, 0, -1, 0x1680000, 0, 2)}},
    {"type 15 without a second blur or highlight", 15, 3, -20, 17, 60, 0, 0, true,
     Items{Copy(), Op(181, 100, 0)} + CM(5) + Tent(3, 3, 0) +
         Items{Step(SmudgeDisplace, 20, 0x10000000), Op(17 | 0x28000000, 60, 0)}},
    {"type 16 with f 2: the strong highlight", 16, 3, 20, 17, 60, 2, 2, true,
     Items{Copy(), Op(181, 100, 0)} + CM(5) + Tent(3, 3, 0) + Items{Step(SmudgeDisplace, 20, 0x90000000)} +
         Tent(2, 2, 0) + Items{Op(182, 100, 0), Op(45, 64, 192), Op(17 | 0x28000000, 60, 0), Op(0x4100001, 100, 0)}},
    {"type 16 with f 1: the weak one", 16, 3, 20, 17, 60, 0, 1, true,
     Items{Copy(), Op(181, 100, 0)} + CM(5) + Tent(3, 3, 0) +
         Items{Step(SmudgeDisplace, 20, 0x90000000), Op(182, 100, 0), Op(45, 32, 224), Op(17 | 0x28000000, 60, 0),
               Op(0x4100001, 100, 0)}},
    {"type 17 with a second blur and the lightening", 17, -3, 20, 17, 60, 4, 1, true,
     kClouds7600 + kSaveBAfterClouds + CM(5) + Tent(3, 0x40000003, 0) +
         Items{Step(SmudgeDisplace, 20, 0xB0000000)} + Tent(4, 0, 0) +
         Items{Op(17 | 0x8000000, 60, 0), Op(0x810000C, 100, 0)}},
    {"type 17 plain", 17, 3, 20, 17, 60, 0, 0, true,
     kClouds7600 + kSaveBAfterClouds + CM(5) + Tent(3, 3, 0) +
         Items{Step(SmudgeDisplace, 20, 0xB0000000), Op(17 | 0x8100000, 60, 0)}},
    {"type 18 with a 70: box radius 64", 18, 70, 20, 17, 60, 0, 0, true,
     Items{Copy(), Op(181, 100, 0)} + Tent(70, 2, 0) +
         Items{Op(180, 100, 0), Op(0x8000001, 0, 0), Step(SmudgeDisplace, 20, 0x80000000),
               Step(BoxBlur, 64, -100, 0, 0, 0), Op(136, 200, 0), Op(18, 100, 0), Op(17 | 0x8000000, 60, 0),
               Op(0x100001, 100, 0)}},
    {"type 19 with a -64: box radius 64 from 64 squared", 19, -64, 20, 17, 60, 0, 0, true,
     Items{Copy(), Op(181, 100, 0)} + Tent(64, 0x40000002, 0) +
         Items{Op(180, 100, 0), Op(0x2000001, 0, 0), Step(SmudgeDisplace, 20, 0x80000000),
               Step(BoxBlur, 64, -100, 0, 0, 0), Op(136, 200, 0), Op(18, 100, 0), Op(17 | 0x8000000, 60, 0),
               Op(0x100001, 100, 0)}},
    {"type 20: the smear keeps the sign of a * 100 / 8", 20, -9, 40, 17, 0, 0, 0, true,
     Items{Step(RankFilter, 1, 50), Op(181, 100, 0), Step(WindowMean, 8, -100, 0x80000000, 0), Op(79, 0x10000190, 0),
           Op(2, 100, 0)} +
         kClouds7600 + Tent(-9, 0, 0) + Items{Op(158, 2, 1)} + Tent(-9, 0, 0) +
         Items{Step(SmudgeDisplace, -112, 0xA0000000), Op(22, 100, 0), Op(0x8000012, 100, 0)} + CM(6) +
         Items{Step(ShadeRelief, 2, 1, 40, 135, 1275), Op(135, 50, 75), Op(17 | 0x8000000, 100, 0)}},
    {"type 21", 21, -3, 10, 0, 0, 0, 0, true,
     kClouds7600 + kSaveBAfterClouds + Tent(4, 0x40000000, 0) + Items{Op(158, 7, 1)} + Tent(4, 0x40000000, 0) +
         Items{Step(SmudgeDisplace, 5, 0xA0000000), Op(22, 100, 0), Op(0x8100012, 100, 0)}},
    {"type 22", 22, 3, 150, 0, 0, 0, 0, true,
     Items{Step(RankFilter, 2, 50), Post({{kSecondType, 31}, {kSecondP1, 8}, {kSecondP2, 200}}), Op(181, 100, 0),
           Op(1, 0, 0)} +
         Tent(4, 0, 0) +
         Items{Copy(), Post({{kOutlineType, 0x40000E}, {kOutlineRadius, 4}, {kOutlineAmount, 300}, {kSecondType, 1}}),
               Step(WindowMean, 4, 400, 800, 0), Post({{kSaturationSecond, 25}}), Step(SmoothingFilter, 6, 16, 0), Again(),
               Op(0x8000001, 100, 0)}},
    {"type 23: the two-colour light", 23, -3, 5, 0, 0, 0, 0, true,
     Tent(3, int32_t(0x80000000u), 0) + Items{Op(0x200000B5, 100, 0)} + Tent(3, int32_t(0x80000000u), 0) +
         Items{Post({{StageWord(109), -128}}), Copy(),
               Post({{kOutlineType, 1}, {kOutlineRadius, 2}, {kOutlineAmount, 60}, {kSecondType, 42},
                     {kSecondP1, 0x1676464}, {kSecondP2, 0x1676464}}),
               Op(0x8100002, 100, 0)}},
    {"type 24: b * (a + 1) / 4 keeps its sign", 24, 3, -5, 17, 60, 0, 0, true,
     kClouds7600 + kSaveBAfterClouds + CM(5) + Tent(3, 3, 0) +
         Items{Step(SmudgeDisplace, -5, 0xB0000000), Op(179, 100, 0), Op(0x8000001, 0, 0), Step(BoxBlur, 3, -75, 0, 0, 0),
               Op(0x22020013, 100, 0), Op(0x400000C, 100, 0), Op(0x8100001, 100, 0)}},
    {"type 25 blends with c and d", 25, 3, 5, 17, 60, 0, 0, true,
     kClouds7600 + kSaveBAfterClouds + CM(5) + Tent(3, 3, 0) +
         Items{Step(SmudgeDisplace, 5, 0xB0000000), Op(179, 100, 0), Op(0x8000001, 0, 0), Step(BoxBlur, 3, -75, 0, 0, 0),
               Op(0x22020013, 100, 0), Op(0x400000C, 100, 0), Op(17 | 0x8100000, 60, 0)}},
    {"type 26", 26, 3, 5, 17, 60, 0, 0, true,
     kClouds7600 + kSaveBAfterClouds + CM(5) + Tent(3, 3, 0) +
         Items{Step(SmudgeDisplace, 5, 0xB0000000), Op(179, 100, 0), Op(0x8000001, 0, 0)} + Tent(3, 0, 0) +
         Items{Op(0x22000016, 100, 0), Op(0x8100001, 100, 0)}},
    {"type 27 blends vividly", 27, 2, 3, 17, 60, 0, 0, true, S(2, 3, 21, 100)},
    {"type 28 normally", 28, 2, 3, 17, 60, 0, 0, true, S(2, 3, 1, 100)},
    {"type 29 at half dose", 29, -2, 3, 17, 60, 0, 0, true, S(-2, 3, 1, 50)},
    {"type 30 with a negative c as type 27", 30, 2, 3, -1, 60, 0, 0, true, S(2, 3, 21, 100)},
    {"type 30 with c and d as passed", 30, 2, 3, 17, 60, 0, 0, true, S(2, 3, 17, 60)},
    {"type 31: clouds of seed d + 10,000 in colour", 31, -2, 3, 17, 60, 0, 0, true,
     Items{Step(RenderClouds, 0x80000003, 0, 100, 0x1676432, 0, 10060, 1)} + kSaveBAfterClouds + CM(5) + Tent(2, 3, 0) +
         Items{Step(SmudgeDisplace, 9, 0x90000000), Op(17 | 0x8100000, 100, 0)}},
    {"type 32: the calm-shape texture shaded as a relief, then smoothed", 32, 16, 50, 0, 0, 0, 0, false,
     Items{Step(SketchTexture, 1), Copy(),
           Post({{kOutlineType, 0x320015}, {kOutlineRadius, 4}, {kOutlineAmount, 150}, {kSecondType, 28}}),
           Step(SmoothingFilter, 4, 16, 0), Again(), Step(ScatterSmooth, 0, 100, 0, 64)}},
    {"type 33: two outline passes, the second with the texture shading", 33, 5, 40, 0, 0, 0, 0, false,
     Items{Step(RankFilter, 2, 50), Copy(),
           Post({{kOutlineType, 0x20000F}, {kOutlineRadius, 2}, {kOutlineAmount, 50}, {kSecondType, 1}, {StageWord(80), -200}}),
           Copy(), Post({{kOutlineType, 0x100015}, {kOutlineRadius, 8}, {kOutlineAmount, 120}, {kSecondType, 28}})} +
         Tent(5, 0, 0) +
         Items{Step(BoxBlur, 32, -100, 0, 0, 0), Op(79, int32_t(0xFF140064u), 0), Op(2, 100, 0),
               Step(ScatterSmooth, 0, 200, 0, 64)}},
    {"type 34: a drawing on paper, lightened", 34, 3, 7, 0, 0, 0, 0, false,
     Tent(3, 0, 0) + Items{Copy(),
                           Post({{kOutlineType, int32_t(0xFFF0000Fu)}, {kOutlineRadius, 1}, {kOutlineAmount, 42},
                                 {kSecondType, 39}}),
                           Op(12, 50, 0)}},
    {"type 35: the height lit from the upper left", 35, 3, -7, 17, 60, 0, 0, true,
     Items{Copy(), Op(181, 100, 0)} + CM(5) + Tent(3, 3, 0) +
         Items{Step(ShadeRelief, 0, 1, 14, 315, 1275), Op(17 | 0x8100000, 60, 0)}},
};

// Names are built from the index and type number only, because the description strings contain
// spaces that gtest does not accept in test names. The index keeps repeated types such as 3, 16,
// 17 and 30 apart.
INSTANTIATE_TEST_SUITE_P(Types, ReliefRecipeRecording, ::testing::ValuesIn(kRecipeCases),
                         [](const ::testing::TestParamInfo<RecipeCase>& info) {
                             return "case" + std::to_string(info.index) + "_type" + std::to_string(info.param.type);
                         });

// A grey step edge: columns 0 and 1 at 50, columns 2 and 3 at 200, on every
// line, so the first and last lines read the ring's edge.
DibPtr stepEdge() {
    // kDibNoFill leaves the pixels unset. The loop below writes all 12 of them.
    DibPtr dib = createDib32(4, 3, kDibNoFill);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) dib->row(y)[x] = x < 2 ? testing::opaque(50, 50, 50) : testing::opaque(200, 200, 200);
    return dib;
}

TEST(ReliefRecipeBytes, LumaDifferenceTypesOnAStepEdge) {
    // Light from 135: the samples lie (0.707, 0.707) ahead and behind, with
    // the 8-bit fractions 181 and 74. At column 1: (75 * 50 + 181 * 200) >> 8
    // = 156 against 50; at column 2: 200 against (182 * 50 + 74 * 200) >> 8 =
    // 93. The end columns read themselves: mid-grey. Type 2 looks the other way.
    struct Case {
        int32_t type;
        std::vector<int32_t> greys;  // per column
    } cases[] = {{1, {128, 234, 235, 128}}, {2, {128, 22, 21, 128}}};
    // The input is const and shared by both cases. Each run's result comes back in its own vector,
    // out.
    const DibPtr input = stepEdge();
    ImageEngine engine;
    for (const Case& c : cases) {
        const std::vector<uint32_t> out = testing::runRecorded(engine, *input, [&](ImageEngine& e) {
            // Types 1 and 2 record no tent (see their table rows), so the relief reads the step
            // edge itself. Here a is 1 and b is 100, with blend kNormal at 100.
            ReliefRecipe(e, ReliefType(c.type), 1, 100, kNormal, 100, 0, 0);
        });
        // 4 x 3 pixels, read row by row.
        ASSERT_EQ(out.size(), 12u);
        // i % 4 is the column. All three rows expect the same greys, since every line of the input
        // is the same.
        for (int32_t i = 0; i < 12; ++i)
            EXPECT_EQ(out[size_t(i)], testing::opaque(c.greys[size_t(i % 4)], c.greys[size_t(i % 4)], c.greys[size_t(i % 4)]))
                << "type " << c.type << " pixel " << i;
    }
}

TEST(ReliefRecipeBytes, FlatPicturesAndUnknownTypes) {
    // A uniform grey 100 picture has no slope anywhere, so every output pixel of a case should be
    // one level.
    DibPtr flat = createDib32(4, 3, kDibNoFill);
    for (size_t i = 0; i < flat->pixelCount(); ++i) flat->pixels[i] = testing::opaque(100, 100, 100);
    struct Case {
        const char* name;
        int32_t type;
        uint32_t expected;
    } cases[] = {
        {"a flat height shades to the flat level 127", 35, testing::opaque(127, 127, 127)},
        {"the same with the light from 135", 5, testing::opaque(127, 127, 127)},
        {"no slope in the luma difference: mid-grey", 1, testing::opaque(128, 128, 128)},
        {"an unknown type leaves the picture", 36, testing::opaque(100, 100, 100)},
    };
    ImageEngine engine;
    for (const Case& c : cases) {
        const std::vector<uint32_t> out = testing::runRecorded(
            engine, *flat, [&](ImageEngine& e) { ReliefRecipe(e, ReliefType(c.type), 2, 100, kNormal, 100, 0, 0); });
        // The whole 12-pixel output is compared at once. Types 35 and 5 land on 127 and type 1 on
        // 128. Type 36 records nothing, so the input bytes come back unchanged.
        EXPECT_EQ(out, std::vector<uint32_t>(12, c.expected)) << c.name;
    }
}

TEST(ReliefRecipeBytes, AlphaEdgeTypeLaysTheSavedPictureOverItsEdge) {
    // Type 12 with radius 0 and opacity 100 is AlphaEdgeOp lit from 135 over
    // copy B, which holds the unchanged picture.
    DibPtr shape = createDib32(4, 3, kDibNoFill);
    // Alpha per pixel, row by row, covering 0, partial values and 255.
    constexpr int32_t kAlpha[3][4] = {{0, 64, 128, 255}, {32, 200, 255, 255}, {0, 100, 255, 180}};
    // RGB comes from small formulas reduced mod 256. The & 0xFFFFFF drops opaque's alpha so that
    // kAlpha can be ORed into the top byte.
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            shape->row(y)[x] = (testing::opaque((x * 67 + y * 29) % 256, (x * 13 + y * 101 + 50) % 256,
                                                (x * x * 7 + y * 53) % 256) & 0xFFFFFFu) | uint32_t(kAlpha[y][x]) << 24;
    ImageEngine engine;
    const std::vector<uint32_t> out = testing::runRecorded(engine, *shape, [](ImageEngine& e) {
        // UseAlpha is called on the engine ahead of ReliefRecipe, inside the same recorded run.
        UseAlpha(e);
        ReliefRecipe(e, ReliefType::kOuterBevel, 0, 100, 0, 0, 0, 0);
    });
    // The two input pixels with alpha 0, at indices 0 and 8, come out with alpha 0 too. Every
    // other pixel, including those with partial alpha such as 32 or 64, comes out at 0xFF.
    EXPECT_EQ(out, (std::vector<uint32_t>{0x00CBD5CB, 0xFFBBB9A5, 0xFFBC9C82, 0xFFC9593F,
                                          0xFF80C48E, 0xFF74AF55, 0xFFA3B151, 0xFFE6BE74,
                                          0x0077FC98, 0xFF831577, 0xFFC01686, 0xFF021877}));
}

}  // namespace
}  // namespace kestrova
