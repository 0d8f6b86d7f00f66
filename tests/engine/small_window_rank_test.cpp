#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/rank/SmallWindowRank.h"

namespace kestrova {
namespace {

// A LineRing of random pixels around line `row` of a picture `height` lines
// high and `length` pixels long: lines beyond the picture and the padding
// beyond the line's ends are outside (inside 0), with random colours that must
// never count. values picks each channel value from a short list, so that ties
// are many.
struct RandomRing {
    std::vector<std::vector<PixelRecord>> lines;
    LineNeighbourhood ring{};

    RandomRing(int32_t length, int32_t row, int32_t height, const std::vector<uint8_t>& values, uint32_t seed) {
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        for (int32_t k = -LineNeighbourhood::kReach; k <= LineNeighbourhood::kReach; ++k) {
            const bool lineInside = row + k >= 0 && row + k < height;
            std::vector<PixelRecord> line;
            for (int32_t x = -8; x < length + 8; ++x) {
                PixelRecord p{};
                p.blue = values[next() % values.size()];
                p.green = values[next() % values.size()];
                p.red = values[next() % values.size()];
                p.alpha = uint8_t(next());
                p.luma = uint8_t(next());
                p.inside = lineInside && x >= 0 && x < length ? 1 : 0;
                p.spare[0] = uint8_t(next());
                p.spare[1] = uint8_t(next());
                line.push_back(p);
            }
            lines.push_back(line);
        }
        for (size_t k = 0; k < lines.size(); ++k) ring.lines[k] = lines[k].data() + 8;
        ring.length = length;
    }
};

TEST(SmallWindowRankTest, SameRecordsAsTheHistogramSearch) {
    const std::vector<uint8_t> anyValue = [] {
        std::vector<uint8_t> all;
        for (int32_t v = 0; v < 256; ++v) all.push_back(uint8_t(v));
        return all;
    }();
    // The ends of the range and the values either side of the middle, where
    // the order of the stored values turns over.
    const std::vector<uint8_t> fewValues = {0, 1, 127, 128, 254, 255};
    const std::vector<uint8_t> brightest = {255};
    struct Picture {
        int32_t row, height;  // the line's place: edges above, below, both or neither
    } pictures[] = {{0, 40},
                    {1, 40},
                    {2, 40},
                    {20, 40},
                    {38, 40},
                    {39, 40},
                    {0, 1},
                    {1, 3},
                    // Lines beyond the picture: some windows count nothing.
                    {42, 40},
                    {45, 40}};
    const int32_t lengths[] = {1, 2, 5, 31, 32, 33, 64, 97, 130};
    const int32_t ranks[] = {0, 1, 25, 49, 50, 51, 75, 99, 100};
    uint32_t seed = 1;
    for (const std::vector<uint8_t>* values : {&anyValue, &fewValues, &brightest})
        for (const Picture& picture : pictures)
            for (int32_t length : lengths) {
                const RandomRing random(length, picture.row, picture.height, *values, ++seed);
                std::vector<uint8_t> scratch(SmallWindowRankScratchBytes(size_t(length) + 16));
                for (int32_t n = 1; n <= kSmallRankReach; ++n)
                    for (int32_t rank : ranks) {
                        std::vector<PixelRecord> expected(static_cast<size_t>(length)),
                            out(static_cast<size_t>(length));
                        RankFilterLine(random.ring, n, rank, expected);
                        SmallWindowRankLine(random.ring, n, rank, scratch, out);
                        for (int32_t i = 0; i < length; ++i)
                            ASSERT_EQ(std::memcmp(&out[size_t(i)], &expected[size_t(i)], sizeof(PixelRecord)), 0)
                                << "pixel " << i << " of " << length << ", line " << picture.row << " of "
                                << picture.height << ", radius " << n << ", rank " << rank << ", " << values->size()
                                << " values";
                    }
            }
}

}  // namespace
}  // namespace kestrova
