#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/rank/RankFilter.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runRecorded;
using testing::variedPicture;

// The k-th smallest value of each channel over the window's pixels inside the
// picture, k = max((h * e) >> 8, 1), e = rank * 256 / 100.
std::vector<uint32_t> rankReference(const Dib& dib, int32_t n, int32_t rank) {
    std::vector<uint32_t> out(dib.pixelCount());
    const int32_t e = rank * 256 / 100;
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            uint32_t word = dib.row(y)[x] & 0xFF000000u;
            for (int ch = 0; ch < 3; ++ch) {
                std::vector<int32_t> values;
                for (int32_t yy = std::max(y - n, 0); yy <= std::min(y + n, dib.height - 1); ++yy)
                    for (int32_t xx = std::max(x - n, 0); xx <= std::min(x + n, dib.width - 1); ++xx)
                        values.push_back(channelOf(dib.row(yy)[xx], ch));
                std::sort(values.begin(), values.end());
                const int32_t k = std::max((static_cast<int32_t>(values.size()) * e) >> 8, 1);
                word |= uint32_t(values[k - 1]) << (8 * ch);
            }
            out[x + y * dib.width] = word;
        }
    return out;
}

class RankFilterTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(RankFilterTest, RecordsRadiusAndRankLimited) {
    RankFilter(engine, 12, 150);
    RankFilter(engine, -3, -1);
    EXPECT_EQ(engine.run.steps.count, 2);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 8);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 100);
    EXPECT_EQ(engine.run.steps.records[1].arguments[0], 0);
    EXPECT_EQ(engine.run.steps.records[1].arguments[1], 0);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 1);
}

TEST_F(RankFilterTest, MinimumMedianMaximumOfTheWindowInsideThePicture) {
    // Rank 50 over 9 pixels takes the 4th smallest; over a corner's 4 pixels the 2nd.
    struct Row {
        int32_t width, height, radius, rank;
    } rows[] = {
        {4, 3, 1, 100}, {4, 3, 1, 0}, {4, 3, 1, 50}, {5, 4, 2, 50}, {5, 4, 2, 30}, {6, 5, 8, 75}, {3, 4, 1, 99},
        // Long lines, where the value at the rank is found again from the last
        // pixel's as the window moves up and down the values.
        {41, 6, 4, 25}, {41, 6, 4, 75}, {37, 5, 2, 10}, {29, 4, 8, 90}, {33, 3, 1, 50},
    };
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { RankFilter(e, r.radius, r.rank); }),
                  rankReference(*input, r.radius, r.rank))
            << r.width << "x" << r.height << " radius " << r.radius << " rank " << r.rank;
    }
}

// Random channels and alpha: the value at a rank jumps about from one pixel
// to the next.
DibPtr randomPicture(int32_t width, int32_t height, uint32_t seed) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (size_t i = 0; i < dib->pixelCount(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        dib->pixels[i] = seed;
    }
    return dib;
}

// Slow ramps with a dark band and a few repeated values: the value at a rank
// walks up and down, across ties.
DibPtr rampPicture(int32_t width, int32_t height) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t ramp = x < width / 2 ? x * 9 : (width - x) * 9;
            dib->row(y)[x] = testing::opaque(std::min(ramp + y, 255), (x / 5 % 3) * 120, x % 7 == 3 ? 0 : 255 - ramp % 256);
        }
    return dib;
}

TEST_F(RankFilterTest, EveryRadiusAndRankMatchesTheSortedWindow) {
    const DibPtr pictures[] = {variedPicture(23, 19), randomPicture(31, 17, 7), randomPicture(9, 21, 99),
                               rampPicture(40, 12)};
    for (const DibPtr& input : pictures)
        for (int32_t radius = 1; radius <= 8; ++radius)
            for (int32_t rank : {0, 25, 50, 80, 100})
                EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { RankFilter(e, radius, rank); }),
                          rankReference(*input, radius, rank))
                    << input->width << "x" << input->height << " radius " << radius << " rank " << rank;
}

TEST_F(RankFilterTest, RadiusZeroCopies) {
    const DibPtr input = variedPicture(4, 3);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RankFilter(e, 0, 50); }), testing::pixelsOf(*input));
}

TEST_F(RankFilterTest, ValuesInTheSameCoarseBinAreTold) {
    // 17, 18, 31 share the coarse bin 16..31; 32 is the next one.
    const DibPtr input = testing::pictureOf(3, 1, {testing::opaque(17, 31, 32), testing::opaque(18, 32, 0),
                                                   testing::opaque(31, 16, 255)});
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { RankFilter(e, 1, 50); });
    EXPECT_EQ(out, rankReference(*input, 1, 50));
    EXPECT_EQ(channelOf(out[1], 2), 17);  // 3 pixels: k = max(384 >> 8, 1) = 1, the smallest
}

}  // namespace
}  // namespace kestrova
