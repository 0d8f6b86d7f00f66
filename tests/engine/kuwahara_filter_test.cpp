#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/smooth/KuwaharaFilter.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::pixelsOf;
using testing::runRecorded;
using testing::variedPicture;

// Every window summed afresh, pixels beyond the picture read from the nearest
// edge (as the ring's padding and clamped lines hold them); dx runs along the
// lines, dy across them.
std::vector<uint32_t> kuwaharaReference(const Dib& dib, int32_t radius, bool columns) {
    const int32_t r = std::clamp(radius, 1, 8), n = r * r;
    auto at = [&](int32_t x, int32_t y, int32_t along, int32_t across) {
        const int32_t px = x + (columns ? across : along), py = y + (columns ? along : across);
        return dib.row(std::clamp(py, 0, dib.height - 1))[std::clamp(px, 0, dib.width - 1)];
    };
    const int32_t starts[4][2] = {{1 - r, 1 - r}, {0, 1 - r}, {1 - r, 0}, {0, 0}};
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            int64_t best = INT64_MAX;
            for (const auto& start : starts) {
                int64_t s[3] = {0, 0, 0}, q = 0;
                for (int32_t dy = start[1]; dy < start[1] + r; ++dy)
                    for (int32_t dx = start[0]; dx < start[0] + r; ++dx)
                        for (int ch = 0; ch < 3; ++ch) {
                            const int32_t v = channelOf(at(x, y, dx, dy), ch);
                            s[ch] += v, q += v * v;
                        }
                const int64_t score = n * q - s[0] * s[0] - s[1] * s[1] - s[2] * s[2];
                if (score < best) {
                    best = score;
                    out[size_t(x + y * dib.width)] = (dib.row(y)[x] & 0xFF000000u) | uint32_t(s[2] / n) << 16 |
                                                     uint32_t(s[1] / n) << 8 | uint32_t(s[0] / n);
                }
            }
        }
    return out;
}

class KuwaharaFilterTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(KuwaharaFilterTest, RecordsTheRadiusLimitedToOneToEight) {
    for (const auto& [radius, recorded] : {std::pair{0, 1}, {-5, 1}, {3, 3}, {8, 8}, {12, 8}}) {
        engine.resetRun();
        KuwaharaFilter(engine, radius);
        const StepRecord& record = engine.run.steps.records[0];
        EXPECT_EQ(engine.run.steps.count, 1);
        EXPECT_EQ(record.arguments[0], recorded) << radius;
        EXPECT_EQ(record.ringFlag, 1);
        EXPECT_EQ(record.writeBackFlag, 1);
    }
}

TEST_F(KuwaharaFilterTest, QuietestWindowByHand) {
    // Radius 2 on a 4 x 3 picture: pixel (1, 1) sees window 0 = (0..1, 0..1),
    // 1 = (1..2, 0..1), 2 = (0..1, 1..2), 3 = (1..2, 1..2).
    const uint32_t k = opaque(0, 0, 0), w = opaque(255, 255, 255), g = opaque(90, 91, 93);
    const DibPtr input = testing::pictureOf(4, 3, {k, w, k, w,  //
                                                   g, g, w, k,  //
                                                   g, g, k, w});
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { KuwaharaFilter(e, 2); });
    // Window 2 is flat grey: score 0, mean (90, 91, 93) exactly.
    EXPECT_EQ(out[5], g);
    // Pixel (0, 0): window 0 is (0,0) four times via the padding: flat black.
    EXPECT_EQ(out[0], k);
    // Pixel (3, 0): window 1 holds (3, 0) and its padding copies: flat white.
    EXPECT_EQ(out[3], w);
    // Pixel (2, 0): windows 0, 1 and 3 hold two black and two white pixels
    // (score 3 * 260,100); window 2 = {w, k, g, w} scores less (192,600 in
    // red) and gives (600, 601, 603) / 4, truncated to 150 each.
    EXPECT_EQ(out[2], opaque(150, 150, 150));
    EXPECT_EQ(out, kuwaharaReference(*input, 2, false));
}

TEST_F(KuwaharaFilterTest, MatchesTheWindowsSummedAfresh) {
    struct Row {
        int32_t width, height, radius;
        bool columnsFirst;
    } rows[] = {
        {4, 3, 2, false}, {4, 3, 3, true}, {5, 4, 4, false}, {3, 4, 8, false},
        {6, 20, 3, false},  // the column sums move over many lines
        {20, 6, 5, true}, {9, 17, 12, false},
    };
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        EXPECT_EQ(runRecorded(engine, *input,
                              [&](ImageEngine& e) {
                                  if (r.columnsFirst) SetColumnsFirst(e);
                                  KuwaharaFilter(e, r.radius);
                              }),
                  kuwaharaReference(*input, r.radius, r.columnsFirst))
            << r.width << "x" << r.height << " radius " << r.radius;
    }
}

TEST_F(KuwaharaFilterTest, RadiusOneOrLessAndFlatAreasKeepTheirColours) {
    const DibPtr varied = variedPicture(5, 4);
    for (int32_t radius : {-3, 0, 1})
        EXPECT_EQ(runRecorded(engine, *varied, [&](ImageEngine& e) { KuwaharaFilter(e, radius); }), pixelsOf(*varied));
    const DibPtr flat = createDib32(6, 4, 0xFF336699u);
    EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { KuwaharaFilter(e, 8); }), pixelsOf(*flat));
}

// Black and white stripes one pixel wide: at radius 8 every window holds 32
// white pixels of 64 and scores 3 * (64 * 32 * 255^2 - (32 * 255)^2) =
// 199,756,800, well above 99,999,999; the pixel must still be written.
TEST_F(KuwaharaFilterTest, BusyWindowsAtRadiusEightStillWriteEveryPixel) {
    const int32_t width = 24, height = 4;
    DibPtr stripes = createDib32(width, height, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) stripes->row(y)[x] = (x % 2) ? opaque(255, 255, 255) : opaque(0, 0, 0);
    const std::vector<uint32_t> out = runRecorded(engine, *stripes, [](ImageEngine& e) { KuwaharaFilter(e, 8); });
    EXPECT_EQ(out, kuwaharaReference(*stripes, 8, false));
    // Away from the ends every window is half white: 32 * 255 / 64 = 127.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 8; x < width - 8; ++x) EXPECT_EQ(out[size_t(x + y * width)], opaque(127, 127, 127)) << x << "," << y;
}

TEST_F(KuwaharaFilterTest, SameBytesOnOneThreadAndOnThree) {
    const DibPtr input = variedPicture(97, 61);
    for (int32_t radius : {3, 8}) {
        const auto runs = testing::runOnOneAndThreeThreads(engine, *input, [&](ImageEngine& e) { KuwaharaFilter(e, radius); });
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
        EXPECT_EQ(runs.oneThread, kuwaharaReference(*input, radius, false));
    }
}

}  // namespace
}  // namespace kestrova
