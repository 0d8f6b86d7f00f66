#include <gtest/gtest.h>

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
