#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;
using testing::variedPicture;

uint32_t word(int32_t red, int32_t green, int32_t blue, int32_t alpha = 255) {
    return uint32_t(alpha) << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

DibPtr filled(int32_t width, int32_t height, uint32_t value) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (size_t i = 0; i < dib->pixelCount(); ++i) dib->pixels[i] = value;
    return dib;
}

ImageDescriptor descriptorOf(Dib& dib) {
    ImageDescriptor d{};
    fillDescriptor(d, &dib);
    return d;
}

class BrushStrokesTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> strokes(const Dib& input, int32_t mode, int32_t sizes, int32_t weights, int32_t chances,
                                  int32_t grid, int32_t seed, int32_t edges) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            BrushStrokes(e, mode, sizes, weights, chances, grid, seed, edges);
        });
    }
};

TEST_F(BrushStrokesTest, RecordsTwoPassesOnlyWithoutEdgeMarking) {
    struct Row {
        int32_t edges, steps;
    } rows[] = {{0, 2}, {-1, 1}, {0x280001, 1}, {1, 1}};
    for (const Row& r : rows) {
        engine.resetRun();
        BrushStrokes(engine, 0x44000153, 16, 0, 1000, 1, 7, r.edges);
        ASSERT_EQ(engine.run.steps.count, r.steps) << r.edges;
        EXPECT_EQ(engine.run.settings.copyA, 1);
        for (int32_t s = 0; s < r.steps; ++s) {
            const StepRecord& record = engine.run.steps.records[s];
            EXPECT_EQ(record.repeatIndex, s);
            EXPECT_EQ(record.ringFlag, 0);
            EXPECT_EQ(record.writeBackFlag, 0);
            EXPECT_EQ(record.independentLines, 0);  // stamps reach other lines
            EXPECT_EQ(record.arguments[0], 0x44000153);
            EXPECT_EQ(record.arguments[6], r.edges);
        }
    }
}

TEST(FinishingTables, VariantsAreLimitedTo252) {
    ImageEngine engine;
    const EngineTables& t = engine.tables;
    struct Row {
        int32_t variant, u, expected;  // fault caught
    } rows[] = {
        {0, 200, 200}, {0, 255, 252},                                    // identity, but never above 252
        {9, 254, 252},                                                   // unknown variants read as 0
        {1, 100, (t.inverseSquareCurve[116] + 100) / 2},                 // curve read 16 higher, halved
        {1, 250, (t.inverseSquareCurve[255] + 250) / 2},                 // index limited to 255
        {2, 37, t.inverseSquareCurve[37]},                               // the second curve, not the first
        {3, 100, 180}, {3, 200, 252},                                    // +80, limited
        {4, 0, 252}, {5, 255, 0}, {6, 3, 128}, {7, 3, 160}, {8, 3, 192},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FinishingVariantTable(t, r.variant)[r.u], r.expected) << "variant " << r.variant << " u " << r.u;

    const FinishingTableSet set = BuildFinishingTables(t, 3);
    EXPECT_EQ(set[kFinishIdentity][255], 255);  // only the variant table is limited
    EXPECT_EQ(set[kFinishVariant][10], 90);
    EXPECT_EQ(set[kFinishZero][200], 0);
    EXPECT_EQ(set[kFinishFull][0], 255);
    EXPECT_EQ(set[kFinishSquare], t.squareCurve);
    EXPECT_EQ(set[kFinishInverseSquare], t.inverseSquareCurve);
    EXPECT_EQ(set[kFinishSCurve], t.sCurve);
    EXPECT_EQ(set[kFinishFlattening], t.flatteningCurve);
    EXPECT_EQ(set[kFinishRamp][0], 8);
    EXPECT_EQ(set[kFinishRamp][128], 127);  // 239 * 128 / 255 = 119.97, truncated, + 8
    EXPECT_EQ(set[kFinishRamp][255], 247);
}

