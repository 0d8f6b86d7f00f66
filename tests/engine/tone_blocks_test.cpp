// The channel tone blocks (StageParams 0..124): the colour table built from
// the words, and the colour-table stage through RunPostStages.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/stages/PostStages.h"
#include "engine/stages/ToneBlocks.h"
#include "tests/engine/ColourOpFixture.h"
#include "tests/engine/ToneBlockWords.h"

namespace kestrova {
namespace {

using testing::allColoursBlock;
using testing::blueBlock;
using testing::greenBlock;
using testing::LineFixture;
using testing::lumaBlock;
using testing::px;
using testing::Rgb;
using testing::redBlock;
using testing::rgb;

// A single entry check: the listed words are written into an otherwise zero parameter array, and
// the named block's table is then read at input j.
struct EntryCase {
    const char* name;
    std::vector<std::pair<StageWord, int32_t>> words;
    ToneBlock block;  // the block read back
    int32_t j;
    int32_t expected;
};

// Any block other than red, green or blue reads the luma table.
int32_t entry(const ToneBlockTable& t, ToneBlock block, int32_t j) {
    switch (block) {
    case kRedBlock: return t.red[j];
    case kGreenBlock: return t.green[j];
    case kBlueBlock: return t.blue[j];
    default: return t.luma[j];
    }
}

// Output levels 50..200 map 128 to 50 + 128 * 150 / 255 = 125. A negative multiplier divides: 200
// / 3 = 66. Shifts and rotations stay within eight bits, so 0x81 << 2 keeps only 0x04, and
// rotating 0x81 left brings the high bit round to 0x03. Bit reversal turns 0xC1 into 0x83, and the
// modulus turns 250 into 50.
TEST(ToneBlocks, EntriesFollowTheWordsInOrder) {
    // Gamma 50 squares the normalised value: 255 * (128 / 255)^2 = 64.25, stored as 64. Gamma 200
    // takes the root: 255 * sqrt(128 / 255) = 180.7, stored as 180. Level words hold the upper end
    // above bit 16 and the lower end below it. So (192 << 16) | 64 maps 128 to (128 - 64) * 255 /
    // 128 = 127.5, truncated to 127, and maps 100 to 36 * 255 / 128 = 71.
    const std::vector<EntryCase> cases = {
        {"gamma 50 squares", {{redBlock(kGamma), 50}}, kRedBlock, 128, 64},
        {"gamma 200 takes the root", {{redBlock(kGamma), 200}}, kRedBlock, 128, 180},
        {"gamma inherited from the all-colours block", {{allColoursBlock(kGamma), 50}}, kGreenBlock, 128, 64},
        {"own word beats the all-colours block", {{allColoursBlock(kGamma), 50}, {blueBlock(kGamma), 200}},
         kBlueBlock, 128, 180},
        {"luma block inherits nothing", {{allColoursBlock(kGamma), 50}}, kLumaBlock, 128, 128},
        {"exponent curve, truncated", {{redBlock(kExponentCurve), 100}}, kRedBlock, 128, 191},
        {"gain curve", {{redBlock(kGainCurve), 50}}, kRedBlock, 100, 177},
        {"S-contrast curve", {{redBlock(kContrastCurve), 100}}, kRedBlock, 200, 231},
        {"linear contrast clamps", {{redBlock(kLinearCurve), 50}}, kRedBlock, 200, 255},
        {"input levels 0..255 are the identity", {{redBlock(kInputLevels), 0x00FF0000}}, kRedBlock, 77, 77},
        {"input levels 64..192 stretch, truncating", {{redBlock(kInputLevels), (192 << 16) | 64}}, kRedBlock, 128, 127},
        {"input levels below the range", {{redBlock(kInputLevels), (192 << 16) | 64}}, kRedBlock, 40, 0},
        {"input levels 64..192 at 100", {{redBlock(kInputLevels), (192 << 16) | 64}}, kRedBlock, 100, 71},
        {"input levels with equal ends give 0", {{redBlock(kInputLevels), (90 << 16) | 90}}, kRedBlock, 200, 0},
        {"output levels 50..200", {{redBlock(kOutputLevels), (200 << 16) | 50}}, kRedBlock, 128, 125},
        {"output levels keep their order when reversed", {{redBlock(kOutputLevels), (50 << 16) | 200}}, kRedBlock,
         255, 200},
        {"inversion threshold -1 inverts only 255", {{redBlock(kInversionThreshold), -1}}, kRedBlock, 255, 0},
        {"inversion threshold -1 keeps 254", {{redBlock(kInversionThreshold), -1}}, kRedBlock, 254, 254},
        {"inversion threshold 256 inverts everything", {{redBlock(kInversionThreshold), 256}}, kRedBlock, 200, 55},
        {"inversion threshold 100 keeps 100", {{redBlock(kInversionThreshold), 100}}, kRedBlock, 100, 100},
        {"two repetitions: triangle wave", {{redBlock(kRepetitions), 2}}, kRedBlock, 200, 110},
        {"two repetitions at 64", {{redBlock(kRepetitions), 2}}, kRedBlock, 64, 128},
        {"repetition phase far below zero stays in range",
         {{redBlock(kRepetitions), 2}, {redBlock(kRepetitionPhase), -6000}}, kRedBlock, 0, 120},
        {"two levels split at 128", {{redBlock(kLevels), 2}}, kRedBlock, 128, 255},
        {"two levels: 127 is dark", {{redBlock(kLevels), 2}}, kRedBlock, 127, 0},
        {"binarise at 100: 99", {{redBlock(kBinaryThreshold), 100}}, kRedBlock, 99, 0},
        {"binarise at 100: 100", {{redBlock(kBinaryThreshold), 100}}, kRedBlock, 100, 255},
        {"four levels", {{redBlock(kLevels), 4}}, kRedBlock, 100, 85},
        {"level count 1 is off", {{redBlock(kLevels), 1}}, kRedBlock, 100, 100},
        {"addend clamps", {{redBlock(kAddend), 100}}, kRedBlock, 200, 255},
        {"multiplier", {{redBlock(kMultiplier), 2}}, kRedBlock, 100, 200},
        {"divisor truncates", {{redBlock(kMultiplier), -3}}, kRedBlock, 200, 66},
        {"modulus", {{redBlock(kModulus), 100}}, kRedBlock, 250, 50},
        {"and mask", {{redBlock(kAndMask), 0xF0}}, kRedBlock, 0xAB, 0xA0},
        {"or mask", {{redBlock(kOrMask), 0x0F}}, kRedBlock, 0xA0, 0xAF},
        {"xor mask", {{redBlock(kXorMask), 0xFF}}, kRedBlock, 0x0F, 0xF0},
        {"shift left drops the high bit", {{redBlock(kShift), 2}}, kRedBlock, 0x81, 0x04},
        {"shift right", {{redBlock(kShift), -2}}, kRedBlock, 0x81, 0x20},
        {"rotation left", {{redBlock(kRotation), 1}}, kRedBlock, 0x81, 0x03},
        {"rotation right", {{redBlock(kRotation), -1}}, kRedBlock, 0x81, 0xC0},
        {"lower bound", {{redBlock(kLowerBound), 50}}, kRedBlock, 10, 50},
        {"upper bound", {{redBlock(kUpperBound), 100}}, kRedBlock, 200, 100},
        {"bit reversal", {{redBlock(kBitReversal), 1}}, kRedBlock, 0xC1, 0x83},
        // Order: the multiplier runs before the mask.
        {"multiplier then and mask", {{redBlock(kMultiplier), 2}, {redBlock(kAndMask), 0x0F}}, kRedBlock, 0x45, 0x0A},
    };
    for (const EntryCase& c : cases) {
        // Words not named in the case stay zero, which by the identity test below leaves their
        // setting neutral.
        std::array<int32_t, kStageParamWords> words{};
        for (auto [index, value] : c.words) words[index] = value;
        ToneBlockTable table{};
        BuildToneBlockTable(words.data(), table);
        // The case name is printed on failure, since every case shares this one loop.
        EXPECT_EQ(entry(table, c.block, c.j), c.expected) << c.name;
    }
}

TEST(ToneBlocks, AllZeroIsTheIdentityAndChangesNothing) {
    std::array<int32_t, kStageParamWords> words{};
    ToneBlockTable table{};
    BuildToneBlockTable(words.data(), table);
    // With no words set, changes is 0 and every entry equals its own index.
    EXPECT_EQ(table.changes, 0);
    for (int32_t j = 0; j < 256; ++j) ASSERT_EQ(table.red[j], j);
    words[redBlock(kInputLevels)] = 0x00FF0000;  // a neutral setting in a non-neutral word
    BuildToneBlockTable(words.data(), table);
    // Building again into the same table after setting a nonzero but neutral word still reports no
    // change, so changes follows the effect of the words, not whether they are set.
    EXPECT_EQ(table.changes, 0);
}

// One pixel goes through RunPostStages; the words go into the first step's stage parameters.
struct ApplyCase {
    const char* name;
    std::vector<std::pair<StageWord, int32_t>> words;
    Rgb in, expected;
};

TEST(ToneBlocks, TheColourTableStageShiftsByTheLumaThenMapsEachChannel) {
    // Inverting red after the +20 luma shift gives 255 - 220 = 35, so the luma shift runs before
    // the channel tables.
    const std::vector<ApplyCase> cases = {
        {"no words: unchanged", {}, {200, 100, 50}, {200, 100, 50}},
        // Luma 124 + 20: every channel moves by 20, the hue stays.
        {"luma addend shifts all channels", {{lumaBlock(kAddend), 20}}, {200, 100, 50}, {220, 120, 70}},
        {"luma shift, then red inverted", {{lumaBlock(kAddend), 20}, {redBlock(kInversionThreshold), 256}},
         {200, 100, 50}, {35, 120, 70}},
        {"all-colours gamma 50", {{allColoursBlock(kGamma), 50}}, {128, 128, 128}, {64, 64, 64}},
        // The shift is clamped before the channel lookup.
        {"shift past white", {{lumaBlock(kAddend), 100}}, {250, 250, 250}, {255, 255, 255}},
    };
    for (const ApplyCase& c : cases) {
        // A one-pixel line with one recorded step, whose stage parameters the case fills.
        LineFixture f(1);
        StepRecord& step = f.engine.run.steps.records[0];
        for (auto [index, value] : c.words) step.stageParams[index] = value;
        f.output[0] = px(c.in.red, c.in.green, c.in.blue, 77);
        // Runs the post stages for step 0 on the fixture's line, changing the output pixel in
        // place.
        RunPostStages(f.engine, 0);
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
        // The colour table stage touches only red, green and blue, so alpha 77 must come through
        // unchanged.
        EXPECT_EQ(f.output[0].alpha, 77) << c.name;
    }
}

}  // namespace
}  // namespace kestrova
