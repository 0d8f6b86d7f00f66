// The colour operation table (34..188) through ApplyColourOp on short lines.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/colour/ColourOperations.h"
#include "engine/core/BasicSteps.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::LineFixture;
using testing::px;
using testing::Rgb;
using testing::rgb;

// One pixel: L = input, U = output, result read from the output.
struct PixelCase {
    const char* name;
    int32_t operation, amount, extra;
    Rgb lower, upper, expected;
};

void runPixelCases(const std::vector<PixelCase>& cases) {
    for (const PixelCase& c : cases) {
        LineFixture f(1);
        f.input()[0] = px(c.lower.red, c.lower.green, c.lower.blue);
        f.output[0] = px(c.upper.red, c.upper.green, c.upper.blue);
        ApplyColourOp(f.engine, OpWord{c.operation}, c.amount, c.extra);
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name << " (op " << c.operation << ")";
    }
}

TEST(ColourOperations, ToneAndLevelCurves) {
    runPixelCases({
        {"invert", kInvert, 100, 0, {}, {10, 20, 30}, {245, 235, 225}},
        {"exponent curve, channels", kExponentTone, 100, 0, {}, {128, 128, 0}, {191, 191, 0}},
        // Luma mode adds the luma's change (124 -> 187) to every channel: hue kept.
        {"exponent curve, luma", kExponentTone, 100, 1, {}, {200, 100, 50}, {255, 163, 113}},
        {"gamma 0 is black", kGammaTone, 0, 0, {}, {200, 100, 50}, {0, 0, 0}},
        {"tint towards white", kTintThenContrast, 50, 0, {}, {100, 100, 100}, {177, 177, 177}},
        // Luma 168 clamped to 100: every channel moves by -68.
        {"luma clamp", kLumaClamp, 0, 100, {}, {250, 150, 50}, {182, 82, 0}},
        {"channel input range", kChannelInputRange, 50, 100, {}, {200, 75, 50}, {255, 127, 0}},
        {"channel input range, empty", kChannelInputRange, 60, 60, {}, {200, 75, 50}, {128, 128, 128}},
        {"brightness offset", kBrightnessOffset, 100, 0, {}, {200, 100, 50}, {255, 200, 150}},
        // ((4 * c) >> 8) * 255 / 3: truncation at each step.
        {"posterize 4", kPosterize, 4, 0, {}, {200, 100, 50}, {255, 85, 0}},
        {"posterize red only", kPosterizePerChannel, 4, 0, {}, {200, 100, 50}, {255, 100, 50}},
        {"periodic map", kPeriodicMap, 2, 0, {}, {100, 200, 0}, {200, 110, 0}},
        {"threshold at 128, luma 128", kThreshold, 128, 0, {}, {128, 128, 128}, {255, 255, 255}},
        {"threshold at 128, luma 127", kThreshold, 128, 0, {}, {127, 127, 127}, {0, 0, 0}},
        {"saturation -100 is luma grey", kSaturation, -100, 0, {}, {200, 100, 50}, {124, 124, 124}},
        {"saturation 0 leaves the pixel", kSaturation, 0, 0, {}, {200, 100, 50}, {200, 100, 50}},
        {"pure hue", kPureHue, 100, 0, {}, {200, 100, 50}, {255, 85, 0}},
        {"pure hue keeps grey", kPureHue, 100, 0, {}, {90, 90, 90}, {90, 90, 90}},
    });
}

TEST(ColourOperations, GammaHundredIsIdentity) {
    // A double power then truncation must not lose one on whole values.
    LineFixture f(16);
    for (int start = 0; start < 256; start += 16) {
        for (int i = 0; i < 16; ++i) f.output[i] = px(start + i, start + i, start + i);
        ApplyColourOp(f.engine, kGammaTone, 100, 0);
        for (int i = 0; i < 16; ++i) ASSERT_EQ(f.output[i].red, start + i);
    }
}

