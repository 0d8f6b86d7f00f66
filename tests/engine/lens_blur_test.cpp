#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/LensBlur.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

class LensBlurTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(LensBlurTest, RecordsOneIndependentStepOfSixArguments) {
    LensBlur(engine, kLensHexagon, 8, 50, 0, 0, 20);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(record.arguments[0], kLensHexagon);
    EXPECT_EQ(record.arguments[1], 8);
    EXPECT_EQ(record.arguments[2], 50);
    EXPECT_EQ(record.arguments[5], 20);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(LensBlurTest, AperturesHaveTheirShapesRowByRow) {
    struct Row {
        int32_t shape, radius;
        std::vector<int32_t> half;
    } rows[] = {
        {kLensCircle, 2, {1, 2, 2, 2, 1}},                 // sqrt(6.25 - dy^2): 2.5, 2.29, 1.5
        {kLensCircle, 1, {1, 1, 1}},                       // sqrt(2.25 - 1) = 1.1: a 3 x 3 square
        {kLensHexagon, 2, {1, 1, 2, 1, 1}},                // 2.5 - |dy| / 1.732: flat top and bottom
        {kLensHexagon, 4, {-1, 2, 3, 3, 4, 3, 3, 2, -1}},  // rows out to 4.5 * 0.866 = 3.9
        {kLensRhombus, 2, {0, 1, 2, 1, 0}},
        {kLensCross, 4, {1, 1, 1, 4, 4, 4, 1, 1, 1}},  // arms 3 pixels thick
        {kLensCross, 2, {0, 0, 2, 0, 0}},
        {7, 2, {1, 2, 2, 2, 1}},  // unknown shapes are circles
        {kLensCircle, 0, {0}},
    };
    for (const Row& r : rows) {
        const LensAperture a = LensBlurAperture(r.shape, r.radius);
        EXPECT_EQ(a.radius, r.radius);
        EXPECT_EQ(a.half, r.half) << "shape " << r.shape << " radius " << r.radius;
    }
    EXPECT_EQ(LensBlurAperture(kLensCircle, 500).radius, 64);
}

TEST_F(LensBlurTest, TurnedAperturesRunDownTheColumns) {
    // The hexagon of radius 4 stands on a corner once turned.
    EXPECT_EQ(LensBlurTurned(LensBlurAperture(kLensHexagon, 4)).half,
              (std::vector<int32_t>{0, 2, 3, 3, 3, 3, 3, 2, 0}));
    EXPECT_EQ(LensBlurTurned(LensBlurAperture(kLensCross, 4)).half, (std::vector<int32_t>{1, 1, 1, 4, 4, 4, 1, 1, 1}));
    EXPECT_EQ(LensBlurTurned(LensBlurAperture(kLensCircle, 2)).half, (std::vector<int32_t>{1, 2, 2, 2, 1}));
}

// Whichever way the executor walks the picture, the same pixels fall under
// the aperture: rows and columns give the same bytes, for the shapes that
// look different turned as well.
TEST_F(LensBlurTest, ColumnsFirstGivesTheSameBytesAsRows) {
    const DibPtr input = variedPicture(23, 14);
    for (const int32_t shape : {0, 1, 2, 3}) {
        const auto rows = runRecorded(engine, *input, [&](ImageEngine& e) { LensBlur(e, shape, 5, 70, 0, 0, 0); });
        const auto columns = runRecorded(engine, *input, [&](ImageEngine& e) {
            SetColumnsFirst(e);
            LensBlur(e, shape, 5, 70, 0, 0, 0);
        });
        EXPECT_EQ(columns, rows) << "shape " << shape;
    }
}

TEST_F(LensBlurTest, HighlightsWeighMoreWithBrightnessAboveTheKnee) {
    const auto plain = LensBlurWeights(0, 0);
    EXPECT_EQ(plain[0], 100);
    EXPECT_EQ(plain[255], 100);
    const auto bright = LensBlurWeights(100, 0);
    EXPECT_EQ(bright[0], 100);
    EXPECT_EQ(bright[128], 116);  // 4000 * (128 / 255)^8 = 16.1
    EXPECT_EQ(bright[200], 672);  // 572.8
    EXPECT_EQ(bright[255], 4100);
    const auto knee = LensBlurWeights(50, 200);
    EXPECT_EQ(knee[200], 100);
    EXPECT_EQ(knee[255], 2100);
    EXPECT_EQ(LensBlurWeights(400, 300)[255], 4100);  // held at 100 and 254
    EXPECT_EQ(LensBlurWeights(400, 300)[254], 100);
}

// One white pixel in the middle of a black 9 x 9 picture blooms into the
// aperture's own shape: exactly the pixels whose aperture holds it light up,
// each by 255 * w / (w + 100 * (n - 1)) of its n-pixel aperture (21 pixels
// in the circle of radius 2, 17 in the hexagon).
TEST_F(LensBlurTest, AWhitePointBloomsIntoTheApertureShape) {
    struct Row {
        int32_t shape, brightness, value;
    } rows[] = {
        {kLensCircle, 0, 12},      // 25500 / 2100 = 12.1: a plain mean fades it
        {kLensCircle, 100, 171},   // 255 * 4100 / 6100 = 171.4: a highlight stays bright
        {kLensHexagon, 100, 183},  // 255 * 4100 / 5700 = 183.4
    };
    for (const Row& r : rows) {
        DibPtr input = createDib32(9, 9, kDibNoFill);
        for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(0, 0, 0);
        input->row(4)[4] = opaque(255, 255, 255);
        const auto out =
            runRecorded(engine, *input, [&](ImageEngine& e) { LensBlur(e, r.shape, 2, r.brightness, 0, 0, 0); });
        const LensAperture a = LensBlurAperture(r.shape, 2);
        for (int32_t y = 0; y < 9; ++y)
            for (int32_t x = 0; x < 9; ++x) {
                const int32_t dy = y - 4, dx = x - 4;
                const bool inside = dy >= -2 && dy <= 2 && std::abs(dx) <= a.half[size_t(dy + 2)];
                const int32_t v = inside ? r.value : 0;
                EXPECT_EQ(out[size_t(x + 9 * y)], opaque(v, v, v))
                    << "shape " << r.shape << " brightness " << r.brightness << " at " << x << "," << y;
            }
    }
}

// Pixels beyond the edges count for nothing: a flat picture stays flat at
// every shape, however large the aperture against the picture.
TEST_F(LensBlurTest, FlatPicturesStayFlatAndRadiusZeroGivesThemBack) {
    for (const int32_t shape : {0, 1, 2, 3})
        for (const int32_t size : {1, 3, 10}) {
            DibPtr input = createDib32(size, size + 1, kDibNoFill);
            for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(90, 180, 33);
            EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { LensBlur(e, shape, 32, 100, 0, 0, 0); }),
                      testing::pixelsOf(*input))
                << "shape " << shape << " size " << size;
        }
    // A white area under the largest aperture weighs 129 * 129 * 4100 * 255,
    // past 32 bits.
    DibPtr white = createDib32(140, 135, kDibNoFill);
    for (size_t i = 0; i < white->pixelCount(); ++i) white->pixels[i] = opaque(255, 255, 255);
    EXPECT_EQ(runRecorded(engine, *white, [](ImageEngine& e) { LensBlur(e, 0, 64, 100, 0, 0, 0); }),
              testing::pixelsOf(*white));
    const DibPtr varied = variedPicture(7, 5);
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { LensBlur(e, 0, 0, 50, 0, 0, 0); }),
              testing::pixelsOf(*varied));
}

