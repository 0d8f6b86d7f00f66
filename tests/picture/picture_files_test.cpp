/*
 * Tests loading and saving pictures through loadPicture and savePicture, using real sample files
 * and files built byte by byte. The fixture gives each test its own empty temporary folder and
 * removes it afterwards. The BMP and palette PNG helpers write every header field by hand, so
 * offsets, sizes and pixel indices can take any value, including ones a real encoder would never
 * write. Refused files are checked for a null picture and a non-empty reason, and many cases also
 * check that the record passed in was left unchanged. The save tests check output sizes, exact
 * colours through premultiplied and straight alpha, the format chosen from the extension, and that
 * a failed save leaves an existing file whole with no extra file in the folder; FileSizeLimit
 * makes a write fail partway through.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "picture/PictureFiles.h"
#include "picture/PictureOps.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

// The test data root is fixed at build time by the KESTROVA_TEST_DATA macro; the folders used
// below are bad and photos.
const std::string kData = KESTROVA_TEST_DATA;

class PictureFiles : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override {
        // The process id and the test name both go into the folder name, so concurrent runs and
        // different tests never share a folder.
        folder = fs::temp_directory_path() /
                 ("kestrova-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());  // one folder per run and test
        // Clears anything left by an earlier run that stopped before TearDown, so the
        // folder-counting checks start from an empty folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Every output path is built here, inside the per-test folder.
    std::string file(const std::string& name) const { return (folder / name).string(); }
};

// A picture with a different opaque colour in every pixel.
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(x * 7, y * 5, (x * y) & 0xFF, 255));
    return image;
}

TEST_F(PictureFiles, BadFilesGiveNoPictureAndAReason) {
    // Truncated JPEGs whose scan data ends early may still decode partially;
    // every other file here must be refused.
    const std::set<std::string> partialJpegs{
        "chelsea.progressive.jpg.cut-02793-after-first-scan.jpg", "chelsea.progressive.jpg.cut-16534-half-of-file.jpg",
        "grace_hopper.jpg.cut-06536-10pct-of-scan.jpg", "grace_hopper.jpg.cut-30653-half-of-file.jpg",
        "grace_hopper.jpg.cut-61304-no-EOI.jpg"};
    int refused = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kData + "/bad")) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        // The record starts with known values so the test can show that a refused load never
        // writes to it.
        PictureRecord pending{7, 7, "untouched"};
        std::string reason;
        // An empty second argument is passed in every call in this file.
        const DibPtr picture = loadPicture(entry.path().string(), {}, pending, reason);
        if (partialJpegs.count(name)) {
            EXPECT_NE(picture, nullptr) << name;
            continue;
        }
        EXPECT_EQ(picture, nullptr) << name;
        EXPECT_FALSE(reason.empty()) << name;
        EXPECT_EQ(pending.name, "untouched") << name;
        ++refused;
    }
    // This lower bound fails the test if the bad folder is missing or nearly empty, which would
    // otherwise make the loop pass while checking nothing.
    EXPECT_GE(refused, 25);

    // A directory and a path that does not exist must also give a null picture and a reason.
    for (const std::string& path : {kData + "/bad", kData + "/no-such-file.png"}) {
        PictureRecord pending;
        std::string reason;
        EXPECT_EQ(loadPicture(path, {}, pending, reason), nullptr) << path;
        EXPECT_FALSE(reason.empty());
    }
}

// Files that Qt's decoders show as a picture although their pixels are not
// all in the file.
TEST_F(PictureFiles, HostileFilesAreRefusedWithTheirFault) {
    const struct {
        const char* name;
        std::string reason;
    } cases[] = {
        {"bmp_pixel_offset_past_end.bmp",
         "damaged BMP file (pixel data offset 4096 is past the end of the 246-byte file)"},
        {"png_index_past_palette.png", "damaged PNG file (pixel index 7 past the end of the 2-colour palette)"},
    };
    for (const auto& c : cases) {
        PictureRecord pending{7, 7, "untouched"};
        std::string reason;
        // The reason is compared word for word, so the offset, file size, index and palette size
        // must appear exactly as the loader computes them.
        EXPECT_EQ(loadPicture(kData + "/bad/" + c.name, {}, pending, reason), nullptr) << c.name;
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(pending.name, "untouched") << c.name;
    }
}

// Overwrites 4 bytes at offset at. The caller must make sure at + 4 is within the string.
void putLittleEndian32(std::string& bytes, size_t at, uint32_t value) {
    qToLittleEndian(value, bytes.data() + at);
}

// A 24-bit BMP written byte by byte: file header, a 40-byte information header
// (or the 12-byte core header) and rows padded to whole 32-bit words. A
// negative height stores the rows from the top. Pixel (column x, stored row r)
// is blue x, green r, red 0x80.
std::string bmp24(int32_t width, int32_t height, bool coreHeader) {
    // The core header is 12 bytes and the information header 40; pixel data starts straight after
    // the 14-byte file header and whichever header is used.
    const uint32_t infoBytes = coreHeader ? 12 : 40;
    // Rows are rounded up to whole 4-byte words; for example, width 3 gives 9 bytes, and (9 + 3) /
    // 4 * 4 = 12.
    const uint32_t rowBytes = (uint32_t(width) * 3 + 3) / 4 * 4;
    // Row count comes from the magnitude of the height, so a top-down file (negative height) has
    // the same number of rows as a bottom-up one.
    const uint32_t rows = uint32_t(std::abs(height));
    // For 3 x 2 with the 40-byte header this is 14 + 40 + 12 * 2 = 78 bytes; with the core header
    // it is 50.
    std::string bytes(14 + infoBytes + rowBytes * rows, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Offset 2 holds the total file size and offset 10 the pixel data offset. Tests may overwrite
    // offset 10 afterwards.
    putLittleEndian32(bytes, 2, uint32_t(bytes.size()));
    putLittleEndian32(bytes, 10, 14 + infoBytes);
    putLittleEndian32(bytes, 14, infoBytes);
    if (coreHeader) {
        // The core header stores width and height as 16-bit values at 18 and 20, and planes and
        // bit depth at 22 and 24. The 40-byte header uses 32-bit sizes at 18 and 22.
        qToLittleEndian(int16_t(width), bytes.data() + 18);
        qToLittleEndian(int16_t(height), bytes.data() + 20);
        qToLittleEndian(uint16_t(1), bytes.data() + 22);   // planes
        qToLittleEndian(uint16_t(24), bytes.data() + 24);  // bits per pixel
    } else {
        putLittleEndian32(bytes, 18, uint32_t(width));
        putLittleEndian32(bytes, 22, uint32_t(height));
        qToLittleEndian(uint16_t(1), bytes.data() + 26);
        qToLittleEndian(uint16_t(24), bytes.data() + 28);  // compression 0: plain rows
    }
    // Pixels are written blue, green, red in file order, which gives the pixel values described
    // above the function. Padding bytes keep the zero from the constructor.
    for (uint32_t r = 0; r < rows; ++r) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t at = 14 + infoBytes + r * rowBytes + size_t(x) * 3;
            bytes[at] = char(x);
            bytes[at + 1] = char(r);
            bytes[at + 2] = char(0x80);
        }
    }
    return bytes;
}

// Each case writes rows.bmp fresh, optionally replaces the pixel data offset, trims bytes off the
// end, and compares the loader's reason with the expected text.
TEST_F(PictureFiles, BmpRowsMustAllBeInTheFile) {
    // 3 x 2 pixels: rows of 12 bytes (9 and 3 of padding) from byte 54, 78 bytes in all.
    const struct {
        int32_t width, height;
        bool coreHeader;
        int64_t offset;  // -1: as written
        size_t cut;      // bytes taken off the end
        std::string reason;
        const char* fault;
    } cases[] = {
        {3, 2, false, -1, 0, "", "a whole file loads"},
        {3, -2, false, -1, 0, "", "a whole top-down file loads"},
        {3, 2, true, -1, 0, "", "a whole file with the old core header loads"},
        {3, 2, false, 0, 0, "", "an offset into the headers reads from after them, as the decoder does"},
        {3, 2, false, -1, 1, "truncated BMP file (its rows need 24 bytes from byte 54; the file has 77)",
         "the last row's padding missing is still a cut file"},
        {3, -2, false, -1, 1, "truncated BMP file (its rows need 24 bytes from byte 54; the file has 77)",
         "a negative height counts its rows too"},
        {3, 2, true, -1, 12, "truncated BMP file (its rows need 24 bytes from byte 26; the file has 38)",
         "the core header's 16-bit sizes"},
        {1, 1, true, -1, 1, "truncated BMP file (its rows need 4 bytes from byte 26; the file has 29)",
         "a core-header file shorter than the larger headers"},
        {3, 2, false, 0, 1, "truncated BMP file (its rows need 24 bytes from byte 54; the file has 77)",
         "an offset into the headers leaves the rows no more room"},
        {3, 2, false, 60, 0, "truncated BMP file (its rows need 24 bytes from byte 60; the file has 78)",
         "an offset that leaves the last row short"},
        {3, 2, false, 78, 0, "damaged BMP file (pixel data offset 78 is past the end of the 78-byte file)",
         "pixel data starting at the very end"},
        {3, 2, false, 0xFFFFFFFF, 0,
         "damaged BMP file (pixel data offset 4294967295 is past the end of the 78-byte file)",
         "the largest offset is no negative number"},
    };
    for (const auto& c : cases) {
        std::string bytes = bmp24(c.width, c.height, c.coreHeader);
        // An offset of -1 keeps the offset bmp24 wrote. 0xFFFFFFFF fits the int64_t field and is
        // stored as the largest unsigned 32-bit value.
        if (c.offset >= 0) putLittleEndian32(bytes, 10, uint32_t(c.offset));
        bytes.resize(bytes.size() - c.cut);
        // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
        // closed before loadPicture reads it.
        std::ofstream(file("rows.bmp"), std::ios::binary) << bytes;
        PictureRecord pending;
        std::string reason;
        const DibPtr picture = loadPicture(file("rows.bmp"), {}, pending, reason);
        EXPECT_EQ(reason, c.reason) << c.fault;
        if (!c.reason.empty()) {
            EXPECT_EQ(picture, nullptr) << c.fault;
            continue;
        }
        ASSERT_NE(picture, nullptr) << c.fault;
        // The top row's last pixel; bottom-up files store the bottom row first.
        const uint32_t storedRowOfTop = c.height > 0 ? uint32_t(c.height) - 1 : 0;
        EXPECT_EQ(picture->pixels[c.width - 1], 0xFF800000u | storedRowOfTop << 8 | uint32_t(c.width - 1)) << c.fault;
    }
}

// Bitwise CRC-32 as used by PNG chunks: it starts from all ones and inverts at the end. 0u - (crc
// & 1) is all ones only when the low bit is set, so the polynomial is XORed in without a branch.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

std::string bigEndian32(uint32_t value) {
    std::string bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length field counts only the data, and the CRC covers the type and data but not the length,
// as PNG requires.
std::string pngChunk(const std::string& type, const std::string& data) {
    std::string chunk = bigEndian32(uint32_t(data.size()));
    chunk += type;
    chunk += data;
    chunk += bigEndian32(crc32(type + data));
    return chunk;
}

// A palette PNG written byte by byte, so that any index can go in any pixel.
// scanLines holds every pass's rows as stored, each led by its filter byte;
// palette colour i is red 10 * i, green 1, blue 2.
std::string palettePng(uint32_t width, uint32_t height, int bitDepth, bool interlaced, int colours,
                       const std::string& scanLines) {
    // IHDR holds width, height, bit depth, colour type 3, compression and filter method 0, then
    // the interlace flag.
    std::string header = bigEndian32(width);
    header += bigEndian32(height);
    header += {char(bitDepth), 3 /* palette */, 0, 0, char(interlaced)};
    std::string palette;
    for (int i = 0; i < colours; ++i) palette += {char(10 * i), 1, 2};
    // qCompress puts a 4-byte big-endian length in front of its zlib stream; mid(4) drops it, so
    // IDAT gets only the zlib data.
    const QByteArray compressed = qCompress(QByteArray::fromStdString(scanLines)).mid(4);  // zlib stream only
    std::string png = "\x89PNG\r\n\x1a\n";
    png += pngChunk("IHDR", header);
    png += pngChunk("PLTE", palette);
    png += pngChunk("IDAT", compressed.toStdString());
    png += pngChunk("IEND", "");
    return png;
}