TEST(ColourOperations, TablesAreKeptPerArguments) {
    // Two curve operations of one step with different amounts keep their own
    // tables, on the first line and on later lines.
    LineFixture f(1);
    for (int line = 0; line < 2; ++line) {
        f.engine.run.cursor.firstLineOfStep = line == 0;
        f.output[0] = px(128, 128, 128);
        ApplyColourOp(f.engine, kExponentTone, 100, 0);
        EXPECT_EQ(f.output[0].red, 191) << line;
        f.output[0] = px(128, 128, 128);
        ApplyColourOp(f.engine, kExponentTone, 0, 0);
        EXPECT_EQ(f.output[0].red, 128) << line;
    }
}

TEST(ColourOperations, ChannelMoves) {
    runPixelCases({
        {"swap red and green of L", kChannelsGrb, 100, 0, {10, 20, 30}, {0, 0, 0}, {20, 10, 30}},
        {"exchange 4 keeps L", kChannelExchange, 100, 4, {10, 20, 30}, {0, 0, 0}, {10, 20, 30}},
        {"exchange 0 rotates", kChannelExchange, 100, 0, {10, 20, 30}, {0, 0, 0}, {30, 10, 20}},
        // Operation 165 lays L back over U as it is, here half way.
        {"channels kept", kChannelsKept, 50, 0, {10, 20, 30}, {110, 120, 130}, {60, 70, 80}},
        {"keep strongest", kKeepStrongest, 0, 0, {}, {200, 100, 200}, {200, 0, 200}},
        {"zero above the weakest", kKeepStrongest, 0, 1, {}, {200, 100, 200}, {0, 100, 0}},
        {"bit merge", kBitMerge, 0, 0, {1, 0, 1}, {200, 101, 50}, {201, 100, 51}},
        {"add", kAddLines, 0, 0, {200, 10, 0}, {100, 20, 0}, {255, 30, 0}},
        // Full difference L - U added to L (threshold 0, limit 255).
        {"detail add", kDetailAdd, int32_t(0xFF000064), 0, {100, 100, 100}, {50, 150, 100}, {150, 50, 100}},
        // A negative weight moves L towards U: all the way at -100, half way at
        // -50, at most 8 levels with an upper limit of 8.
        {"detail towards U", kDetailAdd, int32_t(0xFF00FF9C), 0, {100, 100, 100}, {50, 150, 100}, {50, 150, 100}},
        {"detail half way", kDetailAdd, int32_t(0xFF00FFCE), 0, {100, 100, 100}, {50, 150, 100}, {75, 125, 100}},
        {"detail limited", kDetailAdd, 0x0800FF9C, 0, {100, 100, 100}, {50, 150, 100}, {92, 108, 100}},
        // 200 + 150 = 350 folds back to 255 - 94.
        {"detail add folded", kDetailAddFolded, int32_t(0xFF000064), 0, {200, 0, 0}, {50, 0, 0}, {161, 0, 0}},
        {"relief difference", kReliefDifference, 100, 0, {100, 0, 50}, {50, 0, 50}, {178, 128, 128}},
    });
}

// Masks 61..70 taken from L, at dose 80 (w = 204) with L = (200, 100, 50) and
// U = (10, 220, 130). w multiplies the mix before the division by 255: on op
// 62's red, (52 * 200 + 204 * 13000 / 255) >> 8 = 81, where dividing the mix
// first would give (10400 + 204 * 50) >> 8 = 80. Every row has a channel that
// dividing first would make one lower.
TEST(ColourOperations, MasksFromTheLowerLine) {
    const Rgb l{200, 100, 50}, u{10, 220, 130};
    runPixelCases({
        {"mask 255 - channel", kInverseChannelMask, 80, 0, l, u, {167, 158, 101}},
        {"mask channel", kChannelMask, 80, 0, l, u, {81, 137, 62}},
        {"mask near mid-grey", kInverseMidDistanceMask, 80, 0, l, u, {134, 175, 75}},
        {"mask far from mid-grey", kMidDistanceMask, 80, 0, l, u, {113, 120, 88}},
        {"mask 255 - chroma", kInverseChromaMask, 80, 0, l, u, {137, 139, 76}},
        {"mask chroma", kChromaMask, 80, 0, l, u, {110, 156, 87}},
        {"mask 255 - max", kInverseMaxMask, 80, 0, l, u, {167, 120, 63}},
        {"mask max", kMaxMask, 80, 0, l, u, {81, 175, 100}},
        {"mask 255 - luma", kInverseLumaMask, 80, 0, l, u, {122, 149, 82}},
        {"mask luma", kLumaMask, 80, 0, l, u, {126, 146, 81}},
        // Full dose with the mask at 255 takes U whole; e != 0 shows the mask.
        {"channel mask at dose 100", kChannelMask, 100, 0, {255, 255, 255}, u, u},
        {"grey of the average mask", kInverseChannelMask, 80, 1, l, u, {138, 138, 138}},
    });
}

