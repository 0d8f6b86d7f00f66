// The outline stage: operators on small ring fixtures, the type word's
// negation, limit and dead zone, and the magnitude flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/stages/EdgeBuffer.h"
#include "engine/stages/PostStages.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::LineFixture;
using testing::px;

// Fills the ring as a picture: ring line k is picture row k - 8 around the
// current row 0; columns outside the line are clamped to its ends.
void fillRing(LineFixture& f, int n, const std::function<int(int x, int y)>& grey) {
    for (int k = 0; k < 17; ++k)
        for (int j = 0; j < LineFixture::kMax + 16; ++j) {
            const int v = grey(std::clamp(j - 8, 0, n - 1), k - 8);
            f.ring[k][j] = px(v, v, v);
        }
    f.engine.run.steps.records[0].ringFlag = 1;
}

std::vector<int32_t> lumaEdges(const LineFixture& f, int n) {
    std::vector<int32_t> v;
    for (int i = 0; i < n; ++i) v.push_back(EdgeBufferLine(f.engine)[i].luma);
    return v;
}

// A bright quadrant: x >= 4 on the current row and below.
int corner(int x, int y) { return x >= 4 && y >= 0 ? 200 : 40; }

TEST(OutlineStage, EveryRingOperatorFindsTheEdgeOfAStepImage) {
    const std::vector<int32_t> magnitudes = {14, 15, 16, 17, 19, 20, 23, 24, 25, 29};
    for (int32_t op = 1; op <= 30; ++op) {
        if (op >= 26 && op <= 28) continue;  // they read output lines
        LineFixture f(12);
        fillRing(f, 12, corner);
        const int32_t magnitude = OutlineStage(f.engine, op, 2, 100, 0);
        const std::vector<int32_t> e = lumaEdges(f, 12);
        const bool isMagnitude = std::count(magnitudes.begin(), magnitudes.end(), op) != 0;
        EXPECT_EQ(magnitude, isMagnitude ? 1 : 0) << "operator " << op;
        EXPECT_EQ(e[0], 0) << "operator " << op << ": flat far from the edge";
        EXPECT_TRUE(std::any_of(e.begin() + 2, e.begin() + 7, [](int32_t v) { return v != 0; }))
            << "operator " << op << ": nothing at the corner";
        if (isMagnitude) {
            EXPECT_TRUE(std::all_of(e.begin(), e.end(), [](int32_t v) { return v <= 0; })) << "operator " << op;
        }
    }
}

TEST(OutlineStage, Operator15OnAFlatAreaGivesZero) {
    LineFixture f(8);
    fillRing(f, 8, [](int, int) { return 90; });
    OutlineStage(f.engine, 15, 3, 400, 0);
    for (int i = 0; i < 8; ++i) {
        const EdgeValues& e = EdgeBufferLine(f.engine)[i];
        EXPECT_EQ((std::vector<int32_t>{e.red, e.green, e.blue, e.luma}), (std::vector<int32_t>{0, 0, 0, 0})) << i;
    }
}

TEST(OutlineStage, Operator5WithRadiusOneComparesWithTheUpperLeftNeighbour) {
    // Only the pixel above-left of pixel 3 differs: M is the pixel itself.
    LineFixture f(6);
    fillRing(f, 6, [](int x, int y) { return x == 2 && y == -1 ? 60 : 100; });
    OutlineStage(f.engine, 5, 1, 100, 0);
    EXPECT_EQ(lumaEdges(f, 6), (std::vector<int32_t>{0, 0, 0, 40, 0, 0}));
    const EdgeValues& e = EdgeBufferLine(f.engine)[3];
    EXPECT_EQ((std::vector<int32_t>{e.red, e.green, e.blue}), (std::vector<int32_t>{40, 40, 40}));
}

TEST(OutlineStage, DirectionalAmountSignPicksTheLumaRule) {
    // Only red differs (by 90): luma weights give 299 * 90 / 1000 = 26, the
    // plain mean gives 30 (w = 256 for both +100 and -100).
    LineFixture f(3);
    for (int k = 0; k < 17; ++k)
        for (int j = 0; j < LineFixture::kMax + 16; ++j) f.ring[k][j] = px(k == 7 ? 10 : 100, 50, 50);
    f.engine.run.steps.records[0].ringFlag = 1;
    OutlineStage(f.engine, 5, 1, 100, 0);
    EXPECT_EQ(EdgeBufferLine(f.engine)[1].luma, 26);
    OutlineStage(f.engine, 5, 1, -100, 0);
    EXPECT_EQ(EdgeBufferLine(f.engine)[1].luma, 30);
}

TEST(OutlineStage, Bit15TurnsDarkLinesBrightAndClearsTheMagnitudeFlag) {
    LineFixture f(8);
    fillRing(f, 8, [](int x, int) { return x >= 4 ? 120 : 100; });
    EXPECT_EQ(OutlineStage(f.engine, 15, 1, 100, 0), 1);
    EXPECT_EQ(EdgeBufferLine(f.engine)[3].luma, -60);  // |gx| = 3 * 20
    EXPECT_EQ(OutlineStage(f.engine, 15 | 0x8000, 1, 100, 0), 0);
    EXPECT_EQ(EdgeBufferLine(f.engine)[3].luma, 60);
}

