#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runRecorded;

// Sample positions are floating point; 1e-6 pixel is far below the 1/256 of a
// pixel that the bilinear read resolves.
constexpr double kPosition = 1e-6;

class SmudgeDisplaceTest : public ::testing::Test {
protected:
    ImageEngine engine;
    SmudgeGeometry geometryFor(int32_t width, int32_t height, int32_t strength, int32_t mode) {
        engine.resetRun();
        fillProcessRegion(engine.run.region, width, height);
        return SmudgeGeometryOf(engine, strength, mode);
    }
};

TEST_F(SmudgeDisplaceTest, DisplacementRunsAlongTheContour) {
    // Brighter below (F < 0): the displacement Q * (-F, E) points right.
    const SmudgeGeometry g = geometryFor(100, 50, 1, 0);
    const SmudgeSample s = SmudgeSamplePosition(g, {0, -300}, 40, 20);
    EXPECT_NEAR(s.x, 43, kPosition);
    EXPECT_NEAR(s.y, 20, kPosition);
    // Brighter on the right (E < 0): it points up.
    const SmudgeSample up = SmudgeSamplePosition(g, {-200, 0}, 40, 20);
    EXPECT_NEAR(up.x, 40, kPosition);
    EXPECT_NEAR(up.y, 18, kPosition);
}

TEST_F(SmudgeDisplaceTest, SettledPositionsAreTheLibrarysTruncated) {
    // The step takes the angle's sine and cosine from the gradient itself
    // where the margin allows; every position must still be the library's,
    // truncated to 1/10,000 pixel: in every mode, strengths up and down, at
    // gradients flat, tiny, axis-aligned and as steep as 16-bit heights give.
    struct Row {
        int32_t width, height, strength, mode;
    } rows[] = {{97, 61, 100, kSmudgeHeightMode},
                {1280, 1024, 100, kSmudgeHeightMode},
                {61, 97, 37, 0},
                {300, 200, -250, 0},
                {97, 61, 100, kSmudgeCentreMode},
                {97, 61, -40, kSmudgeCentreMode | kSmudgeHeightMode},
                {97, 61, 300, kSmudgeGrowDownwards},
                {1, 1, 100, 0}};
    uint32_t state = 12345;
    auto next = [&](int32_t range) {
        state = state * 1'103'515'245u + 12'345u;
        return static_cast<int32_t>((state >> 8) % uint32_t(2 * range + 1)) - range;
    };
    for (const Row& r : rows) {
        const SmudgeGeometry g = geometryFor(r.width, r.height, r.strength, r.mode);
        const bool height = r.mode & kSmudgeHeightMode;
        int32_t differing = 0;
        for (int32_t k = 0; k < 20'000; ++k) {
            const int32_t range = k % 4 == 0 ? 3 : height ? 262'140 : 1'000;
            SmudgeGradient gradient{double(next(range)), double(next(range))};
            if (!height) gradient = {gradient.E * 0.001 * 255, gradient.F * 0.001 * 255};
            if (k % 7 == 0) gradient.E = 0;
            if (k % 11 == 0) gradient.F = 0;
            const int32_t x = (k * 37) % r.width, y = (k * 53) % r.height;
            const SmudgeSample s = SmudgeSamplePosition(g, gradient, x, y);
            const SmudgeTenThousandths t = SmudgeSampleTenThousandths(g, gradient, x, y);
            differing += t.x != static_cast<int32_t>(s.x * 10'000) || t.y != static_cast<int32_t>(s.y * 10'000);
        }
        EXPECT_EQ(differing, 0) << r.width << "x" << r.height << " strength " << r.strength << " mode " << r.mode;
    }
}

