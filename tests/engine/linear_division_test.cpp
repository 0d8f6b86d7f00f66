/*
 * Tests LinearDivision, which records a step that splits the picture's lines into bands and slides
 * each band, together with LinearDivisionBand, which maps a line to its band. The checks cover
 * band numbers for ordinary and out-of-range inputs, and that with rewind on every row of a band
 * turns round by the same cyclic slide. Without rewind, the vacated pixels become transparent. Two
 * recorded steps move the picture both horizontally and vertically. Results must also match on one
 * and three threads and run on tiny pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/warp/LinearDivision.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::pixelsOf;
using testing::runRecorded;

TEST(LinearDivisionTest, BandsShareTheLinesEvenly) {
    struct Row {
        int32_t line, lines, bands, band;
    } rows[] = {{0, 10, 3, 0}, {3, 10, 3, 0}, {4, 10, 3, 1}, {9, 10, 3, 2},  {5, 10, 1, 0},
                {2, 3, 8, 5},  {0, 0, 4, 0},  {7, 10, 0, 0}, {-2, 10, 2, 0}, {12, 10, 2, 1}};
    // The expected bands agree with line * bands / lines truncated, e.g. 2 * 8 / 3 = 5 and 4 * 3 /
    // 10 = 1; a negative line gives the first band, a line past the end gives the last, and zero
    // lines or zero bands give band 0.
    for (const Row& r : rows)
        EXPECT_EQ(LinearDivisionBand(r.line, r.lines, r.bands), r.band) << r.line << " " << r.lines;
}

// The slide s (0..width - 1) that turns input row `y` round into output row `y`, or -1.
int32_t rewoundBy(const std::vector<uint32_t>& in, const std::vector<uint32_t>& out, int32_t width, int32_t y) {
    // Slides are tried from 0 upward and the first match is returned, so 0 means the row is
    // unmoved and a row with repeating content could match at a smaller slide than the one
    // applied.
    for (int32_t s = 0; s < width; ++s) {
        bool all = true;
        for (int32_t x = 0; x < width && all; ++x)
            all = out[size_t(x + width * y)] == in[size_t((x - s + width) % width + width * y)];
        if (all) return s;
    }
    return -1;
}

TEST(LinearDivisionTest, BandsSlideWholeAndRewindOrLetTransparencyIn) {
    ImageEngine engine;
    LinearDivision(engine, 8, 10, 1);
    // The third recorded argument carries the rewind flag, and the step is marked as working on
    // independent lines.
    EXPECT_EQ(engine.run.steps.records[0].arguments[2], 1);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::coordinatePicture(11, 6);
    const std::vector<uint32_t> in = pixelsOf(*input);
    // With three bands but 0 as the second argument, the picture comes back unchanged.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { LinearDivision(e, 3, 0, 1); }), in);
    // One band: every row turned round by the same slide.
    auto oneBand = [](int32_t rewind) {
        return [=](ImageEngine& e) {
            // A fixed seed makes the random slide repeat, so the rewind and no-rewind runs below
            // move the row by the same amount and can be compared pixel by pixel.
            SetSeed(e, 113 * 7);
            UseAlpha(e);
            LinearDivision(e, 1, 100, rewind);
        };
    };
    const std::vector<uint32_t> rewound = runRecorded(engine, *input, oneBand(1));
    // The slide found for row 0 must exist, and with a single band every other row must use that
    // same slide.
    const int32_t slide = rewoundBy(in, rewound, 11, 0);
    ASSERT_GE(slide, 0);
    for (int32_t y = 1; y < 6; ++y) EXPECT_EQ(rewoundBy(in, rewound, 11, y), slide) << y;
    // Without rewind the same slide lets transparency in where the row left.
    const std::vector<uint32_t> open = runRecorded(engine, *input, oneBand(0));
    int32_t transparent = 0;
    for (int32_t x = 0; x < 11; ++x) {
        // Only row 0 is inspected: each pixel with alpha 0 counts as let in, and every other pixel
        // must equal the rewound run.
        if ((open[size_t(x)] >> 24) == 0) {
            ++transparent;
        } else {
            EXPECT_EQ(open[size_t(x)], rewound[size_t(x)]) << x;
        }
    }
    // The transparent count matches either the slide or its complement, because the slide can run
    // either way along the row.
    EXPECT_TRUE(transparent == slide || transparent == 11 - slide) << transparent << " " << slide;
}

TEST(LinearDivisionTest, RecordedTwiceItSlidesTheRowsAndThenTheColumns) {
    ImageEngine engine;
    const DibPtr input = testing::coordinatePicture(9, 7);
    const std::vector<uint32_t> in = pixelsOf(*input);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 113 * 5);
        LinearDivision(e, 1, 100, 1);
        LinearDivision(e, 1, 100, 1);
    });
    // The whole picture turned round both ways: find the pair of slides.
    int32_t slideX = -1, slideY = -1;
    // Every pair of horizontal and vertical slides is tried over the whole picture, and the last
    // pair that fits is kept.
    for (int32_t sx = 0; sx < 9; ++sx)
        for (int32_t sy = 0; sy < 7; ++sy) {
            bool all = true;
            for (int32_t y = 0; y < 7 && all; ++y)
                for (int32_t x = 0; x < 9 && all; ++x)
                    all = out[size_t(x + 9 * y)] == in[size_t((x - sx + 9) % 9 + 9 * ((y - sy + 7) % 7))];
            if (all) slideX = sx, slideY = sy;
        }
    // Both slides must be nonzero, so each of the two recorded steps actually moved the picture.
    EXPECT_GT(slideX, 0);
    EXPECT_GT(slideY, 0);
}

TEST(LinearDivisionTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    for (int32_t rewind : {0, 1}) {
        const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [=](ImageEngine& e) {
            SetSeed(e, 113 * 40);
            LinearDivision(e, 8, 30, rewind);
            LinearDivision(e, 5, 30, rewind);
        });
        // For each rewind setting, the banded result is identical on one and three threads and
        // differs from the input.
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
        EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    }
    // Tiny pictures must run with more bands than lines, and with zero bands as well.
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { LinearDivision(e, 32, 100, 1); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { LinearDivision(e, 0, 100, 0); }));
}

}  // namespace
}  // namespace kestrova