TEST(ColourOperations, WholePixelLineMoves) {
    struct Case {
        const char* name;
        int32_t operation, amount;
        int expected[4];  // red of each destination pixel
    } const cases[] = {
        {"reverse L", kReverse, 0, {4, 3, 2, 1}},
        {"shift ahead", kLineShift, -1, {20, 30, 40, 40}},
        {"shift behind", kLineShift, 2, {10, 10, 10, 20}},
    };
    for (const Case& c : cases) {
        LineFixture f(4);
        for (int i = 0; i < 4; ++i) {
            f.input()[i] = px(i + 1, 0, 0);
            f.output[i] = px(10 * (i + 1), 0, 0);
        }
        ApplyColourOp(f.engine, OpWord{c.operation}, c.amount, 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f.output[i].red, c.expected[i]) << c.name << " pixel " << i;
    }
}

TEST(ColourOperations, SnapToTheNearerLevel) {
    // L (the source operand) and U (the output) are a local minimum and maximum;
    // the input pixel snaps to the nearer one. Taking the farther one drew
    // dark halos on the bright side of every edge and bright ones on the dark.
    struct Case {
        const char* name;
        ColourOperation operation;
        Rgb input, expected;
    } const cases[] = {
        {"luma 100 is nearer 120 than 60", kNearerLuma, {100, 100, 100}, {120, 120, 120}},
        {"luma 70 is nearer 60", kNearerLuma, {70, 70, 70}, {60, 60, 60}},
        {"luma 90 ties: L", kNearerLuma, {90, 90, 90}, {60, 60, 60}},
        {"each channel its own way", kNearerChannel, {100, 70, 100}, {120, 60, 120}},
    };
    for (const Case& c : cases) {
        LineFixture f(1);
        f.input()[0] = px(c.input.red, c.input.green, c.input.blue);
        f.setSource(0, px(60, 60, 60));
        f.output[0] = px(120, 120, 120);
        ApplyColourOp(f.engine, c.operation | kOperandSource, 100, 0);
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
    }
}

TEST(ColourOperations, ColourSpaces) {
    runPixelCases({
        // Red: Y = 0.299 * 255, Cb below the middle, Cr at the top.
        {"to luma and differences", kToLumaDifferences, 0, 0, {}, {255, 0, 0}, {76, 84, 255}},
        {"to hue, chroma, value (green)", kToHueChromaValue, 0, 0, {}, {0, 255, 0}, {85, 255, 255}},
        {"from hue, chroma, value (red)", kFromHueChromaValue, 0, 0, {}, {0, 255, 255}, {255, 0, 0}},
        {"tint with mid grey gives luma", kTint, 100, 0x808080, {}, {200, 100, 50}, {124, 124, 124}},
        {"four colours", kFourColourQuantise, 0, 0, {}, {200, 100, 50}, {0, 128, 0}},
        {"gradient map black to white", kTwoColourGradientMap, 0, 0xFFFFFF, {}, {200, 100, 50}, {124, 124, 124}},
    });
}

