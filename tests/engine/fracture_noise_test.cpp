/*
 * Tests fracture noise. FoldGrey turns a walk value into a grey, and referenceWalk writes out the
 * whole noise step by step with its own copy of the generator. The step's output is compared word
 * for word with that reference for each walking direction, with every pixel's alpha taken from the
 * input. Other tests check the recorded flags and the single grey a zero step paints.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/primitives/texture/FractureNoise.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runRecorded;
using testing::variedPicture;

// Bit 8 (0x100) set gives 255 minus the low byte; clear gives the low byte. For example 300 =
// 0x12C has it set, giving 255 - 44 = 211, and 700 = 0x2BC has it clear, giving 188. Negatives
// follow two's complement.
TEST(FractureNoiseTest, FoldMirrorsTheLowByteWhenBitEightIsSet) {
    struct Row {
        int64_t f;
        uint8_t expected;
    } rows[] = {
        {0, 0}, {255, 255}, {256, 255}, {300, 211}, {511, 0}, {512, 0}, {700, 188},
        {-1, 0},    // ...1111 1111: bit 8 set, 255 - 255
        {-2, 1},
        {-256, 255},  // ...1111 0000 0000: bit 8 set, low byte 0
        {-512, 0},    // ...1110 0000 0000: bit 8 clear
        {int64_t(1) << 40 | 0x1FE, 1},
    };
    for (const Row& r : rows) EXPECT_EQ(FoldGrey(r.f), r.expected) << r.f;
}

// The generator the engine uses, for the expectations.
uint32_t nextRandom(uint32_t& s) {
    // Each call adds the square of an odd number, built from bits 1 to 14 of the state, to the
    // state's low 30 bits. The expectations hold only while this formula matches the engine's
    // exactly.
    s = (s & 0x3FFFFFFFu) + ((s & 0x7FFEu) | 1u) * ((s & 0x7FFEu) | 1u);
    return s;
}

// The walk written out plainly: a picture of width x height greys, rows in
// order; line y reseeds the generator with y * 54321 + seed.
std::vector<uint8_t> referenceWalk(int32_t width, int32_t height, int32_t a, int32_t mode, uint32_t seed) {
    // s = 2a + 1 keeps each step s x (r % 10000) / 10000 - a within -a..a. For a = 20, 41 x 9999 /
    // 10000 = 40, so steps run from -20 to 20.
    const int64_t s = 2 * int64_t(a) + 1;
    std::vector<int64_t> profile(size_t(width), 0);
    std::vector<uint8_t> grey(size_t(width * height));
    for (int32_t y = 0; y < height; ++y) {
        uint32_t state = uint32_t(y) * 54321u + seed;
        if (y == 0) {
            // The starting height is (r % 10000) x 16 / 625, at most 9999 x 16 / 625 = 255.
            int64_t h = int64_t(nextRandom(state) % 10000) * 16 / 625;
            for (int32_t i = 0; i < width; ++i) {
                h += s * int64_t(nextRandom(state) % 10000) / 10000 - a;
                profile[size_t(i)] = h;
            }
        }
        // Mode 1 always runs forwards, mode 2 always backwards, and any other value runs backwards
        // on odd lines.
        const bool backwards = mode == 2 || (mode != 1 && y % 2 == 1);
        // The walk starts from the profile value at the end it begins from.
        int64_t f = profile[size_t(backwards ? width - 1 : 0)];
        for (int32_t k = 0; k < width; ++k) {
            const int32_t i = backwards ? width - 1 - k : k;
            // Each pixel averages the running value with the profile value plus a step. >> 1 on a
            // negative int64_t shifts arithmetically, rounding toward minus infinity.
            f = (f + s * int64_t(nextRandom(state) % 10000) / 10000 + profile[size_t(i)] - a) >> 1;
            profile[size_t(i)] = f;
            const int64_t low = f & 0xFF;
            // The same fold as FoldGrey.
            grey[size_t(i + y * width)] = uint8_t((f & 0x100) ? 255 - low : low);
        }
    }
    return grey;
}

class FractureNoiseRun : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> fracture(const Dib& input, int32_t a, int32_t mode, int32_t seed) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            SetSeed(e, seed);
            FractureNoise(e, a, mode);
        });
    }
};

TEST_F(FractureNoiseRun, RecordsOneStepWhoseLinesRunInOrder) {
    FractureNoise(engine, 20, 2);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 20);
    EXPECT_EQ(record.arguments[1], 2);
    EXPECT_EQ(record.ringFlag, 1);
    EXPECT_EQ(record.writeBackFlag, 1);
    // independentLines is 0: the profile carries from each line to the next, so lines must run in
    // order.
    EXPECT_EQ(record.independentLines, 0);
}

TEST_F(FractureNoiseRun, EveryLineContinuesTheWalkInItsDirection) {
    DibPtr input = variedPicture(6, 4);
    // Each pixel gets its own alpha, 40 + i, so the check below can show that alpha is kept from
    // the input.
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = (input->pixels[i] & 0xFFFFFF) | uint32_t(40 + i) << 24;
    struct Row {
        int32_t a, mode, seed;
        const char* fault;
    } rows[] = {
        {20, 1, 113, "forwards on every line"},
        {20, 2, 113, "backwards on every line"},
        {20, 0, 113, "alternating: odd lines backwards"},
        {100, 7, 4520, "any other mode alternates; wide steps wander past 255 and fold"},
        {3000, 1, 1, "steps far beyond a byte: negative walks shift arithmetically"},
    };
    for (const Row& r : rows) {
        const std::vector<uint8_t> grey = referenceWalk(6, 4, r.a, r.mode, uint32_t(r.seed));
        const std::vector<uint32_t> out = fracture(*input, r.a, r.mode, r.seed);
        ASSERT_EQ(out.size(), grey.size());
        for (size_t i = 0; i < out.size(); ++i) {
            const uint32_t alpha = input->pixels[i] & 0xFF000000u;  // alpha is the input's
            // grey x 0x010101 copies the grey byte into all three colour channels.
            EXPECT_EQ(out[i], alpha | grey[i] * 0x010101u) << r.fault << " at " << i;
        }
    }
}

TEST_F(FractureNoiseRun, StepZeroPaintsOneGreyFromTheFirstDraw) {
    const DibPtr input = variedPicture(5, 3);
    uint32_t state = 977;  // line 0 starts from the seed
    // With a = 0, s = 1 and 1 x (r % 10000) / 10000 is always 0. Every step is then 0 and f = (h +
    // h) >> 1 = h on every pixel.
    const int64_t h = int64_t(nextRandom(state) % 10000) * 16 / 625;
    const std::vector<uint32_t> out = fracture(*input, 0, 0, 977);
    for (uint32_t word : out) EXPECT_EQ(word & 0xFFFFFF, FoldGrey(h) * 0x010101u);
    EXPECT_EQ(channelOf(out[0], 0), h);  // h is 0..255: not folded
}

}  // namespace
}  // namespace kestrova
