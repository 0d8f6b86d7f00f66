#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/ExecuteSteps.h"
#include "engine/primitives/tone/LocalContrast.h"
#include "tests/engine/LooksFixture.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::wordOf;

class LocalContrastTest : public ::testing::Test {
protected:
    ImageEngine engine;
    void SetUp() override { engine.resetRun(); }
};

PixelRecord rgb(int red, int green, int blue) { return PixelRecord{uint8_t(blue), uint8_t(green), uint8_t(red), 255, 0, 1, {0, 0}}; }

TEST_F(LocalContrastTest, PlaneLumaCarriesADitherOfZeroToFour) {
    struct Row {
        int32_t luma;
        uint32_t random;
        uint8_t plane;
    } rows[] = {
        {0, 0, 0}, {1, 1999, 0}, {1, 2000, 0}, {0, 9999, 2}, {100, 4000, 100}, {253, 9999, 255}, {255, 0, 253},
        {255, 5999, 255},  // 255 + 2 = 257: still t - 2
        {254, 8000, 255},  // 258: the top
    };
    for (const Row& r : rows) EXPECT_EQ(DitheredPlaneLuma(r.luma, r.random), r.plane) << r.luma << " " << r.random;
}

TEST_F(LocalContrastTest, BinsRoundToTheNearestOfTone) {
    std::array<uint8_t, 256> bins;
    BuildLumaBins(bins, 3);
    EXPECT_EQ(bins[0], 0);
    EXPECT_EQ(bins[42], 0);   // 0.494
    EXPECT_EQ(bins[43], 1);   // 0.506
    EXPECT_EQ(bins[255], 3);
    BuildLumaBins(bins, 255);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(bins[size_t(i)], i);
}

TEST_F(LocalContrastTest, ClippingSpreadsTheExcess) {
    struct Row {
        std::vector<int32_t> window;
        int32_t tone, limit;
        std::vector<int32_t> clipped;
    } rows[] = {
        {{10, 0, 2, 0}, 3, 4, {6, 2, 4, 2}},  // excess 6: 1 each, remainder 2 every 3 / 2 = 1 bins from 0
        {{9, 1, 1, 1}, 3, 6, {7, 2, 2, 2}},   // excess 3: no share; spacing 1 reaches every bin up to tone
        {{3, 3, 3, 3}, 3, 4, {3, 3, 3, 3}},   // nothing above the limit
        {{8, 0, 0, 0, 0}, 4, 2, {3, 1, 2, 1, 1}},  // excess 6: 1 each, remainder 1 at bin (4 / 1) / 2 = 2
    };
    for (const Row& r : rows) {
        std::vector<int32_t> clipped(r.window.size());
        ClipHistogram(r.window.data(), clipped.data(), r.tone, r.limit);
        EXPECT_EQ(clipped, r.clipped);
    }
}

TEST_F(LocalContrastTest, EqualizedLumaIsTheShareBelow) {
    const std::vector<int32_t> clipped = {0, 2, 2, 4};
    EXPECT_EQ(EqualizedLuma(clipped.data(), 3, 170), 85);   // j = 2: (4 - 2) / (8 - 2), single precision
    EXPECT_EQ(EqualizedLuma(clipped.data(), 3, 255), 255);  // j = 3: all
    EXPECT_EQ(EqualizedLuma(clipped.data(), 3, 85), 0);     // j = 1: the first occupied bin counts nothing
    const std::vector<int32_t> single = {0, 0, 9, 0};
    EXPECT_EQ(EqualizedLuma(single.data(), 3, 170), 170);   // one occupied bin: unchanged
}

TEST_F(LocalContrastTest, OnePassEqualisationMatchesClipThenEqualise) {
    // Windows of every kind (sparse, flat, one spike, counts around the limit)
    // from a fixed sequence; the per-pixel path must agree with the two steps.
    uint32_t s = 2024;
    auto next = [&] { return s = s * 1664525u + 1013904223u; };
    std::array<int32_t, 257> prefix;
    for (int trial = 0; trial < 4000; ++trial) {
        const int32_t tone = 1 + int32_t(next() % 255);
        std::vector<int32_t> window(256, 0);
        const int32_t kind = trial % 4;
        for (int32_t k = 0; k <= tone; ++k) {
            const uint32_t r = next();
            window[size_t(k)] = kind == 0 ? int32_t(r % 7 == 0 ? r % 40 : 0)
                              : kind == 1 ? int32_t(r % 5)
                              : kind == 2 ? (k == int32_t(r % uint32_t(tone + 1)) ? 900 : 0)
                                          : int32_t(r % 30);
        }
        if (kind == 2) window[size_t(next() % uint32_t(tone + 1))] += 500;
        const int32_t limit = int32_t(next() % 40);
        std::vector<int32_t> clipped(256);
        ClipHistogram(window.data(), clipped.data(), tone, limit);
        for (int32_t m : {0, 1, 37, 128, 200, 254, 255, int32_t(next() % 256)})
            ASSERT_EQ(EqualizedWindowLuma(window.data(), tone, limit, m, prefix.data()),
                      EqualizedLuma(clipped.data(), tone, m))
                << "trial " << trial << " tone " << tone << " limit " << limit << " m " << m;
    }
}

