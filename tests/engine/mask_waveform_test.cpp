/*
 * Tests three functions. ParabolicWave is an integer wave over a phase period of 1024,
 * WaveformShift turns a line index into a pixel shift, and MaskWaveform rotates each row or column
 * by its shift. Round trips with the amplitudes negated and equal output on one and three threads
 * are checked too.
 */
#include <gtest/gtest.h>

#include "engine/primitives/mask/MaskWaveform.h"
#include "tests/engine/mask_fixture.h"

namespace kestrova {
namespace {

using namespace testing;

// The values fit -e(512-e)/256 on 0..512 and (e-512)(1024-e)/256 on 512..1024, with a rounded
// result: 128 gives -128·384/256 = -192 and 513 gives 511/256, about 2. -256 gives 768, not the
// 256 that phase 768 gives, so a negative phase is not wrapped into the period.
TEST(MaskWaveform, ParabolicWaveOverOnePeriod) {
    const std::pair<int64_t, int64_t> cases[] = {{0, 0},     {128, -192}, {256, -256}, {512, 0},   {513, 2},
                                                 {640, 192}, {768, 256},  {1023, 2},   {-256, 768}};
    for (const auto& [e, wave] : cases) EXPECT_EQ(ParabolicWave(e), wave) << e;
}

TEST(MaskWaveform, ShiftPerLine) {
    struct Case {
        int32_t division, amplitude, line, lines, length;
        int64_t shift;
    };
    // Amplitude 10% of 20 = 2; one wave over lines 0 ... 4: phases 0, 256,
    // 512, 768, 0.
    for (const Case& c : {Case{1, 10, 0, 5, 20, 40}, Case{1, 10, 1, 5, 20, 38}, Case{1, 10, 2, 5, 20, 40},
                          Case{1, 10, 3, 5, 20, 42}, Case{1, 10, 4, 5, 20, 40}, Case{1, -10, 1, 5, 20, 42},
                          Case{1, 10, 0, 1, 20, 40}, Case{3, 0, 2, 5, 20, 0}})
        EXPECT_EQ(WaveformShift(c.division, c.amplitude, c.line, c.lines, c.length), c.shift)
            << c.amplitude << " " << c.line << "/" << c.lines;
}

// Shifts 40, 38, 40, 42 and 40 taken mod 20 give the row offsets below, and output x holds source
// (offset + x) % 20.
TEST(MaskWaveform, RowsRotateByTheirShift) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(20, 5);
    const std::vector<int32_t> xs =
        originXs(runRecorded(engine, *input, [](ImageEngine& e) { MaskWaveform(e, 1, 10, 0); }));
    ASSERT_EQ(xs.size(), 100u);
    const int32_t shifts[] = {0, 18, 0, 2, 0};
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 20; ++x) EXPECT_EQ(xs[size_t(y * 20 + x)], (shifts[y] + x) % 20) << x << "," << y;
}

// Only one of the two amplitudes is nonzero in each pair.
TEST(MaskWaveform, NegatedAmplitudeGivesThePictureBackAlongOneAxis) {
    for (const auto& [h, v] : {std::pair{10, 0}, std::pair{0, 25}, std::pair{-40, 0}})
        expectUnmaskRestores(29, 19, [=](ImageEngine& e) { MaskWaveform(e, 3, h, v); },
                             [=](ImageEngine& e) { MaskWaveform(e, 3, -h, -v); });
}

// Both amplitudes are nonzero here, compared between one thread and three.
TEST(MaskWaveform, SameOnOneThreadAndThree) {
    expectSameOnThreads([](ImageEngine& e) { MaskWaveform(e, 2, 10, 15); });
}

}  // namespace
}  // namespace kestrova