// Every row in scanLines starts with filter byte 0, so the stored bytes are the indices
// themselves. For example, "\0\0\1\0\1\0" is row 0 with indices 0 and 1, then row 1 with indices 1
// and 0.
TEST_F(PictureFiles, PngPixelsMustIndexInsideThePalette) {
    using namespace std::string_literals;
    const struct {
        uint32_t width, height;
        int bitDepth;
        bool interlaced;
        int colours;
        std::string scanLines;
        std::string reason;
        const char* fault;
    } cases[] = {
        {2, 2, 8, false, 2, "\0\0\1\0\1\0"s, "", "every index inside the palette"},
        {2, 2, 8, false, 2, "\0\0\1\0\1\2"s,
         "damaged PNG file (pixel index 2 past the end of the 2-colour palette)", "the index one past the last colour"},
        {3, 1, 1, false, 1, "\0\x20"s, "damaged PNG file (pixel index 1 past the end of the 1-colour palette)",
         "1-bit pixels read one by one, not as the byte 0x20"},
        {4, 1, 2, false, 4, "\0\x1B"s, "", "2-bit pixels 0, 1, 2, 3 with four colours"},
        {4, 1, 2, false, 3, "\0\x1B"s, "damaged PNG file (pixel index 3 past the end of the 3-colour palette)",
         "2-bit pixels 0, 1, 2, 3 with three colours"},
        {1, 1, 4, false, 1, "\0\x0F"s, "", "the padding bits after the last pixel are no pixel"},
        {3, 1, 4, false, 15, "\0\x05\xF0"s, "damaged PNG file (pixel index 15 past the end of the 15-colour palette)",
         "4-bit pixels"},
        // Seven passes over 2 x 2: pixel (0,0) in the first, (1,0) in the sixth, the lower row in the seventh.
        {2, 2, 8, true, 2, "\0\0\0\1\0\1\0"s, "", "an interlaced picture inside its palette"},
        {2, 2, 8, true, 2, "\0\0\0\1\0\1\2"s,
         "damaged PNG file (pixel index 2 past the end of the 2-colour palette)",
         "the last pass of an interlaced picture is checked too"},
    };
    // Within a byte, pixels are read from the high bits down. 0x20 at 1 bit gives indices 0, 0, 1.
    // The bytes 0x05 0xF0 at 4 bits give 0, 5 and 15, and the final nibble is padding.
    for (const auto& c : cases) {
        std::ofstream(file("palette.png"), std::ios::binary)
            << palettePng(c.width, c.height, c.bitDepth, c.interlaced, c.colours, c.scanLines);
        PictureRecord pending;
        std::string reason;
        const DibPtr picture = loadPicture(file("palette.png"), {}, pending, reason);
        EXPECT_EQ(reason, c.reason) << c.fault;
        // A picture must come back exactly when no reason is given, and be null exactly when one
        // is.
        EXPECT_EQ(picture == nullptr, !c.reason.empty()) << c.fault;
    }

    // The palette's colours come through exactly: red 10 * index, green 1, blue 2.
    std::ofstream(file("colours.png"), std::ios::binary) << palettePng(2, 1, 8, false, 2, "\0\0\1"s);
    PictureRecord pending;
    std::string reason;
    const DibPtr picture = loadPicture(file("colours.png"), {}, pending, reason);
    ASSERT_NE(picture, nullptr) << reason;
    // Words are 0xAARRGGBB. Index 0 gives red 0, green 1, blue 2, and index 1 gives red 10, which
    // is 0x0A.
    EXPECT_EQ(picture->pixels[0], 0xFF000102u);
    EXPECT_EQ(picture->pixels[1], 0xFF0A0102u);
}

