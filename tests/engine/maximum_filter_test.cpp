/*
 * Tests MaximumFilter, which blends each colour channel toward the largest value in a
 * neighbourhood. maximumReference computes that result directly. The engine's output must match it
 * across radii, doses, row-first and column-first order, and one or three threads. The tests also
 * check how MaximumFilterRadius limits the radius, what the step records, and a radius-0 case
 * checked by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runRecorded;
using testing::variedPicture;

// The neighbourhood in the picture's axes, pixels inside the picture only:
// column dx = 0 with |dy| <= r, columns 1 <= |dx| <= r with |dy| <= r - |dx| + 1.
std::vector<uint32_t> maximumReference(const Dib& dib, int32_t r, int32_t w) {
    // Output is indexed x + y·width, the same row order the engine returns.
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            const uint32_t own = dib.row(y)[x];
            // Alpha is copied from the pixel itself, and only channels 0..2 are filtered.
            uint32_t word = own & 0xFF000000u;
            for (int ch = 0; ch < 3; ++ch) {
                int32_t m = 0;
                for (int32_t dx = -r; dx <= r; ++dx) {
                    // Columns |dx| = 0 and 1 both reach r. From there the reach drops by one per
                    // column. For r = 2 that gives dy within ±2 for dx in -1..1, and ±1 at dx =
                    // ±2.
                    const int32_t reach = dx == 0 ? r : r - std::abs(dx) + 1;
                    for (int32_t dy = -reach; dy <= reach; ++dy) {
                        const int32_t xx = x + dx, yy = y + dy;
                        // Neighbours outside the picture are skipped rather than clamped, so
                        // neighbourhoods shrink at the edges.
                        if (xx >= 0 && xx < dib.width && yy >= 0 && yy < dib.height)
                            m = std::max(m, channelOf(dib.row(yy)[xx], ch));
                    }
                }
                // w is a weight out of 256: 0 keeps the pixel and 256 takes the maximum. For dose
                // 50, w = 128, so own 100 and maximum 200 give (128·100 + 128·200) >> 8 = 150.
                word |= uint32_t(((256 - w) * channelOf(own, ch) + w * m) >> 8) << (8 * ch);
            }
            out[x + y * dib.width] = word;
        }
    return out;
}

// One engine serves every run in a test, and the loops below reuse it.
class MaximumFilterTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

// A positive radius above 8 is cut to 8. A negative radius is per mille of the longest side,
// rounded down: -1 of 999 is 0.999, so 0. -3 of 3000 is 9, which is then cut to 8.
TEST_F(MaximumFilterTest, RadiusIsLimitedToEightAndNegativeCountsPerMille) {
    struct Row {
        int32_t radius, longestSide, expected;
    } rows[] = {{12, 100, 8}, {-5, 1000, 5}, {-1, 999, 0}, {-3, 3000, 8}, {3, 10, 3}};
    for (const Row& r : rows) EXPECT_EQ(MaximumFilterRadius(r.radius, r.longestSide), r.expected) << r.radius;
}

// A dose of 150 is recorded as 100.
TEST_F(MaximumFilterTest, RecordsTheDoseLimitedToHundred) {
    MaximumFilter(engine, 2, 150);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 2);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 100);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 1);
    EXPECT_EQ(engine.run.steps.records[0].writeBackFlag, 1);
}

// maximumReference at r = 0 scans only the pixel itself, so this case is checked by hand. The
// pixel at (1, 1) must light the 2 x 2 block to its right and below, in both orders.
TEST_F(MaximumFilterTest, RadiusZeroSpreadsABrightPixelRightAndDown) {
    DibPtr input = createDib32(4, 3, kDibNoFill);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(0, 0, 0);
    input->row(1)[1] = opaque(200, 100, 50);
    for (bool columnsFirst : {false, true}) {
        const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) {
            if (columnsFirst) SetColumnsFirst(e);
            MaximumFilter(e, 0, 100);
        });
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 4; ++x) {
                const bool lit = (x == 1 || x == 2) && (y == 1 || y == 2);
                EXPECT_EQ(out[x + 4 * y], lit ? opaque(200, 100, 50) : opaque(0, 0, 0)) << x << "," << y;
            }
    }
}

// Dose 0 gives w = 0, so the output must equal the input. Radius 8 on 9 x 7 reaches across most of
// the picture.
TEST_F(MaximumFilterTest, DiamondNeighbourhoodOfPixelsInsideThePicture) {
    struct Row {
        int32_t width, height, radius, dose;
        bool columnsFirst;
    } rows[] = {
        {4, 3, 1, 100, false}, {4, 3, 1, 100, true}, {5, 4, 2, 100, false}, {5, 4, 2, 50, true},
        {9, 7, 8, 100, false}, {9, 7, 8, 100, true}, {6, 5, 3, 0, false},  // dose 0 leaves the picture
    };
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        EXPECT_EQ(runRecorded(engine, *input,
                              [&](ImageEngine& e) {
                                  if (r.columnsFirst) SetColumnsFirst(e);
                                  MaximumFilter(e, r.radius, r.dose);
                              }),
                  maximumReference(*input, r.radius, r.dose * 256 / 100))
            << r.width << "x" << r.height << " radius " << r.radius << (r.columnsFirst ? " by columns" : "");
    }
}

// Every radius over a picture of unrelated pixels taller than a band of lines,
// by rows and by columns, on one thread and on three.
TEST_F(MaximumFilterTest, EveryRadiusMatchesTheNeighbourhoodScan) {
    // Unrelated opaque pixels from a linear congruential sequence. It wraps modulo 2^32, and its
    // top 24 bits become the colour.
    DibPtr input = createDib32(37, 35, kDibNoFill);
    uint32_t state = 77;
    for (size_t i = 0; i < input->pixelCount(); ++i) {
        state = state * 1664525u + 1013904223u;
        input->pixels[i] = 0xFF000000u | state >> 8;
    }
    for (int32_t radius = 1; radius <= 8; ++radius)
        for (int32_t dose : {100, 37})
            for (bool columnsFirst : {false, true})
                for (int32_t threads : {1, 3}) {
                    // Sets the thread count on the shared engine before each run. Dose 37 gives w
                    // = 37·256/100 = 94.
                    engine.threads = threads;
                    EXPECT_EQ(runRecorded(engine, *input,
                                          [&](ImageEngine& e) {
                                              if (columnsFirst) SetColumnsFirst(e);
                                              MaximumFilter(e, radius, dose);
                                          }),
                              maximumReference(*input, radius, dose * 256 / 100))
                        << "radius " << radius << " dose " << dose << (columnsFirst ? " by columns" : "") << " on "
                        << threads << " threads";
                }
}

}  // namespace
}  // namespace kestrova