TEST(BrushStrokesDecoding, WeightsSizesChancesAndGrid) {
    struct Row {
        int32_t weights;
        int32_t weight, spread;
        bool darken;
    } rows[] = {
        {0, 256, 0, false},                             // opacity 0 paints at full strength
        {int32_t(0xFF9C0010u), 256, 16, true},          // -100: full strength, darkened rims
        {int32_t(0xFFB50000u) + 4 * 64, 192, 255, true},  // -75; a spread of 256 limited to 255
        {50 << 16 | 3, 128, 3, false},
        {200 << 16, 256, 0, false},                     // above 100 reads as 100
    };
    for (const Row& r : rows) {
        const BrushStrokesSettings s = DecodeBrushStrokes(0, 16, r.weights, 0, 1, 0);
        EXPECT_EQ(s.stamp.weight, r.weight) << std::hex << r.weights;
        EXPECT_EQ(s.stamp.spread, r.spread) << std::hex << r.weights;
        EXPECT_EQ(s.stamp.darkenRims, r.darken) << std::hex << r.weights;
    }
    const BrushStrokesSettings s = DecodeBrushStrokes(0x1000070A, 100 << 16 | 1, 0, 0x4B03E8, 0x320000, 5);
    EXPECT_EQ(s.kind, 10);
    EXPECT_EQ(s.minSize, 2);   // sprites are at least 2
    EXPECT_EQ(s.maxSize, 64);  // and at most 64
    EXPECT_EQ(s.probability, 1000);
    EXPECT_EQ(s.grain, 75);
    EXPECT_EQ(s.step, 1);      // a grid step of 0 reads as 1
    EXPECT_EQ(s.stamp.scatter, 50);
    EXPECT_TRUE(s.stamp.sizeSet);
    EXPECT_EQ(s.stamp.colourSource, ColourSource::kMaxSaturation);
}

TEST(BrushStrokesDecoding, DirectionsOfTheStrokeDirectionList) {
    using R = OrientationRule;
    struct Row {
        int32_t bits;
        std::vector<int32_t> orientations;
        R rule;
    } rows[] = {
        {0x0000000, {0}, R::kFixed},              // vertical
        {0x4C00000, {8}, R::kFixed},              // horizontal
        {0x4E00000, {12}, R::kFixed},             // reverse diagonal
        {0x0200000, {4}, R::kFixed},              // diagonal
        {0x2200000, {3, 4, 5}, R::kRandom},       // diagonal random
        {0x0600000, {4, 12}, R::kGradient},       // diagonal (45 luminance)
        {0x2600000, {4, 12}, R::kRandom},
        {0x0400000, {3, 13}, R::kGradient},       // diagonal (30 luminance)
        {0x2400000, {3, 13}, R::kRandom},
        {0x4400000, {0, 8}, R::kBestFit},         // binaryway (dispersion)
        {0x6400000, {0, 8}, R::kRandom},
        {0x4600000, {0, 4, 8, 12}, R::kBestFit},  // quadway (dispersion)
        {0x6600000, {0, 4, 8, 12}, R::kRandom},
        {0x0C00000, {0, 5, 11}, R::kGradient},    // tripleway (vertical)
        {0x0E00000, {8, 13, 3}, R::kGradient},
    };
    for (const Row& r : rows) {
        // Bits outside the direction field do not change it.
        const StrokeDirection d = DecodeStrokeDirection(r.bits | 0x40000153);
        ASSERT_EQ(d.count, int32_t(r.orientations.size())) << std::hex << r.bits;
        for (int32_t i = 0; i < d.count; ++i) EXPECT_EQ(d.orientations[i], r.orientations[i]) << std::hex << r.bits;
        EXPECT_EQ(d.rule, r.rule) << std::hex << r.bits;
    }
    struct Whole {
        int32_t bits;
        R rule;
    } whole[] = {{0x4000000, R::kBestFit}, {0x0800000, R::kGradient}, {0x2000000, R::kRandom},
                 {0x6000000, R::kRandom}, {0x4800000, R::kBestFit}};
    for (const Whole& w : whole) {
        const StrokeDirection d = DecodeStrokeDirection(w.bits);
        EXPECT_EQ(d.count, 16) << std::hex << w.bits;
        EXPECT_EQ(d.rule, w.rule) << std::hex << w.bits;
        EXPECT_EQ(d.orientations[15], 15);
    }
}

