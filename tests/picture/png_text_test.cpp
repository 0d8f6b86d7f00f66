// Text chunks of the PNG files the program writes, and reading them back.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "picture/PngWriter.h"

namespace kestrova {
namespace {

// Writes a 2 x 1 picture with the given texts to memory and returns the PNG bytes. A failed write
// is reported but does not stop the calling test.
std::string pngBytes(const std::vector<PngText>& texts) {
    DibPtr pixels = createDib32(2, 1, 0xFF336699);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::string reason;
    EXPECT_TRUE(writePng(buffer, *pixels, reason, texts)) << reason;
    return buffer.data().toStdString();
}

TEST(PngText, TextsAreWrittenBeforeThePixelsAndFoundByTheirWholeKeyword) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kestrova-png-text-" + std::to_string(getpid()) + ".png")).string();
    const std::string bytes = pngBytes({{"Comment", "first"}, {"kestrova-look", "a\nb"}});
    // The keyword's first appearance must come before the first IDAT, so the text chunks are
    // written before any pixel data.
    EXPECT_LT(bytes.find("kestrova-look"), bytes.find("IDAT"));
    // The picture reads as before.
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(bytes), "PNG"));
    EXPECT_EQ(image.pixel(1, 0), 0xFF996633u);  // the fill is 0xAABBGGRR, a QRgb 0xAARRGGBB

    struct Row {
        const char* fault;
        std::string file;
        std::string keyword;
        std::optional<std::string> text;
        std::string reason;
    } rows[] = {
        {"the text asked for", bytes, "kestrova-look", "a\nb", ""},
        {"another text of the file", bytes, "Comment", "first", ""},
        {"a keyword that begins another", bytes, "kestrova-lo", std::nullopt, "holds no kestrova-lo text"},
        {"a keyword another begins with", bytes, "kestrova-looks", std::nullopt, "holds no kestrova-looks text"},
        {"no texts", pngBytes({}), "kestrova-look", std::nullopt, "holds no kestrova-look text"},
        {"cut inside the chunks", bytes.substr(0, 60), "kestrova-look", std::nullopt, "cut short"},
        {"not a PNG file", "GIF89a" + bytes, "kestrova-look", std::nullopt, "not a PNG file"},
    };
    for (const Row& r : rows) {
        // trunc empties the file before each row is written, so a shorter row never leaves bytes
        // from the row before.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << r.file;
        std::string reason;
        EXPECT_EQ(readPngText(path, r.keyword, reason), r.text) << r.fault;
        // The reason is checked only when no text is expected, and only by searching for the
        // expected phrase in it.
        if (!r.text) {
            EXPECT_NE(reason.find(r.reason), std::string::npos) << r.fault << ": " << reason;
        }
    }
    std::filesystem::remove(path);
}

TEST(PngText, AKeywordOrTextThePngFormatCannotHoldIsRefused) {
    DibPtr pixels = createDib32(1, 1, 0xFF000000);
    for (const PngText& text :
         {PngText{"", "x"}, PngText{std::string(80, 'k'), "x"}, PngText{"k", std::string("a\0b", 3)}}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        std::string reason;
        EXPECT_FALSE(writePng(buffer, *pixels, reason, {text})) << text.keyword.size();
        EXPECT_FALSE(reason.empty());
    }
}

}  // namespace
}  // namespace kestrova