TEST_F(PictureFiles, EmptyPathGivesTheBlankPicture) {
    PictureRecord pending;
    std::string reason;
    const DibPtr blank = loadPicture("", {}, pending, reason);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->width, 512);
    EXPECT_EQ(blank->pixels[0], 0xFF2F2F7Fu);  // blue 127, green 47, red 47
    EXPECT_EQ(pending.name, "BLANK");
    // The record takes the blank picture's own size and the name BLANK, where a loaded file
    // records its path.
    EXPECT_EQ(pending.width, 512);
}

// A 4000 x 3000 file is fitted to 1280 x 960 in memory, while the record keeps 4000 x 3000.
// savePicture scales back to the record's size, so the saved file is 4000 x 3000 again.
TEST_F(PictureFiles, LargePhotoIsFittedForWorkAndSavedBackAtItsOwnSize) {
    ASSERT_TRUE(gradient(4000, 3000).save(QString::fromStdString(file("large.png"))));
    PictureRecord record;
    std::string reason;
    const DibPtr picture = loadPicture(file("large.png"), {}, record, reason);
    ASSERT_NE(picture, nullptr) << reason;
    EXPECT_EQ(picture->width, 1280);
    EXPECT_EQ(picture->height, 960);
    EXPECT_EQ(record.width, 4000);
    EXPECT_EQ(record.height, 3000);
    EXPECT_EQ(record.name, file("large.png"));

    ASSERT_TRUE(savePicture(file("back.png"), *picture, record, kDefaultScaling, reason)) << reason;
    const QImage saved(QString::fromStdString(file("back.png")));
    EXPECT_EQ(saved.width(), 4000);
    EXPECT_EQ(saved.height(), 3000);
}