TEST(ColourOperations, SpecialCases) {
    // Opaque: colours unchanged, alpha 255.
    {
        LineFixture f(1);
        f.output[0] = px(200, 100, 50, 3);
        ApplyColourOp(f.engine, kOpaque, 0, 0);
        EXPECT_EQ(rgb(f.output[0]), (Rgb{200, 100, 50}));
        EXPECT_EQ(f.output[0].alpha, 255);
    }
    // Nearest input colour: a = 0 takes the input pixel, a above 8 acts as 8.
    for (int amount : {0, 20}) {
        LineFixture f(1);
        f.input()[0] = px(1, 2, 3);
        f.ring[0][8] = px(200, 100, 50);  // line -8: only within reach of 8
        f.output[0] = px(201, 100, 50);
        ApplyColourOp(f.engine, kNearestInputColour, amount, 0);
        EXPECT_EQ(rgb(f.output[0]), amount == 0 ? (Rgb{1, 2, 3}) : (Rgb{200, 100, 50})) << amount;
    }
    // Wavy frames with e = 0 copy U.
    for (ColourOperation operation : {kWavyFrameMarked, kWavyFrame}) {
        LineFixture f(1);
        f.output[0] = px(201, 100, 51);
        ApplyColourOp(f.engine, operation, 100, 0);
        EXPECT_EQ(rgb(f.output[0]), (Rgb{201, 100, 51})) << operation;
    }
    // Hatching at a = 0 is the plain luma grey; at 100 only black and white.
    for (int amount : {0, 100}) {
        LineFixture f(4);
        for (int i = 0; i < 4; ++i) f.output[i] = px(60 * i, 60 * i, 60 * i);
        ApplyColourOp(f.engine, kLumaHatching, amount, 1 | 3 << 16);
        for (int i = 0; i < 4; ++i) {
            if (amount == 0) {
                EXPECT_EQ(f.output[i].red, 60 * i);
            } else {
                EXPECT_TRUE(f.output[i].red == 0 || f.output[i].red == 255) << i;
            }
        }
    }
}

// Aged tone (op 105) without border, noise or MarkPlane, on a grey of 128
// and on (200, 100, 50) of luma 124. The colour word (hue, saturation, value)
// tones the luma: hue 30 at full saturation is (255, 127, 0) of luma 150, so
// its differences (+105, -23, -150) are added by the saturation percent; the
// value then takes the result towards black or white as colour values do.
TEST(ColourOperations, RingShadeDarkensTheLowerLineByTheSoftenedInput) {
    // L, a constant red 255, green 200, blue 128, times the input softened
    // 1-2-1 over the lines above and below: red (255 + 2 x 255 + 255) / 4 = 255,
    // green (0 + 2 x 255 + 0) / 4 = 127, blue (100 + 2 x 100 + 200) / 4 = 125.
    LineFixture f(1);
    f.ring[7][8] = px(255, 0, 100);
    f.input()[0] = px(255, 255, 100);
    f.ring[9][8] = px(255, 0, 200);
    f.output[0] = px(9, 9, 9);
    ApplyColourOp(f.engine, kRingNeighbourhood | kOperandConstant, 100, 0x0080C8FF);
    EXPECT_EQ(rgb(f.output[0]), (Rgb{255, 200 * 127 / 255, 128 * 125 / 255}));
    // At no weight U stays.
    f.output[0] = px(9, 9, 9);
    ApplyColourOp(f.engine, kRingNeighbourhood | kOperandConstant, 0, 0x0080C8FF);
    EXPECT_EQ(rgb(f.output[0]), (Rgb{9, 9, 9}));
}

