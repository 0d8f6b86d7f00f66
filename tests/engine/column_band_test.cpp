#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/TransferPixels.h"
#include "engine/executor/ColumnBand.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

// A picture whose every word differs, alpha included.
DibPtr distinctPicture(int32_t width, int32_t height) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            dib->row(y)[x] = uint32_t(x * 37 + 11) << 24 | uint32_t(y * 29 + 5) << 16 | uint32_t(x * 7 + y) << 8 |
                             uint32_t(200 - x - y);
    return dib;
}

// A line of records with spare bytes of their own, as a primitive leaves them.
std::vector<PixelRecord> usedLine(size_t n, uint8_t seed) {
    std::vector<PixelRecord> line(n);
    for (size_t i = 0; i < n; ++i)
        line[i] = PixelRecord{uint8_t(seed + i), uint8_t(i * 3), uint8_t(seed ^ i), uint8_t(i * 5 + 1), 9, 7,
                              {uint8_t(i), uint8_t(seed)}};
    return line;
}

bool sameRecords(const std::vector<PixelRecord>& a, const std::vector<PixelRecord>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(PixelRecord)) == 0;
}

struct Band {
    int32_t firstX, columns, y, length;
};

// Bands at both edges, one column wide, with all their padding inside the
// picture, the widest, and lines that do not start on the first row: every
// padded column reads what a column read of the picture gives, outside the
// picture included, spare bytes kept.
TEST(ColumnBand, ReadsEveryPaddedColumnAsAColumnReadDoes) {
    struct Case {
        int32_t pictureWidth;
        Band band;
    };
    for (const auto& [pictureWidth, band] :
         {Case{21, {0, 5, 0, 6}}, Case{21, {3, 1, 0, 6}}, Case{21, {16, 5, 0, 6}}, Case{21, {2, 16, 1, 4}},
          Case{21, {20, 1, 5, 1}}, Case{30, {8, 14, 0, 6}}, Case{80, {8, 64, 2, 3}}, Case{90, {8, 64, 0, 6}}}) {
        DibPtr dib = distinctPicture(pictureWidth, 6);
        ImageDescriptor d;
        fillDescriptor(d, dib.get());
        ColumnBand columns;
        ASSERT_TRUE(columns.begin(&d, nullptr, nullptr, band.firstX, band.columns, band.y, band.length));
        for (int32_t x = band.firstX - 8; x < band.firstX + band.columns + 8; ++x) {
            std::vector<PixelRecord> fromBand = usedLine(size_t(band.length) + 16, uint8_t(x));
            std::vector<PixelRecord> fromPicture = fromBand;
            columns.readColumn(x, fromBand.data());
            TransferRectangle(d, kTransferRectangle | kTransferAdvance, x, band.y - 8, 1, band.length + 16,
                              fromPicture.data());
            EXPECT_TRUE(sameRecords(fromBand, fromPicture)) << "band at " << band.firstX << ", column " << x;
        }
    }
}

// Written columns land, when the band finishes, as WriteLineOver writes them
// one by one: the records finished the same way at once, the words over the
// picture of before (its alpha kept in a colour-only picture), the marks set.
TEST(ColumnBand, WritesTheColumnsAsWriteLineOverDoes) {
    for (const int32_t colourOnly : {0, 1}) {
        const Band band{4, 3, 1, 4};
        DibPtr before = distinctPicture(9, 6);
        DibPtr viaBand = createDib32(9, 6, 0x01020304);
        DibPtr viaLines = createDib32(9, 6, 0x01020304);
        std::vector<uint8_t> bandMarks(54), lineMarks(54);
        ImageDescriptor b, toBand, toLines;
        fillDescriptor(b, before.get());
        fillDescriptor(toBand, viaBand.get());
        fillDescriptor(toLines, viaLines.get());
        toBand.colourOnly = toLines.colourOnly = colourOnly;
        toBand.markPlane = bandMarks.data();
        toLines.markPlane = lineMarks.data();

        ColumnBand columns;
        ASSERT_TRUE(columns.begin(nullptr, &toBand, &b, band.firstX, band.columns, band.y, band.length));
        for (int32_t x = band.firstX; x < band.firstX + band.columns; ++x) {
            std::vector<PixelRecord> bandLine = usedLine(size_t(band.length), uint8_t(x * 40));
            std::vector<PixelRecord> pictureLine = bandLine;
            columns.writeColumn(x, bandLine.data());
            WriteLineOver(toLines, b, x, band.y, 1, band.length, pictureLine.data());
            EXPECT_TRUE(sameRecords(bandLine, pictureLine)) << "column " << x;
        }
        // Nothing reaches the picture before the band finishes.
        EXPECT_EQ(testing::pixelsOf(*viaBand), testing::pixelsOf(*createDib32(9, 6, 0x01020304)));
        columns.finish();
        EXPECT_EQ(testing::pixelsOf(*viaBand), testing::pixelsOf(*viaLines)) << "colour only " << colourOnly;
        EXPECT_EQ(bandMarks, lineMarks);
    }
}

