#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Drawing.h"
#include "engine/core/ImageDescriptor.h"
#include "engine/core/TransferPixels.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pictureOf;

ImageDescriptor describe(Dib& dib) {
    ImageDescriptor d;
    fillDescriptor(d, &dib);
    return d;
}

PixelRecord record(uint8_t blue, uint8_t green, uint8_t red, uint8_t alpha) {
    return PixelRecord{blue, green, red, alpha, 0, 0, {0x5A, 0xA5}};
}

// The pixels of the picture whose word differs from the background word.
std::set<std::pair<int32_t, int32_t>> drawnPixels(const Dib& dib, uint32_t background) {
    std::set<std::pair<int32_t, int32_t>> drawn;
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x)
            if (dib.row(y)[x] != background) drawn.insert({x, y});
    return drawn;
}

TEST(TransferPixels, RectangleReadLeftOfThePictureRepeatsTheEdgeWithoutAlpha) {
    DibPtr dib = coordinatePicture(3, 2);
    std::vector<PixelRecord> line(3 + 16, record(9, 9, 9, 9));
    TransferPixels(describe(*dib), kTransferRectangle | kTransferAdvance, -8, 1, packPair(3 + 16, 1), nullptr,
                   line.data());
    for (int i = 0; i < 19; ++i) {
        const int32_t x = std::clamp(i - 8, 0, 2);
        const bool inside = i >= 8 && i < 11;
        EXPECT_EQ(line[i].red, x * 10 + 1) << i;
        EXPECT_EQ(line[i].green, 12) << i;
        EXPECT_EQ(line[i].alpha, inside ? 255 : 0) << i;
        EXPECT_EQ(line[i].inside, inside) << i;
        EXPECT_EQ(line[i].luma, lumaOf(line[i])) << i;
        EXPECT_EQ(line[i].spare[0], 0x5A) << i;  // spare bytes are the primitives' own
    }
}