TEST_F(LocalContrastTest, EqualizedPixelScalesOrShifts) {
    const auto& curve = engine.tables.inverseSquareCurve;
    struct Row {
        PixelRecord in;
        int32_t m, u, concentration;
        bool brighten;
        std::array<int, 3> rgbOut;
    } rows[] = {
        {rgb(100, 50, 20), 100, 150, 100, false, {150, 75, 30}},   // scaled: keeps the hue
        {rgb(100, 50, 20), 100, 150, 0, false, {150, 100, 70}},    // shifted by U - m
        {rgb(100, 50, 20), 100, 150, 50, false, {150, 87, 50}},    // (128 * 75 + 128 * 100) >> 8
        {rgb(200, 100, 50), 200, 100, 100, false, {100, 0, 0}},    // 255 - (255 - c) * 155 / 55, clamped
        {rgb(128, 64, 0), 128, 128, 100, true, {192, 96, 0}},      // curve[128] = 192: factor 384 / 256
        {rgb(0, 0, 0), 0, 0, 0, true, {0, 0, 0}},
    };
    for (const Row& r : rows) {
        const PixelRecord out = EqualizedPixel(r.in, r.m, r.u, r.concentration, r.brighten, curve);
        EXPECT_EQ(out.red, r.rgbOut[0]);
        EXPECT_EQ(out.green, r.rgbOut[1]);
        EXPECT_EQ(out.blue, r.rgbOut[2]);
    }
}

TEST_F(LocalContrastTest, GrainBranches) {
    EXPECT_EQ(GrainFold(0x1FF), 0);
    EXPECT_EQ(GrainFold(0x100), 255);
    EXPECT_EQ(GrainFold(0x0FF), 255);
    EXPECT_EQ(GrainFold(-1), 0);
    EXPECT_EQ(GrainFold(600), 88);  // 600 & 0x1FF = 88, bit 8 clear
    // Soft: q = 192, o1 = 255 - 2 * 63 * 155 / 255 = 179, o2 = 255 - 2 * 76 * 205 / 255 = 133.
    EXPECT_EQ(GrainChannel(200, 100, 50, 100), 133);
    EXPECT_EQ(GrainChannel(200, 100, 50, 50), 166);  // (50 * 200 + 50 * 133) / 100
    // Hard light: o1 = 255 - 2 * 55 * 55 / 255 = 232, o2 = 2 * 50 * 232 / 255 = 90.
    EXPECT_EQ(GrainChannel(200, 200, 50, -100), 90);
    EXPECT_EQ(GrainChannel(200, 200, 50, -25), 172);  // (75 * 200 + 25 * 90) / 100
}

TEST_F(LocalContrastTest, RadiusBeyondThePictureCoversItWhole) {
    const DibPtr input = coordinatePicture(9, 6);
    SetSeed(engine, 3);
    LocalContrast(engine, 9, 64, 100, 60, 0);
    const std::vector<uint32_t> wide = pixelsOf(*ExecuteSteps(engine, input.get()));
    engine.resetRun();
    SetSeed(engine, 3);
    LocalContrast(engine, 500, 64, 100, 60, 0);
    EXPECT_EQ(pixelsOf(*ExecuteSteps(engine, input.get())), wide);
    EXPECT_NE(wide, pixelsOf(*input));
}

TEST_F(LocalContrastTest, WindowCountsSlideAsAFullRecountWould) {
    // After the last pixel of the last line the window holds rows H-1-a .. H-1
    // and columns W-1-a .. W-1 of the plane.
    const DibPtr input = coordinatePicture(11, 7);
    SetSeed(engine, 9);
    LocalContrast(engine, 2, 255, 50, 100, 0);
    ExecuteSteps(engine, input.get());
    // The plane of the last run is gone; rebuild it from the same random sequence.
    uint32_t s = 9;
    std::vector<uint8_t> plane;
    for (uint32_t word : pixelsOf(*input)) {
        const uint32_t m = (s & 0x7FFE) | 1;
        s = (s & 0x3FFFFFFF) + m * m;
        plane.push_back(DitheredPlaneLuma(lumaOf(testing::redOf(word), testing::greenOf(word), testing::blueOf(word)), s));
    }
    std::array<int32_t, 256> counts{};
    for (int y = 4; y < 7; ++y)
        for (int x = 8; x < 11; ++x) ++counts[plane[size_t(y * 11 + x)]];
    EXPECT_EQ(RunState<LocalContrastState>(engine).window, counts);
}

TEST_F(LocalContrastTest, GrainIsRepeatableInBothBranches) {
    const DibPtr input = coordinatePicture(16, 10);
    for (int32_t grain : {60, -60}) {
        std::vector<uint32_t> first;
        for (int run = 0; run < 2; ++run) {
            engine.resetRun();
            SetSeed(engine, 113);
            LocalContrast(engine, 4, 128, 200, 100, grain);
            const std::vector<uint32_t> pixels = pixelsOf(*ExecuteSteps(engine, input.get()));
            if (run == 0) first = pixels;
            else EXPECT_EQ(pixels, first) << grain;
        }
        engine.resetRun();
        SetSeed(engine, 113);
        LocalContrast(engine, 4, 128, 200, 100, 0);
        EXPECT_NE(pixelsOf(*ExecuteSteps(engine, input.get())), first) << grain;
    }
}

}  // namespace
}  // namespace kestrova