PixelRecord sampleOf(int32_t blue, int32_t green, int32_t red) {
    PixelRecord p{};
    p.blue = uint8_t(blue);
    p.green = uint8_t(green);
    p.red = uint8_t(red);
    p.alpha = 255;
    p.luma = lumaOf(p);
    return p;
}

TEST(StampBrush, StrokeColourFromTheSevenSamples) {
    // (blue, green, red); lumas 127, 40, 28, 100, 0, 131, 71; means truncate to
    // (82, 77, 55) with luma 70.
    const std::array<PixelRecord, kSpriteSamples> samples = {
        sampleOf(10, 200, 30), sampleOf(40, 40, 40),   sampleOf(250, 0, 0),  sampleOf(100, 100, 100),
        sampleOf(0, 0, 0),     sampleOf(120, 130, 140), sampleOf(60, 70, 80),
    };
    struct Row {
        ColourSource source;
        int32_t blue, green, red;
    } rows[] = {
        {ColourSource::kMean, 82, 77, 55},           // truncating means, not rounded
        {ColourSource::kSingle, 10, 200, 30},        // the centre sample
        {ColourSource::kSingleAndMean, 46, 138, 42},
        {ColourSource::kMinimum, 10, 77, 30},        // per channel
        {ColourSource::kMaximum, 82, 200, 55},
        {ColourSource::kDarkest, 0, 0, 0},
        {ColourSource::kMinContrast, 60, 70, 80},    // luma 71, nearest 70
        {ColourSource::kMaxSaturation, 250, 0, 0},   // spread 250 beats 190
    };
    for (const Row& r : rows) {
        const PixelRecord c = StrokeColour(r.source, samples);
        EXPECT_EQ(c.blue, r.blue) << int(r.source);
        EXPECT_EQ(c.green, r.green) << int(r.source);
        EXPECT_EQ(c.red, r.red) << int(r.source);
    }
}

// A 3 x 3 sprite: coverage 255, 128, 0 / 64, 255, 0 / 0, 0, 255 and its
// outline at (0, 0), (2, 0) and (1, 1).
BrushSprite smallSprite() {
    BrushSprite s{};
    s.size = 3;
    const uint8_t coverage[9] = {255, 128, 0, 64, 255, 0, 0, 0, 255};
    const uint8_t body[9] = {1, 0, 1, 0, 1, 0, 0, 0, 0};
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t i = 0; i < 3; ++i) {
            s.coverage[i + j * kSpriteSide] = coverage[i + 3 * j];
            s.body[i + j * kSpriteSide] = body[i + 3 * j];
        }
    s.rowFirst[0] = 0, s.rowEnd[0] = 3;
    s.rowFirst[1] = 0, s.rowEnd[1] = 2;
    s.rowFirst[2] = 2, s.rowEnd[2] = 3;
    return s;
}