TEST(ColourOperations, AgedToneFollowsHueSaturationAndValue) {
    const struct {
        const char* name;
        int32_t hue, saturation, value;
        Rgb grey, orange;
    } cases[] = {
        {"defaults: a light sepia", 30, 20, 50, {149, 124, 98}, {145, 120, 94}},
        {"saturation 0: the luma alone", 30, 0, 50, {128, 128, 128}, {124, 124, 124}},
        {"saturation 100: the full hue", 30, 100, 50, {233, 105, 0}, {229, 101, 0}},
        {"no hue: grey at any saturation", -1, 100, 50, {128, 128, 128}, {124, 124, 124}},
        {"value 75: halfway to white", 30, 20, 75, {202, 189, 176}, {200, 187, 174}},
        {"value 25: halfway to black", 30, 20, 25, {74, 62, 49}, {72, 60, 47}},
        {"value 100: white", 30, 20, 100, {255, 255, 255}, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        LineFixture f(2);
        f.output[0] = px(128, 128, 128);
        f.output[1] = px(200, 100, 50);
        ApplyColourOp(f.engine, kAgedToneWornBorder, 0, (c.hue + 360) << 16 | c.saturation << 8 | c.value);
        EXPECT_EQ(rgb(f.output[0]), c.grey) << c.name;
        EXPECT_EQ(rgb(f.output[1]), c.orange) << c.name;
    }
}

// The elliptic weight keeps U at the region centre and fades it to black
// outside the ellipse, whatever the input line holds; e = 100 doubles the
// vertical radius.
TEST(ColourOperations, EllipticWeightFadesToBlackOutside) {
    DibPtr picture = createDib32(21, 21, kDibNoFill);
    for (int32_t i = 0; i < 21 * 21; ++i) picture->pixels[i] = 0xFF00FF00u;  // the input: green
    for (int32_t extra : {50, 100}) {
        ImageEngine engine;
        const std::vector<uint32_t> out = testing::runRecorded(engine, *picture, [extra](ImageEngine& e) {
            CopyInputToOutput(e, {});
            ApplyColourOp(e, kInvert, 100, 0);  // U: magenta
            ApplyColourOp(e, kEllipticWeight, 50, extra);
        });
        ASSERT_EQ(out.size(), 21u * 21u);
        EXPECT_EQ(out[10 * 21 + 10], 0xFFFF00FFu) << extra;       // the centre keeps U
        EXPECT_EQ(out[0], 0xFF000000u) << extra;                  // a corner is black, never green
        EXPECT_EQ(out[10 * 21 + 20], 0xFF000000u) << extra;       // past the horizontal radius
        EXPECT_EQ(out[16 * 21 + 10] == 0xFF000000u, extra == 50)  // past the vertical one unless doubled
            << extra;
    }
}

TEST(ColourOperations, RandomStreaksOfTwoAtZero) {
    LineFixture f(8);
    f.engine.randomState = 12345;
    ApplyColourOp(f.engine, kRandomStreaks, 0, 0);
    for (int i = 0; i < 8; i += 2) {
        EXPECT_EQ(pixelWord(f.output[i]), pixelWord(f.output[i + 1])) << i;
        EXPECT_TRUE(pixelWord(f.output[i]) == 0 || pixelWord(f.output[i]) == 0xFFFFFFFF) << i;
    }
}

TEST(ColourOperations, EveryNumberIsAnOperation) {
    // Every number of the table, 34 (kColourKey) to 188 (kAddLines), reaches
    // an operation, and each runs cleanly on a short line with and without a
    // point, copies or arguments.
    for (int32_t operation = kColourKey; operation <= kAddLines; ++operation) {
        for (int pointFlag : {0, -1}) {
            for (auto [amount, extra] : {std::pair{0, 0}, {100, 1}, {-60, 0x000000FF}, {0x00500020, 0x00320010}}) {
                LineFixture f(5);
                f.engine.run.pointFlag = pointFlag;
                f.engine.run.centre.centreX = 2;
                for (int i = 0; i < 5; ++i) {
                    f.input()[i] = px(40 * i, 255 - 30 * i, 17 * i, 50 * i);
                    f.output[i] = px(255 - 40 * i, 30 * i, 100, 255 - 50 * i);
                }
                OpContext context{f.engine,
                                  operation,
                                  amount,
                                  extra,
                                  std::min(std::abs(amount), 25600) * 256 / 100,
                                  5,
                                  f.input(),
                                  f.output.data(),
                                  f.output.data(),
                                  f.input()};
                ASSERT_TRUE(RunColourOperation(context)) << operation;
                ApplyColourOp(f.engine, OpWord{kDestinationCopyB | operation}, amount, extra);
            }
        }
    }
}

}  // namespace
}  // namespace kestrova
