/*
 * Tests NeighbourhoodSelect, which blends each pixel's colour with that of the lowest-scoring
 * candidate in a shaped neighbourhood around it. The mode's bits choose the score. selectReference
 * restates the selection for one pixel at a time. It gives each position a feature by the mode
 * bits and takes the radius from the radius word, varied per pixel by distance or by a random draw
 * when asked. It then compares the shape's rows from the centre outwards. The tests check the
 * recorded arguments, the row lists, spreading, tie breaking, flat pictures, dose 0, radius
 * clamps, and agreement with selectReference across modes and thread counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::pixelsOf;
using testing::runRecorded;
using testing::variedPicture;

// Row 7 of each shape is the pixel's own row; an entry K gives that row a reach of K * c / 8 to
// each side, and entries above 7 drop the row. By their entries, shape 5 is a single column and
// shape 6 is the centre row alone.
constexpr int kShapes[8][15] = {
    {2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2}, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
    {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0}, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7},
    {0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {99, 99, 99, 99, 99, 99, 99, 7, 99, 99, 99, 99, 99, 99, 99}, {1, 3, 5, 6, 5, 4, 6, 7, 6, 7, 5, 7, 5, 3, 1},
};

// Each call adds the square of an odd value taken from the state's low bits to its low 30 bits;
// the engine's distance and random modes only match selectReference if both draw this same
// sequence.
uint32_t nextRandom(uint32_t& s) {
    const uint32_t k = (s & 0x7FFEu) | 1u;
    s = (s & 0x3FFFFFFFu) + k * k;
    return s;
}

// The absolute difference, capped at 255.
int D(int k) { return std::min(std::abs(k), 255); }

// The selection written straight from its description: every pixel's
// features computed where it is read (pixels beyond the picture are the
// nearest edge pixel), every row run walked from its centre outwards, rows
// compared 7, 6, 8, 5, 9 ... 0, 14. Rows run along the picture's rows.
std::vector<uint32_t> selectReference(const Dib& dib, uint32_t mode, uint32_t radiusWord, int32_t dose, int32_t seed = 0) {
    const int32_t W = dib.width, H = dib.height;
    auto pixel = [&](int32_t x, int32_t y) {
        // Reads beyond the picture clamp to the nearest edge pixel.
        return dib.row(std::clamp(y, 0, H - 1))[std::clamp(x, 0, W - 1)];
    };
    struct Feature {
        // The lowest score wins; colour is what the winner contributes to the blend.
        int64_t score;
        int32_t colour[3];  // blue, green, red
    };
    auto feature = [&](int32_t x, int32_t y) {
        const uint32_t p = pixel(x, y);
        const int r = channelOf(p, 2), g = channelOf(p, 1), b = channelOf(p, 0);
        // Luma times 1000 with weights 299, 587 and 114: white scores 255,000.
        const int weighted = r * 299 + g * 587 + b * 114;
        Feature f{0, {b, g, r}};
        // Variance modes take the 3 x 3 block over all three channels. 9q minus each channel's
        // squared sum is 81 times the summed channel variances. The block's colour is its
        // truncated mean. The bit 0x100000 decides the sign whenever it is set, so the calmest
        // block wins.
        if (mode & 0x300000) {
            int s[3] = {0, 0, 0}, q = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    for (int ch = 0; ch < 3; ++ch) {
                        const int v = channelOf(pixel(x + dx, y + dy), ch);
                        s[ch] += v, q += v * v;
                    }
            const int variance = 9 * q - s[0] * s[0] - s[1] * s[1] - s[2] * s[2];
            f = {(mode & 0x100000) ? variance : -variance, {s[0] / 9, s[1] / 9, s[2] / 9}};
        } else if (mode & 0xC00000) {
            // With 0x400000 the darkest pixel wins; with only 0x800000 the brightest does.
            f.score = (mode & 0x400000) ? weighted : -weighted;
        } else if (mode & 0x3000000) {
            // Distance from mid-grey (127.5 x 1000); with 0x1000000 the nearest wins.
            f.score = (mode & 0x1000000) ? std::abs(weighted - 127500) : -std::abs(weighted - 127500);
        } else if (mode & 0xC000000) {
            // The largest squared difference between two channels, each difference capped at 255;
            // with 0x4000000 the least coloured pixel wins.
            const int m = std::max({D(r - g) * D(r - g), D(g - b) * D(g - b), D(b - r) * D(b - r)});
            f.score = (mode & 0x4000000) ? m : -m;
        } else {
            const int avg = (r + g + b) / 3;
            // With no score bits, the score is luma / 1000 minus the largest weighted distance of
            // a channel from the pixel's mean, minus 255.
            f.score = weighted / 1000 - std::max({3 * D(r - avg), 2 * D(g - avg), D(b - avg)}) - 255;
        }
        return f;
    };
    const int lo = int(radiusWord & 0xFFFF), hi = int(radiusWord >> 16);
    // The low half is the least radius and the high half the greatest, both clamped to 2..7, and
    // the greatest is never below the least: 0x00070002 gives 2..7, while a word of 9 gives 7..7.
    const int rmin = std::clamp(lo, 2, 7), rmax = std::clamp(std::max(lo, hi), 2, 7);
    // The dose becomes a weight out of 256 from its low 16 bits: 100 gives 256, 60 gives 153.
    const int w = int(uint32_t(dose) & 0xFFFF) * 256 / 100;
    const int shape = int(mode & 0xFF) <= 7 ? int(mode & 0xFF) : 0;
    const double cx = (W - 1) * 0.5, cy = (H - 1) * 0.5;
    // A one-pixel dimension has a centre at 0, so 1 is used instead of dividing by zero.
    const double ihx = cx > 0 ? 1 / cx : 1, ihy = cy > 0 ? 1 / cy : 1;
    // The centre row first, then rows alternating above and below moving outward.
    const int order[15] = {7, 6, 8, 5, 9, 4, 10, 3, 11, 2, 12, 1, 13, 0, 14};
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < H; ++y) {
        // The random state restarts on each row from y and the seed, so a row's draws never depend
        // on earlier rows.
        uint32_t random = uint32_t(y) * 54321u + uint32_t(seed);
        for (int32_t x = 0; x < W; ++x) {
            int c = rmax;
            if (mode & 0x80000000u) {
                const uint32_t r = nextRandom(random);
                const double dx = (x - cx) * ihx, dy = (y - cy) * ihy;
                const double M = (dx * dx + dy * dy) * (rmax - rmin) + rmin;
                c = int(std::trunc(M));
                if (int64_t(std::trunc((M - c) * 100)) >= int64_t(r % 100)) ++c;
                c = std::clamp(c, rmin, rmax);
                // The radius grows with the squared normalised distance from the centre: for rmin
                // 2 and rmax 7 at dx = 0.5, dy = 0, M = 0.25 * 5 + 2 = 3.25, giving 3, or 4 when
                // 25 >= r % 100. Corners pass rmax and are clamped. 0x40000000 reverses the result
                // within rmin..rmax.
                if (mode & 0x40000000u) c = rmin + rmax - c;
            } else if (mode & 0x20000000u) {
                const uint32_t r = nextRandom(random);
                // The draw spans rmin..rmax + 1 before clamping, so rmax is chosen twice as often
                // as each other radius.
                c = std::clamp(rmin + int((r % 10000) * uint32_t(rmax - rmin + 2) / 10000), rmin, rmax);
            }
            bool any = false;
            Feature best{};
            for (int J : order) {
                const int K = kShapes[shape][J];
                if (K > 7) continue;
                // Both scale with c and truncate toward zero: at radius 3, row 0 gives dy -21/8 =
                // -2 and reach 2 * 3 / 8 = 0, while rows 5, 6, 8 and 9 all give dy 0 with reach 2,
                // repeating the centre row.
                const int dy = (J - 7) * c / 8, reach = K * c / 8;
                Feature rowBest = feature(x, y + dy);
                // Walks outward from the row's centre, left before right at each distance; the
                // strict < keeps the nearer candidate, then the left one, on equal scores.
                for (int d = 1; d <= reach; ++d)
                    for (int dx : {-d, d}) {
                        const Feature f = feature(x + dx, y + dy);
                        if (f.score < rowBest.score) rowBest = f;
                    }
                // The strict < keeps the row compared earlier on equal scores.
                if (!any || rowBest.score < best.score) best = rowBest, any = true;
            }
            const uint32_t own = dib.row(y)[x];
            uint32_t word = own & 0xFF000000u;
            for (int ch = 0; ch < 3; ++ch)
                word |= uint32_t(std::clamp((w * best.colour[ch] + (256 - w) * channelOf(own, ch)) >> 8, 0, 255)) << (8 * ch);
            out[size_t(x + y * W)] = word;
        }
    }
    return out;
}

uint32_t grey(int v) { return opaque(v, v, v); }

class NeighbourhoodSelectTest : public ::testing::Test {
protected:
    ImageEngine engine;
};

TEST_F(NeighbourhoodSelectTest, RecordsThreeArguments) {
    NeighbourhoodSelect(engine, 0x800000, 3, 100);
    const StepRecord& record = engine.run.steps.records[0];
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(record.arguments[0], 0x800000);
    EXPECT_EQ(record.arguments[1], 3);
    EXPECT_EQ(record.arguments[2], 100);
    // Both flags must be set on the recorded step.
    EXPECT_EQ(record.ringFlag, 1);
    EXPECT_EQ(record.writeBackFlag, 1);
}

TEST_F(NeighbourhoodSelectTest, ShapeRowsInTheOrderTheyAreCompared) {
    std::array<NeighbourhoodRow, 15> rows{};
    auto rowsOf = [&](int shape, int c) {
        // Fills rows and returns how many it used; each entry pairs the row's dy with its half
        // width.
        const int n = NeighbourhoodShapeRows(shape, c, rows);
        std::vector<std::pair<int, int>> list;
        for (int i = 0; i < n; ++i) list.emplace_back(rows[size_t(i)].dy, rows[size_t(i)].halfWidth);
        return list;
    };
    using Rows = std::vector<std::pair<int, int>>;
    // The octagon at radius 3 reaches 2: rows 7, 6, 8, 5, 9 repeat (0, 2).
    EXPECT_EQ(rowsOf(0, 3), (Rows{{0, 2}, {-1, 2}, {1, 2}, {-1, 1}, {1, 1}, {-2, 1}, {2, 1}, {-2, 0}, {2, 0}}));
    // The horizontal line is row 7 alone; the vertical line 13 rows of width 0 at radius 7.
    EXPECT_EQ(rowsOf(6, 7), (Rows{{0, 6}}));
    // Rows 0..14 give dy from -49/8 = -6 to +6, but rows 6 and 8 truncate to 0 like row 7, leaving
    // 13 distinct rows.
    EXPECT_EQ(rowsOf(5, 7).size(), 13u);
    // Radius 2 gives reach 7 * 2 / 8 = 1, and row 0 gives dy -14/8 = -1.
    EXPECT_EQ(rowsOf(1, 2), (Rows{{0, 1}, {-1, 1}, {1, 1}}));
}

TEST_F(NeighbourhoodSelectTest, BrightestInTheOctagonOfRadiusThree) {
    // One white pixel at (3, 2) of a 7 x 5 black picture spreads over the
    // octagon of reach 2: |dy| <= 1 with |dx| <= 2, |dy| = 2 with |dx| <= 1.
    DibPtr input = createDib32(7, 5, 0xFF000000u);
    input->row(2)[3] = grey(255);
    // 0x800000 makes the brightest pixel win, so every pixel whose octagon holds the white one
    // turns white.
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { NeighbourhoodSelect(e, 0x800000, 3, 100); });
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const int dx = std::abs(x - 3), dy = std::abs(y - 2);
            const bool reached = (dy <= 1 && dx <= 2) || (dy == 2 && dx <= 1);
            EXPECT_EQ(out[size_t(x + 7 * y)], reached ? grey(255) : grey(0)) << x << "," << y;
        }
}

TEST_F(NeighbourhoodSelectTest, TiesGoToTheNearerPixelThenTheEarlierOne) {
    // Greys 100 and 155 are equally far from mid-grey (|100,000 - 127,500| =
    // |155,000 - 127,500|); the centre (0) is farther. Horizontal line of
    // radius 4 (reach 3), read at x = 3 of the middle row.
    const uint32_t mode = 6 | 0x1000000;  // horizontal line, nearest to mid-grey
    auto runLine = [&](std::vector<int> greys, uint32_t radiusWord) {
        DibPtr input = createDib32(int32_t(greys.size()), 3, 0);
        for (int y = 0; y < 3; ++y)
            for (size_t x = 0; x < greys.size(); ++x) input->row(y)[x] = grey(greys[x]);
        const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) { NeighbourhoodSelect(e, int32_t(mode), int32_t(radiusWord), 100); });
        EXPECT_EQ(out, selectReference(*input, mode, radiusWord, 100));
        // Row 1 starts at index greys.size(); channel 0 (blue) equals the grey.
        return channelOf(out[size_t(greys.size() + 3)], 0);  // row 1, x = 3
    };
    // Radius 4: reach 3. Left and right at the same distance: the left one.
    EXPECT_EQ(runLine({0, 0, 100, 0, 155, 0, 0}, 4), 100);
    EXPECT_EQ(runLine({0, 0, 155, 0, 100, 0, 0}, 4), 155);
    // Nearer beats farther on an equal score, either side.
    EXPECT_EQ(runLine({0, 155, 0, 0, 100, 0, 0}, 4), 100);
    EXPECT_EQ(runLine({0, 0, 100, 0, 0, 155, 0}, 4), 100);
    // A strictly better score wins however far.
    EXPECT_EQ(runLine({128, 0, 100, 0, 0, 155, 0}, 4), 128);
}

TEST_F(NeighbourhoodSelectTest, FlatAreasDoseZeroAndRadiusLimits) {
    const DibPtr flat = createDib32(6, 4, 0xFF4080C0u);
    // On a flat picture every candidate and every block mean is the area's colour, so each mode
    // returns the input.
    for (uint32_t mode : {0x0u, 0x100000u, 0x200000u, 0x400000u, 0x800000u, 0x1000000u, 0x2000000u, 0x4000000u,
                          0x8000000u, 0x80000007u, 0x20000003u})
        EXPECT_EQ(runRecorded(engine, *flat, [&](ImageEngine& e) { NeighbourhoodSelect(e, int32_t(mode), 0x00070002, 100); }),
                  pixelsOf(*flat))
            << std::hex << mode;
    const DibPtr varied = variedPicture(6, 4);
    // Dose 0 gives weight 0, so every pixel keeps its own colour.
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { NeighbourhoodSelect(e, 0x800000, 5, 0); }), pixelsOf(*varied));
    // Radius words 0 and 1 work as 2, 9 as 7.
    const std::vector<uint32_t> two = runRecorded(engine, *varied, [](ImageEngine& e) { NeighbourhoodSelect(e, 0x400001, 2, 100); });
    for (int32_t word : {0, 1})
        EXPECT_EQ(runRecorded(engine, *varied, [&](ImageEngine& e) { NeighbourhoodSelect(e, 0x400001, word, 100); }), two);
    const std::vector<uint32_t> seven = runRecorded(engine, *varied, [](ImageEngine& e) { NeighbourhoodSelect(e, 0x400001, 7, 100); });
    EXPECT_EQ(runRecorded(engine, *varied, [](ImageEngine& e) { NeighbourhoodSelect(e, 0x400001, 9, 100); }), seven);
}

TEST_F(NeighbourhoodSelectTest, VerticalLineIsAColumnMinimumByLuma) {
    // Shape 5 at radius 4 reaches 3 lines up and down, 7 pixels.
    const DibPtr input = variedPicture(3, 9);
    // Shape 5 with the darkest luma winning; radius 4 gives dy up to 7 * 4 / 8 = 3 each way.
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { NeighbourhoodSelect(e, 0x400005, 4, 100); });
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 3; ++x) {
            uint32_t darkest = 0;
            int least = 1 << 30;
            // Clamped reads beyond the picture only repeat edge pixels already in range, so
            // limiting yy gives the same minimum.
            for (int yy = std::max(y - 3, 0); yy <= std::min(y + 3, 8); ++yy) {
                const uint32_t p = input->row(yy)[x];
                const int s = channelOf(p, 2) * 299 + channelOf(p, 1) * 587 + channelOf(p, 0) * 114;
                if (s < least) least = s, darkest = p;
            }
            EXPECT_EQ(out[size_t(x + 3 * y)], darkest) << x << "," << y;
        }
}

TEST_F(NeighbourhoodSelectTest, CalmestBlockOnAFlatAreaIsTheCentre) {
    // The block means are the area's colour; variance 0 everywhere.
    const DibPtr flat = createDib32(4, 3, 0xFF102030u);
    // All block variances are 0, so the centre block wins, and its mean is the flat colour.
    EXPECT_EQ(runRecorded(engine, *flat, [](ImageEngine& e) { NeighbourhoodSelect(e, 0x100000, 3, 100); }), pixelsOf(*flat));
}

TEST_F(NeighbourhoodSelectTest, MatchesTheSelectionAsWritten) {
    struct Row {
        int32_t width, height;
        uint32_t mode, radiusWord;
        int32_t dose;
    } rows[] = {
        {4, 3, 0x000000, 3, 100},   {5, 4, 0x100000, 4, 100},   {5, 4, 0x200001, 7, 100},
        {6, 3, 0x400002, 5, 60},    {6, 4, 0x800003, 6, 100},   {4, 4, 0x1000004, 7, 100},
        {7, 3, 0x2000005, 3, 30},   {5, 5, 0x4000006, 7, 100},  {5, 4, 0x8000007, 4, 100},
        {9, 7, 0x80000000, 0x00070002, 100},  // radius from the distance
        {9, 7, 0xC0000001, 0x00060003, 100},  // shrinking outward
        {9, 7, 0x20000002, 0x00070002, 100},  // random per pixel
        {6, 4, 0x800000, 4, 150},   // a dose above 100, clamped
        {6, 4, 0x0000FF, 4, 100},   // a shape beyond the table: the octagon
        {3, 12, 0x300003, 7, 100},  // both variance bits: the first decides
    };
    // Every row must match selectReference word for word over the whole picture.
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        EXPECT_EQ(runRecorded(engine, *input,
                              [&](ImageEngine& e) { NeighbourhoodSelect(e, int32_t(r.mode), int32_t(r.radiusWord), r.dose); }),
                  selectReference(*input, r.mode, r.radiusWord, r.dose))
            << r.width << "x" << r.height << " mode " << std::hex << r.mode << " radius " << r.radiusWord;
    }
}

TEST_F(NeighbourhoodSelectTest, SameBytesOnOneThreadAndOnThree) {
    const DibPtr input = variedPicture(97, 61);
    for (uint32_t mode : {0x100000u, 0x20000007u, 0x80000002u}) {
        const auto runs = testing::runOnOneAndThreeThreads(engine, *input, [&](ImageEngine& e) {
            // Seed 7 here matches the seed passed to selectReference below; without it the random
            // and distance modes would draw other radii.
            SetSeed(e, 7);
            NeighbourhoodSelect(e, int32_t(mode), 0x00070002, 100);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << std::hex << mode;
        EXPECT_EQ(runs.oneThread, selectReference(*input, mode, 0x00070002, 100, 7)) << std::hex << mode;
    }
}

}  // namespace
}  // namespace kestrova
