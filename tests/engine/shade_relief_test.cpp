#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/MappingTrig.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runRecorded;
using testing::variedPicture;

class ShadeReliefTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> shade(const Dib& input, int32_t kind, int32_t distance, int32_t strength, int32_t angle,
                                int32_t flat) {
        return runRecorded(engine, input, [=](ImageEngine& e) { ShadeRelief(e, kind, distance, strength, angle, flat); });
    }
};

DibPtr flatPicture(uint32_t word) {
    DibPtr dib = createDib32(5, 4, kDibNoFill);
    for (size_t i = 0; i < dib->pixelCount(); ++i) dib->pixels[i] = word;
    return dib;
}

TEST_F(ShadeReliefTest, RecordsDistanceLimitedToFour) {
    ShadeRelief(engine, 1, 7, 100, 315, 1275);
    ShadeRelief(engine, 1, -1, 100, 315, 1275);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 4);
    EXPECT_EQ(engine.run.steps.records[1].arguments[1], 0);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 1);
    EXPECT_EQ(engine.run.steps.records[0].writeBackFlag, 1);
}

TEST_F(ShadeReliefTest, FlatPicturesTakeTheFlatGrey) {
    const DibPtr input = flatPicture(opaque(100, 100, 100));
    struct Row {
        int32_t kind, flat, expected;
    } rows[] = {
        {0, 1275, 127},  // flat level / 10
        {0, 600, 60},
        {7, 1275, 127},  // unknown kinds act as 0
        {2, 1275, 128},
        {3, 1275, 128},
        {4, 1275, 128},
        // kind 1: flat = (155 * 127.5 + 127.5 * 100) / 255 = 127.5; v = 127;
        // grey = (127 * 155 + 127.5 * 100) / 255 = 127.19
        {1, 1275, 127},
    };
    for (const Row& r : rows)
        for (uint32_t word : shade(*input, r.kind, 2, 100, 315, r.flat)) {
            EXPECT_EQ(word & 0xFFFFFF, uint32_t(r.expected) * 0x010101u) << "kind " << r.kind;
            EXPECT_EQ(channelOf(word, 3), 255);
        }
}

TEST_F(ShadeReliefTest, SampleOffsetsAreFlooredWithEightBitFractions) {
    const ReliefOffsets up = ReliefSampleOffsets(1, 0);  // light from above: first sample above, second below
    EXPECT_EQ(up.x[0], 0);
    EXPECT_EQ(up.y[0], -1);
    EXPECT_EQ(up.fy[0], 0);
    EXPECT_EQ(up.x[1], 0);
    EXPECT_EQ(up.y[1], 1);
    const ReliefOffsets upperLeft = ReliefSampleOffsets(2, 315);  // offsets -+1.414
    EXPECT_EQ(upperLeft.x[0], -2);
    EXPECT_EQ(upperLeft.fx[0], 149);  // frac(6.5858) * 256 = 149.96, truncated
    EXPECT_EQ(upperLeft.y[0], -2);
    EXPECT_EQ(upperLeft.fy[0], 149);
    EXPECT_EQ(upperLeft.x[1], 1);
    EXPECT_EQ(upperLeft.fx[1], 106);  // frac(9.414) * 256
    const ReliefOffsets turned = ReliefSampleOffsets(2, 315 + 360);
    EXPECT_EQ(turned.x[0], upperLeft.x[0]);
    EXPECT_EQ(turned.fx[1], upperLeft.fx[1]);
}

TEST_F(ShadeReliefTest, DifferenceAlongTheLightOfAGreyRamp) {
    // Greys 0, 10, 20, ... along x; light from the right (90 degrees): the
    // first sample is one pixel right, the second one pixel left.
    DibPtr ramp = createDib32(6, 3, kDibNoFill);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 6; ++x) ramp->row(y)[x] = opaque(10 * x, 10 * x, 10 * x);
    const std::vector<uint32_t> out = shade(*ramp, 2, 1, 100, 90, 0);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const int32_t difference = (x == 0 || x == 5) ? 10 : 20;  // the ends read themselves
            EXPECT_EQ(channelOf(out[x + 6 * y], 0), 128 + difference) << x;
        }
    // Kind 3 keeps only the dark half; from the left the ramp falls away.
    for (uint32_t word : shade(*ramp, 3, 1, 100, 90, 0)) EXPECT_EQ(channelOf(word, 1), 128);
    for (uint32_t word : shade(*ramp, 3, 1, 100, 270, 0)) EXPECT_LE(channelOf(word, 1), 128);
}