TEST_F(PictureFiles, OrientationOfTheFileIsApplied) {
    QImage landscape(40, 20, QImage::Format_RGB32);
    landscape.fill(Qt::red);
    QImageWriter writer(QString::fromStdString(file("turned.jpg")));
    // The writer stores the rotation as an orientation setting in the JPEG rather than turning the
    // pixels, so the 40 x 20 picture must load turned to 20 x 40, in both the picture and its
    // record.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(landscape));
    PictureRecord record;
    std::string reason;
    const DibPtr picture = loadPicture(file("turned.jpg"), {}, record, reason);
    ASSERT_NE(picture, nullptr) << reason;
    EXPECT_EQ(picture->width, 20);
    EXPECT_EQ(picture->height, 40);
    EXPECT_EQ(record.width, 20);
    EXPECT_EQ(record.height, 40);
}

TEST_F(PictureFiles, OpaquePictureRoundTripsExactly) {
    const QImage original = gradient(200, 100);
    ASSERT_TRUE(original.save(QString::fromStdString(file("small.png"))));
    PictureRecord record;
    std::string reason;
    const DibPtr picture = loadPicture(file("small.png"), {}, record, reason);
    ASSERT_NE(picture, nullptr) << reason;
    ASSERT_TRUE(savePicture(file("again.png"), *picture, record, kDefaultScaling, reason)) << reason;
    const QImage saved = QImage(QString::fromStdString(file("again.png"))).convertToFormat(QImage::Format_ARGB32);
    // QImage's copy constructor shares data with original, and setColorSpace on expected detaches
    // it, so original is not changed.
    QImage expected = original;  // the same pixels, now saying they are sRGB
    expected.setColorSpace(QColorSpace(QColorSpace::SRgb));
    EXPECT_EQ(saved, expected);
}