struct ShapeCase {
    const char* name;
    int32_t typeWord;
    int step;                            // grey difference across the edge
    std::vector<int32_t> expectedLuma;   // pixels 2..5
};

TEST(OutlineStage, LimitAndDeadZoneShapeTheValues) {
    const std::vector<ShapeCase> cases = {
        {"plain", 15, 20, {0, -60, -60, 0}},
        {"limit 25", (25 << 16) | 15, 20, {0, -25, -25, 0}},
        {"dead zone 10 removes small values", -(10 << 16) + 15, 3, {0, 0, 0, 0}},
        {"dead zone 10 shrinks large values", -(10 << 16) + 15, 20, {0, -50, -50, 0}},
        {"negated, then limited", (25 << 16) | 0x8000 | 15, 20, {0, 25, 25, 0}},
    };
    for (const ShapeCase& c : cases) {
        LineFixture f(8);
        fillRing(f, 8, [&](int x, int) { return x >= 4 ? 100 + c.step : 100; });
        OutlineStage(f.engine, c.typeWord, 1, 100, 0);
        const std::vector<int32_t> e = lumaEdges(f, 8);
        EXPECT_EQ(std::vector<int32_t>(e.begin() + 2, e.begin() + 6), c.expectedLuma) << c.name;
    }
}

TEST(OutlineStage, UnknownOperatorsAndRinglessStepsMeasureNothing) {
    LineFixture f(8);
    fillRing(f, 8, corner);
    EXPECT_EQ(OutlineStage(f.engine, 99, 2, 100, 1), 0);
    EXPECT_EQ(lumaEdges(f, 8), std::vector<int32_t>(8, 0));
    f.engine.run.steps.records[0].ringFlag = 0;
    OutlineStage(f.engine, 15, 2, 100, 0);
    EXPECT_EQ(lumaEdges(f, 8), std::vector<int32_t>(8, 0));
}

TEST(OutlineStage, Operator31IsThePixelsOwnColour) {
    LineFixture f(1);
    fillRing(f, 1, [](int, int) { return 0; });
    f.ring[8][8] = px(200, 100, 50);
    EXPECT_EQ(OutlineStage(f.engine, 31, 1, 100, 1), 0);
    const EdgeValues& e = EdgeBufferLine(f.engine)[0];
    EXPECT_EQ((std::vector<int32_t>{e.red, e.green, e.blue, e.luma}), (std::vector<int32_t>{200, 100, 50, 200}));
}

TEST(OutlineStage, OutputLineOperatorsCompareWithThePreviousLineAndAlongTheLine) {
    LineFixture f(6);
    fillRing(f, 6, [](int, int) { return 0; });
    for (int i = 0; i < 6; ++i) f.output[i] = px(i >= 3 ? 200 : 100, i >= 3 ? 200 : 100, i >= 3 ? 200 : 100);
    // Along the line: the step at pixel 3. The flag is the step's own (1 here).
    EXPECT_EQ(OutlineStage(f.engine, 28, 1, 100, 1), 1);
    EXPECT_EQ(lumaEdges(f, 6), (std::vector<int32_t>{0, 0, 0, 100, 0, 0}));
    // The step's first line has no previous line.
    EXPECT_EQ(OutlineStage(f.engine, 27, 1, 100, 0), 0);
    EXPECT_EQ(lumaEdges(f, 6), std::vector<int32_t>(6, 0));
    // Next line, 10 brighter everywhere.
    f.engine.run.cursor.lineNumber = 1;
    for (int i = 0; i < 6; ++i) f.output[i] = px(f.output[i].red + 10, f.output[i].red + 10, f.output[i].red + 10);
    OutlineStage(f.engine, 27, 1, 100, 0);
    EXPECT_EQ(lumaEdges(f, 6), std::vector<int32_t>(6, 10));
    // Squared sum on an unchanged next line: at pixel 3, d = 2 * 210 - 210 - 110
    // = 100: -(256 * 100^2) >> 8 = -10000.
    f.engine.run.cursor.lineNumber = 2;
    OutlineStage(f.engine, 26, 1, 100, 0);
    const std::vector<int32_t> e = lumaEdges(f, 6);
    EXPECT_EQ(e[3], -10000);
    EXPECT_EQ(e[0], 0);
}

TEST(OutlineStage, ColumnsReadRingLinesAsColumns) {
    // Processing a column: ring line k is picture column k - 8; along the ring
    // line is down the picture. Operator 4 compares with the pixel to the left.
    LineFixture f(4);
    f.engine.run.cursor.columns = 1;
    for (int k = 0; k < 17; ++k)
        for (int j = 0; j < LineFixture::kMax + 16; ++j) f.ring[k][j] = px(k == 7 ? 30 : 100, k == 7 ? 30 : 100, k == 7 ? 30 : 100);
    f.engine.run.steps.records[0].ringFlag = 1;
    OutlineStage(f.engine, 4, 1, 100, 0);
    EXPECT_EQ(lumaEdges(f, 4), std::vector<int32_t>(4, 70));
    OutlineStage(f.engine, 2, 1, 100, 0);  // up: the same column
    EXPECT_EQ(lumaEdges(f, 4), std::vector<int32_t>(4, 0));
}

}  // namespace
}  // namespace kestrova
