#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/mapping/PixelShift.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::runRecorded;

class PixelShiftTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> shift(const Dib& input, int32_t dx, int32_t dy) {
        return runRecorded(engine, input, [=](ImageEngine& e) { PixelShift(e, dx, dy); });
    }
};

// The source word at (x, y) clamped into the picture: reads past the edge take
// the nearest edge pixel's colour, and the picture keeps its own alpha.
uint32_t clampedAt(const Dib& dib, int32_t x, int32_t y) {
    return dib.row(std::clamp(y, 0, dib.height - 1))[std::clamp(x, 0, dib.width - 1)];
}

TEST_F(PixelShiftTest, RecordsTwoArgumentsWithoutTheRing) {
    PixelShift(engine, 3, -4);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 3);
    EXPECT_EQ(record.arguments[1], -4);
    EXPECT_EQ(record.ringFlag, 0);
    EXPECT_EQ(record.writeBackFlag, 1);
}

TEST_F(PixelShiftTest, MovesByWholePixelsWithTheEdgeRuleAtTheBorder) {
    const DibPtr input = coordinatePicture(14, 4);
    struct Row {
        int32_t dx, dy;
        const char* fault;
    } rows[] = {
        {10, 0, "ten pixels to the right; the first ten columns repeat column 0"},
        {-3, 0, "to the left; the last columns repeat the right edge"},
        {0, 2, "down across the ring's first lines"},
        {2, -1, "up and right: the bottom line repeats the last row"},
        {0, 0, "no shift copies the picture"},
        {100, 0, "past the picture: every pixel is the left edge"},
        {-2147483647, 5, "an extreme shift reads only edge pixels, without overflow"},
    };
    for (const Row& r : rows) {
        const std::vector<uint32_t> out = shift(*input, r.dx, r.dy);
        ASSERT_EQ(out.size(), input->pixelCount());
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 14; ++x) {
                const int64_t sx = int64_t(x) - r.dx, sy = int64_t(y) - r.dy;
                const uint32_t expected = clampedAt(*input, int32_t(std::clamp<int64_t>(sx, -1, 14)),
                                                    int32_t(std::clamp<int64_t>(sy, -1, 4)));
                EXPECT_EQ(out[size_t(x + 14 * y)], expected) << r.fault << " at " << x << "," << y;
            }
    }
}

TEST_F(PixelShiftTest, APickedPointMovesToTheMiddle) {
    const DibPtr input = coordinatePicture(9, 5);
    // The middle is (4, 2). A point at a quarter of each side is pixel (2, 1):
    // with the shift middle - point = (2, 1) it lands on the middle. The
    // shift point - middle would move it to (0, 0) instead.
    const int32_t quarter[2] = {2500, 2500};
    engine.pickPoint = quarter;
    std::vector<uint32_t> out = shift(*input, 7, 7);  // the arguments give way to the point
    EXPECT_EQ(out[4 + 9 * 2], input->row(1)[2]);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 9; ++x) EXPECT_EQ(out[size_t(x + 9 * y)], clampedAt(*input, x - 2, y - 1));

    // A point at the middle moves nothing.
    const int32_t middle[2] = {5000, 5000};  // pixel (4, 2)
    engine.pickPoint = middle;
    out = shift(*input, 7, 7);
    EXPECT_EQ(out, testing::pixelsOf(*input));
}

TEST_F(PixelShiftTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    const auto runs = testing::runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { PixelShift(e, 13, -7); });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