TEST_F(PictureFiles, TransparencyIsKeptThroughLoadAndSave) {
    PictureRecord record;
    std::string reason;
    const std::string rose = kData + "/photos/yellow_rose.png";
    const DibPtr picture = loadPicture(rose, {}, record, reason);
    ASSERT_NE(picture, nullptr) << reason;
    ASSERT_TRUE(savePicture(file("rose.png"), *picture, record, kDefaultScaling, reason)) << reason;
    const QImage original = QImage(QString::fromStdString(rose)).convertToFormat(QImage::Format_ARGB32);
    const QImage saved = QImage(QString::fromStdString(file("rose.png"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(saved.size(), original.size());
    int transparent = 0;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            const QRgb a = original.pixel(x, y), b = saved.pixel(x, y);
            // Alpha must match at every pixel. Colour is compared only where alpha is 255, because
            // translucent colours pass through premultiplication and back.
            ASSERT_EQ(qAlpha(a), qAlpha(b));
            if (qAlpha(a) == 255) {
                ASSERT_EQ(a, b);  // opaque pixels are exact
            }
            transparent += qAlpha(a) == 0;
        }
    }
    // Requiring many fully transparent pixels makes sure the sample photo really has transparency,
    // so the test cannot pass without checking it.
    EXPECT_GT(transparent, 60000);
}

// A colour brighter than its alpha allows (an effect's straight colour in a
// premultiplied word) is saved held at the alpha, never wrapped round into
// another colour.
TEST_F(PictureFiles, ColoursBeyondTheirAlphaAreSavedHeldNotWrapped) {
    // Pixel 0 has channels of 255 under alpha 128, so undoing premultiplication would exceed 255.
    // The saved value must be capped at 255 rather than wrapped modulo 256.
    const DibPtr picture = createDib32(2, 1, 0);
    picture->pixels[0] = 0x80FFFFFFu;  // white brighter than alpha 128 allows
    picture->pixels[1] = 0x80402010u;  // a true premultiplied colour
    const PictureRecord record{2, 1, "x"};
    std::string reason;
    for (const char* name : {"held.png", "held.bmp"}) {  // the bitmap keeps no alpha
        ASSERT_TRUE(savePicture(file(name), *picture, record, kDefaultScaling, reason)) << reason;
        const QImage saved = QImage(QString::fromStdString(file(name))).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(saved.size(), QSize(2, 1)) << name;
        EXPECT_EQ(saved.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu) << name;  // white
        // In integer arithmetic the expected red is 64 * 255 / 128 = 127. The same value is
        // expected from the BMP, where only the alpha is dropped.
        EXPECT_EQ(qRed(saved.pixel(1, 0)), 0x40 * 255 / 128) << name;
    }
}

TEST_F(PictureFiles, FailedSaveSaysWhyAndLeavesTheFolderClean) {
    const DibPtr picture = createDib32(4, 4, 0xFF102030);
    const PictureRecord record{4, 4, "x"};
    std::string reason;
    // A folder that does not exist makes the save fail, and a reason must be given.
    EXPECT_FALSE(savePicture(file("missing-folder/out.png"), *picture, record, kDefaultScaling, reason));
    EXPECT_FALSE(reason.empty());

    // Saving over an existing file replaces it whole and leaves no temporary file.
    { std::ofstream(file("out.png")) << "old contents"; }
    ASSERT_TRUE(savePicture(file("out.png"), *picture, record, kDefaultScaling, reason)) << reason;
    EXPECT_FALSE(QImage(QString::fromStdString(file("out.png"))).isNull());
    // Exactly one entry, out.png, is allowed in the folder, so any leftover temporary file fails
    // the test.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

// Premultiplied words in, the straight RGBA bytes of the file out.
TEST_F(PictureFiles, SavedPngHoldsStraightRgbaAndReadsBackExactly) {
    struct Row {
        uint32_t premultiplied;  // 0xAARRGGBB
        uint8_t straight[4];     // red, green, blue, alpha
        const char* catches;
    } rows[] = {
        {0xFF102030, {0x10, 0x20, 0x30, 255}, "channel order: blue is the lowest byte of our words"},
        {0x00000000, {0, 0, 0, 0}, "fully transparent stays zero, no division by alpha 0"},
        {0x80324B19, {100, 149, 50, 128}, "50 * 255 / 128 = 99.6 rounds up, 75 * 255 / 128 = 149.4 down"},
        {0x01010000, {255, 0, 0, 1}, "the faintest alpha scales its channel by 255"},
        {0xFEFDFE00, {254, 255, 0, 254}, "a channel equal to alpha becomes 255"},
        {0xC84D630A, {98, 126, 13, 200}, "truncation would give 12 for 10 * 255 / 200 = 12.75"},
    };
    // All six pixels are set on the next line, so no fill is needed.
    const DibPtr picture = createDib32(3, 2, kDibNoFill);
    for (size_t i = 0; i < std::size(rows); ++i) picture->pixels[i] = rows[i].premultiplied;
    const PictureRecord record{3, 2, "x"};
    std::string reason;
    ASSERT_TRUE(savePicture(file("few.png"), *picture, record, kDefaultScaling, reason)) << reason;

    std::ifstream png(file("few.png"), std::ios::binary);
    // The 8-byte signature, the IHDR length and type, and the width and height fill bytes 0 to 23,
    // so bytes 24 and 25 are the bit depth and the colour type.
    char header[26] = {};
    png.read(header, sizeof header);
    EXPECT_EQ(header[24], 8) << "8 bits a channel";
    EXPECT_EQ(header[25], 6) << "red, green, blue and alpha";
    // Every chunk's CRC is checked by readers; the empty end chunk's is the
    // CRC of its type alone.
    png.seekg(-12, std::ios::end);
    char end[12] = {};
    png.read(end, sizeof end);
    EXPECT_EQ(std::string(end, sizeof end), std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));

    // Format_RGBA8888 keeps the bytes in red, green, blue, alpha order in memory, which matches
    // the straight array of each row.
    const QImage saved = QImage(QString::fromStdString(file("few.png"))).convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(saved.size(), QSize(3, 2));
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Pixel i is at row i / 3 and column i % 3, with 4 bytes per pixel.
        const uchar* bytes = saved.constScanLine(int(i / 3)) + (i % 3) * 4;
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_EQ(bytes[channel], rows[i].straight[channel]) << rows[i].catches << ", channel " << channel;
    }
    PictureRecord loaded;
    const DibPtr back = loadPicture(file("few.png"), {}, loaded, reason);
    ASSERT_NE(back, nullptr) << reason;
    // Loading premultiplies again, and every row's word must come back unchanged; this shows the
    // rounding on save can be reversed for these values.
    for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(back->pixels[i], rows[i].premultiplied) << rows[i].catches;
}

