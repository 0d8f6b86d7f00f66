#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/BasicSteps.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// The shapes as the table writes them: centre offset and the three mask rows
// as text, for a reference apart from the program's own tables.
struct WrittenShape {
    int along, across;
    const char* rows;
};
constexpr WrittenShape kTable0[9] = {
    {0, 0, "010111010"},  {-1, -1, "100011011"}, {0, -1, "010010111"}, {1, -1, "001110110"}, {-1, 0, "001111001"},
    {1, 0, "100111100"},  {-1, 1, "011011100"},  {0, 1, "111010010"},  {1, 1, "110110001"},
};
constexpr WrittenShape kTable1[9] = {
    {0, 0, "111111111"},  {-1, -1, "110111011"}, {0, -1, "111111010"}, {1, -1, "011111110"}, {-1, 0, "110111110"},
    {1, 0, "011111011"},  {-1, 1, "011111110"},  {0, 1, "010111111"},  {1, 1, "110111011"},
};

// The filter written out plainly over a picture processed by rows, with
// coordinates clamped to the picture; alpha kept, the colour the winner's mean.
std::vector<uint32_t> reference(const Dib& dib, const WrittenShape (&table)[9]) {
    auto at = [&](int x, int y) { return dib.row(std::clamp(y, 0, dib.height - 1))[std::clamp(x, 0, dib.width - 1)]; };
    std::vector<uint32_t> out(dib.pixelCount());
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x) {
            int64_t best = 99'999'999;
            int32_t mean[3] = {};
            for (const WrittenShape& shape : table) {
                int32_t n = 0, q = 0, s[3] = {};
                for (int cell = 0; cell < 9; ++cell) {
                    if (shape.rows[cell] != '1') continue;
                    const uint32_t p = at(x + shape.along + cell % 3 - 1, y + shape.across + cell / 3 - 1);
                    for (int ch = 0; ch < 3; ++ch) {
                        s[ch] += channelOf(p, ch);
                        q += channelOf(p, ch) * channelOf(p, ch);
                    }
                    ++n;
                }
                const int64_t v = int64_t(n) * q - s[0] * s[0] - s[1] * s[1] - s[2] * s[2];
                if (v < best) {
                    best = v;
                    for (int ch = 0; ch < 3; ++ch) mean[ch] = s[ch] / n;
                }
            }
            out[size_t(x + y * dib.width)] =
                (dib.row(y)[x] & 0xFF000000u) | uint32_t(mean[2]) << 16 | uint32_t(mean[1]) << 8 | uint32_t(mean[0]);
        }
    return out;
}

class SketchTextureTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> sketch(const Dib& input, int32_t table) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            SketchTexture(e, table);
        });
    }
};

TEST_F(SketchTextureTest, RecordsOneBandedStep) {
    SketchTexture(engine, 1);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 1);
    EXPECT_EQ(record.ringFlag, 1);
    EXPECT_EQ(record.writeBackFlag, 1);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(SketchTextureTest, TablesMatchTheWrittenShapes) {
    for (int32_t table : {0, 1, 5}) {
        const WrittenShape(&written)[9] = table == 0 ? kTable0 : kTable1;
        const SketchShapeTable& shapes = SketchShapes(table);
        for (size_t k = 0; k < 9; ++k) {
            EXPECT_EQ(shapes[k].along, written[k].along) << k;
            EXPECT_EQ(shapes[k].across, written[k].across) << k;
            for (int cell = 0; cell < 9; ++cell)
                EXPECT_EQ((shapes[k].mask >> (8 - cell)) & 1, written[k].rows[cell] == '1' ? 1 : 0) << k << " " << cell;
        }
    }
}

TEST_F(SketchTextureTest, ThreeAndFourLinePicturesMatchThePlainFilter) {
    DibPtr small = variedPicture(5, 3);
    for (size_t i = 0; i < small->pixelCount(); ++i) small->pixels[i] = (small->pixels[i] & 0xFFFFFF) | uint32_t(200 + i) << 24;
    const DibPtr four = variedPicture(6, 4);
    for (const Dib* input : {small.get(), four.get()}) {
        EXPECT_EQ(sketch(*input, 0), reference(*input, kTable0));
        EXPECT_EQ(sketch(*input, 1), reference(*input, kTable1));
        EXPECT_EQ(sketch(*input, -3), reference(*input, kTable1));  // any non-zero flag
    }
}

TEST_F(SketchTextureTest, SpikeTakesTheSmallestShapeMeanTruncated) {
    // A flat black 5 x 5 with one pixel of 90 in the middle. Every shape holds
    // the middle pixel's own cell, so the smallest shapes spread least:
    // table 0: five cells, 90 / 5 = 18; table 1: seven cells, 90 / 7 = 12.86 -> 12.
    DibPtr input = createDib32(5, 5, kDibNoFill);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(0, 0, 0);
    input->row(2)[2] = opaque(90, 90, 90);
    struct Row {
        int32_t table, middle;
    } rows[] = {{0, 18}, {1, 12}};
    for (const Row& r : rows) {
        const std::vector<uint32_t> out = sketch(*input, r.table);
        EXPECT_EQ(out[12], opaque(r.middle, r.middle, r.middle)) << r.table;
        EXPECT_EQ(out[6], opaque(0, 0, 0)) << r.table;  // a shape without the spike is flat
    }
}

TEST_F(SketchTextureTest, FlatAreasAndStraightEdgesStay) {
    // Left three columns one colour, right three another: the calmest shape
    // of a pixel beside the edge lies wholly on its own side.
    DibPtr input = createDib32(6, 4, kDibNoFill);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x) input->row(y)[x] = x < 3 ? opaque(10, 20, 30) : opaque(200, 100, 50);
    for (int32_t table : {0, 1}) EXPECT_EQ(sketch(*input, table), testing::pixelsOf(*input)) << table;
}

TEST_F(SketchTextureTest, ShapesFollowTheLinesWhenColumnsAreProcessed) {
    // The same picture by rows, and transposed by columns (a second step):
    // the results are each other's transposes.
    const DibPtr input = variedPicture(7, 5);
    DibPtr transposed = createDib32(5, 7, kDibNoFill);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x) transposed->row(x)[y] = input->row(y)[x];
    for (int32_t table : {0, 1}) {
        const std::vector<uint32_t> rows = sketch(*input, table);
        const std::vector<uint32_t> columns = runRecorded(engine, *transposed, [=](ImageEngine& e) {
            CopyInputToOutput(e, {});
            SketchTexture(e, table);
        });
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(columns[size_t(y + 5 * x)], rows[size_t(x + 7 * y)]) << x << "," << y;
    }
}

TEST_F(SketchTextureTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    for (int32_t table : {0, 1}) {
        const auto runs = runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) { SketchTexture(e, table); });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << table;
    }
}

}  // namespace
}  // namespace kestrova
