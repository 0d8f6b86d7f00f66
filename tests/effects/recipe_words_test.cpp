// The named builders of the packed arguments recipes pass: each row gives the
// builder's fields and the integer the step must record, bit for bit, with
// the sign bit, negative halves and the largest values among them.

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

#include "effects/kit/ReliefRecipe.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

// Casting the unsigned literal lets rows whose top bit is set be written in hex. Since C++20 the
// conversion to int32_t is defined modulo 2^32.
constexpr int32_t bits(uint32_t word) { return int32_t(word); }

using enum BrushKind;
using enum StrokeDirectionCode;

// Comparing rows shows the kind in the low byte, with kSingle adding 0x100, kAllBestFit adding
// 0x04000000 and copy A adding 0x40000000. That is why 0x4400005f and 0x44000153 differ only in
// the kind and that one bit.
TEST(RecipeWords, BrushModes) {
    struct Row {
        BrushMode mode;
        int32_t word;
    } rows[] = {
        {{}, 0},
        // Wavy strokes along the luma's edges, finishing variant 3, from copy A.
        {{.kind = kWavyBrush, .finish = 3, .direction = kAllByLuma, .sample = BrushSample::kCopyA}, 0x40803043},
        {{.kind = kSatinStitch, .direction = kAllAtRandom, .sample = BrushSample::kCopyA}, 0x4200005f},
        {{.kind = kSatinStitch, .direction = kAllBestFit, .sample = BrushSample::kCopyA}, 0x4400005f},
        {{.kind = kSatinStitch, .direction = kTwoWaysBestFit, .sample = BrushSample::kCopyA}, 0x4440005f},
        {{.kind = kThirdLines,
          .colour = ColourSource::kSingle,
          .direction = kAllBestFit,
          .sample = BrushSample::kCopyA},
         0x44000153},
        {{.kind = kPencil, .finish = 4, .direction = kDiagonal, .sample = BrushSample::kCopyA}, 0x4020404a},
        {{.kind = kRing, .colour = ColourSource::kMaxSaturation, .sizesNotOrientations = true}, 0x1000070A},
        // The source sampled: the sign bit.
        {{.kind = kCircuitTrace,
          .colour = ColourSource::kSingle,
          .direction = kAllAtRandom,
          .sizesNotOrientations = true,
          .fillEvery = true,
          .sample = BrushSample::kSource},
         bits(0xb2000166u)},
        {{.kind = kPencil,
          .colour = ColourSource::kDarkest,
          .crossHatch = true,
          .direction = kDiagonal,
          .sample = BrushSample::kCopyA},
         0x40200d4a},
        {{.kind = kPastel, .colour = ColourSource::kMaxSaturation, .loose = true, .direction = kDiagonalJittered},
         0x0224075e},
        {{.kind = kStone, .finish = 5, .loose = true, .sample = BrushSample::kCopyA}, 0x40045065},
        {{.kind = kCrayon,
          .colour = ColourSource::kDarkest,
          .detailSet = true,
          .direction = kThreeFromHorizontal,
          .longStrokes = true},
         0x01f0055d},
        // Every field at its largest.
        {{.kind = BrushKind(255),
          .colour = ColourSource::kMaxSaturation,
          .crossHatch = true,
          .finish = 15,
          .loose = true,
          .detailSet = true,
          .direction = kFourWaysAtRandom,
          .longStrokes = true,
          .sizesNotOrientations = true,
          .fillEvery = true,
          .sample = BrushSample::kSource},
         bits(0xb774ffffu)},
        // A kind past 255 keeps to its byte instead of spilling into the colour source.
        {{.kind = BrushKind(0x1ff)}, 0xff},
        // Past 124 the kinds are read modulo 125, but recorded as given.
        {{.kind = BrushKind(129), .colour = ColourSource::kSingle, .direction = kAllBestFit}, 0x04000181},
    };
    // Every row is checked through both word() and the int32_t conversion, so the two paths must
    // agree.
    for (const Row& r : rows) {
        EXPECT_EQ(r.mode.word(), r.word) << std::hex << r.word;
        EXPECT_EQ(int32_t(r.mode), r.word) << std::hex << r.word;
    }
}