// Every premultiplied word comes back from the file as it was: rows are
// encoded in bands and each is stored as its difference from the row above,
// so a picture taller than a band checks the rows where bands meet.
TEST_F(PictureFiles, TranslucentPictureRoundTripsExactlyThroughPng) {
    const DibPtr picture = createDib32(7, 150, kDibNoFill);
    for (int32_t y = 0; y < picture->height; ++y) {
        for (int32_t x = 0; x < picture->width; ++x) {
            // Each channel is reduced modulo alpha + 1, so it never exceeds its alpha and every
            // word is a valid premultiplied word. For example, at x = 1, y = 1 the alpha is 82 and
            // red is (1 + 11) % 83 = 12.
            const uint32_t alpha = (x * 53 + y * 29) & 0xFF;
            const auto channel = [&](uint32_t salt) { return (uint32_t(x * y) + salt) % (alpha + 1); };
            picture->row(y)[x] = alpha << 24 | channel(11) << 16 | channel(37) << 8 | channel(90);
        }
    }
    const PictureRecord record{7, 150, "x"};
    std::string reason;
    ASSERT_TRUE(savePicture(file("bands.png"), *picture, record, kDefaultScaling, reason)) << reason;
    PictureRecord loaded;
    const DibPtr back = loadPicture(file("bands.png"), {}, loaded, reason);
    ASSERT_NE(back, nullptr) << reason;
    ASSERT_EQ(back->width, 7);
    ASSERT_EQ(back->height, 150);
    for (int32_t y = 0; y < picture->height; ++y)
        for (int32_t x = 0; x < picture->width; ++x)
            ASSERT_EQ(back->row(y)[x], picture->row(y)[x]) << "pixel " << x << ", " << y;
}

