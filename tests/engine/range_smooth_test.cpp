#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/smooth/RangeSmooth.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::pixelsOf;
using testing::runRecorded;
using testing::variedPicture;

// The average written out: the pixel and every neighbour of the disc (or of
// its sparse lattice) inside the picture whose colour differs by less than t.
std::vector<uint32_t> rangeReference(const Dib& dib, int32_t r, int32_t t, bool dense) {
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            const uint32_t own = dib.row(y)[x];
            int32_t sum[3] = {0, 0, 0}, count = 0;
            for (int32_t dy = -r; dy <= r; ++dy)
                for (int32_t dx = -r; dx <= r; ++dx) {
                    // The disc takes offsets with dx^2 + dy^2 <= r^2 + r. At r = 2 the bound is 6,
                    // which drops only the four corners of the 5 x 5 square: 25 - 4 - 1 = 20
                    // neighbours.
                    if (dx * dx + dy * dy > r * r + r) continue;
                    const bool near = std::abs(dx) <= 1 && std::abs(dy) <= 1;
                    // Sparse mode keeps the whole ring around the pixel, but farther out only
                    // offsets even in both x and y.
                    if (!dense && !near && (dx % 2 != 0 || dy % 2 != 0)) continue;
                    const int32_t xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= dib.width || yy >= dib.height) continue;
                    const uint32_t q = dib.row(yy)[xx];
                    int32_t d = 0;
                    // The distance is the sum of the absolute differences of the three channels,
                    // so it is at most 765 and a threshold of 766 admits every neighbour.
                    for (int ch = 0; ch < 3; ++ch) d += std::abs(channelOf(q, ch) - channelOf(own, ch));
                    // The pixel itself always counts, so count is at least 1 and the division
                    // below never divides by zero.
                    if (dx != 0 || dy != 0) {
                        if (d >= t) continue;
                    }
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += channelOf(q, ch);
                    ++count;
                }
            uint32_t word = own & 0xFF000000u;
            // (sum + count / 2) / count rounds to the nearest value; alpha is taken from the pixel
            // itself.
            for (int ch = 0; ch < 3; ++ch) word |= uint32_t((sum[ch] + count / 2) / count) << (8 * ch);
            out[x + y * dib.width] = word;
        }
    return out;
}

TEST(RangeSmoothTest, RecordsItsArgumentsAsOneLineStep) {
    ImageEngine engine;
    engine.resetRun();
    RangeSmooth(engine, 8, 48, 0);
    EXPECT_EQ(engine.run.steps.count, 1);
    const StepRecord& s = engine.run.steps.records[0];
    EXPECT_EQ(s.repeatIndex, 0);
    // The step is recorded with its ring and write-back flags set and its three arguments kept as
    // given.
    EXPECT_EQ(s.ringFlag, 1);
    EXPECT_EQ(s.writeBackFlag, 1);
    EXPECT_EQ(s.arguments[0], 8);
    EXPECT_EQ(s.arguments[1], 48);
    EXPECT_EQ(s.arguments[2], 0);
}

TEST(RangeSmoothTest, Neighbourhoods) {
    struct Row {
        int32_t radius;
        bool dense;
        int32_t count;
    } rows[] = {{8, true, 224}, {8, false, 68}, {12, false, 68}, {1, false, 8}, {1, true, 8}, {2, true, 20},
                {2, false, 12}, {0, true, 0}, {-3, true, 0}};
    // Radius 12 sparse gives the same 68 as radius 8, because the radius is clamped to 8. Radius 2
    // sparse is the 8 ring pixels plus the 4 even offsets (+-2, 0) and (0, +-2), which makes 12.
    for (const Row& r : rows) EXPECT_EQ(RangeSmoothNeighbourhood(r.radius, r.dense).count, r.count) << r.radius;
}

TEST(RangeSmoothTest, MatchesThePlainAverageAtEveryPixel) {
    ImageEngine engine;
    struct Row {
        int32_t width, height, radius, threshold, dense;
    } rows[] = {{4, 3, 1, 200, 0}, {5, 4, 2, 300, 1}, {6, 3, 3, 150, 0}, {19, 17, 8, 120, 0},
                {19, 17, 8, 120, 1}, {9, 9, 5, 766, 1}, {9, 9, 5, 5000, 0}, {4, 4, 2, 2, 1}};
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        for (bool columnsFirst : {false, true})
            EXPECT_EQ(runRecorded(engine, *input,
                                  [&](ImageEngine& e) {
                                      if (columnsFirst) SetColumnsFirst(e);
                                      RangeSmooth(e, r.radius, r.threshold, r.dense);
                                  }),
                      rangeReference(*input, std::min(r.radius, 8), std::min(r.threshold, 766), r.dense != 0))
                << r.width << "x" << r.height << " radius " << r.radius << " threshold " << r.threshold;
    }
}

