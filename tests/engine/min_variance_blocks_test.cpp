#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/BasicSteps.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

TEST(MinVarianceBlocksCandidates, NearestFirstWithinNAndTwoLinesAhead) {
    struct Row {
        int32_t n;
        size_t count;
        int deepest, along;
    } rows[] = {
        {1, 9, -1, 1},
        {2, 25, -2, 2},
        {3, 42, -3, 3},  // across -3..2: two lines ahead at most
        {0, 9, -1, 1},   // below 1 works as 1
        {9, 42, -3, 3},  // above 3 as 3
    };
    for (const Row& r : rows) {
        const auto candidates = BlockCandidates(r.n);
        ASSERT_EQ(candidates.size(), r.count) << r.n;
        EXPECT_EQ(candidates[0].along, 0);
        EXPECT_EQ(candidates[0].across, 0);
        std::set<std::pair<int, int>> seen;
        int previous = 0;
        for (const BlockCandidate& c : candidates) {
            EXPECT_TRUE(seen.insert({c.along, c.across}).second) << "twice: " << int(c.along) << "," << int(c.across);
            EXPECT_GE(c.across, r.deepest);
            EXPECT_LE(c.across, 2);
            EXPECT_LE(std::abs(c.along), r.along);
            const int distance = c.along * c.along + c.across * c.across;
            EXPECT_GE(distance, previous) << "nearest first";
            previous = distance;
        }
    }
    // On equal distance the line before comes first, then the position before.
    EXPECT_EQ(BlockCandidates(1)[1].along, 0);
    EXPECT_EQ(BlockCandidates(1)[1].across, -1);
    EXPECT_EQ(BlockCandidates(1)[2].along, -1);
    EXPECT_EQ(BlockCandidates(1)[2].across, 0);
}

// The filter written out plainly for a picture processed by rows: blocks read
// with clamped coordinates, candidates in the program's order.
std::vector<uint32_t> reference(const Dib& dib, int32_t n) {
    auto at = [&](int x, int y) { return dib.row(std::clamp(y, 0, dib.height - 1))[std::clamp(x, 0, dib.width - 1)]; };
    std::vector<uint32_t> out(dib.pixelCount());
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x) {
            int32_t best = 0, mean[3] = {};
            bool first = true;
            for (const BlockCandidate& c : BlockCandidates(n)) {
                int32_t q = 0, s[3] = {};
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const uint32_t p = at(x + c.along + dx, y + c.across + dy);
                        for (int ch = 0; ch < 3; ++ch) {
                            s[ch] += channelOf(p, ch);
                            q += channelOf(p, ch) * channelOf(p, ch);
                        }
                    }
                const int32_t v = 9 * q - s[0] * s[0] - s[1] * s[1] - s[2] * s[2];
                if (first || v < best) {
                    best = v;
                    first = false;
                    for (int ch = 0; ch < 3; ++ch) mean[ch] = s[ch] / 9;
                }
            }
            out[size_t(x + y * dib.width)] =
                (dib.row(y)[x] & 0xFF000000u) | uint32_t(mean[2]) << 16 | uint32_t(mean[1]) << 8 | uint32_t(mean[0]);
        }
    return out;
}

class MinVarianceBlocksTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> blocks(const Dib& input, int32_t n) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            MinVarianceBlocks(e, n);
        });
    }
};

TEST_F(MinVarianceBlocksTest, RecordsOneBandedStep) {
    MinVarianceBlocks(engine, 3);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(record.arguments[0], 3);
    EXPECT_EQ(record.ringFlag, 1);
    EXPECT_EQ(record.writeBackFlag, 1);
    EXPECT_EQ(record.independentLines, 1);
}

TEST_F(MinVarianceBlocksTest, SmallPicturesMatchThePlainFilter) {
    // Three and four lines: the kept block lines reach past both edges of the
    // picture, and n = 3 looks three lines back from the first line.
    DibPtr three = variedPicture(7, 3);
    for (size_t i = 0; i < three->pixelCount(); ++i) three->pixels[i] = (three->pixels[i] & 0xFFFFFF) | uint32_t(9 * i) << 24;
    const DibPtr four = variedPicture(5, 4);
    const DibPtr tall = variedPicture(4, 12);  // more lines than the eight kept
    for (const Dib* input : {three.get(), four.get(), tall.get()})
        for (int32_t n : {1, 2, 3}) EXPECT_EQ(blocks(*input, n), reference(*input, n)) << "n " << n << " height " << input->height;
}

TEST_F(MinVarianceBlocksTest, FlatAreasAndStraightEdgesStay) {
    DibPtr input = createDib32(6, 4, kDibNoFill);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x) input->row(y)[x] = x < 3 ? opaque(10, 20, 30) : opaque(200, 100, 50);
    for (int32_t n : {1, 2, 3}) EXPECT_EQ(blocks(*input, n), testing::pixelsOf(*input)) << n;
}

TEST_F(MinVarianceBlocksTest, SpikeStaysOnlyWhereEveryCandidateHoldsIt) {
    // One pixel of 98 in a flat black 5 x 3 picture. Beside it a candidate
    // block misses it and wins with spread 0; at the spike itself all nine
    // candidates hold it once (the clamped edge lines do not repeat it), so
    // the pixel's own block wins the tie with the mean 98 / 9 = 10.9 -> 10.
    DibPtr input = createDib32(5, 3, kDibNoFill);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(0, 0, 0);
    input->row(1)[2] = opaque(98, 98, 98);
    const std::vector<uint32_t> out = blocks(*input, 1);
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], i == 7 ? opaque(10, 10, 10) : opaque(0, 0, 0)) << i;
    // Two pixels on: a block two away misses it.
    for (uint32_t word : blocks(*input, 2)) EXPECT_EQ(word, opaque(0, 0, 0));
}

TEST_F(MinVarianceBlocksTest, SameBytesOnOneAndThreeThreadsAndByColumns) {
    const DibPtr input = variedPicture(97, 61);
    for (int32_t n : {1, 2, 3}) {
        const auto runs = runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) { MinVarianceBlocks(e, n); });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << n;
        EXPECT_EQ(runs.oneThread, reference(*input, n)) << n;
    }
}

}  // namespace
}  // namespace kestrova
