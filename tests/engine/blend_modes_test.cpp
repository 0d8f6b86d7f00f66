#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/colour/BlendModes.h"
#include "tests/engine/ColourOpFixture.h"
#include "tests/engine/RecordBytes.h"

namespace kestrova {
namespace {

using testing::px;
using testing::Rgb;
using testing::rgb;

struct BlendCase {
    const char* name;
    int mode;
    Rgb lower, upper;
    int dose;
    Rgb expected;
};

const BlendCase kBlendCases[] = {
    // Normal: full dose is U, none is L, half is the >> 8 mix (truncated, not rounded).
    {"normal full", 1, {10, 20, 30}, {200, 100, 50}, 100, {200, 100, 50}},
    {"normal none", 1, {10, 20, 30}, {200, 100, 50}, 0, {10, 20, 30}},
    {"normal half", 1, {10, 20, 30}, {200, 100, 50}, 50, {105, 60, 40}},
    // Above full dose normal runs past U: clamp(2U - L) at 200.
    {"normal double", 1, {10, 20, 30}, {200, 100, 50}, 200, {255, 180, 70}},
    // Luminosity moves L by the luma difference; colour moves U.
    {"luminosity", 2, {100, 100, 100}, {200, 200, 200}, 100, {200, 200, 200}},
    {"colour", 3, {100, 100, 100}, {200, 150, 100}, 100, {141, 91, 41}},
    // Hue order: U's largest channel (blue) gets L's largest value.
    {"hue order", 4, {10, 200, 100}, {50, 30, 90}, 100, {100, 10, 200}},
    {"brightened tint", 7, {0, 0, 0}, {128, 64, 0}, 100, {128, 63, 0}},
    {"darken", 11, {200, 50, 0}, {0, 100, 0}, 100, {0, 50, 0}},
    {"multiply", 15, {255, 128, 10}, {128, 128, 255}, 100, {128, 64, 10}},
    // Divide by U = 255 is (L + 1) * 255 / 256.
    {"divide by white", 16, {255, 0, 100}, {255, 255, 255}, 100, {255, 0, 100}},
    {"overlay", 18, {100, 200, 0}, {200, 100, 50}, 100, {156, 189, 0}},
    // Soft light carries the dose in k; U = 128 leaves L almost as it is.
    {"soft light", 20, {100, 100, 100}, {255, 128, 0}, 100, {255, 100, 0}},
    {"vivid light", 21, {100, 0, 100}, {0, 255, 200}, 100, {0, 0, 230}},
    {"hard mix", 24, {128, 127, 0}, {128, 128, 255}, 100, {255, 0, 0}},
    // Colour dodge with U = 255 divides by 1, not by 0.
    {"colour dodge by white", 25, {0, 1, 2}, {255, 255, 255}, 100, {0, 255, 255}},
    {"difference", 29, {10, 200, 0}, {50, 100, 0}, 100, {40, 100, 0}},
    {"exclusion", 30, {255, 0, 100}, {100, 100, 100}, 100, {155, 100, 121}},
    {"xor", 33, {0xF0, 0x0F, 0xFF}, {0xFF, 0xFF, 0x0F}, 100, {0x0F, 0xF0, 0xF0}},
    // Doses above 100 on other modes leave 0..255 and are clamped, not wrapped.
    {"add overdosed", 13, {200, 10, 0}, {100, 10, 0}, 150, {255, 25, 0}},
    {"darken overdosed", 11, {200, 50, 0}, {0, 100, 0}, 200, {0, 50, 0}},
};

TEST(BlendModes, EachModeGivesItsBlendValue) {
    for (const BlendCase& c : kBlendCases) {
        const PixelRecord lower = px(c.lower.red, c.lower.green, c.lower.blue, 10);
        const PixelRecord upper = px(c.upper.red, c.upper.green, c.upper.blue, 20);
        PixelRecord destination = px(1, 2, 3, 77);
        BlendModes(c.mode, &destination, &lower, &upper, 1, c.dose);
        EXPECT_EQ(rgb(destination), c.expected) << c.name;
        EXPECT_EQ(destination.alpha, 77) << c.name << ": alpha is not a blend channel";
    }
}

using testing::bytesOf;
using testing::record;

// Normal up to full dose mixes whole records in lanes. Every lower and upper
// pair (each channel sees all 65,536, beside other values) at every dose from
// 0 to 100 and just past it must give the per-channel formula's byte, with the
// destination apart from both lines or being either of them, over a line
// longer than a block with a ragged end; alpha, luma, inside and the spare
// bytes of the destination must stay as they were.
TEST(BlendModes, NormalMixMatchesThePerChannelFormulaForEveryPairAndDose) {
    const int32_t n = 65536 + 77;
    std::vector<PixelRecord> lower(n), upper(n), destination(n);
    uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&] { return state = state * 6364136223846793005u + 1442695040888963407u, state >> 11; };
    for (int32_t i = 0; i < n; ++i) {
        const uint64_t pair = uint64_t(i & 0xFFFF);
        lower[size_t(i)] = record((next() & ~uint64_t{0xFFFF}) | (pair >> 8) << 8 | (pair & 0xFF));
        upper[size_t(i)] = record((next() & ~uint64_t{0xFFFF}) | (pair & 0xFF) << 8 | (pair >> 8));
        destination[size_t(i)] = record(next());
    }
    auto formula = [](int32_t l, int32_t u, int32_t b) { return std::clamp((u * b + l * (256 - b)) >> 8, 0, 255); };
    enum Target { kApart, kUpper, kLower };
    for (const Target target : {kApart, kUpper, kLower}) {
        for (int32_t dose = 0; dose <= 102; ++dose) {
            std::vector<PixelRecord> l = lower, u = upper, d = destination;
            PixelRecord* out = target == kApart ? d.data() : target == kUpper ? u.data() : l.data();
            const std::vector<PixelRecord> before(out, out + n);
            BlendModes(1, out, l.data(), u.data(), n, dose);
            const int32_t b = dose * 256 / 100;
            int32_t differing = 0;
            for (size_t i = 0; i < size_t(n); ++i) {
                PixelRecord expected = before[i];
                expected.blue = uint8_t(formula(lower[i].blue, upper[i].blue, b));
                expected.green = uint8_t(formula(lower[i].green, upper[i].green, b));
                expected.red = uint8_t(formula(lower[i].red, upper[i].red, b));
                differing += bytesOf(out[i]) != bytesOf(expected);
            }
            ASSERT_EQ(differing, 0) << "dose " << dose << " target " << target;
        }
    }
}

// The channel modes that blend in lanes up to full dose, each with its formula
// as the lookup table computes it. Every lower and upper pair at doses across
// 0..100 (and past it, where the table takes over again) must give the
// formula's byte; a product that overflows its lane or a wrong select shows
// here.
TEST(BlendModes, ChannelModesInLanesMatchTheirFormulasForEveryPair) {
    struct Formula {
        int mode;
        int (*blend)(int l, int u);
    };
    const Formula formulas[] = {
        {1, [](int, int u) { return u; }},
        {11, [](int l, int u) { return std::min(l, u); }},
        {12, [](int l, int u) { return std::max(l, u); }},
        {13, [](int l, int u) { return std::clamp(l + u, 0, 255); }},
        {14, [](int l, int u) { return std::clamp(l - u, 0, 255); }},
        {15, [](int l, int u) { return l * u / 255; }},
        {17, [](int l, int u) { return 255 - (255 - l) * (255 - u) / 255; }},
        {18, [](int l, int u) { return l < 128 ? 2 * l * u / 255 : 255 - 2 * (255 - l) * (255 - u) / 255; }},
        {19, [](int l, int u) { return u < 128 ? 2 * l * u / 255 : 255 - 2 * (255 - l) * (255 - u) / 255; }},
        {22, [](int l, int u) { return std::clamp(l + 2 * u - 255, 0, 255); }},
        {23, [](int l, int u) { return 2 * u < 255 ? std::min(l, 2 * u) : std::max(l, 2 * u - 255); }},
        {24, [](int l, int u) { return l + u >= 256 ? 255 : 0; }},
        {26, [](int l, int u) { return std::clamp(l + u, 0, 255); }},
        {28, [](int l, int u) { return std::clamp(l + u - 255, 0, 255); }},
        {29, [](int l, int u) { return std::abs(l - u); }},
        {30, [](int l, int u) { return ((255 - l) * u + (255 - u) * l) / 255; }},
        {31, [](int l, int u) { return l | u; }},
        {32, [](int l, int u) { return l & u; }},
        {33, [](int l, int u) { return l ^ u; }},
    };
    const int32_t n = 65536 + 5;
    std::vector<PixelRecord> lower(n), upper(n), destination(n);
    for (int32_t i = 0; i < n; ++i) {
        const uint64_t pair = uint64_t(i & 0xFFFF), other = uint64_t(i) * 0x9E37'79B9'7F4A'7C15u;
        lower[size_t(i)] = record((other & ~uint64_t{0xFFFF}) | (pair >> 8) << 8 | (pair & 0xFF));
        upper[size_t(i)] = record((other >> 5 & ~uint64_t{0xFFFF}) | (pair & 0xFF) << 8 | (pair >> 8));
        destination[size_t(i)] = record(~other);
    }
    for (const Formula& f : formulas) {
        for (int32_t dose : {0, 1, 13, 37, 50, 64, 99, 100, 101}) {
            std::vector<PixelRecord> d = destination;
            BlendModes(f.mode, d.data(), lower.data(), upper.data(), n, dose);
            const int32_t b = dose * 256 / 100;
            auto expected = [&](int lc, int uc) { return uint8_t(std::clamp((f.blend(lc, uc) * b + lc * (256 - b)) >> 8, 0, 255)); };
            int32_t differing = 0;
            for (size_t i = 0; i < size_t(n); ++i) {
                PixelRecord want = destination[i];
                want.blue = expected(lower[i].blue, upper[i].blue);
                want.green = expected(lower[i].green, upper[i].green);
                want.red = expected(lower[i].red, upper[i].red);
                differing += bytesOf(d[i]) != bytesOf(want);
            }
            ASSERT_EQ(differing, 0) << "mode " << f.mode << " dose " << dose;
        }
    }
}

TEST(BlendModes, DestinationMayBeTheUpperLine) {
    // The default destination is the output line, which is also U.
    PixelRecord lower[2] = {px(10, 20, 30), px(0, 0, 0)};
    PixelRecord upper[2] = {px(200, 100, 50), px(255, 255, 255)};
    BlendModes(1, upper, lower, upper, 2, 50);
    EXPECT_EQ(rgb(upper[0]), (Rgb{105, 60, 40}));
    EXPECT_EQ(rgb(upper[1]), (Rgb{127, 127, 127}));
}

TEST(BlendModes, ModeZeroAndModesAbove33LeaveTheDestination) {
    const PixelRecord lower = px(10, 20, 30), upper = px(200, 100, 50);
    for (int mode : {0, 34, 255}) {
        PixelRecord destination = px(1, 2, 3);
        BlendModes(mode, &destination, &lower, &upper, 1, 100);
        EXPECT_EQ(rgb(destination), (Rgb{1, 2, 3})) << mode;
    }
}

// Channel modes look their results up in a table built per mode and dose; every
// lower and upper pair must give the plain formula's byte in every channel
// (a fault in the table's index or a stale table from another dose shows here).
TEST(BlendModes, ChannelTableMatchesTheFormulaForEveryPair) {
    struct Formula {
        int mode;
        int (*blend)(int l, int u);
    };
    const Formula formulas[] = {
        {17, [](int l, int u) { return 255 - (255 - l) * (255 - u) / 255; }},
        {15, [](int l, int u) { return l * u / 255; }},
        {19, [](int l, int u) { return u < 128 ? 2 * l * u / 255 : 255 - 2 * (255 - l) * (255 - u) / 255; }},
    };
    std::vector<PixelRecord> lower(256), upper(256), destination(256);
    for (const Formula& f : formulas) {
        for (int dose : {60, 100, 150, 37, 60}) {
            const int b = dose * 256 / 100;
            for (int l = 0; l < 256; ++l) {
                for (int u = 0; u < 256; ++u) {
                    // Each channel sees the pair once, with other values beside it.
                    lower[u] = px(l, u, 255 - l, 9);
                    upper[u] = px(u, l, 255 - u, 9);
                }
                BlendModes(f.mode, destination.data(), lower.data(), upper.data(), 256, dose);
                for (int u = 0; u < 256; ++u) {
                    auto expected = [&](int lc, int uc) { return std::clamp((f.blend(lc, uc) * b + lc * (256 - b)) >> 8, 0, 255); };
                    const Rgb want{expected(l, u), expected(u, l), expected(255 - l, 255 - u)};
                    ASSERT_EQ(rgb(destination[u]), want) << f.mode << " dose " << dose << " L " << l << " U " << u;
                }
            }
        }
    }
}

// Steps take turns line by line, each blending at its own mode and dose:
// more of them than the tables kept, twice round, must each give the formula's
// bytes whichever tables were built before.
TEST(BlendModes, TurnsOfManyModesAndDosesEachGiveTheirOwnBytes) {
    struct Turn {
        int mode, dose;
        int (*blend)(int l, int u);
    };
    auto multiply = [](int l, int u) { return l * u / 255; };
    auto screen = [](int l, int u) { return 255 - (255 - l) * (255 - u) / 255; };
    auto difference = [](int l, int u) { return std::abs(l - u); };
    const Turn turns[] = {{15, 100, multiply},  {17, 100, screen}, {15, 50, multiply},   {29, 100, difference},
                          {17, 61, screen},     {29, 20, difference}, {15, 73, multiply}, {17, 9, screen},
                          {29, 100, difference}, {15, 100, multiply}};
    std::vector<PixelRecord> lower(256), upper(256), destination(256);
    for (int u = 0; u < 256; ++u) {
        lower[u] = px((u * 37) % 256, (u * 11 + 5) % 256, 255 - u, 9);
        upper[u] = px(u, (u * 53 + 100) % 256, (u * 7) % 256, 9);
    }
    for (int round = 0; round < 2; ++round)
        for (const Turn& t : turns) {
            BlendModes(t.mode, destination.data(), lower.data(), upper.data(), 256, t.dose);
            const int b = t.dose * 256 / 100;
            auto expected = [&](int lc, int uc) { return std::clamp((t.blend(lc, uc) * b + lc * (256 - b)) >> 8, 0, 255); };
            for (int u = 0; u < 256; ++u) {
                const Rgb l = rgb(lower[u]), up = rgb(upper[u]);
                const Rgb want{expected(l.red, up.red), expected(l.green, up.green), expected(l.blue, up.blue)};
                ASSERT_EQ(rgb(destination[u]), want) << t.mode << " dose " << t.dose << " at " << u;
            }
        }
}

}  // namespace
}  // namespace kestrova