TEST(StampBrush, BlendKeepsMarksOutsideTheOutlineAndClearsThemInside) {
    const BrushSprite sprite = smallSprite();
    const PixelRecord colour = sampleOf(10, 20, 30);
    const uint32_t odd = word(201, 51, 101, 0x80);  // every mark set; alpha must stay
    struct Row {
        int32_t weight;
        bool darken;
        int32_t left, top;
        std::vector<uint32_t> expected;  // 4 x 3
        bool deposits = false;
    } rows[] = {
        // Opaque: full coverage paints the colour; 128 blends by 129/256
        // ((10 * 129 + 101 * 127) >> 8 = 55, mark kept); coverage 0 inside the
        // outline only loses its marks; coverage 0 outside it is untouched.
        {256, false, 0, 0,
         {word(30, 20, 10, 0x80), word(115, 35, 55, 0x80), word(200, 50, 100, 0x80), odd,
          word(159, 43, 79, 0x80), word(30, 20, 10, 0x80), odd, odd,
          odd, odd, word(31, 21, 11, 0x80), odd}},
        // Half weight, darkened rims, clipped at the right and bottom: coverage
        // 128 paints (10, 20, 30) * 224 >> 8 = (8, 17, 26) with a = 64.
        {128, true, 2, 1,
         {odd, odd, odd, odd,
          odd, odd, word(114, 34, 54, 0x80), word(157, 43, 77, 0x80),
          odd, odd, word(179, 47, 89, 0x80), word(114, 34, 54, 0x80)}},
        // Deposited pigment darkens: old * ((colour * a + 255 * (256 - a)) >> 8)
        // / 255; full coverage 201 * 30 / 255 = 23 (22 inside the outline),
        // coverage 128 mixes the colour with white first (30 -> 141, then
        // 201 * 141 / 255 = 111); coverage 0 inside the outline keeps the
        // paper and loses its marks.
        {256, false, 0, 0,
         {word(22, 4, 2, 0x80), word(111, 27, 51, 0x80), word(200, 50, 100, 0x80), odd,
          word(157, 39, 77, 0x80), word(22, 4, 2, 0x80), odd, odd,
          odd, odd, word(23, 5, 3, 0x80), odd},
         true},
    };
    for (const Row& r : rows) {
        DibPtr picture = filled(4, 3, odd);
        BlendSprite(sprite, colour, r.weight, r.darken, descriptorOf(*picture), r.left, r.top, r.deposits);
        EXPECT_EQ(pixelsOf(*picture), r.expected) << r.weight << " " << r.deposits;
    }
}

TEST(StampBrush, OnlyCharcoalDepositsPigment) {
    EXPECT_TRUE(DecodeBrushStrokes(int32_t(BrushKind::kCharcoal), 16, 0, 0, 1, 0).stamp.deposits);
    EXPECT_FALSE(DecodeBrushStrokes(int32_t(BrushKind::kDrawingPencil), 16, 0, 0, 1, 0).stamp.deposits);
    EXPECT_FALSE(DecodeBrushStrokes(int32_t(BrushKind::kPastel), 16, 0, 0, 1, 0).stamp.deposits);
}

TEST(StampBrush, BestFitFollowsAContourAndGradientRunsAlongIt) {
    // A picture dark on the left, light on the right: strokes should run
    // vertically (orientation 0), along the boundary, not across it.
    DibPtr picture = createDib32(32, 32, kDibNoFill);
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x) picture->row(y)[x] = x < 16 ? word(20, 20, 20) : word(220, 220, 220);
    const ImageDescriptor d = descriptorOf(*picture);
    BrushStrokesSettings settings = DecodeBrushStrokes(0x4000000 | 120, 16, 0, 0, 1, 0);
    std::array<SpriteSet, 2> sets;
    RenderSpriteSets(settings, 3, sets);
    StrokeGenerator generator{1};
    EXPECT_EQ(ChooseSprite(settings.stamp, sets[0], d, 16, 16, generator), 0);
    settings.stamp.direction = DecodeStrokeDirection(0x0800000);
    EXPECT_EQ(ChooseSprite(settings.stamp, sets[0], d, 16, 16, generator), 0);
    settings.stamp.direction = DecodeStrokeDirection(0x4C00000);  // fixed horizontal whatever the picture
    EXPECT_EQ(ChooseSprite(settings.stamp, sets[0], d, 16, 16, generator), 8);
    EXPECT_EQ(generator.state, 1u);  // none of these rules draws a random number
}

