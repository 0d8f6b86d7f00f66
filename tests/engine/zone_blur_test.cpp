/*
 * Checks ZoneBlur, a blur whose radius varies per pixel with a zone map (radial, tilt-shift,
 * miniature or a mask byte) and which records four passes alternating rows and columns.
 * radiusMapReference rebuilds the radius map from the formulas, and zoneBlurReference rebuilds the
 * passes, so whole runs are compared byte for byte. Other tests call ZoneBlurSetup, ZoneBlurRadius
 * and ZoneBlurLine directly with worked numbers, and WriteTestMask supplies a known mask.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"
#include "engine/primitives/blur/ZoneBlur.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;
using testing::variedPicture;

// A step standing in for the operation that writes a mask (so the zone blur
// after it starts along the columns): copies the line and writes (x * 40 + y * 70) mod 256 into the MarkPlane.
void WriteTestMask(ImageEngine& engine, int32_t) {
    // Outside execution the function only records itself as a line step. The recorded copy is what
    // later runs with executing() true.
    if (!engine.executing()) {
        RecordStep(engine, WriteTestMask, kLineStep, 0);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    for (int32_t i = 0; i < c.lineLength; ++i) {
        // The cursor gives the line's start and its step, so the same code serves a row or a
        // column.
        const int32_t x = c.lineOffsetX + i * c.alongX, y = c.lineOffsetY + i * c.alongY;
        // markStride steps between the mask bytes of the line. The byte written matches the
        // formula that type 3 uses in radiusMapReference.
        engine.run.markLine[ptrdiff_t(i) * engine.run.markStride] = uint8_t((x * 40 + y * 70) % 256);
    }
    CopyInputLine(engine);
}

struct ZoneArguments {
    int32_t strength, exponent, aspect, angle, type;
};

// The radius map of a picture written straight from the formulas, centre in
// the middle.
std::vector<int32_t> radiusMapReference(int32_t width, int32_t height, const ZoneArguments& z) {
    // The largest radius is strength times the shorter side over 800, kept within 1 to 255.
    // Strength 8 on 400 x 300 gives 2400 / 800 = 3.
    const int32_t R = std::clamp(z.strength * std::min(width, height) / 800, 1, 255);
    const double centreX = (width - 1) * 0.5, centreY = (height - 1) * 0.5;
    // A side of one pixel puts the centre at 0, so 1 is used in place of dividing by zero.
    const double ihx = centreX > 0 ? 1 / centreX : 1, ihy = centreY > 0 ? 1 / centreY : 1;
    const int32_t c = z.aspect;
    // Aspect 50 leaves both axes at 1. Aspect 70 stretches x by 1.4 and y by 0.8, and 30 does the
    // same the other way round.
    const double ex = (c > 50 ? 1 + (c - 50) * 0.02 : 1 - (50 - c) * 0.01) * ihx;
    const double ey = (c > 50 ? 1 - (c - 50) * 0.01 : 1 + (50 - c) * 0.02) * ihy;
    // 36180 is 100 turns plus 180, so angle 0 gives phi = 180 degrees and the remainder stays
    // non-negative for the angles used here.
    const double phi = ((36180 - z.angle) % 360) * std::numbers::pi / 180;
    std::vector<int32_t> map(size_t(width * height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const double dx = x - centreX, dy = y - centreY;
            double w = 0;
            if (z.type == 0) w = std::sqrt((dx * ex) * (dx * ex) + (dy * ey) * (dy * ey)) * 0.5;
            if (z.type == 1) w = (dy * ihy * std::cos(phi) + dx * ihx * std::sin(phi)) * 0.5;
            if (z.type == 2) w = std::fabs(dy * ihy) * 0.5;
            if (z.type == 3) w = ((x * 40 + y * 70) % 256) / 255.0;
            w = std::clamp(w, 0.0, 1.0);
            const int32_t i = int32_t(std::floor(w * 4096));
            // The weight is first cut to 4096 steps, then raised to exponent / 100 and scaled by
            // R. A corner of 400 x 300 at exponent 200 gives floor(0.5 * 3) = 1.
            map[size_t(x + y * width)] = int32_t(std::floor(std::pow(i / 4096.0, z.exponent / 100.0) * R));
        }
    return map;
}

// Four passes, alternating rows and columns (rows first unless the step
// before took the rows), each pixel the plain mean of its line's pixels
// within its halved radius.
std::vector<uint32_t> zoneBlurReference(const Dib& dib, const std::vector<int32_t>& map, bool columnsFirst) {
    const int32_t w = dib.width, h = dib.height;
    std::vector<uint32_t> picture = pixelsOf(dib);
    for (int32_t pass = 0; pass < 4; ++pass) {
        const bool columns = (pass + (columnsFirst ? 1 : 0)) % 2 == 1;
        // Each pass reads a copy of the previous pass, so pixels written earlier in this pass
        // never feed their neighbours.
        const std::vector<uint32_t> before = picture;
        const int32_t lines = columns ? w : h, length = columns ? h : w;
        for (int32_t line = 0; line < lines; ++line)
            for (int32_t i = 0; i < length; ++i) {
                auto index = [&](int32_t along) { return size_t(columns ? line + along * w : along + line * w); };
                // The first two passes use half the map radius rounded down and the last two use
                // it rounded up. Map 3 gives radii 1, 1, 2 and 2.
                const int32_t r = ((pass >> 1) + map[index(i)]) >> 1;
                int32_t sum[3] = {0, 0, 0}, count = 0;
                // The window is clipped to the line and count holds only the pixels inside it, so
                // edge pixels average fewer values.
                for (int32_t j = std::max(i - r, 0); j <= std::min(i + r, length - 1); ++j, ++count)
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += channelOf(before[index(j)], ch);
                picture[index(i)] = (before[index(i)] & 0xFF000000u) | uint32_t(sum[2] / count) << 16 |
                                    uint32_t(sum[1] / count) << 8 | uint32_t(sum[0] / count);
            }
    }
    return picture;
}

class ZoneBlurTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(ZoneBlurTest, RecordsFourPasses) {
    ZoneBlur(engine, 8, 200, 50, 30, 1);
    ASSERT_EQ(engine.run.steps.count, 4);
    for (int s = 0; s < 4; ++s) {
        const StepRecord& record = engine.run.steps.records[s];
        EXPECT_EQ(record.repeatIndex, s);
        EXPECT_EQ(record.arguments[3], 30);
        EXPECT_EQ(record.arguments[4], 1);
        EXPECT_EQ(record.ringFlag, 1);
        EXPECT_EQ(record.writeBackFlag, 1);
    }
}

TEST_F(ZoneBlurTest, RadialMapOfA400x300Picture) {
    // R = 8 * 300 / 800 = 3; the centre has radius 0, the corners w = 0.707
    // and floor(0.707^2 * 3) = 1.
    ProcessRegion region{};
    fillProcessRegion(region, 400, 300);
    CentreGeometry centre{};
    centre.centreX = 199.5, centre.centreY = 149.5;
    const ZoneBlurTables t = ZoneBlurSetup(8, 200, 50, 0, kZoneRadial, region, centre);
    EXPECT_EQ(t.largestRadius, 3);
    EXPECT_EQ(ZoneBlurRadius(t, 200, 150, 0), 0);
    EXPECT_EQ(ZoneBlurRadius(t, 0, 0, 0), 1);
    EXPECT_EQ(ZoneBlurRadius(t, 399, 299, 0), 1);
    // Half way to a side edge: w = 0.25, 0.0625 * 3 -> 0.
    EXPECT_EQ(ZoneBlurRadius(t, 300, 150, 0), 0);
    // A strength that gives R = 0 is raised to 1.
    EXPECT_EQ(ZoneBlurSetup(1, 100, 50, 0, kZoneRadial, region, centre).largestRadius, 1);
    // A mask byte of 255 reaches the largest radius.
    const ZoneBlurTables mask = ZoneBlurSetup(8, 200, 50, 0, kZoneMask, region, centre);
    // The mask type reads the byte passed as the last argument: 255 is w = 1 and so R, while 0
    // gives radius 0.
    EXPECT_EQ(ZoneBlurRadius(mask, 0, 0, 255), 3);
    EXPECT_EQ(ZoneBlurRadius(mask, 0, 0, 0), 0);
}

TEST_F(ZoneBlurTest, TiltShiftBlursOneSideOfTheLineOnly) {
    ProcessRegion region{};
    fillProcessRegion(region, 9, 9);
    CentreGeometry centre{};
    centre.centreX = centre.centreY = 4;
    // Angle 0: phi = 180 degrees, w = -dy / 4 * 0.5: rows above the centre blur.
    const ZoneBlurTables t = ZoneBlurSetup(800, 100, 50, 0, kZoneTiltShift, region, centre);
    EXPECT_EQ(t.largestRadius, 9);
    EXPECT_EQ(ZoneBlurRadius(t, 4, 0, 0), 4);  // w = 0.5: floor(0.5 * 9)
    EXPECT_EQ(ZoneBlurRadius(t, 4, 8, 0), 0);
    EXPECT_EQ(ZoneBlurRadius(t, 0, 4, 0), 0);
}

TEST_F(ZoneBlurTest, OneLineByHand) {
    // Radii 0, 1, 2, 0 over greys 10, 20, 40, 80: 10, (10+20+40)/3, (all)/4, 80.
    std::vector<PixelRecord> in;
    for (int v : {10, 20, 40, 80}) in.push_back({uint8_t(v), uint8_t(v), uint8_t(v), 99, 0, 1, {3, 4}});
    std::vector<PixelRecord> out(4);
    // Map bytes 0, 2, 4 and 0, halved by the table, give radii 0, 1, 2 and 0. Pixel 2's window
    // reaches past the end and is clipped to the four pixels: 150 / 4 = 37.
    const uint8_t map[4] = {0, 2, 4, 0};
    std::array<uint8_t, 256> half{};
    for (int i = 0; i < 256; ++i) half[size_t(i)] = uint8_t(i >> 1);
    ZoneBlurLine(in, map, 1, half, out);
    const int expected[4] = {10, 23, 37, 80};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out[size_t(i)].red, expected[i]) << i;
        EXPECT_EQ(out[size_t(i)].alpha, 99);
    }
}

TEST_F(ZoneBlurTest, MatchesThePassesAsWritten) {
    struct Row {
        int32_t width, height;
        ZoneArguments z;
    } rows[] = {
        {9, 7, {800, 100, 50, 0, kZoneRadial}},   {4, 3, {800, 100, 70, 0, kZoneRadial}},
        {11, 4, {800, 150, 30, 0, kZoneRadial}},  {9, 9, {800, 100, 50, 0, kZoneTiltShift}},
        {9, 9, {800, 100, 50, 135, kZoneTiltShift}}, {6, 9, {800, 200, 50, 0, kZoneMiniature}},
        {7, 5, {800, 100, 50, 0, kZoneMask}},
    };
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        const ZoneArguments z = r.z;
        EXPECT_EQ(runRecorded(engine, *input,
                              [&](ImageEngine& e) {
                                  // The mask must be written by a step before ZoneBlur, and the
                                  // reference then starts along the columns.
                                  if (z.type == kZoneMask) WriteTestMask(e, 0);
                                  ZoneBlur(e, z.strength, z.exponent, z.aspect, z.angle, z.type);
                              }),
                  zoneBlurReference(*input, radiusMapReference(r.width, r.height, z), z.type == kZoneMask))
            << r.width << "x" << r.height << " type " << z.type << " angle " << z.angle;
    }
}

TEST_F(ZoneBlurTest, MiniatureKeepsTheCentreRowSharp) {
    const DibPtr input = variedPicture(8, 7);
    const std::vector<uint32_t> out =
        runRecorded(engine, *input, [](ImageEngine& e) { ZoneBlur(e, 800, 100, 50, 0, kZoneMiniature); });
    const std::vector<uint32_t> before = pixelsOf(*input);
    // Row 3 is the centre of 7 rows, where miniature's |dy| is 0. Every pass therefore gives these
    // pixels radius 0, and they pass through unchanged.
    for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(out[size_t(x + 3 * 8)], before[size_t(x + 3 * 8)]) << x;
    EXPECT_NE(out[0], before[0]);
}

TEST_F(ZoneBlurTest, SameBytesOnOneThreadAndOnThree) {
    const DibPtr input = variedPicture(97, 61);
    for (const int32_t type : {kZoneRadial, kZoneTiltShift, kZoneMask}) {
        const auto runs = testing::runOnOneAndThreeThreads(engine, *input, [&](ImageEngine& e) {
            if (type == kZoneMask) WriteTestMask(e, 0);
            ZoneBlur(e, 100, 150, 50, 40, type);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << type;
        EXPECT_EQ(runs.oneThread, zoneBlurReference(*input, radiusMapReference(97, 61, {100, 150, 50, 40, type}), type == kZoneMask));
    }
}

}  // namespace
}  // namespace kestrova
