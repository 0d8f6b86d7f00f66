// The channel tone blocks (StageParams 0..124): the colour table built from
// the words, and the colour-table stage through RunPostStages.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/stages/PostStages.h"
#include "engine/stages/ToneBlocks.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::LineFixture;
using testing::px;
using testing::Rgb;
using testing::rgb;

constexpr int32_t kRed = 0, kGreen = 25, kBlue = 50, kLuma = 75, kAll = 100;

struct EntryCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> words;  // (index, value)
    int32_t block;                                   // first word of the block read back
    int32_t j;
    int32_t expected;
};

int32_t entry(const ToneBlockTable& t, int32_t block, int32_t j) {
    switch (block) {
    case kRed: return t.red[j];
    case kGreen: return t.green[j];
    case kBlue: return t.blue[j];
    default: return t.luma[j];
    }
}

TEST(ToneBlocks, EntriesFollowTheWordsInOrder) {
    const std::vector<EntryCase> cases = {
        {"gamma 50 squares", {{kRed + kGamma, 50}}, kRed, 128, 64},
        {"gamma 200 takes the root", {{kRed + kGamma, 200}}, kRed, 128, 180},
        {"gamma inherited from the all-colours block", {{kAll + kGamma, 50}}, kGreen, 128, 64},
        {"own word beats the all-colours block", {{kAll + kGamma, 50}, {kBlue + kGamma, 200}}, kBlue, 128, 180},
        {"luma block inherits nothing", {{kAll + kGamma, 50}}, kLuma, 128, 128},
        {"exponent curve, truncated", {{kRed + kExponentCurve, 100}}, kRed, 128, 191},
        {"gain curve", {{kRed + kGainCurve, 50}}, kRed, 100, 177},
        {"S-contrast curve", {{kRed + kContrastCurve, 100}}, kRed, 200, 231},
        {"linear contrast clamps", {{kRed + kLinearCurve, 50}}, kRed, 200, 255},
        {"input levels 0..255 are the identity", {{kRed + kInputLevels, 0x00FF0000}}, kRed, 77, 77},
        {"input levels 64..192 stretch, truncating", {{kRed + kInputLevels, (192 << 16) | 64}}, kRed, 128, 127},
        {"input levels below the range", {{kRed + kInputLevels, (192 << 16) | 64}}, kRed, 40, 0},
        {"input levels 64..192 at 100", {{kRed + kInputLevels, (192 << 16) | 64}}, kRed, 100, 71},
        {"input levels with equal ends give 0", {{kRed + kInputLevels, (90 << 16) | 90}}, kRed, 200, 0},
        {"output levels 50..200", {{kRed + kOutputLevels, (200 << 16) | 50}}, kRed, 128, 125},
        {"output levels keep their order when reversed", {{kRed + kOutputLevels, (50 << 16) | 200}}, kRed, 255, 200},
        {"inversion threshold -1 inverts only 255", {{kRed + kInversionThreshold, -1}}, kRed, 255, 0},
        {"inversion threshold -1 keeps 254", {{kRed + kInversionThreshold, -1}}, kRed, 254, 254},
        {"inversion threshold 256 inverts everything", {{kRed + kInversionThreshold, 256}}, kRed, 200, 55},
        {"inversion threshold 100 keeps 100", {{kRed + kInversionThreshold, 100}}, kRed, 100, 100},
        {"two repetitions: triangle wave", {{kRed + kRepetitions, 2}}, kRed, 200, 110},
        {"two repetitions at 64", {{kRed + kRepetitions, 2}}, kRed, 64, 128},
        {"repetition phase far below zero stays in range", {{kRed + kRepetitions, 2}, {kRed + kRepetitionPhase, -6000}}, kRed, 0, 120},
        {"two levels split at 128", {{kRed + kLevels, 2}}, kRed, 128, 255},
        {"two levels: 127 is dark", {{kRed + kLevels, 2}}, kRed, 127, 0},
        {"binarise at 100: 99", {{kRed + kBinaryThreshold, 100}}, kRed, 99, 0},
        {"binarise at 100: 100", {{kRed + kBinaryThreshold, 100}}, kRed, 100, 255},
        {"four levels", {{kRed + kLevels, 4}}, kRed, 100, 85},
        {"level count 1 is off", {{kRed + kLevels, 1}}, kRed, 100, 100},
        {"addend clamps", {{kRed + kAddend, 100}}, kRed, 200, 255},
        {"multiplier", {{kRed + kMultiplier, 2}}, kRed, 100, 200},
        {"divisor truncates", {{kRed + kMultiplier, -3}}, kRed, 200, 66},
        {"modulus", {{kRed + kModulus, 100}}, kRed, 250, 50},
        {"and mask", {{kRed + kAndMask, 0xF0}}, kRed, 0xAB, 0xA0},
        {"or mask", {{kRed + kOrMask, 0x0F}}, kRed, 0xA0, 0xAF},
        {"xor mask", {{kRed + kXorMask, 0xFF}}, kRed, 0x0F, 0xF0},
        {"shift left drops the high bit", {{kRed + kShift, 2}}, kRed, 0x81, 0x04},
        {"shift right", {{kRed + kShift, -2}}, kRed, 0x81, 0x20},
        {"rotation left", {{kRed + kRotation, 1}}, kRed, 0x81, 0x03},
        {"rotation right", {{kRed + kRotation, -1}}, kRed, 0x81, 0xC0},
        {"lower bound", {{kRed + kLowerBound, 50}}, kRed, 10, 50},
        {"upper bound", {{kRed + kUpperBound, 100}}, kRed, 200, 100},
        {"bit reversal", {{kRed + kBitReversal, 1}}, kRed, 0xC1, 0x83},
        // Order: the multiplier runs before the mask.
        {"multiplier then and mask", {{kRed + kMultiplier, 2}, {kRed + kAndMask, 0x0F}}, kRed, 0x45, 0x0A},
    };
    for (const EntryCase& c : cases) {
        std::array<int32_t, kStageParamWords> words{};
        for (auto [index, value] : c.words) words[index] = value;
        ToneBlockTable table{};
        BuildToneBlockTable(words.data(), table);
        EXPECT_EQ(entry(table, c.block, c.j), c.expected) << c.name;
    }
}

