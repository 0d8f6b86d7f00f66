/*
 * Tests the Voronoi cell primitives: how a division becomes a grid of seeds, the layout's per-tile
 * candidate lists against a search of every seed, the three distance metrics, the per-cell colour
 * mean, the shading of single edge pixels, and thread determinism of full runs. Layouts are built
 * from engine.randomState, and the tests rely on setting the same state before MakeVoronoiLayout
 * to rebuild the seeds a recorded run used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/cells/VoronoiCells.h"
#include "engine/primitives/cells/VoronoiEdges.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::pixelsOf;
using testing::px;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// A division is either a packed pair, columns in the low 16 bits and rows in the high ones (65537
// packs one and one, so 8 * 65537 asks 8 x 8), or a plain seed count shaped to the picture: 300 on
// 400 x 300 gives 20 x 15, which is 300 cells in the ratio 4:3.
TEST(VoronoiGridTest, PackedCountsOrANumberOfSeedsShapedLikeThePicture) {
    struct Case {
        int32_t division, width, height, columns, rows;
        const char* fault;
    } cases[] = {
        {8 * 65537, 1280, 1024, 8, 8, "65537 x division: as many columns as rows"},
        {3 + (5 << 16), 100, 100, 3, 5, "columns low, rows high"},
        {300, 400, 300, 20, 15, "300 seeds on 4:3: 20 x 15"},
        {100, 100, 100, 10, 10, "a square picture: a square grid"},
        {0, 50, 40, 1, 1, "no seeds asked: one"},
        {-5, 50, 40, 1, 1, "a negative count: one"},
        {1000, 3, 2, 3, 2, "never more cells than pixels"},
        {0x7FFF7FFF, 7, 9, 7, 9, "packed counts past the picture are held to it"},
        {int32_t(0xFFFFFFFFu), 7, 9, 1, 1, "a negative word is no packed pair: one seed"},
    };
    for (const Case& c : cases) {
        // Both outputs start at zero so a case that left one unset would fail rather than pass on
        // a stale value.
        int32_t columns = 0, rows = 0;
        VoronoiGrid(c.division, c.width, c.height, columns, rows);
        EXPECT_EQ(columns, c.columns) << c.fault;
        EXPECT_EQ(rows, c.rows) << c.fault;
    }
}

// The nearest and second nearest seeds by trying every seed, ties to the
// lower index.
VoronoiNearest bruteForce(const VoronoiLayout& l, int32_t x, int32_t y) {
    // No seed yet (-1) and distances of 1e300, so the first seed tried always becomes the nearest.
    VoronoiNearest n{-1, -1, 1e300, 1e300};
    for (int32_t s = 0; s < l.seeds(); ++s) {
        const double d = VoronoiDistance(l.metric, x - l.seedX[size_t(s)], y - l.seedY[size_t(s)]);
        // The strict comparisons keep ties at the lower index; a new nearest pushes the old
        // nearest down to second.
        if (d < n.firstDistance) {
            n.second = n.first, n.secondDistance = n.firstDistance, n.first = s, n.firstDistance = d;
        } else if (d < n.secondDistance) {
            n.second = s, n.secondDistance = d;
        }
    }
    return n;
}

// Only distances are compared, not indices: two seeds at equal distance may be picked in either
// order and both answers are right. Metrics 0 to 2 are crossed with packed and plain divisions on
// an odd 61 x 47 picture, with a different random state per case so the seeds move.
TEST(VoronoiLayoutTest, TheCandidatesAlwaysHoldTheTwoNearestSeeds) {
    ImageEngine engine;
    for (int32_t metric = 0; metric < 3; ++metric)
        for (int32_t division : {65537, 2, 7 * 65537, 40, 1 + (9 << 16), 12 + (2 << 16)}) {
            engine.randomState = uint32_t(metric * 1000 + division);
            const VoronoiLayout l = MakeVoronoiLayout(engine, metric, division, 61, 47);
            for (int32_t y = 0; y < 47; ++y)
                for (int32_t x = 0; x < 61; ++x) {
                    const VoronoiNearest fast = l.nearest(x, y), slow = bruteForce(l, x, y);
                    // ASSERT stops the case at the first wrong pixel instead of reporting
                    // thousands.
                    ASSERT_EQ(fast.firstDistance, slow.firstDistance) << metric << " " << division << " " << x << "," << y;
                    ASSERT_EQ(fast.secondDistance, slow.secondDistance) << metric << " " << division << " " << x << "," << y;
                }
        }
}

TEST(VoronoiLayoutTest, MetricsMeasureAsTheirFormulas) {
    // For (3, -4): Euclidean sqrt(9 + 16) = 5, Chebyshev max(3, 4) = 4, Manhattan 3 + 4 = 7.
    EXPECT_EQ(VoronoiDistance(kVoronoiEuclidean, 3, -4), 5);
    EXPECT_EQ(VoronoiDistance(kVoronoiChebyshev, 3, -4), 4);
    EXPECT_EQ(VoronoiDistance(kVoronoiManhattan, 3, -4), 7);
    EXPECT_EQ(VoronoiDistance(9, 3, -4), 5) << "an unknown metric is Euclidean";
}

// A packed 65537 is one column and one row, so a single cell covers the whole picture and every
// pixel takes the same mean.
TEST(VoronoiCellsRunTest, ASingleCellIsTheMeanOfThePictureAlphaKept) {
    ImageEngine engine;
    const DibPtr input = testing::pictureOf(4, 1, {opaque(0, 1, 200), opaque(10, 2, 200), opaque(20, 4, 200),
                                                   opaque(31, 8, 201)});
    const std::vector<uint32_t> out =
        runRecorded(engine, *input, [](ImageEngine& e) { VoronoiCells(e, kVoronoiEuclidean, 65537); });
    // (0 + 10 + 20 + 31) / 4 = 15, (1 + 2 + 4 + 8) / 4 = 3, 801 / 4 = 200: truncated.
    EXPECT_EQ(out, std::vector<uint32_t>(4, opaque(15, 3, 200)));
}

// The reference rebuilds the run's layout from state 77, the value SetSeed gave, labels each pixel
// with its cell, sums the three channels per cell with the count in s[3], and expects the
// truncated mean with alpha 255; 64-bit sums leave room for any picture size.
TEST(VoronoiCellsRunTest, EveryCellTakesTheMeanOfItsOwnPixels) {
    ImageEngine engine;
    const DibPtr input = variedPicture(40, 30);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) {
        SetSeed(e, 77);
        VoronoiCells(e, kVoronoiManhattan, 25);
    });
    engine.randomState = 77;
    const VoronoiLayout l = MakeVoronoiLayout(engine, kVoronoiManhattan, 25, 40, 30);
    const std::vector<int32_t> labels = VoronoiLabels(l);
    // One sum per seed, indexed by the label VoronoiLabels gives each pixel.
    std::vector<std::array<int64_t, 4>> sums(size_t(l.seeds()), {0, 0, 0, 0});
    const std::vector<uint32_t> in = pixelsOf(*input);
    for (size_t i = 0; i < in.size(); ++i) {
        auto& s = sums[size_t(labels[i])];
        for (int ch = 0; ch < 3; ++ch) s[size_t(ch)] += testing::channelOf(in[i], ch);
        ++s[3];
    }
    for (size_t i = 0; i < in.size(); ++i) {
        const auto& s = sums[size_t(labels[i])];
        EXPECT_EQ(out[i], 0xFF000000u | uint32_t(s[2] / s[3]) << 16 | uint32_t(s[1] / s[3]) << 8 |
                              uint32_t(s[0] / s[3]))
            << i;
    }
}

// Two seeds side by side over 20 x 5 (2 + (1 << 16): two columns, one row); at() starts every
// pixel from the same colour and draws with a green border, 0x00FF00.
class VoronoiEdgePixelTest : public ::testing::Test {
protected:
    ImageEngine engine;
    VoronoiLayout two;  // two cells side by side over 20 x 5
    void SetUp() override {
        engine.randomState = 5;
        two = MakeVoronoiLayout(engine, kVoronoiEuclidean, 2 + (1 << 16), 20, 5);
    }
    PixelRecord at(int32_t x, int32_t y, int32_t word, int32_t width, int32_t fade = 0) {
        PixelRecord p = px(200, 100, 40);
        VoronoiEdgePixel(two, x, y, word, width, 0x00FF00, fade, p);
        return p;
    }
};

// Pixels within one of the border of a 3-wide line must be green and those two or more away
// unchanged; the band between is left unchecked. Each of the five rows crosses the border, hence
// at least five green pixels.
TEST_F(VoronoiEdgePixelTest, TheBorderLiesOnTheBisectorInTheBorderColour) {
    int32_t onBorder = 0;
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            const VoronoiNearest n = two.nearest(x, y);
            const double d = two.borderDistance(x, y, n);
            const PixelRecord p = at(x, y, kVoronoiFlat, 3);
            if (d <= 1) {
                EXPECT_EQ(testing::rgb(p), (testing::Rgb{0, 255, 0})) << x << "," << y << ": within the line";
                ++onBorder;
            } else if (d >= 2) {
                EXPECT_EQ(testing::rgb(p), (testing::Rgb{200, 100, 40})) << x << "," << y << ": inside a cell";
            }
        }
    EXPECT_GE(onBorder, 5) << "every row crosses the border";
}

// Only the outline is kept, with cells turned white, so a later threshold on darkness finds just
// the lines.
TEST_F(VoronoiEdgePixelTest, BordersOnlyDrawTheBordersOnWhite) {
    // The outline picture the stitched and wired cells are made from: the
    // cells' own colours must not stay, or a threshold on darkness would take
    // whole cells for lines.
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            const double d = two.borderDistance(x, y, two.nearest(x, y));
            const testing::Rgb rgb = testing::rgb(at(x, y, kVoronoiBordersOnly, 3));
            if (d <= 1) {
                EXPECT_EQ(rgb, (testing::Rgb{0, 255, 0})) << x << "," << y << ": within the line";
            } else if (d >= 2) {
                EXPECT_EQ(rgb, (testing::Rgb{255, 255, 255})) << x << "," << y << ": a cell, white";
            }
        }
}

TEST_F(VoronoiEdgePixelTest, ProfilesShadeFromTheSeedToTheBorder) {
    // The seed's position rounded to the nearest pixel.
    const int32_t sx = int32_t(two.seedX[0] + 0.5), sy = int32_t(two.seedY[0] + 0.5);
    // Next to the seed the heights are near 1 (circle) or near 0 (mirror).
    EXPECT_EQ(testing::rgb(at(sx, sy, kVoronoiFlat, 0)), (testing::Rgb{200, 100, 40})) << "flat: unchanged";
    EXPECT_GE(at(sx, sy, kVoronoiCircle, 0).red, 190);
    EXPECT_LE(at(sx, sy, kVoronoiMirror, 0).red, 80);
    EXPECT_EQ(testing::rgb(at(sx, sy, kVoronoiMirror | kVoronoiBordersOnly, 0)), (testing::Rgb{255, 255, 255}))
        << "borders only: white, the profile not applied";
    // Along the row from the seed to the border the circle only falls.
    int32_t previous = 256;
    // Walks right from the seed while the pixel still belongs to seed 0, so every step moves
    // closer to the border and the circle profile must not rise.
    for (int32_t x = sx; x < 20 && two.nearest(x, sy).first == 0; ++x) {
        const int32_t red = at(x, sy, kVoronoiCircle, 0).red;
        EXPECT_LE(red, previous);
        previous = red;
    }
}

// With a fade of 6 and no line, pixels 6 or more from the border keep green 100, while nearer ones
// already lean towards the border's green 255.
TEST_F(VoronoiEdgePixelTest, AFadeReachesTheBorderColourAtTheBorder) {
    const int32_t sx = int32_t(two.seedX[0] + 0.5);
    for (int32_t x = sx; x < 20 && two.nearest(x, 2).first == 0; ++x) {
        const double d = two.borderDistance(x, 2, two.nearest(x, 2));
        const PixelRecord p = at(x, 2, kVoronoiFlat, 0, 6);
        if (d >= 6) {
            EXPECT_EQ(p.green, 100);
        } else {
            EXPECT_GT(p.green, 100) << "towards the green border";
        }
    }
}

// A hand-built layout: candidateStart {0, 2, 4} gives both tiles both seeds. At (10, 9) the
// distances are 5.5 + 4.5 = 10 and 4.5 + 5.5 = 10; at (1, 18) they are 3.5 + 13.5 = 17 and 13.5 +
// 3.5 = 17. Both tie, yet only the first lies on the dividing line.
TEST(VoronoiEdgePixelTieTest, AnAreaWhereManhattanDistancesTieIsNoBorder) {
    // Seeds on a diagonal: their Manhattan distances tie on the line between
    // them and over the two far corners; only the line is a border.
    VoronoiLayout l;
    l.width = 20, l.height = 20, l.metric = kVoronoiManhattan, l.columns = 2, l.rows = 1;
    l.cellWidth = 10, l.cellHeight = 20;
    l.seedX = {4.5, 14.5}, l.seedY = {4.5, 14.5};
    l.tileColumns = 2, l.tileRows = 1, l.tileWidth = 10, l.tileHeight = 20;
    l.candidateStart = {0, 2, 4}, l.candidates = {0, 1, 0, 1};
    const auto at = [&](int32_t x, int32_t y) {
        PixelRecord p = px(200, 100, 40);
        VoronoiEdgePixel(l, x, y, kVoronoiFlat, 3, 0x00FF00, 0, p);
        return testing::rgb(p);
    };
    EXPECT_EQ(at(10, 9), (testing::Rgb{0, 255, 0})) << "on the line between the seeds";
    EXPECT_EQ(at(9, 10), (testing::Rgb{0, 255, 0}));
    EXPECT_EQ(at(1, 18), (testing::Rgb{200, 100, 40})) << "inside the tied corner";
    EXPECT_EQ(at(18, 1), (testing::Rgb{200, 100, 40}));
}

// A 9 x 9 grid for each metric; the second check proves the run changed the picture, so equal
// bytes are not two untouched copies.
TEST(VoronoiEdgesRunTest, SameBytesOnOneThreadAndOnThreeAfterTheCells) {
    ImageEngine engine;
    const DibPtr input = variedPicture(97, 61);
    for (int32_t metric = 0; metric < 3; ++metric) {
        const auto runs = runOnOneAndThreeThreads(engine, *input, [metric](ImageEngine& e) {
            SetSeed(e, 113 * 50);
            VoronoiCells(e, metric, 9 * 65537);
            VoronoiEdges(e, kVoronoiCircle, 3, 0x1676400, 2);
        });
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << metric;
        EXPECT_NE(runs.oneThread, pixelsOf(*input));
    }
}

// Edges run before any cells, with profile 7 and colour -1, then cells with metric 5 and division
// 0 (one seed), then a fade of 100 over a zero-width line; on 1 x 1, one-wide and one-tall
// pictures the only demand is that the output keeps the picture's size.
TEST(VoronoiEdgesRunTest, WithoutCellsTheBordersUseTheirOwnSeedsAndDegenerateSizesRun) {
    ImageEngine engine;
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{13, 1}, std::pair{30, 20}}) {
        const DibPtr input = variedPicture(w, h);
        const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) {
            VoronoiEdges(e, 7, 2, -1, 0);
            VoronoiCells(e, 5, 0);
            VoronoiEdges(e, kVoronoiRhombus, 0, 0x1676464, 100);
        });
        EXPECT_EQ(out.size(), size_t(w * h));
    }
}

}  // namespace
}  // namespace kestrova
