/*
 * Tests ScatterSmooth, which records a scatter radius, an amount, a flag and a limit. Amount -100
 * gives the 3 x 3 mean with edges repeated, positive amounts sharpen with an unsharp mask capped
 * by the limit, and radius 0 with amount 0 copies the input. A nonzero radius moves each pixel to
 * a source within that radius, and flag 1 makes the scatter radial. The coordinate picture stores
 * each pixel's position in its red and green bytes, so expectScatteredWithin can recover where an
 * output pixel came from. ScatterLineCopy is checked draw by draw against a replay of the engine's
 * generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "tests/engine/LooksFixture.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::wordOf;

class ScatterAndThreeByThree : public ::testing::Test {
protected:
    ImageEngine engine;
    void SetUp() override { engine.resetRun(); }
};

// The 3 x 3 mean of a channel with the picture's edges repeated.
int meanAround(const Dib& picture, int x, int y, int shift) {
    // Clamped coordinates repeat the edge pixels, and the sum of nine is divided by 9, rounded
    // down.
    int sum = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int sx = std::clamp(x + dx, 0, picture.width - 1), sy = std::clamp(y + dy, 0, picture.height - 1);
            sum += (picture.row(sy)[sx] >> shift) & 0xFF;
        }
    return sum / 9;
}

TEST_F(ScatterAndThreeByThree, FullSofteningIsTheThreeByThreeMean) {
    const DibPtr input = coordinatePicture(5, 3);  // three lines: the first and last meet the ring's edge
    // Amount -100 softens fully; the limit of 64 does not change the result, which is the plain
    // mean.
    ScatterSmooth(engine, 0, -100, 0, 64);
    const DibPtr output = ExecuteSteps(engine, input.get());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(output->row(y)[x], wordOf(meanAround(*input, x, y, 16), meanAround(*input, x, y, 8), 3))
                << x << "," << y;
}

TEST_F(ScatterAndThreeByThree, SharpeningIsALimitedUnsharpMask) {
    // Grey 100 with one 200 in the middle: every 3 x 3 mean that sees it is 111.
    DibPtr input = testing::flatPicture(3, 3, wordOf(100, 100, 100));
    input->row(1)[1] = wordOf(200, 200, 200);
    // Amount and limit go to ScatterSmooth; centre is the 200 pixel's expected result and other is
    // a 100 pixel's, checked at a corner and at an edge.
    struct Row {
        int32_t amount, limit;
        uint32_t centre, other;
    } rows[] = {
        {100, 64, wordOf(255, 255, 255), wordOf(89, 89, 89)},    // 200 + 64 clamped; 100 - 11
        {100, 5, wordOf(205, 205, 205), wordOf(95, 95, 95)},     // both limited to 5
        {50, 200, wordOf(244, 244, 244), wordOf(94, 94, 94)},    // w = 128: (89 * 128) >> 8 = 44; (-11 * 128) >> 8 = -6
        {-50, 0, wordOf(155, 155, 155), wordOf(105, 105, 105)},  // halfway to the mean
    };
    // Each row starts a fresh run, so only its own step is executed; the -50 row with limit 0
    // still softens, so the limit does not cap softening.
    for (const Row& r : rows) {
        engine.resetRun();
        ScatterSmooth(engine, 0, r.amount, 0, r.limit);
        const DibPtr output = ExecuteSteps(engine, input.get());
        EXPECT_EQ(output->row(1)[1], r.centre) << r.amount << " " << r.limit;
        EXPECT_EQ(output->row(0)[0], r.other) << r.amount << " " << r.limit;
        EXPECT_EQ(output->row(2)[1], r.other) << r.amount << " " << r.limit;
    }
}

TEST_F(ScatterAndThreeByThree, NoScatterNoFilterCopies) {
    const DibPtr input = coordinatePicture(6, 4);
    // The radial flag and a limit of 30 do nothing when both radius and amount are 0.
    ScatterSmooth(engine, 0, 0, 1, 30);
    EXPECT_EQ(pixelsOf(*ExecuteSteps(engine, input.get())), pixelsOf(*input));
}

// Every output pixel of a scatter comes from within radius pixels of itself.
void expectScatteredWithin(const Dib& input, const Dib& output, int radius) {
    // Decodes the source from the word (red is 10 * x + 1, green is 10 * y + 2), checks that the
    // pixel there matches unchanged and lies within radius on each axis, and requires more than
    // half the pixels to have moved: more than 140 for 20 x 14.
    int moved = 0;
    for (int y = 0; y < output.height; ++y)
        for (int x = 0; x < output.width; ++x) {
            const uint32_t word = output.row(y)[x];
            const int sx = (testing::redOf(word) - 1) / 10, sy = (testing::greenOf(word) - 2) / 10;
            ASSERT_EQ(input.row(sy)[sx], word);
            // Sources outside the picture were clamped to its edge.
            EXPECT_LE(std::abs(sx - x), radius) << x << "," << y;
            EXPECT_LE(std::abs(sy - y), radius) << x << "," << y;
            moved += sx != x || sy != y;
        }
    EXPECT_GT(moved, output.width * output.height / 2);
}

TEST_F(ScatterAndThreeByThree, ScatterStaysWithinTheRadius) {
    const DibPtr input = coordinatePicture(20, 14);
    SetSeed(engine, 71);
    ScatterSmooth(engine, 3, 0, 0, 0);
    const DibPtr output = ExecuteSteps(engine, input.get());
    expectScatteredWithin(*input, *output, 3);
}

TEST_F(ScatterAndThreeByThree, RadiusSevenOrMoreScattersBySix) {
    const DibPtr input = coordinatePicture(24, 20);
    SetSeed(engine, 5);
    ScatterSmooth(engine, 12, 0, 0, 0);
    // A radius of 12 is stored as 7 when the step is recorded, and a recorded 7 scatters by at
    // most 6.
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 7);  // limited when recorded
    const DibPtr output = ExecuteSteps(engine, input.get());
    expectScatteredWithin(*input, *output, 6);
}

TEST_F(ScatterAndThreeByThree, RadialScatterSparesTheCentre) {
    // 25 x 25: the centre pixel gets radius 0, or 1 once in a hundred draws.
    const DibPtr input = coordinatePicture(25, 25);
    SetSeed(engine, 17);
    ScatterSmooth(engine, 6, 0, 1, 0);
    const DibPtr output = ExecuteSteps(engine, input.get());
    const uint32_t centre = output->row(12)[12];
    EXPECT_LE(std::abs((testing::redOf(centre) - 1) / 10 - 12), 1);
    EXPECT_LE(std::abs((testing::greenOf(centre) - 2) / 10 - 12), 1);
}

TEST_F(ScatterAndThreeByThree, ScatterLineCopyFollowsTheDraws) {
    // One ring of 17 lines of 4 pixels, line k holding blue = k and red = position.
    std::vector<std::vector<PixelRecord>> lines(17, std::vector<PixelRecord>(20));
    std::vector<const PixelRecord*> ring;
    for (int k = 0; k < 17; ++k) {
        // Line k stores k in blue and the position i in red, so each copied record shows which
        // line and column it came from.
        for (int i = 0; i < 20; ++i) lines[size_t(k)][size_t(i)] = PixelRecord{uint8_t(k), 0, uint8_t(i), 255, 0, 1, {0, 0}};
        // Pointing at element 8 leaves 8 records on each side for horizontal offsets of up to plus
        // or minus 2.
        ring.push_back(lines[size_t(k)].data() + 8);
    }
    std::vector<PixelRecord> copy(4);
    engine.randomState = 1000;
    ScatterLineCopy(engine, ring, 8, ScatterRadius{2, false, 0, 0, 1, 1, 0, 0, 1, 0}, copy);
    // Replays the generator from the same state 1000, taking one draw per output pixel.
    uint32_t s = 1000;
    for (int i = 0; i < 4; ++i) {
        const uint32_t m = (s & 0x7FFE) | 1;
        s = (s & 0x3FFFFFFF) + m * m;
        const int32_t r = int32_t(s % 123456789);
        // r % 5 - 2 picks a line from 2 above to 2 below ring index 8, and (r >> 4) % 5 - 2 picks
        // the column offset from the same draw's higher bits.
        EXPECT_EQ(copy[size_t(i)].blue, 8 + r % 5 - 2) << i;
        EXPECT_EQ(copy[size_t(i)].red, 8 + i + (r >> 4) % 5 - 2) << i;
    }
}

}  // namespace
}  // namespace kestrova