// Current lines of other pictures moved through the band, reads and writes
// interleaved as a step's colour operations move them: each read gives what
// ReadRectangle gives after the writes before it, each written record is
// finished as WriteRectangle finishes it, and the pictures end as the
// column moves leave them (a colour-only picture keeps its alpha).
TEST(ColumnBand, MovesCurrentLinesAsTheRectangleMovesDo) {
    for (const int32_t colourOnly : {0, 1}) {
        const Band band{3, 4, 1, 4};
        DibPtr viaBand[2] = {distinctPicture(9, 6), distinctPicture(9, 6)};
        DibPtr viaMoves[2] = {distinctPicture(9, 6), distinctPicture(9, 6)};
        viaBand[1]->row(2)[5] = viaMoves[1]->row(2)[5] = 0x12345678;
        ImageDescriptor toBand[2], toMoves[2];
        for (int k = 0; k < 2; ++k) {
            fillDescriptor(toBand[k], viaBand[k].get());
            fillDescriptor(toMoves[k], viaMoves[k].get());
            toBand[k].colourOnly = toMoves[k].colourOnly = colourOnly;
        }
        ColumnBand columns;
        ASSERT_TRUE(columns.begin(nullptr, nullptr, nullptr, band.firstX, band.columns, band.y, band.length));
        // Column 4 is read before and after its write; column 6 only read.
        struct Move {
            int picture;
            int32_t x;
            bool write;
        };
        for (const Move& move : {Move{0, 3, true}, Move{1, 4, false}, Move{1, 4, true}, Move{1, 4, false},
                                 Move{0, 5, false}, Move{0, 5, true}, Move{1, 6, false}}) {
            std::vector<PixelRecord> bandLine = usedLine(size_t(band.length), uint8_t(move.x * 30 + move.picture));
            std::vector<PixelRecord> movedLine = bandLine;
            if (move.write) {
                ASSERT_TRUE(columns.writeCurrent(toBand[move.picture], move.x, band.y, band.length, bandLine.data()));
                WriteRectangle(toMoves[move.picture], move.x, band.y, 1, band.length, movedLine.data());
            } else {
                ASSERT_TRUE(columns.readCurrent(toBand[move.picture], move.x, band.y, band.length, bandLine.data()));
                ReadRectangle(toMoves[move.picture], move.x, band.y, 1, band.length, movedLine.data());
            }
            EXPECT_TRUE(sameRecords(bandLine, movedLine)) << "picture " << move.picture << ", column " << move.x;
        }
        columns.finish();
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(testing::pixelsOf(*viaBand[k]), testing::pixelsOf(*viaMoves[k])) << "colour only " << colourOnly;
    }
}

// Lines the band cannot hold are left to the caller: outside the band, not
// its whole length, a picture with marks, a fourth picture.
TEST(ColumnBand, LeavesLinesItCannotHoldToTheCaller) {
    DibPtr pictures[4] = {distinctPicture(9, 6), distinctPicture(9, 6), distinctPicture(9, 6), distinctPicture(9, 6)};
    ImageDescriptor d[4];
    for (int k = 0; k < 4; ++k) fillDescriptor(d[k], pictures[k].get());
    ColumnBand columns;
    ASSERT_TRUE(columns.begin(nullptr, nullptr, nullptr, 3, 4, 1, 4));
    std::vector<PixelRecord> line = usedLine(6, 1);
    EXPECT_FALSE(columns.readCurrent(d[0], 2, 1, 4, line.data()));
    EXPECT_FALSE(columns.readCurrent(d[0], 7, 1, 4, line.data()));
    EXPECT_FALSE(columns.readCurrent(d[0], 3, 0, 4, line.data()));
    EXPECT_FALSE(columns.writeCurrent(d[0], 3, 1, 3, line.data()));
    std::vector<uint8_t> marks(54);
    ImageDescriptor marked = d[0];
    marked.markPlane = marks.data();
    EXPECT_FALSE(columns.writeCurrent(marked, 3, 1, 4, line.data()));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(columns.readCurrent(d[k], 3, 1, 4, line.data()));
    EXPECT_FALSE(columns.readCurrent(d[3], 3, 1, 4, line.data()));
    columns.finish();
}

}  // namespace
}  // namespace kestrova