TEST(RangeSmoothTest, LinesLongerThanTheUsualArena) {
    ImageEngine engine;
    const DibPtr input = variedPicture(9000, 3);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { RangeSmooth(e, 8, 300, 1); }),
              rangeReference(*input, 8, 300, true));
}

TEST(RangeSmoothTest, NothingToAverageLeavesThePicture) {
    ImageEngine engine;
    const DibPtr input = variedPicture(7, 5);
    // Radius 0 has no neighbours. Thresholds of 0 or less admit none, since the distance is never
    // negative, and threshold 1 admits only neighbours of the same colour, whose average changes
    // nothing.
    for (const auto& [radius, threshold] : {std::pair{0, 766}, {8, 0}, {8, 1}, {8, -40}})
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { RangeSmooth(e, radius, threshold, 0); }),
                  pixelsOf(*input))
            << radius << " " << threshold;
}

// A grainy picture, taller than a band of lines and wider than two blocks of
// pixels, by rows and by columns, on one thread and on three. At threshold
// 48 about half the neighbours join an average; 766 averages up to the whole
// disc of 225 pixels.
TEST(RangeSmoothTest, GrainyPictureOnSeveralThreads) {
    ImageEngine engine;
    DibPtr input = createDib32(41, 37, kDibNoFill);
    uint32_t state = 5;
    auto grain = [&] {
        // A fixed linear congruential sequence, so the picture is the same on every run; each
        // channel lies in 90..137.
        state = state * 1664525u + 1013904223u;
        return 90 + int32_t(state >> 24) % 48;
    };
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(grain(), grain(), grain());
    for (int32_t radius : {1, 3, 8})
        for (int32_t threshold : {48, 766})
            for (int32_t dense : {0, 1}) {
                const std::vector<uint32_t> expected = rangeReference(*input, radius, threshold, dense != 0);
                for (bool columnsFirst : {false, true})
                    for (int32_t threads : {1, 3}) {
                        // The thread count is set before the recorded run and carries into it.
                        engine.threads = threads;
                        EXPECT_EQ(runRecorded(engine, *input,
                                              [&](ImageEngine& e) {
                                                  if (columnsFirst) SetColumnsFirst(e);
                                                  RangeSmooth(e, radius, threshold, dense);
                                              }),
                                  expected)
                            << "radius " << radius << " threshold " << threshold << " dense " << dense
                            << (columnsFirst ? " by columns" : "") << " on " << threads << " threads";
                    }
            }
}

// A step from dark to light with grain of +-6 on both sides: the grain is
// smoothed away and the step stays exactly where it was, as sharp as before.
TEST(RangeSmoothTest, SmoothsGrainAndKeepsTheEdge) {
    const int32_t w = 40, h = 24;
    DibPtr input = createDib32(w, h, kDibNoFill);
    uint32_t state = 99;
    auto grain = [&] {
        state = state * 1664525u + 1013904223u;
        // The grain is -6..6 around the base, which is 60 on the left half and 190 on the right.
        return int32_t(state >> 24) % 13 - 6;
    };
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const int32_t base = x < w / 2 ? 60 : 190;
            input->row(y)[x] = opaque(base + grain(), base + grain(), base + grain());
        }
    // Finds the lowest and highest channel value over one half of the picture.
    auto spread = [&](const std::vector<uint32_t>& pixels, bool light) {
        int32_t low = 255, high = 0;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = light ? w / 2 : 0; x < (light ? w : w / 2); ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    low = std::min(low, channelOf(pixels[x + y * w], ch));
                    high = std::max(high, channelOf(pixels[x + y * w], ch));
                }
        return std::pair{low, high};
    };
    ImageEngine engine;
    for (int32_t dense : {0, 1}) {
        const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) { RangeSmooth(e, 8, 48, dense); });
        ASSERT_EQ(out.size(), size_t(w * h));
        const auto [darkLow, darkHigh] = spread(out, false);
        const auto [lightLow, lightHigh] = spread(out, true);
        // Grain of 13 levels becomes at most 5 levels; no value crosses over
        // from the other side of the step.
        EXPECT_LE(darkHigh - darkLow, 4) << dense;
        EXPECT_LE(lightHigh - lightLow, 4) << dense;
        // Across the step each channel differs by at least 130 - 12 = 118, so the distance is at
        // least 354, far above 48. No pixel averages across the step, and each side stays inside
        // its own input range of base +-6.
        EXPECT_GE(darkLow, 54);
        EXPECT_LE(darkHigh, 66);
        EXPECT_GE(lightLow, 184);
        EXPECT_LE(lightHigh, 196);
    }
}

}  // namespace
}  // namespace kestrova