TEST(TransferPixels, SegmentWalksTheLongerAxisAndHonoursTheTrim) {
    DibPtr dib = createDib32(5, 3, 0);
    ImageDescriptor d = describe(*dib);
    PixelRecord ink = record(255, 255, 255, 255);
    TransferPixels(d, kTransferSegment | kTransferWrite, 0, 0, packPair(3, 1), nullptr, &ink);
    EXPECT_EQ(drawnPixels(*dib, 0), (std::set<std::pair<int32_t, int32_t>>{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));

    std::fill_n(dib->pixels.get(), dib->pixelCount(), 0u);
    d.segmentTrim = 1;
    TransferPixels(d, kTransferSegment | kTransferWrite, 0, 0, packPair(3, 1), nullptr, &ink);
    EXPECT_EQ(drawnPixels(*dib, 0), (std::set<std::pair<int32_t, int32_t>>{{0, 0}, {1, 0}, {2, 1}}));

    // Backwards along the line: the last record goes to the segment's start.
    std::vector<PixelRecord> colours{record(1, 0, 0, 255), record(2, 0, 0, 255), record(3, 0, 0, 255)};
    d.segmentTrim = 0;
    TransferPixels(d, kTransferSegment | kTransferWrite | kTransferAdvance | kTransferBackwards, 0, 2,
                   packPair(2, 2), nullptr, colours.data());
    EXPECT_EQ(dib->row(2)[0] & 0xFF, 3u);
    EXPECT_EQ(dib->row(2)[2] & 0xFF, 1u);
}

TEST(TransferPixels, BilinearSampleBetweenTwoPixelsOfAOneRowPicture) {
    DibPtr dib = pictureOf(3, 1, {0x40000000, 0x80646464, 0xC0C8C8C8});
    PixelRecord sample{};
    TransferPixels(describe(*dib), kTransferRectangle | kTransferSubPixel | kTransferAdvance, 15000, 0,
                   packPair(1, 1), nullptr, &sample);
    // Halfway between 100 and 200; the clamped row below carries no weight.
    EXPECT_EQ(sample.red, 150);
    EXPECT_EQ(sample.blue, 150);
    EXPECT_EQ(sample.alpha, (0x80 + 0xC0) / 2);
    EXPECT_EQ(sample.inside, 1);
    EXPECT_EQ(sample.luma, 150);
}

TEST(TransferPixels, BilinearSampleAtTheCornerTakesTheInsidePixelWhole) {
    DibPtr dib = pictureOf(2, 2, {0xFF0A141E, 0xFF000000, 0xFF000000, 0xFF000000});
    PixelRecord sample{};
    // A quarter pixel up and left of pixel (0, 0): three neighbours are outside.
    TransferPixels(describe(*dib), kTransferRectangle | kTransferSubPixel | kTransferAdvance, -2500, -2500,
                   packPair(1, 1), nullptr, &sample);
    EXPECT_EQ(sample.red, 0x0A);
    EXPECT_EQ(sample.green, 0x14);
    EXPECT_EQ(sample.blue, 0x1E);
    EXPECT_EQ(sample.alpha, (255 * 192 * 192) >> 16);  // only the inside neighbour's alpha, weighted
}

TEST(TransferPixels, WriteModesAndTheColourOnlyFlag) {
    struct Row {
        uint32_t mode;
        int32_t colourOnly;
        uint32_t expected;
    } rows[] = {
        {kWriteReplace, 0, 0x10C86432},   // record stored whole
        {kWriteReplace, 1, 0x80C86432},   // colour only keeps the picture's alpha
        {kWriteMultiply, 0, 0x10641906},  // 128*200/255 = 100, 64*100/255 = 25, 32*50/255 = 6
        {kWriteScreen, 1, 0x80E48B4C},    // 255 - 127*55/255 = 228, 255 - 191*155/255 = 139, ...
        {3, 0, 0x10804020},               // other modes write the alpha only
    };
    for (const Row& r : rows) {
        DibPtr dib = pictureOf(1, 1, {0x80804020});  // red 128, green 64, blue 32
        ImageDescriptor d = describe(*dib);
        d.colourOnly = r.colourOnly;
        PixelRecord ink = record(0x32, 0x64, 0xC8, 0x10);  // blue 50, green 100, red 200
        TransferPixels(d, kTransferRectangle | kTransferWrite | r.mode, 0, 0, packPair(1, 1), nullptr, &ink);
        EXPECT_EQ(dib->pixels[0], r.expected) << "mode " << r.mode;
    }
}

TEST(TransferPixels, WritesMarkThePlaneAndClampToTheEdge) {
    DibPtr dib = createDib32(3, 1, 0);
    uint8_t marks[3] = {0, 1, 0};
    ImageDescriptor d = describe(*dib);
    d.markPlane = marks;
    PixelRecord ink = record(1, 2, 3, 255);
    TransferPixels(d, kTransferRectangle | kTransferWrite, 1, 0, packPair(5, 1), nullptr, &ink);
    EXPECT_EQ(marks[0], 0);
    EXPECT_EQ(marks[1], 0x81);
    EXPECT_EQ(marks[2], 0x80);
    // Writes beyond the edge land on the edge pixel with the record's own alpha.
    EXPECT_EQ(dib->pixels[2], 0xFF030201u);
    EXPECT_EQ(ink.alpha, 255);
    EXPECT_EQ(ink.inside, 0);
}

TEST(TransferPixels, PointListsAndTheNullSink) {
    DibPtr dib = createDib32(4, 4, 0);
    const int32_t points[] = {0, 0, 2, 1, 9, 9};
    PixelRecord ink = record(7, 7, 7, 255);
    TransferPixels(describe(*dib), kTransferPoints | kTransferWrite, 1, 1, 3, points, &ink);
    EXPECT_EQ(drawnPixels(*dib, 0), (std::set<std::pair<int32_t, int32_t>>{{1, 1}, {3, 2}, {3, 3}}));

    // A read into the null sink touches nothing else.
    TransferPixels(describe(*dib), kTransferPoints | kTransferAdvance, 0, 0, 3, points, NullSinkLine());
    EXPECT_EQ(NullSinkLine()->inside, 0);
}

TEST(TransferPixels, IntegerSamplesReadWhatTheDoublesRead) {
    // ReadSamples splits 1/10,000 positions in integers (and eight at a time
    // where the processor can): every record, at whole and half pixels, on
    // the last row and column, past the border and far off, with the spare
    // bytes kept, is the one the point list of doubles gives. 203 samples:
    // whole groups of eight and a tail.
    DibPtr dib = createDib32(7, 5, 0);
    for (int32_t i = 0; i < 35; ++i) dib->pixels[i] = 0x01000000u * uint32_t(i * 7 + 3) ^ uint32_t(i * 0x0A1B2C);
    dib->pixels[12] = 0xFFFFFFFFu;
    dib->pixels[13] = 0x00000000u;
    const ImageDescriptor d = describe(*dib);
    constexpr int32_t kCount = 203;
    std::vector<int32_t> xs(kCount), ys(kCount);
    std::vector<double> doubles(2 * kCount);
    const int32_t special[] = {0, 5'000, 9'999, 10'000, 59'999, 60'000, 60'001, 40'000, 39'999, -1, -10'000,
                               -10'001, 70'000, 2'147'483'000, -2'147'483'000, 625, 1'250, 20'039};
    for (int32_t i = 0; i < kCount; ++i) {
        // Steps that are prime to 10,000 walk the positions between the pixels.
        xs[i] = i < 18 ? special[i] : -12'000 + (i * 4'373) % 86'000;
        ys[i] = i < 18 ? special[(i * 7) % 18] / 2 : -9'000 + (i * 3'217) % 62'000;
        doubles[2 * size_t(i)] = xs[i] / 10'000.0;
        doubles[2 * size_t(i) + 1] = ys[i] / 10'000.0;
    }
    std::vector<PixelRecord> expected(kCount, record(9, 9, 9, 9)), samples(kCount, record(9, 9, 9, 9));
    TransferPixels(d, kTransferPoints | kTransferSubPixel | kTransferAdvance, 0, 0, kCount, doubles.data(),
                   expected.data());
    ReadSamples(d, xs.data(), ys.data(), kCount, samples.data());
    for (int32_t i = 0; i < kCount; ++i) {
        EXPECT_EQ(pixelWord(samples[i]), pixelWord(expected[i])) << i << " at " << xs[i] << ", " << ys[i];
        EXPECT_EQ(samples[i].luma, expected[i].luma) << i;
        EXPECT_EQ(samples[i].inside, expected[i].inside) << i;
        EXPECT_EQ(samples[i].spare[0], 0x5A) << i;
        EXPECT_EQ(samples[i].spare[1], 0xA5) << i;
    }
}

