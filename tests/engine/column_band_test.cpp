#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/ColumnBand.h"
#include "engine/core/TransferPixels.h"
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

}  // namespace
}  // namespace kestrova
