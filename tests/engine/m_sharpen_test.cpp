#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/sharpen/MSharpen.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::runRecorded;

PixelRecord greyRecord(int32_t g) {
    PixelRecord p{};
    p.blue = p.green = p.red = uint8_t(g);
    p.alpha = 255;
    p.luma = uint8_t(g);
    p.inside = 1;
    return p;
}

// The LineRing of row y of a grid of greys, rows processed: every line padded
// by 8 records on each side, coordinates beyond the grid clamped.
struct GridRing {
    std::vector<std::vector<PixelRecord>> lines;
    LineNeighbourhood ring{};

    GridRing(const std::vector<std::vector<int32_t>>& grid, int32_t y) {
        const int32_t height = int32_t(grid.size()), width = int32_t(grid[0].size());
        for (int32_t k = -8; k <= 8; ++k) {
            const auto& row = grid[size_t(std::clamp(y + k, 0, height - 1))];
            std::vector<PixelRecord> line;
            for (int32_t x = -8; x < width + 8; ++x) line.push_back(greyRecord(row[size_t(std::clamp(x, 0, width - 1))]));
            lines.push_back(line);
        }
        for (int32_t k = 0; k < 17; ++k) ring.lines[size_t(k)] = lines[size_t(k)].data() + 8;
        ring.length = width;
        ring.columns = false;
    }
};

std::vector<int32_t> greysOf(const std::vector<PixelRecord>& line) {
    std::vector<int32_t> out;
    for (const PixelRecord& p : line) {
        EXPECT_TRUE(p.blue == p.green && p.green == p.red) << "channels stay together";
        out.push_back(p.red);
    }
    return out;
}

class MSharpenTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(MSharpenTest, RecordsThreeArgumentsAsIndependentLines) {
    MSharpen(engine, 15, 255, 0);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(record.arguments[0], 15);
    EXPECT_EQ(record.arguments[1], 255);
    EXPECT_EQ(record.ringFlag, 1);
    EXPECT_EQ(record.writeBackFlag, 1);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(MSharpenTest, SharpensOnlyWhereTheBlurredPictureHasAnEdge) {
    // Blurred row 0 of a 4 x 2 grid: 100 100 120 120; the unblurred source
    // line: 90 110 115 125. The edge lies between columns 1 and 2, so columns
    // 1 (right neighbour differs) and 2 (none of its right or lower
    // neighbours differs, but the diagonal pair right/below does not either)
    // are tested by the four differences.
    const std::vector<std::vector<int32_t>> blurred = {{100, 100, 120, 120}, {100, 100, 120, 120}};
    const std::vector<int32_t> sourceGreys = {90, 110, 115, 125};
    struct Row {
        int32_t threshold, strength;
        bool mask;
        std::vector<int32_t> expected;
        const char* fault;
    } rows[] = {
        // Column 1: 4 * 110 - 3 * 100 = 140; the others see no difference
        // above 19 (column 2's right and lower neighbours are 120 too).
        {19, 255, false, {90, 140, 115, 125}, "a difference of 20 exceeds 19"},
        {20, 255, false, {90, 110, 115, 125}, "the difference must exceed the threshold"},
        // (128 * 140 + 127 * 110) / 255 = 125.05...
        {19, 128, false, {90, 125, 115, 125}, "strength mixes by /255, truncating"},
        {19, 0, false, {90, 110, 115, 125}, "strength 0 keeps the source"},
        {19, 255, true, {0, 255, 0, 0}, "the mask view"},
        {-5, 255, false, {90, 140, 115, 125}, "a negative threshold counts as 0: flat blur never sharpens"},
    };
    GridRing grid(blurred, 0);
    std::vector<PixelRecord> source;
    for (int32_t g : sourceGreys) source.push_back(greyRecord(g));
    for (const Row& r : rows) {
        std::vector<PixelRecord> out(4);
        MSharpenLine(grid.ring, source, r.threshold, r.strength, r.mask, out);
        EXPECT_EQ(greysOf(out), r.expected) << r.fault;
    }
}

TEST_F(MSharpenTest, SharpenedValueIsClampedAndOneChannelEdgeSharpensAll) {
    // A blue-only edge in the blurred picture marks the pixel for all three
    // channels: 4 * s - 3 * b per channel, clamped.
    GridRing grid({{50, 50}, {50, 50}}, 0);
    grid.lines[8][8 + 1].blue = 90;  // right neighbour differs in blue only
    PixelRecord s{};
    s.blue = 10, s.green = 200, s.red = 60, s.alpha = 7;
    const std::vector<PixelRecord> source = {s, s};
    std::vector<PixelRecord> out(2);
    MSharpenLine(grid.ring, source, 30, 255, false, out);
    EXPECT_EQ(out[0].blue, 0);     // 40 - 150 clamps to 0
    EXPECT_EQ(out[0].green, 255);  // 800 - 150 clamps to 255
    EXPECT_EQ(out[0].red, 90);     // 240 - 150
    EXPECT_EQ(out[0].alpha, 7) << "alpha comes from the source";
}

TEST_F(MSharpenTest, FlatPictureStaysAndBandsMatchOneThread) {
    const DibPtr flat = testing::pictureOf(3, 3, {});
    for (size_t i = 0; i < flat->pixelCount(); ++i) flat->pixels[i] = testing::opaque(30, 160, 220);
    auto record = [](ImageEngine& e) {
        WindowMean(e, 1, -100, INT32_MIN, 0);
        MSharpen(e, 0, 255, 0);
    };
    EXPECT_EQ(runRecorded(engine, *flat, record), testing::pixelsOf(*flat));

    const DibPtr input = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        WindowMean(e, 1, -100, INT32_MIN, 0);
        MSharpen(e, 15, 200, 0);
    });
    EXPECT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, testing::pixelsOf(*input));
}

TEST_F(MSharpenTest, NarrowPicturesRun) {
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}}) {
        const DibPtr input = testing::variedPicture(w, h);
        EXPECT_EQ(runRecorded(engine, *input,
                              [](ImageEngine& e) {
                                  WindowMean(e, 1, -100, INT32_MIN, 0);
                                  MSharpen(e, 0, 300, 1);
                              })
                      .size(),
                  size_t(w * h));
    }
}

}  // namespace
}  // namespace kestrova