// A picture of 16-bit heights and colours with every kind of slope the
// line passes meet: flat stretches (no gradient), heights that change only
// across or only down (gradients along an axis), steep and gentle noise.
std::vector<PixelRecord> slopedPicture(int32_t width, int32_t height) {
    std::vector<PixelRecord> picture(size_t(width) * size_t(height));
    uint32_t state = 2024;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            state = state * 1'103'515'245u + 12'345u;
            const uint32_t noise = state >> 8;
            uint32_t value = noise;
            switch (x / 5 % 5) {
                case 0: value = 0x4080; break;          // flat
                case 1: value = uint32_t(x) * 997; break;  // changes across only
                case 2: value = uint32_t(y) * 1231; break;  // changes down only
                case 3: value = (noise & 0xFF) + 0x8000; break;  // gentle
                default: break;                           // steep
            }
            picture[size_t(y) * size_t(width) + size_t(x)] =
                PixelRecord{uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), 255, 0, 1, {0, 0}};
        }
    return picture;
}

// The ring around one line of a picture, rows or columns, with the edge
// pixels repeated beyond the picture.
struct RingOfLines {
    std::vector<std::vector<PixelRecord>> lines;
    LineNeighbourhood ring{};
    RingOfLines(const std::vector<PixelRecord>& picture, int32_t width, int32_t height, bool columns, int32_t line) {
        const int32_t length = columns ? height : width, across = columns ? width : height;
        for (int k = -LineNeighbourhood::kReach; k <= LineNeighbourhood::kReach; ++k) {
            std::vector<PixelRecord> padded(size_t(length) + 16);
            const int32_t a = std::clamp(line + k, 0, across - 1);
            for (int32_t i = -8; i < length + 8; ++i) {
                const int32_t along = std::clamp(i, 0, length - 1);
                const int32_t x = columns ? a : along, y = columns ? along : a;
                padded[size_t(i + 8)] = picture[size_t(y) * size_t(width) + size_t(x)];
            }
            lines.push_back(std::move(padded));
        }
        for (size_t k = 0; k < lines.size(); ++k) ring.lines[k] = lines[k].data() + 8;
        ring.length = length;
        ring.columns = columns;
    }
};

