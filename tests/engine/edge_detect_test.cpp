#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runRecorded;

class EdgeDetectTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

EdgeWindow flat(int32_t v) { return {v, v, v, v, v, v, v, v, v}; }

// What each method gives on flat input at s = 256: the centred methods 128,
// the local binary pattern all bits (255), every line-drawing method white.
int32_t flatValue(int32_t method) {
    return method == kEdgeEmboss || method == kEdgeLaplacian4 || method == kEdgeLaplacian8 ? 128 : 255;
}

TEST_F(EdgeDetectTest, FlatInputGivesEachMethodsRestingValue) {
    for (int32_t method = 0; method <= 18; ++method)
        for (int32_t v : {0, 77, 255}) EXPECT_EQ(EdgeDetectValue(method, flat(v), 256), flatValue(method)) << method;
}

TEST_F(EdgeDetectTest, GivenFormulasOnOneWindow) {
    //   t v A      10  20  30
    //   u w B  =   40  50  60
    //   m C l      70  80 100
    const EdgeWindow n{10, 20, 30, 40, 50, 60, 70, 80, 100};
    struct Row {
        int32_t method, s, expected;
    } rows[] = {
        {kEdgeEmboss, 256, 128 + 90},
        {kEdgeEmboss, 64, 128 + 22},              // 90 * 64 >> 8 truncates
        {kEdgeLaplacian4, 256, 128 - 0},          // 20 + 40 + 60 + 80 - 200
        {kEdgeLaplacian8, 256, 128 - 10},         // 410 - 400
        {kEdgeRoberts, 256, 255 - 130},           // |10 - 100| + |70 - 30|
        {kEdgePrewitt, 256, 0},                   // |60 - 250| + |120 - 190| = 260 saturates
        {kEdgePrewitt, 64, 255 - 65},             // 260 * 64 >> 8
        {kEdgeSobel, 32, 255 - 42},               // |80 - 330| + |160 - 250| = 340; 340 * 32 >> 8
        {kEdgeRange, 256, 255 - 90},
        {kEdgeAlongLine, 256, 255},               // 2 * 150 - 310 < 0: white
        {kEdgeAcrossLine, 256, 255},              // 2 * 150 - 310 < 0
        {kEdgeDiagonal, 256, 255 - 20},           // 2 * (10 + 50 + 100) - 300
        {kEdgeLaplacianMagnitude, 256, 255 - 10},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(EdgeDetectValue(r.method, n, r.s), r.expected) << r.method;
    }
}

TEST_F(EdgeDetectTest, NegativeSumsShiftTowardsMinusInfinity) {
    // Emboss of l - t = -1 at s = 1: (-1 * 1) >> 8 = -1, so 127 rather than 128.
    const EdgeWindow n{1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(EdgeDetectValue(kEdgeEmboss, n, 1), 127);
}

// A 6 x 5 picture: black on the left three columns, white on the right.
DibPtr stepPicture() {
    DibPtr dib = createDib32(6, 5, kDibNoFill);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) dib->row(y)[x] = x < 3 ? opaque(0, 0, 0) : opaque(255, 255, 255);
    return dib;
}

// A 7 x 5 black picture with a white line down column 3.
DibPtr linePicture() {
    DibPtr dib = createDib32(7, 5, kDibNoFill);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x) dib->row(y)[x] = x == 3 ? opaque(255, 255, 255) : opaque(0, 0, 0);
    return dib;
}

TEST_F(EdgeDetectTest, SobelFindsTheStepAndLeavesFlatAreasWhite) {
    const DibPtr input = stepPicture();
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { EdgeDetect(e, kEdgeSobel, 1, 100); });
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const int32_t expected = (x == 2 || x == 3) ? 0 : 255;  // the pixels beside the step saturate
            EXPECT_EQ(channelOf(out[x + 6 * y], 2), expected) << x << "," << y;
            EXPECT_EQ(channelOf(out[x + 6 * y], 3), 255);  // alpha from the input
        }
}

TEST_F(EdgeDetectTest, EveryEdgeOperatorFindsTheStep) {
    const DibPtr input = stepPicture();
    for (int32_t method : {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18}) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [&](ImageEngine& e) { EdgeDetect(e, method, 1, 100); });
        // Away from the step (columns 0 and 5 see only one side) the resting value.
        for (int32_t y = 0; y < 5; ++y) {
            EXPECT_EQ(channelOf(out[0 + 6 * y], 1), flatValue(method)) << method;
            EXPECT_EQ(channelOf(out[5 + 6 * y], 1), flatValue(method)) << method;
        }
        bool found = false;
        for (int32_t x = 1; x <= 4; ++x) found |= channelOf(out[x + 6 * 2], 1) != flatValue(method);
        EXPECT_TRUE(found) << "method " << method;
    }
}