TEST(BrushSprites, SetsKeptFromAnEarlierRunAreTheSetsDrawnAfresh) {
    // Sprites are drawn once per key and handed out again: the same key must
    // give the sprites RenderBrushSprite draws, whatever was asked in between,
    // and a key that differs in any part must not be answered from another.
    auto drawnAfresh = [](const BrushStrokesSettings& settings, int32_t seed) {
        std::array<SpriteSet, 2> sets{};
        for (int32_t set = 0; set < 2; ++set)
            for (int32_t i = 0; i < kSpritesPerSet; ++i) {
                SpriteRequest request{settings.kind, settings.minSize, i, set == 1, settings.grain, seed, 0};
                if (settings.stamp.sizeSet) {
                    request.size = settings.minSize + i * (settings.maxSize - settings.minSize) / 15;
                    request.orientation = (settings.mode & 0x200000) ? 4 : 0;
                    request.number = i;
                }
                RenderBrushSprite(request, sets[set][i]);
            }
        return sets;
    };
    auto sameSprites = [](const std::array<SpriteSet, 2>& a, const std::array<SpriteSet, 2>& b) {
        for (int32_t set = 0; set < 2; ++set)
            for (int32_t i = 0; i < kSpritesPerSet; ++i)
                if (a[set][i].size != b[set][i].size || a[set][i].orientation != b[set][i].orientation ||
                    a[set][i].coverage != b[set][i].coverage || a[set][i].body != b[set][i].body)
                    return false;
        return true;
    };
    struct Key {
        int32_t mode, sizes, chances, seed;
    };
    const Key keys[] = {
        {17, 12 << 16 | 12, 0, 5},
        {17, 12 << 16 | 12, 0, 6},               // another seed
        {18, 12 << 16 | 12, 0, 5},               // another kind
        {17, 12 << 16 | 9, 0, 5},                // another size
        {17, 12 << 16 | 12, 40 << 16, 5},        // grain
        {0x10000000 | 17, 24 << 16 | 4, 0, 5},   // sizes, not orientations
        {0x10200000 | 17, 24 << 16 | 4, 0, 5},   // the same, slanted
        {0x10000000 | 17, 20 << 16 | 4, 0, 5},   // another largest size
    };
    for (int round = 0; round < 2; ++round)
        for (const Key& k : keys) {
            const BrushStrokesSettings settings = DecodeBrushStrokes(k.mode, k.sizes, 0, k.chances, 1, 0);
            std::array<SpriteSet, 2> sets{};
            RenderSpriteSets(settings, k.seed, sets);
            EXPECT_TRUE(sameSprites(sets, drawnAfresh(settings, k.seed))) << "mode " << k.mode << " round " << round;
        }
}

// Runs BrushStrokes' passes by hand with its own parts, for comparing.
struct StrokeReference {
    BrushStrokesSettings settings;
    std::array<SpriteSet, 2> sets;
    int32_t seed;

    StrokeReference(int32_t mode, int32_t sizes, int32_t weights, int32_t chances, int32_t grid, int32_t seed_,
                    int32_t edges)
        : settings(DecodeBrushStrokes(mode, sizes, weights, chances, grid, edges)), seed(seed_) {
        RenderSpriteSets(settings, seed, sets);
    }

    // The random pass, by rows.
    void randomPass(Dib& output, Dib& sample) const {
        const ImageDescriptor out = descriptorOf(output), from = descriptorOf(sample);
        StrokeGenerator generator{static_cast<uint32_t>(seed)};
        for (int32_t line = 0; line < output.height; ++line)
            for (int32_t i = 0; i < output.width; ++i) {
                const StrokePosition p = RandomStrokePosition(generator, output.width, output.height, settings.step);
                PixelRecord pixel;
                ReadPixel(out, p.x, p.y, pixel);
                if (!(pixel.blue & 1)) continue;
                if (generator.next() % 10000 < settings.probability)
                    StampBrush(settings.stamp, sets[pixel.red & 1], from, out, p.x, p.y, generator);
            }
    }

