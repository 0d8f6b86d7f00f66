#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/StepRecord.h"
#include "engine/core/WorkArena.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/tone/LocalContrast.h"
#include "tests/engine/LooksFixture.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::keptMarkPlane;
using testing::KeepMarkPlane;
using testing::pixelsOf;
using testing::wordOf;

class LocalContrastTest : public ::testing::Test {
protected:
    ImageEngine engine;
    void SetUp() override { engine.resetRun(); }
};

// LocalContrast without grain worked out from the plane it built, pixel by
// pixel: the window's bins counted afresh, clipped, then equalised.
std::vector<uint32_t> localContrastReference(const Dib& input, const std::vector<uint8_t>& plane, int32_t a,
                                             int32_t tone, int32_t clip, int32_t concentration,
                                             const std::array<uint8_t, 256>& curve) {
    const int32_t w = input.width, h = input.height;
    std::array<uint8_t, 256> bins;
    BuildLumaBins(bins, tone);
    std::vector<uint32_t> out(input.pixelCount());
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const int32_t x0 = std::max(0, x - a), x1 = std::min(w - 1, x + a);
            const int32_t y0 = std::max(0, y - a), y1 = std::min(h - 1, y + a);
            std::array<int32_t, 256> window{}, clipped{};
            for (int32_t yy = y0; yy <= y1; ++yy)
                for (int32_t xx = x0; xx <= x1; ++xx) ++window[bins[plane[size_t(yy * w + xx)]]];
            const double cells = double(x1 - x0 + 1) * (y1 - y0 + 1);
            const int32_t limit = std::max(0, int32_t(std::trunc(cells * (1 + clip / 100.0) / tone + 0.5)));
            ClipHistogram(window.data(), clipped.data(), tone, limit);
            const int32_t m = plane[size_t(y * w + x)];
            PixelRecord pixel{};
            setPixelWord(pixel, input.row(y)[x]);
            out[size_t(y * w + x)] =
                pixelWord(EqualizedPixel(pixel, m, EqualizedLuma(clipped.data(), tone, m), concentration, false, curve));
        }
    return out;
}

// Opaque pixels of unrelated colours.
DibPtr unrelatedPixels(int32_t width, int32_t height) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    uint32_t state = 17;
    for (size_t i = 0; i < dib->pixelCount(); ++i) {
        state = state * 1664525u + 1013904223u;
        dib->pixels[i] = 0xFF000000u | state >> 8;
    }
    return dib;
}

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

// Radii from one pixel to beyond the picture, few and many bins, by rows and
// by columns: the window kept from line to line and slid along the line
// holds what a fresh count would.
TEST_F(LocalContrastTest, EveryPixelMatchesAFreshCountOfItsWindow) {
    const DibPtr input = unrelatedPixels(23, 19);
    for (int32_t radius : {1, 3, 8, 30})
        for (int32_t tone : {255, 64, 5})
            for (int32_t clip : {100, 400})
                for (bool columnsFirst : {false, true}) {
                    engine.resetRun();
                    SetSeed(engine, 7);
                    if (columnsFirst) SetColumnsFirst(engine);
                    LocalContrast(engine, radius, tone, clip, 70, 0);
                    PushCallbackStep(engine, KeepMarkPlane, 0, 0);
                    const DibPtr output = ExecuteSteps(engine, input.get());
                    ASSERT_TRUE(output);
                    EXPECT_EQ(pixelsOf(*output), localContrastReference(*input, keptMarkPlane(), radius, tone, clip, 70,
                                                                        engine.tables.inverseSquareCurve))
                        << "radius " << radius << " tone " << tone << " clip " << clip
                        << (columnsFirst ? " by columns" : "");
                }
}

// Lines so long that the column histograms of 256 bins do not fit in the
// scratch area count each window move afresh, with the same result. The run
// has an arena of its own, which grows for these lines, so the process's
// arena keeps its usual size for the other tests.
TEST_F(LocalContrastTest, VeryLongLinesMatchAFreshCountOfTheWindow) {
    WorkArena arena;
    ImageEngine longLines{arena};
    const DibPtr input = unrelatedPixels(17000, 3);
    for (bool columnsFirst : {false, true}) {
        longLines.resetRun();
        SetSeed(longLines, 5);
        if (columnsFirst) SetColumnsFirst(longLines);
        LocalContrast(longLines, 2, 255, 100, 70, 0);
        PushCallbackStep(longLines, KeepMarkPlane, 0, 0);
        const DibPtr output = ExecuteSteps(longLines, input.get());
        ASSERT_TRUE(output);
        EXPECT_EQ(pixelsOf(*output), localContrastReference(*input, keptMarkPlane(), 2, 255, 100, 70,
                                                            longLines.tables.inverseSquareCurve))
            << (columnsFirst ? "by columns" : "by rows");
    }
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
