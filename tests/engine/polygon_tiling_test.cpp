/*
 * Tests the polygon tiling pattern in two ways: PolygonTilingPicture paints a whole picture of
 * records at once and its words are checked pixel by pixel, while the engine step PolygonTiling is
 * run line by line and compared with that whole-picture result and between one and three threads.
 * In the shades mode each tile gets a grey from a small set and joints are drawn as grey 255. The
 * mean-colour modes paint each tile with the colour under it, optionally with opaque black joints.
 * Degenerate divisions and kinds must still give a picture of the input's size.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/primitives/pattern/PolygonTiling.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/RecordPictures.h"

namespace kestrova {
namespace {

using testing::flatRecords;
using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// Builds opaque words with equal red, green and blue from grey levels: level 8 gives 0xFF080808.
std::vector<uint32_t> greys(std::initializer_list<uint32_t> levels) {
    std::vector<uint32_t> words;
    for (uint32_t g : levels) words.push_back(0xFF000000u | g * 0x010101u);
    return words;
}

TEST(PolygonTiling, RightTrianglesAlternateTheirDiagonalAndShowJoints) {
    // Period 4: two squares across. The first square is cut "\" (upper right
    // triangle 8, lower left 0), the second "/" (16 and 24); a joint (255) is
    // each pixel whose right or lower neighbour lies in another tile, so the
    // last row, next to the squares below, is all joint.
    const WordPicture tiling =
        PolygonTilingPicture(flatRecords(8, 4, 0xFF000000u), 8, 4, 2, kTilingRightTriangle, kTilingShades);
    // Four rows of eight words, in reading order; the period is the width divided by the division,
    // 8 / 2 = 4.
    const std::vector<uint32_t> expected = greys({255, 255, 8, 255, 16, 16, 16, 255,   //
                                                  0, 255, 255, 255, 16, 16, 255, 24,   //
                                                  0, 0, 255, 255, 16, 255, 24, 24,     //
                                                  255, 255, 255, 255, 255, 255, 255, 255});
    EXPECT_EQ(tiling.words, expected);
}

TEST(PolygonTiling, CubesShowTheirTopLeftAndRightFacesInThreeGreys) {
    // Period 100; the hexagon of the second row is centred at (50, 86.6).
    const WordPicture cubes = PolygonTilingPicture(flatRecords(200, 200, 0xFF000000u), 200, 200, 2, kTilingCube,
                                                   kTilingShades);
    struct Probe {
        const char* face;
        int32_t x, y;
        uint32_t grey;
    };
    // Each probe lies inside one face of the second-row hexagon, and its grey is the shade that
    // face is given.
    const Probe probes[] = {{"top", 50, 60, 24}, {"left", 30, 95, 12}, {"right", 70, 95, 0}};
    for (const Probe& p : probes) EXPECT_EQ(cubes.at(p.x, p.y), 0xFF000000u | p.grey * 0x010101u) << p.face;
}

TEST(PolygonTiling, EveryKindPaintsShadesAndOnePixelJointsOnly) {
    const std::set<uint32_t> allowed = {0, 8, 12, 16, 24, 255};
    for (int32_t kind = 0; kind <= kTilingArrowFeather; ++kind) {
        const WordPicture tiling =
            PolygonTilingPicture(flatRecords(120, 90, 0xFF000000u), 120, 90, 6, kind, kTilingShades);
        std::set<uint32_t> seen;
        for (uint32_t w : tiling.words) {
            const uint32_t g = w & 0xFF;
            // A word whose red or green differs from its blue byte fails here, before the set of
            // greys is checked.
            ASSERT_EQ(w, 0xFF000000u | g * 0x010101u) << "kind " << kind;
            seen.insert(g);
        }
        for (uint32_t g : seen) EXPECT_TRUE(allowed.count(g)) << "kind " << kind << " grey " << g;
        EXPECT_TRUE(seen.count(255)) << "kind " << kind << " draws no joints";
        // Because 255 is always among the greys seen, a size of at least three means at least two
        // tile shades.
        EXPECT_GE(seen.size(), 3u) << "kind " << kind << " does not tell neighbouring tiles apart";
        // Joints one pixel wide: a small share of the picture at 20 pixels a tile.
        int32_t joints = 0;
        for (uint32_t w : tiling.words) joints += (w & 0xFF) == 255;
        // 120 * 90 / 3 = 3600 pixels; with division 6 on a width of 120, a tile is 20 pixels
        // across.
        EXPECT_LT(joints, 120 * 90 / 3) << "kind " << kind;
    }
}

TEST(PolygonTiling, MeanColourPaintsEachTileWithThePictureUnderIt) {
    const uint32_t colour = opaque(90, 140, 30);
    // On a flat picture every tile's mean is that flat colour, so the plain mode must return the
    // input unchanged.
    const WordPicture plain = PolygonTilingPicture(flatRecords(40, 30, colour), 40, 30, 4, kTilingHexagon,
                                                   kTilingMeanColour);
    for (uint32_t w : plain.words) ASSERT_EQ(w, colour);
    const WordPicture joined = PolygonTilingPicture(flatRecords(40, 30, colour), 40, 30, 4, kTilingHexagon,
                                                    kTilingMeanColourJoints);
    std::set<uint32_t> seen(joined.words.begin(), joined.words.end());
    EXPECT_EQ(seen, (std::set<uint32_t>{colour, 0xFF000000u}));

    // Two halves: a tile lying in one half takes that half's colour exactly.
    std::vector<PixelRecord> halves = flatRecords(40, 40, opaque(200, 0, 0));
    for (int32_t y = 20; y < 40; ++y)
        for (int32_t x = 0; x < 40; ++x) setPixelWord(halves[size_t(x + y * 40)], opaque(0, 0, 200));
    // Division 4 on a width of 40 gives 10-pixel squares, so rows 2 and 35 fall in tiles that lie
    // wholly in the red half or the blue half.
    const WordPicture squares = PolygonTilingPicture(halves, 40, 40, 4, kTilingRightTriangle, kTilingMeanColour);
    EXPECT_EQ(squares.at(5, 2), opaque(200, 0, 0));
    EXPECT_EQ(squares.at(5, 35), opaque(0, 0, 200));
}

TEST(PolygonTiling, LinesGiveTheWholePicturesShadesKeepAlphaAndRunTheSameOnOneAndThreeThreads) {
    const DibPtr picture = variedPicture(97, 61);
    // An alpha of 0x40 at this one pixel checks that the step keeps the input's alpha, since the
    // expected word takes its colour bytes from the whole-picture result and its alpha from the
    // input.
    picture->row(3)[5] = 0x40102030u;
    for (int32_t kind = 0; kind <= kTilingArrowFeather; ++kind)
        for (int32_t paint : {int32_t(kTilingShades), int32_t(kTilingMeanColourJoints)}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " paint " + std::to_string(paint));
            ImageEngine engine;
            const auto runs =
                runOnOneAndThreeThreads(engine, *picture, [&](ImageEngine& e) { PolygonTiling(e, 8, kind, paint); });
            ASSERT_EQ(runs.oneThread.size(), size_t(97 * 61));
            EXPECT_EQ(runs.oneThread, runs.threeThreads);
            std::vector<PixelRecord> records(runs.oneThread.size());
            // Records built from the input words feed the whole-picture reference, which the
            // line-by-line step must match exactly.
            for (size_t i = 0; i < records.size(); ++i) setPixelWord(records[i], picture->pixels[i]);
            const WordPicture whole = PolygonTilingPicture(records, 97, 61, 8, kind, paint);
            for (size_t i = 0; i < records.size(); ++i)
                ASSERT_EQ(runs.oneThread[i], (whole.words[i] & 0xFFFFFFu) | (picture->pixels[i] & 0xFF000000u)) << i;
        }
}

TEST(PolygonTiling, DegenerateArgumentsDoNotCrash) {
    const DibPtr one = variedPicture(1, 1);
    const DibPtr thin = variedPicture(1, 9);
    ImageEngine engine;
    // Zero, negative, one and very large divisions, and out-of-range kinds, must each still return
    // one word per pixel on a 1 x 1 and a 1 x 9 picture.
    for (int32_t division : {0, -5, 1, 100000})
        for (int32_t kind : {-1, 0, 7, 99}) {
            EXPECT_EQ(runRecorded(engine, *one, [&](ImageEngine& e) { PolygonTiling(e, division, kind, 2); }).size(), 1u);
            EXPECT_EQ(runRecorded(engine, *thin, [&](ImageEngine& e) { PolygonTiling(e, division, kind, 0); }).size(), 9u);
        }
}

}  // namespace
}  // namespace kestrova