    // The filling pass, by columns (the second of two steps), grid step 1.
    void fillingPass(Dib& output, Dib& sample) const {
        const ImageDescriptor out = descriptorOf(output), from = descriptorOf(sample);
        StrokeGenerator generator{static_cast<uint32_t>(seed)};
        for (int32_t x = 0; x < output.width; ++x)
            for (int32_t y = 0; y < output.height; ++y) {
                PixelRecord pixel;
                ReadPixel(out, x, y, pixel);
                if (!(pixel.blue & 1)) continue;
                generator.next();
                StampBrush(settings.stamp, sets[pixel.red & 1], from, out, x, y, generator);
            }
    }
};

TEST_F(BrushStrokesTest, WithoutMarkingOnlyOddBluePixelsAreStamped) {
    // Four lines, so stamps reach the first and last rows and columns.
    DibPtr input = variedPicture(9, 4);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] &= ~0x010101u;  // no marks
    const int32_t mode = kBrushSampleCopyA | 0x4000000 | 0x100 | 120;
    EXPECT_EQ(strokes(*input, mode, 4, 0, 1000, 1, 5, 0), pixelsOf(*input));

    // Three candidates; probability 0 leaves them all to the filling pass.
    input->row(0)[0] |= 1;
    input->row(2)[4] |= 0x010001;  // the second set
    input->row(3)[8] |= 1;
    const std::vector<uint32_t> result = strokes(*input, mode, 4, int32_t(0xFF9C0004u), 0, 1, 5, 0);
    DibPtr expected = copyDib(*input);
    const StrokeReference reference(mode, 4, int32_t(0xFF9C0004u), 0, 1, 5, 0);
    reference.fillingPass(*expected, *input);
    EXPECT_EQ(result, pixelsOf(*expected));
    EXPECT_NE(result, pixelsOf(*input));
    // Far from every candidate nothing changes.
    EXPECT_EQ(result[6 + 0 * 9], input->row(0)[6]);
    for (uint32_t w : result) EXPECT_EQ(w & 1, 0u);  // every candidate was stamped
}

TEST_F(BrushStrokesTest, RandomPassStampsWithItsProbabilityThenTheFillingPassClosesTheGaps) {
    DibPtr input = variedPicture(11, 4);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] |= 1;  // every pixel a candidate
    const int32_t mode = kBrushSampleCopyA | 0x2000000 | 46;  // random orientations: the generator matters
    const std::vector<uint32_t> result = strokes(*input, mode, 5, 8, 2500, 1, 77, 0);
    DibPtr expected = copyDib(*input);
    const StrokeReference reference(mode, 5, 8, 2500, 1, 77, 0);
    reference.randomPass(*expected, *input);
    reference.fillingPass(*expected, *input);
    EXPECT_EQ(result, pixelsOf(*expected));
}

TEST_F(BrushStrokesTest, ProbabilityZeroStampsNothingInTheRandomPass) {
    // edges 1: every pixel marked (red and green bit 0 cleared), then only the
    // random pass, which stamps nothing.
    DibPtr input = variedPicture(7, 3);
    std::vector<uint32_t> expected = pixelsOf(*input);
    for (uint32_t& w : expected) w = (w & ~0x010101u) | 1;
    EXPECT_EQ(strokes(*input, 120, 8, 0, 0, 1, 9, 1), expected);
    EXPECT_EQ(strokes(*input, kBrushSecondStyle | 120, 8, 0, 0, 1, 9, 1), expected);
}