// What the builder packs, the primitive decodes into the same fields.
TEST(RecipeWords, BrushModeDecodesToItsFields) {
    const BrushMode mode{.kind = kDrawingPencil,
                         .colour = ColourSource::kMinContrast,
                         .crossHatch = true,
                         .loose = true,
                         .direction = kTwoWaysAtRandom,
                         .longStrokes = true,
                         .sizesNotOrientations = true};
    // The packed word goes back through the primitive's own decoder, so the builder and the
    // decoder must use the same bit layout.
    const BrushStrokesSettings s = DecodeBrushStrokes(mode.word(), 16, 0, 0, 1, 0);
    EXPECT_EQ(s.kind, int32_t(kDrawingPencil));
    EXPECT_EQ(s.stamp.colourSource, ColourSource::kMinContrast);
    EXPECT_TRUE(s.stamp.crossHatch);
    EXPECT_TRUE(s.stamp.loose);
    EXPECT_TRUE(s.stamp.longStrokes);
    // The sizesNotOrientations field decodes to the stamp's sizeSet flag.
    EXPECT_TRUE(s.stamp.sizeSet);
    // The direction is decoded from the same word. kTwoWaysAtRandom gives the random rule with
    // orientations 0 and 8.
    const StrokeDirection d = DecodeStrokeDirection(mode.word());
    EXPECT_EQ(d.rule, OrientationRule::kRandom);
    ASSERT_EQ(d.count, 2);
    EXPECT_EQ(d.orientations[0], 0);
    EXPECT_EQ(d.orientations[1], 8);
}

// Each builder puts its first field in the low 16 bits and its second in the high 16. For example,
// min 8 and max 16 give (16 << 16) | 8 = 0x100008.
TEST(RecipeWords, BrushHalves) {
    struct Row {
        int32_t built, word;
        const char* what;
    } rows[] = {
        {BrushSizes{.min = 13}.word(), 13, "a minimum alone"},
        {BrushSizes{.min = 8, .max = 16}.word(), 0x100008, "minimum low, maximum high"},
        {BrushSizes{.min = 2, .max = 64}.word(), 0x400002, ""},
        {BrushSizes{.min = 0xFFFF, .max = 0x7FFF}.word(), 0x7FFFFFFF, "the largest positive word"},
        {BrushSizes{.max = 0xFFFF}.word(), bits(0xFFFF0000u), "a high half that sets the sign bit"},
        {BrushWeights{}.word(), 0, "opaque, no spread"},
        {BrushWeights{.opacity = 80}.word(), 0x500000, ""},
        {BrushWeights{.spread = 8, .opacity = -100}.word(), bits(0xFF9C0008u), "darkened rims"},
        {BrushWeights{.spread = 256}.word(), 0x100, ""},
        {BrushWeights{.spread = -256, .opacity = -1}.word(), bits(0xFFFFFF00u), "a negative low half kept to 16 bits"},
        {BrushChances{.probability = 1000, .grain = 50}.word(), 0x3203E8, ""},
        {BrushChances{.probability = 10000, .grain = 75}.word(), 0x4B2710, ""},
        {BrushGrid{.step = 1}.word(), 1, ""},
        {BrushGrid{.step = 4, .scatter = 50}.word(), 0x320004, ""},
        {BrushEdges{.threshold = 220, .distance = -2}.word(), 0xDCFFFE, "distance low, signed"},
        {BrushEdges{.threshold = -40, .distance = 1}.word(), bits(0xFFD80001u), "a negative threshold"},
        {BrushEdges{.threshold = 300, .distance = 1}.word(), 0x12C0001, ""},
        {kBrushTwoPasses.word(), 0, "the random pass, then the filling pass"},
        {kBrushEveryPixel.word(), -1, "one pass over every pixel"},
    };
    // Rows with an empty description still print the expected word in hex if they fail.
    for (const Row& r : rows) EXPECT_EQ(r.built, r.word) << std::hex << r.word << " " << r.what;
}