// A picked point stays sharp; beyond the opacity range (a tenth of the way to
// the farthest corner here) the blur is whole.
TEST_F(LensBlurTest, APickedPointStaysSharpAndTheBlurGrowsAwayFromIt) {
    const DibPtr input = variedPicture(41, 41);
    const auto blurred = runRecorded(engine, *input, [](ImageEngine& e) { LensBlur(e, 0, 3, 50, 0, 0, 10); });
    const int32_t middle[2] = {5000, 5000};  // the pixel (20, 20)
    engine.pickPoint = middle;
    const auto focused = runRecorded(engine, *input, [](ImageEngine& e) { LensBlur(e, 0, 3, 50, 0, 0, 10); });
    engine.pickPoint = nullptr;
    EXPECT_EQ(focused[20 + 20 * 41], input->row(20)[20]);
    EXPECT_NE(blurred[20 + 20 * 41], input->row(20)[20]);
    // 20 * sqrt(2) = 28.3 to the corners: the range ends 2.8 pixels out.
    for (const int32_t i : {0, 40, 40 * 41, 41 * 41 - 1, 10 + 20 * 41, 20 + 30 * 41})
        EXPECT_EQ(focused[size_t(i)], blurred[size_t(i)]) << i;
    EXPECT_NE(focused[21 + 20 * 41], blurred[21 + 20 * 41]);
}

TEST_F(LensBlurTest, OneAndThreeThreadsGiveTheSameBytes) {
    const DibPtr input = variedPicture(97, 61);
    for (const int32_t shape : {0, 3}) {
        const auto runs =
            runOnOneAndThreeThreads(engine, *input, [&](ImageEngine& e) { LensBlur(e, shape, 8, 50, 0, 0, 20); });
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
    }
}

// Arguments far outside the sliders' ranges are held or read harmlessly.
TEST_F(LensBlurTest, ExtremeArgumentsRunWithoutFaults) {
    const DibPtr input = variedPicture(5, 3);
    for (const int32_t v : {INT32_MIN, -1, INT32_MAX})
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { LensBlur(e, v, v, v, v, v, v); }).size(), 15u) << v;
}

}  // namespace
}  // namespace kestrova
