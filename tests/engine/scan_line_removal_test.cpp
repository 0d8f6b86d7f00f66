/*
 * Tests ScanLineRemoval. It keeps one field of rows, chosen by `odd`, and rebuilds the other,
 * either as the rounded average of the rows on each side or by repeating a kept row. The checks
 * use small grey pictures and cover both field choices, both methods, and row-first and
 * column-first passes, which must agree. They also check that channels round on their own, that
 * alpha is kept, that a single row is left alone, and that one and three threads give the same
 * bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/repair/ScanLineRemoval.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::pictureOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

uint32_t grey(int32_t v) { return opaque(v, v, v); }

class ScanLineRemovalTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // With `columnsFirst` the engine is switched to column order before the step; every expected
    // result holds in both orders.
    std::vector<uint32_t> removed(const Dib& input, int32_t odd, int32_t interpolate, bool columnsFirst = false) {
        return runRecorded(engine, input, [=](ImageEngine& e) {
            if (columnsFirst) SetColumnsFirst(e);
            ScanLineRemoval(e, odd, interpolate);
        });
    }
};

// A 2 x 5 picture whose rows are 10, 21, 41, 62, 90 (the second column 1 lighter).
DibPtr fiveRows() {
    // Row by row the greys are 10, 21, 41, 62 and 90 in the first column, each paired with one
    // lighter.
    return pictureOf(2, 5, {grey(10), grey(11), grey(21), grey(22), grey(41), grey(42), grey(62), grey(63),
                            grey(90), grey(91)});
}

TEST_F(ScanLineRemovalTest, RebuildsOneFieldFromTheOther) {
    struct Case {
        int32_t odd, interpolate;
        std::vector<int32_t> rows;  // the first column's grey per row; the second is one lighter
        const char* fault;
    } cases[] = {
        {1, 1, {21, 21, 42, 62, 62}, "rows 0, 2, 4: the top repeats the row below, (21 + 62 + 1) >> 1 = 42 rounds"},
        {0, 1, {10, 26, 41, 66, 90}, "rows 1, 3: (10 + 41 + 1) >> 1 = 26, (41 + 90 + 1) >> 1 = 66"},
        {1, 0, {21, 21, 21, 62, 62}, "line doubling: each replaced row repeats the one above"},
        {0, 0, {10, 10, 41, 41, 90}, "line doubling of the even-numbered rows"},
    };
    const DibPtr input = fiveRows();
    for (const Case& c : cases) {
        std::vector<uint32_t> expected;
        for (int32_t v : c.rows) {
            expected.push_back(grey(v));
            expected.push_back(grey(v + 1));
        }
        SCOPED_TRACE(c.fault);
        for (bool columns : {false, true}) {
            // Both orders must give the same picture, so a difference points at the column pass.
            EXPECT_EQ(removed(*input, c.odd, c.interpolate, columns), expected) << (columns ? "columns" : "rows");
        }
    }
}

TEST_F(ScanLineRemovalTest, ChannelsRoundEachOnTheirOwnAndAlphaStays) {
    // The middle pixel is rebuilt from the rows on each side; its alpha 0x40 stays as it was.
    const DibPtr input = pictureOf(1, 3, {0x80010203u, 0x40FFFFFFu, 0xC0040507u});
    // Red (1 + 4 + 1) >> 1 = 3, green (2 + 5 + 1) >> 1 = 4, blue (3 + 7 + 1) >> 1 = 5.
    EXPECT_EQ(removed(*input, 0, 1), (std::vector<uint32_t>{0x80010203u, 0x40030405u, 0xC0040507u}));
    const DibPtr oneRow = pictureOf(3, 1, {grey(1), grey(2), grey(3)});
    // With odd 1, row 0 would be rebuilt, but a one-row picture has no row below it, so it stays
    // unchanged.
    EXPECT_EQ(removed(*oneRow, 1, 1), testing::pixelsOf(*oneRow)) << "a single row has nothing to rebuild from";
}

TEST_F(ScanLineRemovalTest, GivesTheSameBytesOnOneAndThreeThreads) {
    const DibPtr varied = variedPicture(97, 61);
    // Both fields are run, since each rebuilds a different set of rows in each band.
    for (int32_t odd : {0, 1}) {
        const auto runs = runOnOneAndThreeThreads(engine, *varied, [=](ImageEngine& e) { ScanLineRemoval(e, odd, 1); });
        EXPECT_EQ(runs.oneThread, runs.threeThreads);
    }
}

}  // namespace
}  // namespace kestrova
