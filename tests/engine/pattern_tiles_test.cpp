#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/primitives/pattern/PatternTiles.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/RecordPictures.h"

namespace kestrova {
namespace {

using testing::flatRecords;
using testing::opaque;
using testing::recordsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

WordPicture tiles(const std::vector<PixelRecord>& picture, int32_t width, int32_t height, uint32_t word,
                  int32_t tileWidth, int32_t tileHeight, int32_t ratio = 100, int32_t shift = 0, int32_t noise = 0,
                  int32_t variation = 0, int32_t background = 0) {
    return PatternTilesPicture(picture, width, height, word, tileWidth, tileHeight, ratio, shift, noise, variation, 7,
                               background);
}

uint32_t grey(uint32_t g) { return 0xFF000000u | g * 0x010101u; }

TEST(PatternTiles, HeightKindsPressTheirShapeIntoEveryTile) {
    // One 4 x 4 tile; the pixels' centres lie at -0.75, -0.25, 0.25, 0.75 of
    // the half tile. Heights truncate: 255 * 0.75 = 191.25 -> 191.
    struct Case {
        const char* name;
        uint32_t kind;
        uint32_t corner, edge, middle;  // at (0, 0), (0, 1) and (1, 1)
    };
    const Case cases[] = {
        {"pyramid: highest in the middle", kTileSquarePyramid, 63, 63, 191},
        {"concave square: deepest in the middle", kTileConcaveSquare, 191, 191, 63},
        {"concave rhombus: |dx| + |dy|, the corner at the rim", kTileConcaveRhombus, 255, 255, 127},
        {"concave circle: a spherical dish, the corner outside it", kTileConcaveCircle, 255, 98, 16},
    };
    for (const Case& c : cases) {
        const WordPicture t = tiles(flatRecords(8, 4, opaque(10, 20, 30)), 8, 4, c.kind, 4, 4);
        const uint32_t g[4][4] = {{c.corner, c.edge, c.edge, c.corner},
                                  {c.edge, c.middle, c.middle, c.edge},
                                  {c.edge, c.middle, c.middle, c.edge},
                                  {c.corner, c.edge, c.edge, c.corner}};
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 8; ++x) ASSERT_EQ(t.at(x, y), grey(g[y][x % 4])) << c.name << " at " << x << ", " << y;
    }
}

TEST(PatternTiles, RatioMixesTowardsTheTilesTruncatingTowardsTheInput) {
    // Pyramid heights 63 (corner) and 191 (middle) at ratio 50: 100 -> 191
    // gives 145 (145.5 truncated), 200 -> 63 gives 132 (-68.5 truncated
    // towards zero, not floored to 131).
    std::vector<PixelRecord> picture = flatRecords(4, 4, grey(200));
    setPixelWord(picture[5], grey(100));
    const WordPicture t = tiles(picture, 4, 4, kTileSquarePyramid, 4, 4, 50);
    EXPECT_EQ(t.at(0, 0), grey(132));
    EXPECT_EQ(t.at(1, 1), grey(145));
    const WordPicture none = tiles(picture, 4, 4, kTileSquarePyramid, 4, 4, 0);
    EXPECT_EQ(none.at(1, 1), grey(100));
}

TEST(PatternTiles, InsertLaysTilesOnlyWhereThePictureIsTransparent) {
    // Left column opaque, right column clear, a middle one half clear.
    std::vector<PixelRecord> picture = flatRecords(3, 2, opaque(40, 40, 40));
    for (int32_t y = 0; y < 2; ++y) {
        setPixelWord(picture[size_t(1 + 3 * y)], 0x80282828u);
        setPixelWord(picture[size_t(2 + 3 * y)], 0x00282828u);
    }
    const uint32_t mosaic = kTileInsert | kTileMosaicStyle | kMosaicNormal;
    const WordPicture kept = tiles(picture, 3, 2, mosaic | 0, 3, 2);
    // The tile's mean is 40 everywhere, so show the shares with a height kind.
    const uint32_t pyramid = kTileInsert | kTileSquarePyramid;
    const WordPicture t = tiles(picture, 3, 2, pyramid, 4, 4);
    const WordPicture filled = tiles(picture, 3, 2, pyramid | kTileFillHoles, 4, 4);
    // Pyramid heights of a 4 x 4 tile in its second row: 63, 191, 191.
    EXPECT_EQ(t.at(0, 1), opaque(40, 40, 40)) << "opaque pixels keep the picture";
    EXPECT_EQ(t.at(2, 1), 0x00BFBFBFu) << "clear pixels take the tile, alpha kept";
    // Half clear (alpha 128): 40 + (191 - 40) * 127 / 255 = 115.2 -> 115.
    EXPECT_EQ(t.at(1, 1), 0x80737373u);
    EXPECT_EQ(filled.at(2, 1), 0xFFBFBFBFu) << "filling makes the laid tiles opaque";
    // The alpha rises by the same share: 128 + 127 * 127 / 255 = 191.2 -> 191.
    EXPECT_EQ(filled.at(1, 1), 0xBF737373u);
    EXPECT_EQ(kept.at(2, 1), 0x00282828u);
}

TEST(PatternTiles, MosaicMeansTruncateAndRowsShiftByHalfATile) {
    // Tiles of 2 x 1 over a 4 x 2 picture; the second row shifted by one.
    const uint32_t a = opaque(10, 0, 0), b = opaque(13, 0, 0), c = opaque(0, 0, 100), d = opaque(0, 0, 51);
    std::vector<PixelRecord> picture = flatRecords(4, 2, 0);
    const uint32_t words[8] = {a, b, c, d, a, b, c, d};
    for (size_t i = 0; i < 8; ++i) setPixelWord(picture[i], words[i]);
    const uint32_t normal = kTileMosaicStyle | kMosaicNormal;
    const WordPicture plain = tiles(picture, 4, 2, normal, 2, 1);
    const uint32_t ab = opaque(11, 0, 0), cd = opaque(0, 0, 75);
    EXPECT_EQ(plain.words, (std::vector<uint32_t>{ab, ab, cd, cd, ab, ab, cd, cd}));
    const WordPicture shifted = tiles(picture, 4, 2, normal, 2, 1, 100, 1);
    // Row 1's tiles: [-1, 1), [1, 3), [3, 5): a alone, b and c, d alone.
    EXPECT_EQ(shifted.words, (std::vector<uint32_t>{ab, ab, cd, cd, a, opaque(6, 0, 50), opaque(6, 0, 50), d}));
}

TEST(PatternTiles, EveryMosaicStyleLooksDifferent) {
    const DibPtr photo = variedPicture(48, 32);
    const std::vector<PixelRecord> picture = recordsOf(*photo);
    std::set<std::vector<uint32_t>> results;
    for (uint32_t style = 0; style <= kMosaicAquaButton; ++style) {
        const WordPicture t = tiles(picture, 48, 32, kTileMosaicStyle | style, 16, 16);
        EXPECT_TRUE(results.insert(t.words).second) << "style " << style << " repeats another";
    }
}

TEST(PatternTiles, FrequencyLeavesSomeTilesAsThePictureWas) {
    const DibPtr photo = variedPicture(64, 64);
    const std::vector<PixelRecord> picture = recordsOf(*photo);
    const WordPicture half = tiles(picture, 64, 64, kTileSquarePyramid, 8, 8, 100, 0, 0, 50 << 16);
    int32_t untouched = 0;
    for (int32_t row = 0; row < 8; ++row)
        for (int32_t column = 0; column < 8; ++column)
            untouched += half.at(column * 8 + 3, row * 8 + 3) == photo->row(row * 8 + 3)[column * 8 + 3];
    EXPECT_GT(untouched, 8);
    EXPECT_LT(untouched, 56);
}

TEST(PatternTiles, BrickFrameIsOneCourseWideAndClearInside) {
    const WordPicture frame = tiles(flatRecords(60, 50, opaque(1, 2, 3)), 60, 50, kTileBrickFrame, 16, 8, 100, 1, 0, 0,
                                    0x7F000000 | 0x2040C0);
    EXPECT_EQ(frame.at(30, 25), 0u) << "the middle is clear";
    EXPECT_EQ(frame.at(30, 8), 0u) << "the frame ends after one course";
    EXPECT_EQ(frame.at(30, 7) >> 24, 255u);
    EXPECT_EQ(frame.at(59, 25) >> 24, 255u);
    // A brick face in the background colour (red 0xC0 in the low byte): red dominates.
    const uint32_t face = frame.at(4, 3);
    EXPECT_GT(face >> 16 & 0xFF, face & 0xFF);
    // Mortar at the bottom of the first course: 150 grey.
    EXPECT_EQ(frame.at(4, 7), grey(150));
}

TEST(PatternTiles, JointBitsDrawTheTilesOutline) {
    const WordPicture binary =
        tiles(flatRecords(8, 8, opaque(50, 60, 70)), 8, 8, kTileBlackJoints | kTileSquarePyramid, 4, 4);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            ASSERT_EQ(binary.at(x, y), (x % 4 == 3 || y % 4 == 3) ? 0xFF000000u : 0xFFFFFFFFu) << x << ", " << y;
    // Colour joints: the tile's colour at full brightness (the pyramid's corner 63 grey).
    const WordPicture coloured =
        tiles(flatRecords(8, 8, opaque(50, 60, 70)), 8, 8, kTileColourJoints | kTileSquarePyramid, 4, 4);
    EXPECT_EQ(coloured.at(3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(coloured.at(1, 1), 0xFF000000u);
}

TEST(PatternTiles, AdaptiveKindsFlattenTheCellsAndOutlineThem) {
    // A flat picture stays one colour.
    const uint32_t colour = opaque(90, 120, 200);
    // Red and blue halves: the cells of 16 from the left are red, red and
    // blue, blue; the joints lie where the colour changes.
    std::vector<PixelRecord> halves = flatRecords(40, 40, opaque(200, 0, 0));
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 20; x < 40; ++x) setPixelWord(halves[size_t(x + y * 40)], opaque(0, 0, 200));
    for (uint32_t kind = kTileAdaptiveRectangle; kind <= kTileAdaptiveFan; ++kind) {
        const WordPicture plain = tiles(flatRecords(40, 40, colour), 40, 40, kind | 0, 16, 16);
        std::set<uint32_t> seen(plain.words.begin(), plain.words.end());
        EXPECT_TRUE(seen.count(colour)) << "kind " << kind;
        const WordPicture lines = tiles(halves, 40, 40, kind | kTileBlackJoints, 16, 16);
        seen = std::set<uint32_t>(lines.words.begin(), lines.words.end());
        EXPECT_EQ(seen, (std::set<uint32_t>{0xFF000000u, 0xFFFFFFFFu})) << "kind " << kind;
        EXPECT_EQ(lines.at(15, 3), 0xFF000000u) << "kind " << kind << ": the joint at the first cell's last column";
        EXPECT_EQ(lines.at(3, 10), 0xFFFFFFFFu) << "kind " << kind;
        EXPECT_EQ(lines.at(3, 15), 0xFFFFFFFFu) << "kind " << kind << ": cells of one colour read as one tile";
    }
}

TEST(PatternTiles, TheColourJointLatticeSplitsOnlyToHalfTheSize) {
    // A picture busy everywhere, every cell of its own mean: the quadtree
    // splits cells of 8 as far as it may. The coloured joints are wires the
    // effects thicken, so their lattice stops at cells of 4; a lattice down
    // to cells of 2 would leave no hole between thickened wires. The black
    // joints still outline cells down to a quarter, 2.
    std::vector<PixelRecord> busy = flatRecords(16, 16, 0);
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x) {
            const uint32_t v = uint32_t((x * 53 + y * 29 + (x * y) % 11 * 7) % 256);
            setPixelWord(busy[size_t(x + y * 16)], opaque(v, v, v));
        }
    struct Case {
        uint32_t word;
        uint32_t ground;  // the tiles' word, not a joint
        int32_t cell;
        const char* name;
    } cases[] = {
        {kTileColourJoints | kTileAdaptiveRectangle, 0xFF000000u, 4, "coloured joints: cells of half the size"},
        {kTileBlackJoints | kTileAdaptiveRectangle, 0xFFFFFFFFu, 2, "black joints: cells of a quarter"},
    };
    for (const Case& c : cases) {
        const WordPicture t = tiles(busy, 16, 16, c.word, 8, 8);
        bool finest = false;
        for (int32_t y = 0; y < 16; ++y)
            for (int32_t x = 0; x < 16; ++x) {
                if (t.at(x, y) == c.ground) continue;
                EXPECT_TRUE(x % c.cell == c.cell - 1 || y % c.cell == c.cell - 1) << c.name << " at " << x << ", " << y;
                finest |= (x % (2 * c.cell) == c.cell - 1 && y % c.cell != c.cell - 1);
            }
        EXPECT_TRUE(finest) << c.name << ": the cells are split that far";
    }
}

TEST(PatternTiles, RunsTheSameOnOneAndThreeThreadsAndSurvivesDegenerateSizes) {
    const DibPtr picture = variedPicture(97, 61);
    const int32_t words[] = {kTileConcaveCircle, kTileCorrugated, kTileBrickFrame, int32_t(kTileMosaicStyle | kMosaicBall),
                             int32_t(kTileMosaicStyle | kMosaicGradationBlur), 0x4000023, int32_t(0xa0000024u)};
    for (int32_t word : words) {
        ImageEngine engine;
        SetSeed(engine, 5);
        const auto runs = runOnOneAndThreeThreads(engine, *picture, [&](ImageEngine& e) {
            SetSeed(e, 113);
            PatternTiles(e, word, 12, 9, 80, 1, 30, 20 | 60 << 16);
        });
        ASSERT_EQ(runs.oneThread.size(), size_t(97 * 61));
        EXPECT_EQ(runs.oneThread, runs.threeThreads) << "word " << word;
    }
    const DibPtr one = variedPicture(1, 1);
    ImageEngine engine;
    for (int32_t word : words)
        for (int32_t size : {-3, 0, 1, 5000})
            EXPECT_EQ(runRecorded(engine, *one, [&](ImageEngine& e) {
                          PatternTiles(e, word, size, size, 1000, 1, -5, -1);
                      }).size(),
                      1u);
}

}  // namespace
}  // namespace kestrova