TEST_F(SmudgeDisplaceTest, LinePassesGiveEachPixelsOwnPosition) {
    // Every position of a line, from the lanes or the library, must be
    // SmudgeSampleTenThousandths of the pixel's own gradient, and so the
    // library's truncated: rows and columns, first, middle and last lines,
    // lines shorter and longer than a block of lanes, every mode, strengths
    // up, down, zero and at the ends the effects reach.
    struct Row {
        int32_t width, height, strength, mode;
    } rows[] = {{300, 41, 100, kSmudgeHeightMode | kSmudgeSampleCopyA},                      // flicker
                {41, 520, 100, kSmudgeHeightMode},                                           // long columns
                {61, 97, 1000, kSmudgeHeightMode | kSmudgeGrowDownwards},                    // dissolution at 100
                {97, 61, 20, kSmudgeHeightMode | kSmudgeGrowDownwards},
                {97, 61, 250, kSmudgeSampleCopyA | kSmudgeCentreMode | kSmudgeHeightMode},  // cloud carving
                {97, 61, 800, kSmudgeSampleCopyA | kSmudgeCentreMode},
                {97, 61, -40, kSmudgeCentreMode | kSmudgeHeightMode},
                {290, 33, 37, kSmudgeSampleCopyB},                                          // weighted channels
                {33, 290, -250, 0},
                {97, 61, 0, kSmudgeHeightMode},
                {97, 61, 1, 0},
                {97, 61, 10'000, kSmudgeHeightMode},
                {3, 2, 100, kSmudgeHeightMode},
                {1, 1, 100, 0}};
    for (const Row& r : rows) {
        const SmudgeGeometry g = geometryFor(r.width, r.height, r.strength, r.mode);
        const bool height = r.mode & kSmudgeHeightMode;
        const std::vector<PixelRecord> picture = slopedPicture(r.width, r.height);
        for (const bool columns : {false, true}) {
            const int32_t lines = columns ? r.width : r.height;
            for (const int32_t line : {0, 1, lines / 2, lines - 1}) {
                if (line < 0 || line >= lines) continue;
                const RingOfLines ring(picture, r.width, r.height, columns, line);
                const int32_t length = ring.ring.length;
                std::vector<int32_t> xs(static_cast<size_t>(length)), ys(static_cast<size_t>(length));
                const int32_t x = columns ? line : 0, y = columns ? 0 : line;
                SmudgeLineTenThousandths(ring.ring, g, height, x, y, columns ? 0 : 1, columns ? 1 : 0, xs.data(),
                                         ys.data());
                int32_t differing = 0, unlike = 0;
                for (int32_t i = 0; i < length; ++i) {
                    const int32_t px = columns ? x : i, py = columns ? i : y;
                    const SmudgeGradient gradient = SmudgeGradientAt(ring.ring, i, height);
                    const SmudgeTenThousandths t = SmudgeSampleTenThousandths(g, gradient, px, py);
                    const SmudgeSample s = SmudgeSamplePosition(g, gradient, px, py);
                    differing += xs[size_t(i)] != t.x || ys[size_t(i)] != t.y;
                    unlike += xs[size_t(i)] != static_cast<int32_t>(s.x * 10'000) ||
                              ys[size_t(i)] != static_cast<int32_t>(s.y * 10'000);
                }
                EXPECT_EQ(differing, 0) << r.width << "x" << r.height << " strength " << r.strength << " mode "
                                        << r.mode << (columns ? " column " : " row ") << line;
                EXPECT_EQ(unlike, 0) << r.width << "x" << r.height << " strength " << r.strength << " mode " << r.mode
                                     << (columns ? " column " : " row ") << line;
            }
        }
    }
}

TEST_F(SmudgeDisplaceTest, LinePassesLeavePositionsBeyondTheirFoldToThePixel) {
    // Span counts past what a lane folds exactly (4e18 and more: here the
    // positions right of 26.7 pixels, moved at most 14 pixels either way)
    // go the pixel's own way, whatever it gives.
    SmudgeGeometry g = geometryFor(40, 30, 1, 0);
    g.inverseSpanX = 1.5e17;
    const std::vector<PixelRecord> picture = slopedPicture(40, 30);
    const RingOfLines ring(picture, 40, 30, false, 12);
    std::vector<int32_t> xs(40), ys(40);
    SmudgeLineTenThousandths(ring.ring, g, false, 0, 12, 1, 0, xs.data(), ys.data());
    for (int32_t i = 0; i < 40; ++i) {
        const SmudgeTenThousandths t = SmudgeSampleTenThousandths(g, SmudgeGradientAt(ring.ring, i, false), i, 12);
        EXPECT_EQ(xs[size_t(i)], t.x) << i;
        EXPECT_EQ(ys[size_t(i)], t.y) << i;
    }
}

TEST_F(SmudgeDisplaceTest, NegativeStrengthScalesWithThousandthsOfTheLongerSide) {
    // Strength -100 is 100 * 0.01 times longer side / 1,000: on a 4,000-pixel
    // side four times the displacement of strength 100, on 1,000 the same.
    const SmudgeSample near = SmudgeSamplePosition(geometryFor(4000, 500, 100, 0), {0, -1}, 100, 100);
    const SmudgeSample far = SmudgeSamplePosition(geometryFor(4000, 500, -100, 0), {0, -1}, 100, 100);
    const SmudgeSample same = SmudgeSamplePosition(geometryFor(1000, 500, -100, 0), {0, -1}, 100, 100);
    EXPECT_NEAR(near.x - 100, 1, kPosition);
    EXPECT_NEAR(far.x - 100, 4, kPosition);
    EXPECT_NEAR(same.x - 100, 1, kPosition);
}

TEST_F(SmudgeDisplaceTest, PositionsBeyondAnEdgeAreReflected) {
    const SmudgeGeometry g = geometryFor(100, 50, 1, 0);  // span x 99
    EXPECT_NEAR(SmudgeSamplePosition(g, {0, -300}, 99, 10).x, 96, kPosition);  // 3 beyond the right edge
    EXPECT_NEAR(SmudgeSamplePosition(g, {0, 300}, 1, 10).x, 2, kPosition);     // 2 beyond the left edge
}

TEST_F(SmudgeDisplaceTest, HeightModeAndGrowthScaleTheDisplacement) {
    // Height mode divides by 256; downward growth is 0 on the top row and
    // 2 * 1^3 = 2 (across) and 0.2 (along) on the bottom row.
    EXPECT_NEAR(SmudgeSamplePosition(geometryFor(100, 51, 1, kSmudgeHeightMode), {0, -25600}, 10, 10).x, 11,
                kPosition);
    const SmudgeGeometry grow = geometryFor(100, 51, 1, kSmudgeGrowDownwards);
    EXPECT_NEAR(SmudgeSamplePosition(grow, {0, -500}, 10, 0).x, 10, kPosition);
    EXPECT_NEAR(SmudgeSamplePosition(grow, {0, -500}, 10, 50).x, 11, kPosition);
    EXPECT_NEAR(SmudgeSamplePosition(grow, {-100, 0}, 10, 50).y, 48, kPosition);
}

TEST_F(SmudgeDisplaceTest, GradientWeighsTheChannelsAndReadsTheSixteenBitHeight) {
    // A 3 x 3 neighbourhood (rows) with only the right column lit.
    std::vector<PixelRecord> lines[17];
    LineNeighbourhood ring{};
    for (int k = 0; k < 17; ++k) {
        lines[k].assign(19, PixelRecord{});
        lines[k][8 + 2] = PixelRecord{10, 1, 100, 255};  // position 1 of a 3-pixel line
        ring.lines[k] = lines[k].data() + 8;
    }
    ring.length = 3;
    const SmudgeGradient luma = SmudgeGradientAt(ring, 1, false);
    EXPECT_NEAR(luma.E, -4 * (100 * 299 + 1 * 587 + 10 * 114) * 0.001, 1e-9);
    EXPECT_NEAR(luma.F, 0, 1e-9);
    const SmudgeGradient height = SmudgeGradientAt(ring, 1, true);
    EXPECT_EQ(height.E, -4.0 * (10 + 256));
}

TEST_F(SmudgeDisplaceTest, FlatAndVerticallyConstantPicturesStayUnchanged) {
    DibPtr flat = createDib32(5, 4, kDibNoFill);
    DibPtr step = createDib32(6, 4, kDibNoFill);
    for (size_t i = 0; i < flat->pixelCount(); ++i) flat->pixels[i] = opaque(90, 120, 30);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x) step->row(y)[x] = x < 3 ? opaque(0, 0, 0) : opaque(255, 200, 100);
    for (int32_t strength : {100, -400}) {
        EXPECT_EQ(runRecorded(engine, *flat, [&](ImageEngine& e) { SmudgeDisplace(e, strength, 0); }),
                  testing::pixelsOf(*flat));
        // The contour of a vertical step is vertical: pixels move up or down their own column.
        EXPECT_EQ(runRecorded(engine, *step, [&](ImageEngine& e) { SmudgeDisplace(e, strength, 0); }),
                  testing::pixelsOf(*step));
    }
}

TEST_F(SmudgeDisplaceTest, RecordsTwoArgumentsOnTheLineRing) {
    SmudgeDisplace(engine, -50, static_cast<int32_t>(0xB0000000));
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], -50);
    EXPECT_EQ(record.arguments[1], static_cast<int32_t>(0xB0000000));
    EXPECT_EQ(record.ringFlag, 1);
    EXPECT_EQ(record.writeBackFlag, 1);
}

}  // namespace
}  // namespace kestrova