// Lowers the largest file this process may write for its lifetime; writing
// past it then fails with "file too large" instead of raising a signal.
class FileSizeLimit {
public:
    // The hard limit stays as it was and only the soft limit is lowered. SIGXFSZ is ignored before
    // the limit is lowered, so a write past the limit returns an error instead of ending the test
    // process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores the saved limit and then the earlier handler, so tests that run later can write
    // files freely.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }
    // Copying is deleted so that the saved limit and handler are restored only once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

TEST_F(PictureFiles, FailedSaveLeavesAnExistingFileWhole) {
    // A picture of noise, whose PNG is far larger than the write limit below.
    const DibPtr noise = createDib32(300, 300, kDibNoFill);
    uint32_t state = 12345;
    for (size_t i = 0; i < noise->pixelCount(); ++i) {
        // A linear congruential step gives repeatable noise that compresses poorly. ORing in
        // 0xFF000000 makes every pixel opaque.
        state = state * 1664525u + 1013904223u;
        noise->pixels[i] = state | 0xFF000000u;
    }
    struct Row {
        const char* failure;
        // savePicture scales to the record's size. The second row's record, at kMaxPictureSide on
        // both sides, makes the save fail before any file is written, and RLIM_INFINITY leaves
        // file size unlimited in that row.
        PictureRecord record;
        rlim_t writeLimit;
    } rows[] = {
        {"the file cannot grow past the system's limit midway", {300, 300, "x"}, 64 * 1024},
        {"no memory for the picture at its recorded size", {kMaxPictureSide, kMaxPictureSide, "x"}, RLIM_INFINITY},
    };
    for (const Row& row : rows) {
        const std::string kept = "an earlier picture, to be left as it is";
        { std::ofstream(file("kept.png"), std::ios::binary) << kept; }
        std::string reason;
        bool saved = true;
        {
            // The limit is in effect only inside this block, so it is back to normal before the
            // file is read back and the folder is counted.
            const FileSizeLimit limit(row.writeLimit);
            saved = savePicture(file("kept.png"), *noise, row.record, kDefaultScaling, reason);
        }
        EXPECT_FALSE(saved) << row.failure;
        EXPECT_FALSE(reason.empty()) << row.failure;
        std::stringstream contents;
        contents << std::ifstream(file("kept.png"), std::ios::binary).rdbuf();
        // A failed save must leave the old bytes exactly as they were.
        EXPECT_EQ(contents.str(), kept) << row.failure;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1)
            << row.failure << ": no temporary file is left";
    }
}

TEST_F(PictureFiles, OtherFormatsByExtension) {
    // The fill argument is given as 0xAABBGGRR, so this picture has red 0x30, green 0x20 and blue
    // 0x10, which is what qRgb expects at the last pixel.
    const DibPtr picture = createDib32(3, 2, 0xFF102030);
    const PictureRecord record{3, 2, "x"};
    std::string reason;
    // The output format is chosen from the file extension, and each file must read back through Qt
    // with the same colour.
    for (const char* name : {"out.ppm", "out.bmp"}) {
        ASSERT_TRUE(savePicture(file(name), *picture, record, kDefaultScaling, reason)) << reason;
        const QImage saved(QString::fromStdString(file(name)));
        ASSERT_FALSE(saved.isNull()) << name;
        EXPECT_EQ(saved.pixel(2, 1), qRgb(0x30, 0x20, 0x10)) << name;
    }
    std::ifstream ppm(file("out.ppm"));
    std::string magic;
    ppm >> magic;
    // P6 is the binary PPM header, so the .ppm file was written as PPM and not in some other
    // format that Qt could also read.
    EXPECT_EQ(magic, "P6");
}

}  // namespace
}  // namespace kestrova