TEST_F(BrushStrokesTest, SameSeedSameStrokes) {
    DibPtr input = variedPicture(24, 13);
    const int32_t mode = kBrushSampleCopyA | 0x2000000 | kBrushLoose | 54;
    const std::vector<uint32_t> first = strokes(*input, mode, 9, 12, 3000, 1, 1234, 1);
    EXPECT_EQ(strokes(*input, mode, 9, 12, 3000, 1, 1234, 1), first);
    EXPECT_NE(strokes(*input, mode, 9, 12, 3000, 1, 1235, 1), first);
    EXPECT_NE(first, pixelsOf(*input));
}

TEST_F(BrushStrokesTest, EdgeMarkingByLumaDifferences) {
    // Greys (even, so every mark bit starts clear).
    const int32_t greys[12] = {0, 10, 20, 30, 0, 50, 60, 200, 0, 0, 0, 0};
    DibPtr input = createDib32(4, 3, kDibNoFill);
    for (int32_t i = 0; i < 12; ++i) input->pixels[i] = word(greys[i], greys[i], greys[i]);
    auto marked = [&](std::initializer_list<int32_t> candidates, bool redAndGreen) {
        std::vector<uint32_t> out = pixelsOf(*input);
        for (int32_t i : candidates) out[size_t(i)] |= redAndGreen ? 0x010101u : 1u;
        return out;
    };
    // Plain differences at distance 1 (low half 0), read from copy A: only
    // (0, 0) with a = 10 and (0, 2) with a = 0 stay below 40; the edge rows
    // and columns read their clamped neighbours.
    const std::vector<uint32_t> strong = marked({1, 2, 3, 4, 5, 6, 7, 9, 10, 11}, false);
    EXPECT_EQ(strokes(*input, 120, 4, 0, 0, 1, 0, 40 << 16), strong);
    EXPECT_EQ(strokes(*input, kBrushSecondStyle | 120, 4, 0, 0, 1, 0, 40 << 16),
              marked({1, 2, 3, 4, 5, 6, 7, 9, 10, 11}, true));
    // A negative threshold marks the flat pixels instead.
    EXPECT_EQ(strokes(*input, 120, 4, 0, 0, 1, 0, int32_t(0xFFD80000u)), marked({0, 8}, false));
    // The Sobel pattern at distance 1 from the source: (0, 0) has a = 80 + 40,
    // (0, 2) a = 50 + 50.
    const std::vector<uint32_t> sobel = strokes(*input, 120, 4, 0, 0, 1, 0, 110 << 16 | 1);
    EXPECT_EQ(sobel[0] & 1, 1u);
    EXPECT_EQ(sobel[8] & 1, 0u);
    EXPECT_EQ(sobel[11] & 1, 1u);
}

TEST_F(BrushStrokesTest, EveryPixelPassFinishesOffTheGridAndWithBit29) {
    DibPtr input = variedPicture(6, 4);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] &= ~0x010101u;
    // Candidates off the grid of step 2 only: (1, 0), (3, 1), (0, 3).
    input->row(0)[1] |= 1;
    input->row(1)[3] |= 0x010001;
    input->row(3)[0] |= 1;
    std::vector<uint32_t> expected = pixelsOf(*input);
    for (size_t i : {size_t(1), size_t(9), size_t(18)}) expected[i] = (expected[i] & 0xFF000000u) | 0x808080u;  // variant 6
    EXPECT_EQ(strokes(*input, 6 << 12 | 120, 8, 0, 1000, 2, 0, -1), expected);
    // Bit 29 finishes on the grid too: (2, 2) joins them, with variant 5.
    input->row(2)[2] |= 1;
    expected = pixelsOf(*input);
    for (size_t i : {size_t(1), size_t(9), size_t(14), size_t(18)}) expected[i] &= 0xFF000000u;
    EXPECT_EQ(strokes(*input, kBrushFinishOnly | 5 << 12 | 120, 8, 0, 1000, 1, 0, -1), expected);
}

}  // namespace
}  // namespace kestrova