TEST_F(EdgeDetectTest, LineDetectorsFindALineAndTheSemilinearOneMarksAStepAtAQuarterOfItsStrength) {
    const DibPtr line = linePicture();
    for (int32_t method : {kEdgeAlongLine, kEdgeAcrossLine, kEdgeCross, kEdgeKasvand, kEdgePaton, kEdgeVanderbrug}) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *line, [&](ImageEngine& e) { EdgeDetect(e, method, 1, 100); });
        // The vertical line lies across the rows: "across" finds it, "along" does not.
        const int32_t onLine = channelOf(out[3 + 7 * 2], 0), away = channelOf(out[0 + 7 * 2], 0);
        EXPECT_EQ(away, 255) << method;
        EXPECT_EQ(onLine, method == kEdgeAlongLine ? 255 : 0) << method;
    }
    const DibPtr step = stepPicture();
    const std::vector<uint32_t> out =
        runRecorded(engine, *step, [](ImageEngine& e) { EdgeDetect(e, kEdgeVanderbrug, 1, 100); });
    // Beside the step the column sums go 0, 0, 765: a quarter of the step,
    // 191, darkens the two pixels that touch it; a line of the same height
    // saturates (above).
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x)
            EXPECT_EQ(channelOf(out[x + 6 * y], 0), (x == 2 || x == 3) ? 255 - 765 / 4 : 255) << x << "," << y;
}

TEST_F(EdgeDetectTest, PatonAddsTheSlopeAndTheCurvatureOfTheFittedSurface) {
    // Beside the step the slope across is 765 and the curvature 765 on both
    // sides: 1530, halved, at strength 10 (s = 25) darkens by 765 * 25 >> 8 =
    // 74. Unhalved it darkened by 149, twice Prewitt's 74 for the same step,
    // and lit up every texture of a photo.
    const DibPtr step = stepPicture();
    const std::vector<uint32_t> out =
        runRecorded(engine, *step, [](ImageEngine& e) { EdgeDetect(e, kEdgePaton, 1, 10); });
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x)
            EXPECT_EQ(channelOf(out[x + 6 * y], 1), (x == 2 || x == 3) ? 255 - 74 : 255) << x << "," << y;
}

TEST_F(EdgeDetectTest, DistanceZeroEmbossComparesWithTheLowerRightNeighbour) {
    // d = 0: t is the pixel itself and l its lower-right neighbour.
    const DibPtr input = testing::pictureOf(2, 2, {opaque(10, 10, 10), opaque(0, 0, 0), opaque(0, 0, 0), opaque(50, 50, 50)});
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { EdgeDetect(e, kEdgeEmboss, 0, 100); });
    EXPECT_EQ(channelOf(out[0], 2), 128 + 40);
    EXPECT_EQ(channelOf(out[3], 2), 128);  // its lower-right neighbour is itself, clamped
}

// The whole picture, every method (and one past the last, which embosses), at
// three distances and at a strength so great that the weighing needs 64 bits:
// each channel of each pixel is the method's value on its window, read with
// the edge pixels repeated beyond the picture; alpha stays.
TEST_F(EdgeDetectTest, EveryMethodOverAPictureGivesItsWindowValue) {
    const int32_t width = 13, height = 9;
    const DibPtr input = testing::variedPicture(width, height);
    auto at = [&](int32_t x, int32_t y, int ch) {
        return channelOf(input->row(std::clamp(y, 0, height - 1))[std::clamp(x, 0, width - 1)], ch);
    };
    for (int32_t method = 0; method <= 19; ++method)
        for (int32_t distance : {0, 1, 3})
            for (int32_t strength : {100, -35, 150000}) {
                const std::vector<uint32_t> out = runRecorded(
                    engine, *input, [&](ImageEngine& e) { EdgeDetect(e, method, distance, strength); });
                ASSERT_EQ(out.size(), size_t(width * height));
                const int32_t d = distance, d1 = std::max(d, 1);
                const int32_t s = static_cast<int32_t>(std::abs(int64_t(strength)) * 256 / 100);
                for (int32_t y = 0; y < height; ++y)
                    for (int32_t x = 0; x < width; ++x) {
                        const uint32_t word = out[size_t(x + width * y)];
                        for (int ch = 0; ch < 3; ++ch) {
                            const EdgeWindow n{at(x - d, y - d, ch),  at(x, y - d, ch),  at(x + d1, y - d, ch),
                                               at(x - d, y, ch),      at(x, y, ch),      at(x + d1, y, ch),
                                               at(x - d, y + d1, ch), at(x, y + d1, ch), at(x + d1, y + d1, ch)};
                            ASSERT_EQ(channelOf(word, ch), EdgeDetectValue(method, n, s))
                                << "method " << method << " distance " << d << " strength " << strength << " at " << x
                                << "," << y << " channel " << ch;
                        }
                        ASSERT_EQ(channelOf(word, 3), 255);
                    }
            }
}

TEST_F(EdgeDetectTest, RecordsThreeArguments) {
    EdgeDetect(engine, 5, 3, 35);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(record.arguments[0], 5);
    EXPECT_EQ(record.arguments[1], 3);
    EXPECT_EQ(record.arguments[2], 35);
    EXPECT_EQ(record.ringFlag, 1);
}

}  // namespace
}  // namespace kestrova
