/*
 * Renders pipes over varied pictures through a helper that records UseAlpha and PipeRender and
 * returns the output pixels. The tests check the geometry: a pipe's axis reproduces the source
 * row, its rim is half transparent, and the gaps between pipes are fully clear. A transpose helper
 * lets a 90-degree axis be compared with a 0-degree axis on the turned picture. Further runs
 * compare thread counts, a picked point and degenerate settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/PipeRender.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

std::vector<uint32_t> pipe(ImageEngine& engine, const Dib& input, int32_t pipes, int32_t interval, int32_t angle,
                           int32_t position) {
    return runRecorded(engine, input, [=](ImageEngine& e) {
        UseAlpha(e);
        PipeRender(e, pipes, interval, angle, position);
    });
}

// Swaps rows and columns. The new DIB needs no fill because the loop writes every pixel.
DibPtr transposed(const Dib& dib) {
    DibPtr t = createDib32(dib.height, dib.width, kDibNoFill);
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) t->row(x)[y] = dib.row(y)[x];
    return t;
}

TEST(PipeRenderTest, TheAxisOfAPipeShowsThePictureUnbentAndUnshaded) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(13, 9);
    const std::vector<uint32_t> out = pipe(engine, *picture, 1, 0, 0, 0);
    ASSERT_EQ(out.size(), 13u * 9u);
    // Row 4 is the middle of 9 rows, where the single pipe's axis runs. There each output pixel
    // must equal the source pixel exactly.
    for (int32_t x = 0; x < 13; ++x) EXPECT_EQ(out[size_t(4 * 13 + x)], picture->row(4)[x]) << x;
    // The rim runs along the first row: half of each pixel is glass.
    for (int32_t x = 0; x < 13; ++x) EXPECT_EQ(channelOf(out[size_t(x)], 3), 128) << x;
}

TEST(PipeRenderTest, GapsBetweenPipesAreTransparent) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(13, 17);
    const std::vector<uint32_t> out = pipe(engine, *picture, 2, 50, 0, 0);
    ASSERT_EQ(out.size(), 13u * 17u);
    // Two pipes of pitch 8 over rows 0..16 (the picture's span, 16): the gaps
    // lie at rows 0, 8 and 16, each pipe's axis at rows 4 and 12.
    for (int32_t row : {0, 8, 16})
        for (int32_t x = 0; x < 13; ++x) EXPECT_EQ(out[size_t(row * 13 + x)], 0u) << row;
    for (int32_t row : {4, 12})
        for (int32_t x = 0; x < 13; ++x) EXPECT_EQ(out[size_t(row * 13 + x)], picture->row(row)[x]) << row;
}

TEST(PipeRenderTest, AQuarterTurnOfTheAxisTransposesTheResult) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(15, 15);
    const DibPtr turned = transposed(*picture);
    // Both pictures are 15 x 15, so the result at (x, y) from the 90-degree run must equal the
    // result at (y, x) from the 0-degree run on the transposed picture.
    const std::vector<uint32_t> across = pipe(engine, *picture, 3, 20, 90, 10);
    const std::vector<uint32_t> along = pipe(engine, *turned, 3, 20, 0, 10);
    ASSERT_EQ(across.size(), 225u);
    ASSERT_EQ(along.size(), 225u);
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = 0; x < 15; ++x)
            ASSERT_EQ(across[size_t(y * 15 + x)], along[size_t(x * 15 + y)]) << x << ", " << y;
}

TEST(PipeRenderTest, PickedDirectionLinesAndDegenerateSettings) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(97, 61);
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) {
        UseAlpha(e);
        PipeRender(e, 4, 20, 33, 0);
    });
    ASSERT_EQ(runs.oneThread.size(), 97u * 61u);
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // A point picked straight above the middle runs the pipes up and down, as a 90-degree axis does.
    const int32_t pick[2] = {5000, 1000};
    // pickPoint holds the address of the local array and takes precedence over the angle. It is
    // cleared before the 90-degree reference run, which would otherwise use the pick as well.
    engine.pickPoint = pick;
    const std::vector<uint32_t> picked = pipe(engine, *picture, 4, 20, 0, 0);
    engine.pickPoint = nullptr;
    EXPECT_EQ(picked, pipe(engine, *picture, 4, 20, 90, 0));
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
        const DibPtr small = variedPicture(w, h);
        // Negative, zero and huge pipe counts and intervals, on pictures one pixel wide or high,
        // need only complete and return every pixel.
        for (int32_t pipes : {-2, 0, 16, 100000})
            for (int32_t interval : {-10, 0, 50, 100})
                EXPECT_EQ(pipe(engine, *small, pipes, interval, -180, 50).size(), size_t(w * h));
    }
}

}  // namespace
}  // namespace kestrova