TEST_F(ShadeReliefTest, HalvesNeverCrossMidGreyAndFullTurnsRepeat) {
    const DibPtr input = variedPicture(7, 6);
    for (uint32_t word : shade(*input, 3, 2, 300, 45, 0)) EXPECT_LE(channelOf(word, 0), 128);
    for (uint32_t word : shade(*input, 4, 2, 300, 45, 0)) EXPECT_GE(channelOf(word, 0), 128);
    EXPECT_EQ(shade(*input, 2, 2, 150, 45, 0), shade(*input, 2, 2, 150, 45 + 360, 0));
    EXPECT_EQ(shade(*input, 2, 2, 150, 45, 0), shade(*input, 2, 2, 150, 45 - 720, 0));
}

TEST_F(ShadeReliefTest, HeightSlopeLitFromItsSideIsWhite) {
    // The 16-bit height rises by 1,000 per pixel to the right.
    DibPtr ramp = createDib32(6, 3, kDibNoFill);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 6; ++x) ramp->row(y)[x] = 0xFF000000u | uint32_t(1000 * x);
    // Light angle 270 faces the slope: shade 1; angle 0 meets it sideways: shade 0.5.
    const std::vector<uint32_t> facing = shade(*ramp, 0, 1, 100, 270, 0);
    const std::vector<uint32_t> sideways = shade(*ramp, 0, 1, 100, 0, 0);
    for (int32_t x = 1; x < 5; ++x) {
        EXPECT_EQ(channelOf(facing[x + 6], 0), 255) << x;
        EXPECT_EQ(channelOf(sideways[x + 6], 0), 127) << x;
    }
}

// The height shading of one pixel as written before lines were worked in
// lanes, with the library's arctangent: the line must give exactly its greys.
int32_t referenceHeightGrey(const LineNeighbourhood& ring, int32_t i, const ReliefSettings& r) {
    auto heightAt = [&](int dx, int dy) {
        const PixelRecord& p = ring.pixel(i, dx, dy);
        return p.blue | p.green << 8;
    };
    const int32_t d = r.d;
    const double gy = (heightAt(0, -d) - heightAt(0, d)) / 65536.0;
    const double gx = (heightAt(-d, 0) - heightAt(d, 0)) / 65536.0;
    const double slope = std::sqrt(gx * gx + gy * gy) * 0.7071067811865475 * r.strength;
    const double G = std::clamp(slope, 0.0, 1.0);
    const double phi = std::atan2(gy, gx);
    constexpr double kPi = std::numbers::pi;
    const double turned = (3 * kPi / 2 - phi) / (2 * kPi) + 1'000'000 + r.lightPhase;
    const double E = 2 * (turned - std::trunc(turned));
    const double shade = E <= 1 ? E : 2 - E;
    return ClampPick(static_cast<int32_t>(shade * 255 * G + (1 - G) * r.flatLevel * 0.1), 0, 255);
}

void setHeight(PixelRecord& p, int32_t height) {
    p.blue = uint8_t(height);
    p.green = uint8_t(height >> 8);
}

// The 17 lines a ring reaches, padding included, filled by the test.
struct RingLines {
    static constexpr int32_t kPadding = 8;
    int32_t length;
    std::vector<std::vector<PixelRecord>> lines;

    explicit RingLines(int32_t n)
        : length(n), lines(2 * LineNeighbourhood::kReach + 1, std::vector<PixelRecord>(size_t(n + 2 * kPadding))) {}
    // Line k across (-8..8), pixel i along (-8..length + 7).
    PixelRecord& at(int k, int32_t i) { return lines[size_t(k + LineNeighbourhood::kReach)][size_t(i + kPadding)]; }
    LineNeighbourhood ring(bool columns) const {
        LineNeighbourhood n{};
        for (size_t k = 0; k < lines.size(); ++k) n.lines[k] = lines[k].data() + kPadding;
        n.length = length;
        n.columns = columns;
        return n;
    }
};

ReliefSettings heightSettings(int32_t kind, int32_t d, int32_t strength, int32_t angle, int32_t flat) {
    return {kind, d, strength, strength * 256 / 100, (angle + 900) / 360.0, flat, ReliefSampleOffsets(d, angle)};
}