TEST(Drawing, MarkersCircleAndPolyline) {
    DibPtr dib = createDib32(9, 9, 0);
    ImageDescriptor d = describe(*dib);
    PixelRecord ink = record(255, 255, 255, 255);

    DrawMarker(d, kMarkerCircle, 4, 4, 0, ink);
    EXPECT_TRUE(drawnPixels(*dib, 0).empty());

    DrawMarker(d, kMarkerHorizontal, 4, 4, 2, ink);
    EXPECT_EQ(drawnPixels(*dib, 0).size(), 5u);

    std::fill_n(dib->pixels.get(), dib->pixelCount(), 0u);
    DrawCircle(d, 4, 4, 2, ink);
    EXPECT_EQ(drawnPixels(*dib, 0),
              (std::set<std::pair<int32_t, int32_t>>{{6, 4}, {2, 4}, {4, 6}, {4, 2}, {6, 5}, {2, 5}, {6, 3}, {2, 3},
                                                    {5, 6}, {3, 6}, {5, 2}, {3, 2}}));

    std::fill_n(dib->pixels.get(), dib->pixelCount(), 0u);
    DrawMarker(d, kMarkerSquare, 4, 4, 2, ink);
    EXPECT_EQ(drawnPixels(*dib, 0).size(), 16u);  // the outline of 5 x 5, corners once

    // A screen-mode polyline over grey writes every shared end point once: a
    // second write would brighten it further.
    std::fill_n(dib->pixels.get(), dib->pixelCount(), 0xFF808080u);
    PixelRecord grey = record(128, 128, 128, 255);
    const int32_t path[] = {0, 0, 4, 0, 4, 4};
    DrawPolyline(d, 3, path, grey, kWriteScreen);
    EXPECT_EQ(dib->row(0)[4], 0xFFC0C0C0u);  // once: 255 - 127 * 127 / 255 = 192
    EXPECT_EQ(dib->row(4)[4], 0xFF808080u);  // the very last point is left out
}

TEST(Drawing, BezierThroughFourPointsOnAStraightLineStaysOnIt) {
    DibPtr dib = createDib32(12, 3, 0);
    PixelRecord ink = record(255, 255, 255, 255);
    const int32_t controls[] = {0, 1, 3, 1, 7, 1, 11, 1};
    DrawBezier(describe(*dib), 4, controls, ink);
    std::set<std::pair<int32_t, int32_t>> row;
    for (int32_t x = 0; x < 11; ++x) row.insert({x, 1});  // the end point is trimmed
    EXPECT_EQ(drawnPixels(*dib, 0), row);
}

TEST(Drawing, BellTablePeaksAtItsCentre) {
    int32_t values[256];
    BellTable(values, 128 | (3 << 16));  // centre 128, width 4
    EXPECT_EQ(values[128], 255);
    EXPECT_EQ(values[130], 239);  // k = 2: q = 128, q*q/255 = 64, 255 - 64*64/255
    EXPECT_EQ(values[132], 0);
    EXPECT_EQ(values[0], 0);
}

}  // namespace
}  // namespace kestrova