// The operator sits in the low bits, storeLuma adds 0x4000, negate adds 0x8000 and the limit fills
// the high half. A dead zone is stored negated in the high half: 10 gives -(10 << 16) + 15.
TEST(RecipeWords, OutlineWords) {
    struct Row {
        OutlineWord outline;
        int32_t word;
    } rows[] = {
        {{.op = kOutlinePrewitt}, 15},
        {{.op = kOutlineSobel, .limit = 64}, 0x40000E},
        {{.op = kOutlineCross, .limit = 50}, 0x320015},
        {{.op = kOutlinePrewitt, .limit = 32}, 0x20000F},
        {{.op = kOutlineCross, .limit = 16}, 0x100015},
        {{.op = kOutlinePrewitt, .storeLuma = true}, 0x400F},
        {{.op = kOutlinePrewitt, .negate = true}, 0x800F},
        // A dead zone makes the word negative.
        {{.op = kOutlinePrewitt, .deadZone = 16}, bits(0xFFF0000Fu)},
        {{.op = kOutlinePrewitt, .deadZone = 10}, -(10 << 16) + 15},
        {{.op = kOutlineNone, .deadZone = 0x8000}, bits(0x80000000u)},
        // The largest limit with every option.
        {{.op = kOutlineOwnColour, .storeLuma = true, .negate = true, .limit = 0x7FFF}, 0x7FFFC01F},
    };
    for (const Row& r : rows) EXPECT_EQ(r.outline.word(), r.word) << std::hex << r.word;
    // The operator numbers the recipes name.
    static_assert(kOutlineLaplacian == 1 && kOutlineTowardsBottomRight == 5 && kOutlineTowardsBottom == 6 &&
                  kOutlineTowardsTopLeft == 9 && kOutlineSobel == 14 && kOutlinePrewitt == 15 &&
                  kOutlinePrewittHardLine == 17 && kOutlineNeighbourExcessSquared == 20 && kOutlineCross == 21 &&
                  kOutlineRelief == 22 && kOutlineMorphGradient == 23 && kOutlineRobertsSquared == 25 &&
                  kOutlineOutputSquared == 26);
    static_assert(kSecondAddOutline == 1 && kSecondVividness == 26 && kSecondTextureShade == 28 &&
                  kSecondSoftPosterise == 31 && kSecondEdgeImage == 38 && kSecondDrawingOnPaper == 39 &&
                  kSecondTwoColourLight == 42 && kSecondRainbowByTone == 44 && kSecondRainbowByPlace == 45);
}

// As 0x30F (Prewitt 15) and 0x81F (own colour 0x1F) show, the operator takes the low byte and the
// strong colour the byte above it.
TEST(RecipeWords, TaggingModes) {
    struct Row {
        int32_t mode, word;
    } rows[] = {
        {kTagEveryPixel, 0},
        {kTagDarkerThan, 256},
        {TagByStrength{}, 2816},  // the clearness, strong pixels blue
        {TagByStrength{.op = kOutlinePrewitt, .strong = kTagStrongGreen}, 0x30F},
        {TagByStrength{.op = kOutlineOwnColour, .strong = kTagStrongRedFromOperand}, 0x81F},
    };
    for (const Row& r : rows) EXPECT_EQ(r.mode, r.word) << r.word;
}

// The one-pass tent flag is the sign bit, the per-mille radius adds 0x40000000 and colour alpha
// adds 2. In an offset the distance fills the low half and the angle the high half: 5 and 135 give
// 0x870005.
TEST(RecipeWords, TentModesAndOffsets) {
    struct Row {
        int32_t built, word;
    } rows[] = {
        {kOnePassTent | kTentRadiusPerMille | kTentColourAlpha, bits(0xC0000002u)},
        {kOnePassTent | kTentColourAlpha, bits(0x80000002u)},
        {kOnePassTent, bits(0x80000000u)},
        {TentOffset{.distance = 5, .angle = 135}, 0x870005},
        {TentOffset{.distance = 10, .angle = 100}, 0x64000A},
        {TentOffset{.distance = -1}, 0xFFFF},             // a negative distance stays in the low half
        {TentOffset{.angle = -1}, bits(0xFFFF0000u)},     // a negative angle sets the sign bit
        {TentOffset{.distance = -1, .angle = -1}, -1},
        {TentOffset{.distance = 0x7FFF, .angle = 0x7FFF}, 0x7FFF7FFF},
    };
    for (const Row& r : rows) EXPECT_EQ(r.built, r.word) << std::hex << r.word;
}

TEST(RecipeWords, ReliefTypes) {
    struct Row {
        ReliefType type;
        int32_t number;
    } rows[] = {
        {ReliefType::kNone, 0},          {ReliefType::kLumaShade135, 1},    {ReliefType::kShade315, 7},
        {ReliefType::kShadeGrain, 10},   {ReliefType::kInnerBevel, 11},     {ReliefType::kOuterBevel, 12},
        {ReliefType::kDropShadow, 14},   {ReliefType::kSmear, 15},          {ReliefType::kSmearCopyA, 16},
        {ReliefType::kCloudsSmear, 17},  {ReliefType::kSmearOverCopyB, 18}, {ReliefType::kSmearByMark, 19},
        {ReliefType::kCloudRipples, 21}, {ReliefType::kCloudCarving, 24},   {ReliefType::kCloudsVivid, 27},
        {ReliefType::kCloudsNormal, 28}, {ReliefType::kShade315Blend, 35},
    };
    // The cast from the scoped enum pins each relief type to the number that recordings store.
    for (const Row& r : rows) EXPECT_EQ(int32_t(r.type), r.number);
}

}  // namespace
}  // namespace kestrova
