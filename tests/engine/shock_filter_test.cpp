#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/sharpen/ShockFilter.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runRecorded;

uint32_t grey(int32_t g) { return opaque(g, g, g); }

// A picture of greys, one word per pixel, rows top to bottom.
DibPtr greyPicture(int32_t width, int32_t height, const std::vector<int32_t>& greys) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (size_t i = 0; i < greys.size(); ++i) dib->pixels[i] = grey(greys[i]);
    return dib;
}

std::vector<int32_t> greysOf(const std::vector<uint32_t>& words) {
    std::vector<int32_t> out;
    for (uint32_t w : words) out.push_back(int32_t(w & 0xFF));
    return out;
}

class ShockFilterTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(ShockFilterTest, RecordsOneStepPerIteration) {
    struct Row {
        int32_t repetition, steps;
    } rows[] = {{8, 8}, {2, 2}, {1, 1}, {0, 1}, {-3, 1}, {40, 16}};
    for (const Row& r : rows) {
        engine.resetRun();
        ShockFilter(engine, r.repetition);
        EXPECT_EQ(engine.run.steps.count, r.steps) << r.repetition;
        const StepRecord& last = engine.run.steps.records[size_t(r.steps - 1)];
        EXPECT_EQ(last.arguments[0], r.repetition);
        EXPECT_EQ(last.repeatIndex, r.steps - 1);
        EXPECT_EQ(last.independentLines, 1);
    }
}

TEST_F(ShockFilterTest, BrightDotGrowsIntoASquareThenADiamond) {
    // A dot of 200 on grey 100 in a 7 x 7 picture. Around the dot the mean of
    // the 5 x 5 window is below that of the 3 x 3 one (a negative Laplacian),
    // so the first iteration takes the 3 x 3 maximum: a square. Next, only the
    // pixels beside the square's sides see more of it in their 3 x 3 window
    // than in their 5 x 5 one; those beside its corners erode, which keeps
    // them grey: a diamond.
    std::vector<int32_t> greys(49, 100);
    greys[3 + 7 * 3] = 200;
    const DibPtr input = greyPicture(7, 7, greys);
    std::vector<int32_t> square(49, 100), diamond(49, 100);
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 7; ++x) {
            if (std::abs(x - 3) <= 1 && std::abs(y - 3) <= 1) square[size_t(x + 7 * y)] = 200;
            if (std::abs(x - 3) + std::abs(y - 3) <= 2) diamond[size_t(x + 7 * y)] = 200;
        }
    EXPECT_EQ(greysOf(runRecorded(engine, *input, [](ImageEngine& e) { ShockFilter(e, 1); })), square);
    EXPECT_EQ(greysOf(runRecorded(engine, *input, [](ImageEngine& e) { ShockFilter(e, 2); })), diamond);
}

TEST_F(ShockFilterTest, RampTurnsIntoAStepOfItsOwnEndColours) {
    // Dark blue-grey to light orange over 8 pixels, no pixel in the middle: after enough iterations
    // every pixel holds one of the two end colours (whole pixels move, no new
    // colour appears) and the line changes colour once.
    const uint32_t dark = opaque(30, 40, 60), light = opaque(230, 180, 90);
    const int32_t width = 16, height = 5;
    const DibPtr input = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t t = std::clamp(x - 4, 0, 7);  // 0..7 over x = 4..11
            auto mix = [&](int ch) {
                return (testing::channelOf(dark, ch) * (7 - t) + testing::channelOf(light, ch) * t) / 7;
            };
            input->row(y)[x] = opaque(mix(2), mix(1), mix(0));
        }
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { ShockFilter(e, 8); });
    ASSERT_EQ(out.size(), size_t(width * height));
    for (int32_t y = 0; y < height; ++y) {
        int32_t changes = 0;
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t p = out[size_t(x + width * y)];
            EXPECT_TRUE(p == dark || p == light) << x << "," << y << " " << std::hex << p;
            if (x > 0 && p != out[size_t(x - 1 + width * y)]) ++changes;
        }
        EXPECT_EQ(changes, 1) << "line " << y;
    }
}

TEST_F(ShockFilterTest, FlatPictureAndGentleSlopeStay) {
    // A slope of one grey level every pixel: the 5 x 5 and 3 x 3 means agree
    // (within a level), so nothing moves.
    std::vector<int32_t> greys;
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 9; ++x) greys.push_back(50 + x + y);
    const DibPtr slope = greyPicture(9, 6, greys);
    const std::vector<int32_t> flat(54, 77);
    EXPECT_EQ(greysOf(runRecorded(engine, *greyPicture(9, 6, flat), [](ImageEngine& e) { ShockFilter(e, 8); })), flat);
    // The picture's own corners and edges clamp; only the inner part is a
    // pure slope.
    const std::vector<int32_t> out = greysOf(runRecorded(engine, *slope, [](ImageEngine& e) { ShockFilter(e, 1); }));
    for (int32_t y = 2; y < 4; ++y)
        for (int32_t x = 2; x < 7; ++x) EXPECT_EQ(out[size_t(x + 9 * y)], greys[size_t(x + 9 * y)]) << x << "," << y;
}

TEST_F(ShockFilterTest, RepetitionZeroCopies) {
    const DibPtr input = testing::variedPicture(8, 5);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { ShockFilter(e, 0); }), testing::pixelsOf(*input));
}

TEST_F(ShockFilterTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        TentBlur(e, 2, 0, 0);
        ShockFilter(e, 5);
    });
    EXPECT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

TEST_F(ShockFilterTest, NarrowPicturesRun) {
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}})
        EXPECT_EQ(runRecorded(engine, *testing::variedPicture(w, h), [](ImageEngine& e) { ShockFilter(e, 4); }).size(),
                  size_t(w * h));
}

}  // namespace
}  // namespace kestrova