// Compares ShadeReliefLine with the reference over the lines as rows and as
// columns; returns the number of pixels that differ.
int64_t heightMismatches(const RingLines& lines, const ReliefSettings& settings) {
    int64_t mismatches = 0;
    std::vector<PixelRecord> out(size_t(lines.length));
    for (bool columns : {false, true}) {
        const LineNeighbourhood ring = lines.ring(columns);
        ShadeReliefLine(ring, settings, out);
        for (int32_t i = 0; i < lines.length; ++i) {
            PixelRecord expected = ring.line(0)[i];
            expected.blue = expected.green = expected.red = uint8_t(referenceHeightGrey(ring, i, settings));
            if (std::memcmp(&out[size_t(i)], &expected, sizeof expected) != 0) {
                if (++mismatches <= 5)
                    ADD_FAILURE() << "pixel " << i << (columns ? " of a column" : " of a row") << " strength "
                                  << settings.strength << " phase " << settings.lightPhase << " flat "
                                  << settings.flatLevel << " d " << settings.d << ": grey " << int(out[size_t(i)].blue)
                                  << ", reference " << int(expected.blue);
            }
        }
    }
    return mismatches;
}

TEST_F(ShadeReliefTest, HeightLineMatchesThePixelFormulaOverAGridOfSlopes) {
    // Every pair (a, b) of height differences from a grid, both signs, across
    // one axis and along the other: pixel pairs share b from the lines beside
    // (a row's north and south, a column's west and east), and the middle line
    // repeats P, P, Q, Q with P - Q = a, so that its difference two pixels
    // apart is a at two pixels and -a at the next two.
    std::vector<int32_t> grid;
    for (int32_t v = -80; v <= 80; ++v) grid.push_back(v);
    for (int32_t v : {97, 100, 127, 128, 255, 256, 257, 1000, 4095, 4096, 12345, 32767, 32768, 40000, 65534, 65535}) {
        grid.push_back(v);
        grid.push_back(-v);
    }
    const int32_t length = int32_t(2 * grid.size());
    const ReliefSettings settings[] = {
        heightSettings(0, 1, 200, 315, 1275), heightSettings(0, 1, 1, 315, 1275),
        heightSettings(0, 1, 100, 0, 0),      heightSettings(7, 1, 20000, 45, 1275),
        heightSettings(0, 1, 2, 270, 600),    heightSettings(0, 1, 510, 359, 0),
        heightSettings(0, 1, 50, -360, 1275), heightSettings(0, 1, -100, 90, 1275),
    };
    int64_t mismatches = 0;
    for (int32_t a : grid) {
        RingLines lines(length);
        const int32_t P = std::max(a, 0), Q = P - a;
        for (int32_t i = -RingLines::kPadding; i < length + RingLines::kPadding; ++i) {
            setHeight(lines.at(0, i), (i & 3) < 2 ? P : Q);
            const int32_t b = grid[size_t(std::clamp(i, 0, length - 1) / 2)];
            setHeight(lines.at(-1, i), std::max(b, 0));
            setHeight(lines.at(1, i), std::max(b, 0) - b);
        }
        for (const ReliefSettings& s : settings) mismatches += heightMismatches(lines, s);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(ShadeReliefTest, HeightLineMatchesThePixelFormulaOverRandomHeights) {
    // Heights spread over the whole 16-bit range, a few levels (small and
    // axis-parallel slopes, many flat pixels) and one level (flat areas), at
    // every distance, the extremes of strength and the light's full turn.
    std::mt19937 random(20261213);
    int64_t mismatches = 0;
    for (int32_t spread : {65536, 24, 3, 1}) {
        RingLines lines(300);  // more than one block of lanes
        std::uniform_int_distribution<int32_t> height(0, spread - 1);
        const int32_t base = spread == 65536 ? 0 : 30000;
        for (auto& line : lines.lines)
            for (PixelRecord& p : line) setHeight(p, base + height(random));
        for (int32_t d = 0; d <= 4; ++d)
            for (int32_t strength : {-100, 0, 1, 7, 100, 200, 510, 20000, 1'000'000})
                for (int32_t angle : {-360, 0, 1, 45, 90, 135, 180, 225, 270, 315, 359, 720})
                    for (int32_t flat : {0, 1275})
                        mismatches += heightMismatches(lines, heightSettings(0, d, strength, angle, flat));
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(ShadeReliefTest, HeightGreysTheMarginCannotSettleAreTheLibrarys) {
    // Slopes whose bounded angle's margin holds two neighbouring values of
    // the turned angle (a few in 100,000), each lit so that those two give
    // greys 127 and 128: only the library's angle can tell which is right.
    constexpr double kPi = std::numbers::pi;
    auto turnedBase = [&](double phi) { return (3 * kPi / 2 - phi) / (2 * kPi) + 1'000'000; };
    auto greyAt = [](double turned) {
        const double E = 2 * (turned - std::trunc(turned));
        return static_cast<int32_t>((E <= 1 ? E : 2 - E) * 255);
    };
    int32_t cases = 0;
    int64_t mismatches = 0;
    for (int32_t a = 1; a <= 3000 && cases < 60; ++a)
        for (int32_t b = 1; b <= 1000 && cases < 60; ++b) {
            NearValue angle;
            if (!BoundedAtan2(b / 65536.0, a / 65536.0, angle)) continue;
            const double least = turnedBase(angle.high()), most = turnedBase(angle.low());
            if (least == most) continue;
            // The first turned value from 1,000,003 on whose grey is 128.
            const double step = most - least;
            double target = 1'000'003 + 128.0 / 510;
            while (greyAt(target - step) >= 128) target -= step;
            while (greyAt(target) < 128) target += step;
            ++cases;
            ReliefSettings settings = heightSettings(0, 1, 1'000'000, 0, 0);
            settings.lightPhase = target - most;  // exact: both are whole multiples of step
            RingLines lines(1);
            setHeight(lines.at(-1, 0), b);
            setHeight(lines.at(0, -1), a);
            mismatches += heightMismatches(lines, settings);
        }
    EXPECT_GE(cases, 20);
    EXPECT_EQ(mismatches, 0);
}

// The angular shading of one pixel as written before lines were worked in
// lanes.
int32_t referenceAngularGrey(const LineNeighbourhood& ring, int32_t i, const ReliefSettings& r) {
    auto lumaAt = [&](int dx, int dy) { return int32_t(ring.pixel(i, dx, dy).luma); };
    constexpr double kPi = std::numbers::pi;
    const int32_t d = r.d;
    const double gx = lumaAt(-d, 0) - lumaAt(d, 0);
    const double gy = lumaAt(0, -d) - lumaAt(0, d);
    const double slope = std::sqrt(gx * gx + gy * gy);
    const double phi = std::atan2(gy, gx);
    const double G = std::clamp(slope * r.s / 2560, 0.0, 1.0);
    const double E = (3 * kPi / 2 - phi) / (2 * kPi) + 1'000'000 + r.lightPhase;
    const double shade = (std::fabs(E - std::trunc(E) - 0.5) * 2 * 0.75 + 0.25) * 255;
    const int32_t Y = lumaAt(0, 0);
    const double flat = ((255 - Y) * 127.5 + r.flatLevel * 0.1 * Y) / 255;
    const int32_t v = static_cast<int32_t>(shade * G + (1 - G) * flat);
    return static_cast<int32_t>((v * (255 - Y) + flat * Y) / 255);
}

TEST_F(ShadeReliefTest, AngularLineMatchesThePixelFormulaOverRandomLumas) {
    std::mt19937 random(20261214);
    int64_t mismatches = 0;
    std::vector<PixelRecord> out(300);
    for (int32_t spread : {256, 5, 2, 1}) {
        RingLines lines(300);
        std::uniform_int_distribution<int32_t> luma(0, spread - 1);
        const int32_t base = spread == 256 ? 0 : 100;
        for (auto& line : lines.lines)
            for (PixelRecord& p : line) p.luma = uint8_t(base + luma(random));
        for (bool columns : {false, true})
            for (int32_t d = 0; d <= 4; ++d)
                for (int32_t strength : {-100, 0, 1, 30, 100, 300, 20000})
                    for (int32_t angle : {-360, 0, 1, 45, 90, 135, 180, 225, 255, 270, 315, 359, 720})
                        for (int32_t flat : {0, 1275}) {
                            const ReliefSettings settings = heightSettings(kReliefAngular, d, strength, angle, flat);
                            const LineNeighbourhood ring = lines.ring(columns);
                            ShadeReliefLine(ring, settings, out);
                            for (int32_t i = 0; i < lines.length; ++i)
                                if (out[size_t(i)].blue != uint8_t(referenceAngularGrey(ring, i, settings)) &&
                                    ++mismatches <= 5)
                                    ADD_FAILURE() << "pixel " << i << " d " << d << " strength " << strength
                                                  << " angle " << angle << " flat " << flat;
                        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace kestrova