TEST(ToneBlocks, AllZeroIsTheIdentityAndChangesNothing) {
    std::array<int32_t, kStageParamWords> words{};
    ToneBlockTable table{};
    BuildToneBlockTable(words.data(), table);
    EXPECT_EQ(table.changes, 0);
    for (int32_t j = 0; j < 256; ++j) ASSERT_EQ(table.red[j], j);
    words[kRed + kInputLevels] = 0x00FF0000;  // a neutral setting in a non-neutral word
    BuildToneBlockTable(words.data(), table);
    EXPECT_EQ(table.changes, 0);
}

struct ApplyCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> words;
    Rgb in, expected;
};

TEST(ToneBlocks, TheColourTableStageShiftsByTheLumaThenMapsEachChannel) {
    const std::vector<ApplyCase> cases = {
        {"no words: unchanged", {}, {200, 100, 50}, {200, 100, 50}},
        // Luma 124 + 20: every channel moves by 20, the hue stays.
        {"luma addend shifts all channels", {{kLuma + kAddend, 20}}, {200, 100, 50}, {220, 120, 70}},
        {"luma shift, then red inverted", {{kLuma + kAddend, 20}, {kRed + kInversionThreshold, 256}}, {200, 100, 50}, {35, 120, 70}},
        {"all-colours gamma 50", {{kAll + kGamma, 50}}, {128, 128, 128}, {64, 64, 64}},
        // The shift is clamped before the channel lookup.
        {"shift past white", {{kLuma + kAddend, 100}}, {250, 250, 250}, {255, 255, 255}},
    };
    for (const ApplyCase& c : cases) {
        LineFixture f(1);
        StepRecord& step = f.engine.run.steps.records[0];
        for (auto [index, value] : c.words) step.stageParams[index] = value;
        f.output[0] = px(c.in.red, c.in.green, c.in.blue, 77);
        RunPostStages(f.engine, 0);
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
        EXPECT_EQ(f.output[0].alpha, 77) << c.name;
    }
}

}  // namespace
}  // namespace kestrova
