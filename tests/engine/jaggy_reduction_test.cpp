/*
 * Checks jaggy reduction in two ways: directly through JaggyReductionPicture on small grey
 * pictures, and through the engine with JaggyReduction. A single raised pixel on a level edge must
 * take the mean along its row. A threshold as high as the luma range must leave every pixel alone,
 * and so must zero passes. Straight edges and flat areas must stay unchanged even with ten passes
 * at threshold 0. Alpha must be kept, and one thread and three must give the same bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/repair/JaggyReduction.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::variedPicture;

// Grey records from rows of values.
std::vector<PixelRecord> greys(const std::vector<std::vector<int32_t>>& rows) {
    // Rows are flattened top to bottom, so the pixel at (x, y) sits at index x + width * y.
    std::vector<PixelRecord> picture;
    for (const auto& row : rows)
        for (int32_t v : row) {
            PixelRecord p{};
            // Every channel and the luma get the same value, and alpha is fully opaque.
            p.blue = p.green = p.red = p.luma = uint8_t(v);
            p.alpha = 255;
            picture.push_back(p);
        }
    return picture;
}

// Only the low byte is compared; greys makes it equal to every colour channel.
uint32_t greyAt(const WordPicture& result, int32_t x, int32_t y) { return result.at(x, y) & 0xFF; }

TEST(JaggyReduction, SmoothsAStepAlongItsEdge) {
    // A dark top and a light bottom with one pixel of the light side sticking up
    // into the dark: by symmetry its edge runs level, so it takes the mean along
    // the row, (2 x 255 + 0 + 0 + 2) >> 2 = 128.
    const auto picture = greys({{0, 0, 0, 0, 0}, {0, 0, 255, 0, 0}, {255, 255, 255, 255, 255}, {255, 255, 255, 255, 255}});
    EXPECT_EQ(greyAt(JaggyReductionPicture(picture, 5, 4, 1, 90), 2, 1), 128u);
    // With ten passes and threshold 255, the picture's full luma range of 255 does not exceed the
    // threshold, so no pixel changes.
    const WordPicture untouched = JaggyReductionPicture(picture, 5, 4, 10, 255);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(greyAt(untouched, x, y), picture[size_t(x + 5 * y)].blue)
                << "a luma range of 255 does not exceed threshold 255: " << x << ", " << y;
    // A pass count of 0 leaves the raised pixel at 255.
    const WordPicture none = JaggyReductionPicture(picture, 5, 4, 0, 0);
    EXPECT_EQ(greyAt(none, 2, 1), 255u) << "no passes, no change";
}

TEST(JaggyReduction, LeavesStraightEdgesAndFlatAreasAlone) {
    struct Case {
        std::vector<std::vector<int32_t>> rows;
        const char* fault;
    } cases[] = {
        {{{10, 10, 200, 200}, {10, 10, 200, 200}, {10, 10, 200, 200}}, "a straight vertical edge is smoothed only along itself"},
        {{{10, 10, 10}, {10, 10, 10}, {240, 240, 240}, {240, 240, 240}}, "a straight horizontal edge likewise"},
        {{{77, 77, 77}, {77, 77, 77}}, "a flat area has no edge"},
    };
    for (const Case& c : cases) {
        const auto picture = greys(c.rows);
        const int32_t width = int32_t(c.rows[0].size()), height = int32_t(c.rows.size());
        // Ten passes at threshold 0 still have to leave every case's pixels exactly as given.
        const WordPicture result = JaggyReductionPicture(picture, width, height, 10, 0);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                EXPECT_EQ(greyAt(result, x, y), uint32_t(c.rows[size_t(y)][size_t(x)])) << c.fault << ": " << x << ", " << y;
    }
}

TEST(JaggyReduction, KeepsAlphaAndGivesTheSameBytesOnOneAndThreeThreads) {
    ImageEngine engine;
    // Black and white with partial alpha 0x40 and 0x80: the reduction must return both words,
    // alpha included, unchanged.
    const DibPtr input = testing::pictureOf(2, 1, {0x40000000u, 0x80FFFFFFu});
    const auto kept = testing::runRecorded(engine, *input, [](ImageEngine& e) { JaggyReduction(e, 3, 0); });
    EXPECT_EQ(kept, (std::vector<uint32_t>{0x40000000u, 0x80FFFFFFu}));
    const DibPtr varied = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) { JaggyReduction(e, 4, 60); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

}  // namespace
}  // namespace kestrova
